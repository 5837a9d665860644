/*
 * Builds JSON events about a URL and posts them to a tracker. makeUrlEventJson fills eight string
 * fields: the page and info texts are shortened by bounded, every value is made valid UTF-8, and
 * GUID, app id and version come from the config map. makeParsingErrorEvent and makePasteUrlEvent
 * fix the category and action. CUrlEventSender queues each event on its own service worker, whose
 * task calls sendUrlEventTask; that task posts the escaped event as a form field and hands the
 * worker's cancel flag to the request limits.
 */
#include "online/url_event.h"

#include <jansson.h>

#include <cstdlib>
#include <memory>

#include <QString>

#include "foundation/config_file.h"
#include "foundation/data_buff.h"
#include "foundation/log.h"
#include "net/dlmgr.h"
#include "online/service_worker.h"
#include "online/stat_env.h"
#include "online/stat_escape.h"

namespace {

// Lets a unique_ptr drop the object's reference on every path out of makeUrlEventJson, including
// the early return when dumping fails.
struct JsonDeleter {
    void operator()(json_t* j) const { json_decref(j); }
};

// Bytes that are not UTF-8 become U+FFFD, so the event is always valid JSON.
std::string validUtf8(const std::string& text)
{
    const QByteArray utf8 = QString::fromUtf8(text.data(), static_cast<int>(text.size())).toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

// json_object_set_new takes over the new string, and json_stringn is given the length, so an
// embedded NUL byte stays in the value.
void addString(json_t* object, const char* key, const std::string& value)
{
    const std::string v = validUtf8(value);
    json_object_set_new(object, key, json_stringn(v.data(), v.size()));
}

// What the user pasted may be anything of any size: only its start leaves the machine.
std::string bounded(const std::string& text)
{
    // Four bytes past the limit are kept, so a character cut in two by substr only damages bytes
    // that are removed anyway.
    std::string v = validUtf8(text.substr(0, kMaxUrlEventTextBytes + 4));
    if (v.size() <= kMaxUrlEventTextBytes)
        return v;
    size_t end = kMaxUrlEventTextBytes;
    // The byte at end is in range because v is longer than the limit. Continuation bytes match
    // 10xxxxxx, so the cut moves back to the first byte of a character. Example: with a limit of
    // 10 and a 3-byte character at bytes 9 to 11, end goes from 10 to 9, and 9 bytes remain.
    while (end > 0 && (static_cast<unsigned char>(v[end]) & 0xC0) == 0x80)
        --end;
    v.resize(end);
    return v;
}

// A key missing from the config is sent as an empty string, not left out.
std::string valueOf(const StatConfig& config, const char* key)
{
    const auto it = config.find(key);
    return it == config.end() ? std::string() : it->second;
}

} // namespace

std::string makeUrlEventJson(const StatConfig& config, const std::string& page,
                             const std::string& info, const std::string& category,
                             const std::string& action)
{
    std::unique_ptr<json_t, JsonDeleter> event(json_object());
    addString(event.get(), "SourceType", "app");
    addString(event.get(), "Page", bounded(page));
    addString(event.get(), "Category", category);
    addString(event.get(), "Action", action);
    addString(event.get(), "Info", bounded(info));
    addString(event.get(), "GUID", valueOf(config, "GUID"));
    addString(event.get(), "appid", valueOf(config, "APPID"));
    addString(event.get(), "ver", valueOf(config, "VER"));
    // JSON_PRESERVE_ORDER keeps the fields in the order they were added. jansson allocates the
    // text, which is released with free after it is copied.
    char* text = json_dumps(event.get(), JSON_COMPACT | JSON_PRESERVE_ORDER);
    if (!text)
        return std::string();
    std::string out(text);
    free(text);
    return out;
}

int postUrlTrackerEvent(const std::string& url, const std::string& event, std::string& response,
                        const std::atomic<bool>* cancel)
{
    // The whole JSON text is escaped and sent as the single form field evn.
    const std::string options = "OPT_POSTFIELDS=evn=" + escapeStatString(event);
    sys::DataBuff headers;
    sys::DataBuff body;
    const int r = dlmgr_download(url.c_str(), "Content-Type: application/x-www-form-urlencoded",
                                 options.c_str(), &headers, &body, nullptr,
                                 online::statRequestLimits(cancel));
    // An empty body leaves response as the caller passed it. The headers are read and then
    // dropped.
    if (!body.isEmpty())
        response = body.toString();
    return r;
}

int sendUrlEventTask(const std::string& url, const std::string& event, const std::atomic<bool>* cancel)
{
    std::string response;
    const int r = postUrlTrackerEvent(url, event, response, cancel);
    // A failure is logged only when noteRefusal returns false for it. The result code is returned
    // either way.
    if (r != 0 && !online::noteRefusal("URL events", r, url))
        SAFFREL_LOG(3, "MainFormStat") << "Failed to stats::SendEvent: " << r << " : " << response;
    return r;
}

std::string makeParsingErrorEvent(const StatConfig& config, const std::string& url,
                                  const std::string& description)
{
    return makeUrlEventJson(config, url, description, "Error", "Parsing");
}

std::string makePasteUrlEvent(const StatConfig& config, const std::string& url, int64_t value)
{
    // Every negative value is sent as "-1".
    return makeUrlEventJson(config, url, value < 0 ? "-1" : std::to_string(value), "Item",
                            "Paste url");
}

bool pasteUrlEventsEnabled(const ConfigFile& common)
{
    // Only the exact text "1" turns these events on.
    return readSetting(common, "StatStatisticsForAllUrlsEnabled") == "1";
}

CUrlEventSender::CUrlEventSender(std::string trackerUrl)
    : m_url(std::move(trackerUrl)), m_worker(std::make_unique<online::CServiceWorker>("URL events"))
{
}

CUrlEventSender::~CUrlEventSender() = default;

void CUrlEventSender::post(std::string event)
{
    // The task holds its own copies of the URL and the event, and it gets the worker's cancel flag
    // when it runs.
    m_worker->post([url = m_url, event = std::move(event)](const std::atomic<bool>& cancel) {
        sendUrlEventTask(url, event, &cancel);
    });
}
