/*
 * Finds out whether the server offers a newer version of a product. downloadAndParseUpdateXml
 * fetches the gzipped version description into the user data folder, within size, time and cancel
 * bounds. It unpacks it with a size cap, reads the product's version and optional sha256 from the
 * XML, and deletes both files. checkForUpdate then compares that version with the running
 * program's through doCheckVersion, where each version must consist of exactly four numbers.
 */
#include "online/update_check.h"

#include <sys/stat.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <vector>

#include <zlib.h>

#include "foundation/folders.h"
#include "foundation/log.h"
#include "transfer_bounds.h"
#include "xml/xml_parser.h"

namespace update {

// Read anew by each download, so a change applies only to later downloads.
long g_descriptionTimeoutMs = 30000;

std::string versionInfoUrl(const std::string& toolsBase)
{
    // Paths are appended with no separator, so toolsBase must end in "/".
    return toolsBase + "updates/" + kDescriptionGz;
}

std::string whatsNewUrl(const std::string& toolsBase)
{
    return toolsBase + "updates/whats_new/whats_new";
}

} // namespace update

namespace {

using update::kLogTag;

// The digit runs of text; false when one does not fit an int.
bool digitRuns(const std::string& text, std::vector<int>& numbers)
{
    // Each maximal digit run is one number and anything else separates them, so "1.2.30-b4" gives
    // [1,2,30,4].
    numbers.clear();
    size_t i = 0;
    while (i < text.size()) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        long long value = 0;
        bool fits = true;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            if (fits)
                value = value * 10 + (text[i] - '0');
            // Checked after every digit, so value stays below about ten times INT_MAX and the long
            // long cannot overflow. The rest of the run is still consumed before returning false.
            if (value > INT_MAX)
                fits = false;
        }
        if (!fits)
            return false;
        numbers.push_back(static_cast<int>(value));
    }
    return true;
}

