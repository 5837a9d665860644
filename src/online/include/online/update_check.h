// The update check: fetch the gzip-compressed description "versionx.gz", read the site's
// version of a product from it and compare it with the program's own. Nothing here
// touches a widget; callers run it on a worker.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "foundation/constants.h"

namespace update {

constexpr const char* kLogTag = "UpdateHpr";
constexpr const char* kDescriptionGz = "versionx.gz";
constexpr const char* kDescriptionXml = "versionx.xml";
constexpr size_t kMaxDescriptionBytes = 1u << 20;
constexpr size_t kMaxUnpackedDescriptionBytes = 4u << 20;
extern long g_descriptionTimeoutMs;   // 30 s; tests may lower it

// The description's address under the tools server base ("ToolsServerBase").
std::string versionInfoUrl(const std::string& toolsBase);
// The what's-new text's address under the tools server base.
std::string whatsNewUrl(const std::string& toolsBase);

} // namespace update

// 1 when second is greater, -1 when smaller, 0 when equal or not comparable (ok false).
// A version is exactly four runs of decimal digits; a run beyond int is not comparable.
// index: the first differing position (0 to 3), -1 when none.
int compareVersions(const std::string& first, const std::string& second, bool& ok, int& index);

// true when the two could be compared; newer then tells whether the site's is greater.
bool doCheckVersion(const std::string& programVersion, const std::string& siteVersion, bool& newer);

// Unpacks a gzip file; false when either file cannot be opened or the output would pass
// update::kMaxUnpackedDescriptionBytes. A damaged stream ends the copy early.
bool gunzipFile(const std::string& source, const std::string& destination);

// Reads the text of "/qel/ver/v" number productId. sha256 receives its "sha256"
// attribute in lower case when it is 64 hex digits, else stays empty; badChecksum is set
// when the attribute is there but malformed. false when the file is not a document.
bool getActualVersion(int productId, const std::string& path, std::string& version,
                      std::string* sha256 = nullptr, bool* badChecksum = nullptr);

// Fetches the description into the product's configuration folder, reads the version and
// deletes both working files in every case.
bool downloadAndParseUpdateXml(int productId, std::string& siteVersion, std::string* sha256 = nullptr,
                               const std::string& toolsBase = kToolsServerBase,
                               const std::atomic<bool>* cancel = nullptr);

// The whole check. true when the description was read and both versions compared.
bool checkForUpdate(int productId, const std::string& programVersion, bool& newer, std::string& siteVersion,
                    std::string* sha256 = nullptr, const std::string& toolsBase = kToolsServerBase,
                    const std::atomic<bool>* cancel = nullptr);
