// URL events: a pasted, detected or failing link reported to the URL tracker service as
// a JSON text in a form field. Each event is posted on the URL-event worker; the caller
// returns at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "online/stat_config.h"

class ConfigFile;
namespace online {
class CServiceWorker;
}

// The most of a page (a link, or the clipboard text when a paste found no link) or an info
// text that an event carries, in UTF-8 bytes; a longer one is cut at a character's start.
constexpr size_t kMaxUrlEventTextBytes = 2048;

// The event as compact JSON, members in this order, every value a string: "SourceType"
// ("app"), "Page", "Category", "Action", "Info", "GUID", "appid", "ver"; the last three
// from config's "GUID", "APPID" and "VER". Invalid UTF-8 becomes U+FFFD; page and info
// are cut to kMaxUrlEventTextBytes.
std::string makeUrlEventJson(const StatConfig& config, const std::string& page,
                             const std::string& info, const std::string& category,
                             const std::string& action);

// POSTs "evn=" + the escaped event to url as a form; returns the dlmgr_download result
// and leaves the service's answer in response.
int postUrlTrackerEvent(const std::string& url, const std::string& event, std::string& response,
                        const std::atomic<bool>* cancel = nullptr);
// Posts and logs a failure; the body of one URL-event job.
int sendUrlEventTask(const std::string& url, const std::string& event,
                     const std::atomic<bool>* cancel = nullptr);

// The "Error"/"Parsing" event of a link that could not be parsed.
std::string makeParsingErrorEvent(const StatConfig& config, const std::string& url,
                                  const std::string& description);
// The "Item"/"Paste url" event; Info is "-1" for a negative value.
std::string makePasteUrlEvent(const StatConfig& config, const std::string& url, int64_t value);

// Whether pasted-link events are on: "StatStatisticsForAllUrlsEnabled" is "1" in the
// common settings (read without inserting).
bool pasteUrlEventsEnabled(const ConfigFile& common);

// The URL events' worker: post() queues one event and returns at once.
class CUrlEventSender {
public:
    explicit CUrlEventSender(std::string trackerUrl);
    ~CUrlEventSender();  // waits at most about 2 s for queued events, then drops them
    CUrlEventSender(const CUrlEventSender&) = delete;
    CUrlEventSender& operator=(const CUrlEventSender&) = delete;

    void post(std::string event);

private:
    const std::string m_url;
    std::unique_ptr<online::CServiceWorker> m_worker;
};
