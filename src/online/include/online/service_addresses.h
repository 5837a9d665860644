// The online services' addresses. Each is a key of the program settings, read without
// inserting; an absent key means the default, a placeholder under ".invalid" to which
// the transfer layer sends nothing.
#pragma once

#include <string>

class ConfigFile;

namespace online {

struct ServiceAddresses {
    std::string toolsServerBase;      // "ToolsServerBase": stat.json, ads.xml, updates
    std::string downloadServerBase;   // "DownloadServerBase": update archives
    std::string urlTrackerUrl;        // "UrlTrackerUrl": URL events
    std::string analyticsCollectUrl;  // "AnalyticsCollectUrl": analytics hits
    std::string tidMain;              // "AnalyticsTidMain": the main-window sender
    std::string tidFirstStart;        // "AnalyticsTidFirstStart": the first-start sender

    // The defaults alone.
    ServiceAddresses();
    // The program settings over the defaults.
    static ServiceAddresses fromSettings(const ConfigFile& program);

    // The tracking identifier of a sender kind (0 main window, 1 first start).
    const std::string& tid(int kind) const { return kind == 1 ? tidFirstStart : tidMain; }
};

} // namespace online