bool isDirectory(const std::string& path)
{
    struct stat st {};
    // An empty path is rejected before stat; an existing file counts as no directory.
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Accepts exactly 64 hex digits and lowercases them in place, so later comparisons see one form.
// On a false return the text may be partly lowercased.
bool isSha256Hex(std::string& text)
{
    if (text.size() != 64)
        return false;
    for (char& c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return true;
}

} // namespace

int compareVersions(const std::string& first, const std::string& second, bool& ok, int& index)
{
    ok = true;
    std::vector<int> a, b;
    // Both versions must have exactly four numbers, so "1.2.3" fails. On failure index is left as
    // it was.
    if (!digitRuns(first, a) || !digitRuns(second, b) || a.size() != 4 || b.size() != 4) {
        ok = false;
        return 0;
    }
    index = -1;
    for (int i = 0; i < 4; ++i) {
        if (a[i] != b[i]) {
            index = i;
            return b[i] > a[i] ? 1 : -1;
        }
    }
    return 0;
}

bool doCheckVersion(const std::string& programVersion, const std::string& siteVersion, bool& newer)
{
    SAFFREL_LOG(7, kLogTag) << "==> doCheckVersion | CurVersion = " << programVersion;
    bool ok = false;
    int index = -1;
    const int cmp = compareVersions(programVersion, siteVersion, ok, index);
    bool result = false;
    if (!ok) {
        SAFFREL_LOG(3, kLogTag) << "Comparison error. AppVer = " << programVersion
                                << " Ver from XML = " << siteVersion;
    } else {
        // newer is written only when the comparison worked; the return value says only that it
        // could be made.
        newer = cmp > 0;
        result = true;
    }
    SAFFREL_LOG(6, kLogTag) << "<== CheckVersion, result = " << (result ? "1" : "0");
    return result;
}

bool gunzipFile(const std::string& source, const std::string& destination)
{
    gzFile in = gzopen(source.c_str(), "rb");
    if (!in)
        return false;
    FILE* out = std::fopen(destination.c_str(), "wb");
    if (!out) {
        gzclose(in);
        return false;
    }
    bool ok = true;
    size_t total = 0;
    char buf[128];
    int n = 0;
    while ((n = gzread(in, buf, sizeof buf)) > 0) {
        total += static_cast<size_t>(n);
        // Once the unpacked total passes kMaxUnpackedDescriptionBytes the copy stops and returns
        // false; bytes already written stay in destination.
        if (total > update::kMaxUnpackedDescriptionBytes
            || std::fwrite(buf, 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
            ok = false;
            break;
        }
    }
    gzclose(in);
    // Buffered writes may first fail at fclose, so its result counts.
    if (std::fclose(out) != 0)
        ok = false;
    return ok;
}

bool getActualVersion(int productId, const std::string& path, std::string& version, std::string* sha256,
                      bool* badChecksum)
{
    // Cleared first, so a file that does not parse leaves the outputs empty.
    version.clear();
    if (sha256)
        sha256->clear();
    XMLParserPtr doc(loadXMLFromFile(path.c_str()));
    if (!doc) {
        SAFFREL_LOG(3, kLogTag) << "Failed to parse XML [" << path << "]";
        return false;
    }
    version = doc->getText("/qel/ver/v", productId);
    // A present but malformed attribute leaves sha256 empty and sets badChecksum; a missing one
    // sets neither. badChecksum is only ever set to true, so the caller initialises it.
    if (const char* sum = doc->getAttribute("/qel/ver/v", "sha256", productId)) {
        std::string text = sum;
        if (isSha256Hex(text)) {
            if (sha256)
                *sha256 = text;
        } else if (badChecksum) {
            *badChecksum = true;
        }
    }
    return true;
}

bool downloadAndParseUpdateXml(int productId, std::string& siteVersion, std::string* sha256,
                               const std::string& toolsBase, const std::atomic<bool>* cancel)
{
    const std::string folder = getAppFolder(kFolderUserData, productId);
    const std::string gzPath = joinPath(folder, update::kDescriptionGz);
    const std::string xmlPath = joinPath(folder, update::kDescriptionXml);
    bool ok = false;
    // Creates a missing folder with mode 0700, one level only, so its parent must exist.
    if (!isDirectory(folder) && (folder.empty() || mkdir(folder.c_str(), 0700) != 0)) {
        SAFFREL_LOG(3, kLogTag) << "Cannot create config folder " << folder << " ";
    } else {
        const std::string url = update::versionInfoUrl(toolsBase);
        online::STransferBounds bounds;
        bounds.maxBytes = update::kMaxDescriptionBytes;
        bounds.timeoutMs = update::g_descriptionTimeoutMs;
        bounds.cancel = cancel;
        const int rc = online::downloadFileBounded(url, gzPath, bounds);
        if (rc != 0)
            SAFFREL_LOG(3, kLogTag) << "downloadAndParseUpdateXml | getProgress return error:" << rc;
        bool badChecksum = false;
        // Short-circuits: nothing is unpacked after a failed download, and nothing is parsed after
        // a failed unpack.
        const bool read = rc == 0 && gunzipFile(gzPath, xmlPath)
            && getActualVersion(productId, xmlPath, siteVersion, sha256, &badChecksum);
        if (rc == 0 && !read)
            SAFFREL_LOG(3, kLogTag) << "Failed to getActualVersion()";
        // Without a well-formed hash the new version is announced but never installed.
        if (badChecksum)
            SAFFREL_LOG(3, kLogTag) << "downloadAndParseUpdateXml | malformed sha256 attribute";
        ok = read;
    }
    // Both files go on every path, so no description outlives the call.
    std::remove(gzPath.c_str());
    std::remove(xmlPath.c_str());
    return ok;
}

bool checkForUpdate(int productId, const std::string& programVersion, bool& newer, std::string& siteVersion,
                    std::string* sha256, const std::string& toolsBase, const std::atomic<bool>* cancel)
{
    siteVersion.clear();
    // Reset first, so any false return leaves newer false.
    newer = false;
    if (!downloadAndParseUpdateXml(productId, siteVersion, sha256, toolsBase, cancel))
        return false;
    if (!doCheckVersion(programVersion, siteVersion, newer))
        return false;
    SAFFREL_LOG(7, kLogTag) << "Version on the site = " << siteVersion;
    if (newer)
        SAFFREL_LOG(6, kLogTag) << "Update is available";
    return true;
}
