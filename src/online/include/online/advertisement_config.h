// The partner-advertisement configuration "ads.xml": its entries, the line-based reader
// that fills the configuration record, the language filter and the fetch of the file.
// The file is read line by line with plain substring search, so one element per line and
// attributes in double quotes are part of its format. Nothing here touches a widget.
#pragma once

#include <atomic>
#include <string>
#include <vector>

// One advertisement entry, read from one line that holds "<AdsUrl".
struct SItemAdsUrlXml {
    std::string m_sCs;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::string m_sUrl;          // the advertised page; "/zurir/" exempts it from the filter
    std::string m_sOs;           // "win" entries take no part in rotation
    int m_nVar = 0;
    bool m_bRot = false;         // takes part in rotation; cleared by the language filter
    std::string m_sLanguage;     // the interface language it is meant for; empty: every one
    std::string m_sRedirectUrl;  // opened when the image is clicked
    std::string m_sImgUrl;       // the image shown
};

// The configuration record. Nothing resets it: a second parse appends and keeps the
// section states of the first.
struct SAdsConfig {
    std::vector<SItemAdsUrlXml> m_vItems;
    std::vector<std::string> m_vBlackList;
    std::vector<SItemAdsUrlXml> m_vWhiteList;
    std::string m_sCs;
    int m_nAdsVisible = 0;
    int m_nVpnOfferVisible = 0;
    bool m_bInAdsParams = false;
    bool m_bInBlackList = false;
    bool m_bInWhiteList = false;
};

namespace ads {

constexpr const char* kLogTag = "Adsment";
constexpr const char* kAdsXmlName = "ads.xml";
// Results of loading the configuration.
constexpr int kNoEntries = 100009;
constexpr int kNoConfigFolder = 100024;

// Bounds of the two transfers. Tests may lower the time-outs.
constexpr size_t kMaxAdsXmlBytes = 256u << 10;
constexpr size_t kMaxImageBytes = 2u << 20;
extern long g_adsXmlTimeoutMs;   // 30 s
extern long g_imageTimeoutMs;    // 30 s
// A larger decoded image is treated as one that cannot be loaded.
constexpr int kMaxImageWidth = 2048;
constexpr int kMaxImageHeight = 1024;

} // namespace ads

// The text between the first two parts of pattern (split at "*"): from just after the
// first occurrence of the first part to the next occurrence of the second. Empty when the
// pattern has no "*" or either part is not found.
std::string extractByPattern(const std::string& pattern, const std::string& text);

// The entry of one line; a default entry when the line holds no "<AdsUrl". Values are
// taken byte for byte; integers as C atoi reads them; rot only for exactly "true".
SItemAdsUrlXml parseAdsUrl(const std::string& line);

// Classifies every line of text into config. An empty text changes nothing; otherwise,
// at the end, an "<AdsVisible>" of 0 (or none) empties the entries.
void parseAdsXml(SAdsConfig& config, const std::string& text);

// Clears m_bRot of every entry meant for another language (exact comparison). Entries
// with an empty language or a "/zurir/" address keep it; the flag is never set back.
void filterAdsByLanguage(SAdsConfig& config, const std::string& language);

// 0 when the configuration has entries, else ads::kNoEntries.
int adsConfigResult(const SAdsConfig& config);

// Fetches url into "ads.xml" in dataFolder (created with mode 0700 when missing), reads
// it into text and deletes the file in every case. 0, or ads::kNoConfigFolder when the
// folder cannot be made; a failed transfer is logged and leaves text empty with 0.
// cancel, when given, ends a transfer in flight.
int downloadAdsXmlText(const std::string& url, const std::string& dataFolder, std::string& text,
                       const std::atomic<bool>* cancel = nullptr);

// The rotation step: from index on (0 when index is past the end), the position after the
// first entry that rotates and is not for "win"; entries.size() + 1 when none does, so
// the next step starts again at the first; 0 when there are no entries.
size_t nextRotationIndex(const std::vector<SItemAdsUrlXml>& entries, size_t index);

// True only for an http or https address with a host outside the reserved ".invalid"
// domain: what a click on an advertisement may open.
bool isOpenableAdAddress(const std::string& address);
