/*
 * Turns the partner-advertisement file into an SAdsConfig and chooses which entries rotate.
 * downloadAdsXmlText fetches the file into the data folder within byte and time bounds, reads it
 * back and deletes it. parseAdsXml splits the text into lines and routes each one to the white
 * list, the black list, the entries or a scalar setting. It keeps its section flags in the config
 * record itself. Every value comes from extractByPattern, a two-part substring search, so no XML
 * parser is involved.
 */
#include "online/advertisement_config.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include <QUrl>

#include "foundation/folders.h"
#include "foundation/log.h"
#include "foundation/text_split.h"
#include "foundation/web_address.h"
#include "transfer_bounds.h"

namespace ads {
long g_adsXmlTimeoutMs = 30000;
long g_imageTimeoutMs = 30000;
} // namespace ads

namespace {

bool contains(const std::string& text, const char* what)
{
    return text.find(what) != std::string::npos;
}

bool isDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Reads in 16 KiB chunks and stops once more than maxBytes have gathered, which makes it return
// false. text is replaced only on success, so on any failure the caller's text is left as it was.
bool readWholeFile(const std::string& path, std::string& text, size_t maxBytes)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::string data;
    char buf[16384];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && data.size() <= maxBytes)
        data.append(buf, n);
    std::fclose(f);
    if (data.size() > maxBytes)
        return false;
    text = std::move(data);
    return true;
}

} // namespace

std::string extractByPattern(const std::string& pattern, const std::string& text)
{
    std::vector<std::string> parts;
    splitString(pattern, "*", parts);
    if (parts.size() < 2)
        return std::string();
    // Only the first occurrence of the opening part is tried, so if the closing part does not
    // follow it the result is empty, even when a later occurrence would match.
    size_t start = text.find(parts[0]);
    if (start == std::string::npos)
        return std::string();
    start += parts[0].size();
    const size_t end = text.find(parts[1], start);
    if (end == std::string::npos)
        return std::string();
    return text.substr(start, end - start);
}

SItemAdsUrlXml parseAdsUrl(const std::string& line)
{
    SItemAdsUrlXml item;
    if (!contains(line, "<AdsUrl"))
        return item;
    item.m_sCs = extractByPattern("cs=\"*\"", line);
    // A missing attribute gives an empty string, which atoi reads as 0.
    item.m_nWidth = std::atoi(extractByPattern("width=\"*\"", line).c_str());
    item.m_nHeight = std::atoi(extractByPattern("height=\"*\"", line).c_str());
    item.m_nVar = std::atoi(extractByPattern("m_nVar=\"*\"", line).c_str());
    item.m_sUrl = extractByPattern("url=\"*\"", line);
    item.m_sOs = extractByPattern("os=\"*\"", line);
    item.m_bRot = extractByPattern("rot=\"*\"", line) == "true";
    item.m_sLanguage = extractByPattern("language=\"*\"", line);
    item.m_sRedirectUrl = extractByPattern("redirect=\"*\"", line);
    item.m_sImgUrl = extractByPattern("img=\"*\"", line);
    return item;
}

