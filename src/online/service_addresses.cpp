/*
 * Holds the services' addresses: compiled-in defaults, each of which a key of the program settings
 * can replace.
 */
#include "online/service_addresses.h"

#include "foundation/config_file.h"
#include "foundation/constants.h"
#include "online/stat_config.h"

namespace online {

namespace {

// Base addresses get file names appended, so they end in "/".
std::string asBase(std::string url)
{
    // Only the two base addresses pass through here: a value ending in "tools" gains a trailing
    // "/", and an empty setting stays empty.
    if (!url.empty() && url.back() != '/')
        url += '/';
    return url;
}

} // namespace

ServiceAddresses::ServiceAddresses()
    : toolsServerBase(kToolsServerBase),
      downloadServerBase(kMacServerBase),
      urlTrackerUrl(kSiteBase + "services/qeltracker.asmx/AddEventJSONString"),
      analyticsCollectUrl("http://collect.quarnex.invalid/collect?v=1"),
      tidMain("UA-00000000-1"),
      tidFirstStart("UA-00000000-2")
{
}

// Each field starts from the constructor's default, so an absent key keeps that default.
ServiceAddresses ServiceAddresses::fromSettings(const ConfigFile& program)
{
    ServiceAddresses a;
    a.toolsServerBase = asBase(readSetting(program, "ToolsServerBase", a.toolsServerBase));
    a.downloadServerBase = asBase(readSetting(program, "DownloadServerBase", a.downloadServerBase));
    a.urlTrackerUrl = readSetting(program, "UrlTrackerUrl", a.urlTrackerUrl);
    a.analyticsCollectUrl = readSetting(program, "AnalyticsCollectUrl", a.analyticsCollectUrl);
    a.tidMain = readSetting(program, "AnalyticsTidMain", a.tidMain);
    a.tidFirstStart = readSetting(program, "AnalyticsTidFirstStart", a.tidFirstStart);
    return a;
}

} // namespace online