void parseAdsXml(SAdsConfig& config, const std::string& text)
{
    std::vector<std::string> lines;
    splitString(text, "\n", lines);
    if (lines.empty())
        return;
    // The tests run in a fixed order: section tags, then the white list, then the black list, so a
    // list line inside AdsParams goes to its list. Every white-list line adds an entry, a default
    // one when it has no <AdsUrl. Lines outside all sections are skipped.
    for (const std::string& line : lines) {
        if (contains(line, "<AdsParams>"))
            config.m_bInAdsParams = true;
        else if (contains(line, "<BlackList>"))
            config.m_bInBlackList = true;
        else if (contains(line, "<WhiteList>"))
            config.m_bInWhiteList = true;
        else if (contains(line, "</AdsParams>"))
            config.m_bInAdsParams = false;
        else if (contains(line, "</BlackList>"))
            config.m_bInBlackList = false;
        else if (contains(line, "</WhiteList>"))
            config.m_bInWhiteList = false;
        else if (config.m_bInWhiteList)
            config.m_vWhiteList.push_back(parseAdsUrl(line));
        else if (config.m_bInBlackList)
            config.m_vBlackList.push_back(extractByPattern("<urlPattern>*</urlPattern>", line));
        else if (!config.m_bInAdsParams)
            continue;
        else if (contains(line, "<AdsUrl"))
            config.m_vItems.push_back(parseAdsUrl(line));
        else if (contains(line, "<VpnOfferVisible>"))
            config.m_nVpnOfferVisible =
                std::atoi(extractByPattern("<VpnOfferVisible>*</VpnOfferVisible>", line).c_str());
        else if (contains(line, "<AdsVisible>"))
            config.m_nAdsVisible = std::atoi(extractByPattern("<AdsVisible>*</AdsVisible>", line).c_str());
        else if (contains(line, "<cs>"))
            config.m_sCs = extractByPattern("<cs>*</cs>", line);
    }
    // This runs after the loop, so entries read before the <AdsVisible> line are dropped too when
    // it says 0; a value such as 2 keeps them.
    if (config.m_nAdsVisible == 0)
        config.m_vItems.clear();
}

void filterAdsByLanguage(SAdsConfig& config, const std::string& language)
{
    for (SItemAdsUrlXml& item : config.m_vItems) {
        // With language "de", an entry marked "en" stops rotating unless its url holds "/zurir/";
        // an entry marked "de" or unmarked keeps its flag as it was.
        if (!contains(item.m_sUrl, "/zurir/") && !item.m_sLanguage.empty() && item.m_sLanguage != language)
            item.m_bRot = false;
    }
}

int adsConfigResult(const SAdsConfig& config)
{
    return config.m_vItems.empty() ? ads::kNoEntries : 0;
}

int downloadAdsXmlText(const std::string& url, const std::string& dataFolder, std::string& text,
                       const std::atomic<bool>* cancel)
{
    const std::string path = joinPath(dataFolder, ads::kAdsXmlName);
    int result = 0;
    // Only the last folder level is made, so a missing parent or an existing non-directory at that
    // path ends in kNoConfigFolder.
    if (!isDirectory(dataFolder) && mkdir(dataFolder.c_str(), 0700) != 0) {
        SAFFREL_LOG(3, ads::kLogTag) << "Cannot create config folder " << dataFolder << " ";
        result = ads::kNoConfigFolder;
    } else {
        online::STransferBounds bounds;
        bounds.maxBytes = ads::kMaxAdsXmlBytes;
        bounds.timeoutMs = ads::g_adsXmlTimeoutMs;
        bounds.cancel = cancel;
        const int rc = online::downloadFileBounded(url, path, bounds);
        if (rc != 0)
            SAFFREL_LOG(3, ads::kLogTag) << "downloadAndParseAdsXml | dlhpr_downloadSync return error:" << rc;
        else
            readWholeFile(path, text, ads::kMaxAdsXmlBytes);
    }
    // This runs on every branch, so the downloaded file never outlives the call.
    std::remove(path.c_str());
    return result;
}

size_t nextRotationIndex(const std::vector<SItemAdsUrlXml>& entries, size_t index)
{
    const size_t n = entries.size();
    if (index >= n)
        index = 0;
    if (n == 0)
        return 0;
    // Example: for entries A (rot, "win"), B (rot, "mac") and C (not rot), index 0 skips A and
    // returns 2. Index 2 finds nothing and returns 4, and index 4 resets to 0, so the next result
    // is 2 again.
    for (size_t k = index; k < n; ++k) {
        if (entries[k].m_bRot && entries[k].m_sOs != "win")
            return k + 1;
    }
    return n + 1;
}

bool isOpenableAdAddress(const std::string& address)
{
    return isOpenableWebAddress(address);
}
