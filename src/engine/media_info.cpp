/*
 * Fills a detected item from the JSON the video site helper returns. parseMediaUrlInfo reads every
 * field first; a missing field becomes empty or 0 and is at most logged. It then decodes the
 * title, first named entities, then numeric references, builds the stream map with
 * createStreamDef, and writes everything into the item under a single hold of its lock. A document
 * that does not parse returns -1 and leaves the item untouched.
 */
#include "engine/media_info.h"

#include <jansson.h>

#include <map>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include "engine/download_utils.h"
#include "foundation/file_names.h"
#include "foundation/log.h"
#include "foundation/text_split.h"
#include "videosite/dlhpr.h"

namespace {

constexpr const char* kTag = "DlHelper";

// Drops the reference json_loadb returned, so root is freed on every return path.
struct JsonDeleter {
    void operator()(json_t* value) const { json_decref(value); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

// Only a JSON string counts; anything else gives an empty string plus an optional log at level.
// Building from the length keeps the whole value even if it holds NUL bytes.
std::string stringOf(json_t* object, const char* key, const char* missingLog, int level)
{
    json_t* value = json_object_get(object, key);
    if (json_is_string(value))
        return std::string(json_string_value(value), json_string_length(value));
    if (missingLog)
        SAFFREL_LOG(level, kTag) << missingLog;
    return std::string();
}

// Only a JSON integer counts; a missing key, a real number or a string gives 0.
json_int_t integerOf(json_t* object, const char* key, const char* missingLog, int level)
{
    json_t* value = json_object_get(object, key);
    if (json_is_integer(value))
        return json_integer_value(value);
    if (missingLog)
        SAFFREL_LOG(level, kTag) << missingLog;
    return 0;
}

// Numeric references the page titles carry after the named entities are decoded. Each
// pair is replaced left to right, the search resuming after the inserted character; each
// pass builds a new string, so a title full of references takes linear time.
void decodeNumericReferences(std::string& title)
{
    static const std::pair<const char*, char> kRefs[] = {
        {"&#32;", ' '}, {"&#x20;", ' '}, {"&#33;", '!'},  {"&#x21;", '!'},
        {"&#34;", '"'}, {"&#x22;", '"'}, {"&#35;", '#'}, {"&#x23;", '#'},
        {"&#36;", '$'}, {"&#x24;", '$'}, {"&#37;", '%'},  {"&#x25;", '%'},
        {"&#38;", '&'}, {"&#x26;", '&'}, {"&#39;", '\''},  {"&#x27;", '\''},
        {"&#64;", '@'}, {"&#x40;", '@'}};
    for (const auto& [from, to] : kRefs)
        replaceOccurrences(title, from, std::string(1, to));
}

// Whether title is only the file name of the link (with or without its extension): all
// that detection knows of a direct link to a media file.
bool isFileNameOf(const std::string& url, const std::string& title)
{
    // For a url ending in "clip%20one.mp4", name is "clip one.mp4", so the titles "clip one.mp4"
    // and "clip one" both match. A name like ".mp4" has its dot at 0, so only the full name
    // matches. A path without '/' makes find_last_of return npos, and npos + 1 wraps to 0, so the
    // whole path is used.
    const std::string path = parseUrl(url).path;
    const std::string encoded = path.substr(path.find_last_of('/') + 1);
    const std::string name =
        QUrl::fromPercentEncoding(QByteArray::fromStdString(encoded)).toStdString();
    if (title.empty() || name.empty())
        return false;
    const size_t dot = name.find_last_of('.');
    return title == name || (dot != std::string::npos && dot > 0 && title == name.substr(0, dot));
}

} // namespace

std::shared_ptr<StreamDef> createStreamDef(uint32_t width, uint32_t height, uint32_t itag,
                                           const std::string& link, uint32_t mediaFormat,
                                           int64_t size)
{
    auto stream = std::make_shared<StreamDef>();
    stream->width = width;
    stream->height = height;
    stream->itag = itag;
    stream->streamUrl = link;
    stream->mediaFormat = mediaFormat;
    stream->size = size;
    // The library gets the buffer size; the last byte is then forced to NUL, so a friendly name
    // that fills the buffer is cut rather than left unterminated.
    char name[100] = {};
    dlhpr_makeStreamFriendlyName(itag, width, height, size, name, sizeof name);
    name[sizeof name - 1] = '\0';
    stream->friendlyName = name;
    return stream;
}

int parseMediaUrlInfo(SpSItem& item, const std::string& json, bool& isRtmp)
{
    SAFFREL_LOG(6, kTag) << "--> parseMediaUrlInfo";
    json_error_t error;
    // Loaded by length, so json need not end in a NUL.
    JsonPtr root(json_loadb(json.data(), json.size(), 0, &error));
    if (!root) {
        SAFFREL_LOG(3, kTag) << "error : root";
        SAFFREL_LOG(3, kTag) << "error : on line " << error.line << ": " << error.text;
        return -1;
    }
    json_t* doc = root.get();

    std::string title = stringOf(doc, "title", "jsTitle not found", 3);
    const std::string image = stringOf(doc, "image", nullptr, 0);
    const int64_t duration = integerOf(doc, "duration", nullptr, 0);
    const std::string author = stringOf(doc, "user", nullptr, 0);
    const std::string channel = stringOf(doc, "channel_url", nullptr, 0);
    const std::string cookies = stringOf(doc, "cookies", "jsCookies not found", 6);
    const int64_t uploadDate = integerOf(doc, "pageUploadDate", "jsUploadDate not found", 6);

    json_t* rtmp = json_object_get(doc, "isRtmp");
    if (!json_is_integer(rtmp))
        SAFFREL_LOG(6, kTag) << "jsIsRtmp not found";
    // Only the integer 1 sets isRtmp; a JSON true or any other value clears it.
    isRtmp = json_is_integer(rtmp) && json_integer_value(rtmp) == 1;

    json_t* cipher = json_object_get(doc, "useCipherS");
    if (!cipher)
        SAFFREL_LOG(6, kTag) << "jsIsUseCipherS not found";
    // Only a JSON true enables the cipher; an integer 1 does not.
    const bool useCipherS = json_is_true(cipher);

    json_t* dash = json_object_get(doc, "dashUrls");
    if (json_is_string(dash)) {
        std::vector<std::string> urls;
        splitString(json_string_value(dash), "|", urls);
        SAFFREL_LOG(6, kTag) << "Number of dashUrls: " << urls.size();
    }

    decodeHtmlEntities(title);
    decodeNumericReferences(title);

    StreamMap streams;
    json_t* list = json_object_get(doc, "streams");
    if (json_is_array(list)) {
        for (size_t i = 0; i < json_array_size(list); ++i) {
            json_t* element = json_array_get(list, i);
            if (!json_is_object(element)) {
                SAFFREL_LOG(3, kTag) << "jsStreamElem not found";
                continue;
            }
            // Elements missing "itag" all get key 0, so only the first of them is kept.
            const auto width = static_cast<uint32_t>(integerOf(element, "width", "jsStreamWidth not found", 3));
            const auto height = static_cast<uint32_t>(integerOf(element, "height", "jsStreamHeight not found", 3));
            const auto itag = static_cast<uint32_t>(integerOf(element, "itag", "jsStreamFormatId not found", 3));
            const std::string link = stringOf(element, "streamUrl", "jsStreamUrl not found", 3);
            const auto format = static_cast<uint32_t>(integerOf(element, "mediaFormat", "jsStreamMediaFormat not found", 3));
            const int64_t size = integerOf(element, "size", "pjStreamsize not found", 3);
            // The first stream of an id stays.
            const int key = static_cast<int>(itag);
            if (!streams.count(key))
                streams.emplace(key, createStreamDef(width, height, itag, link, format, size));
        }
    } else {
        SAFFREL_LOG(3, kTag) << "failed to parse streams";
    }

    const auto guard = item->lock();
    // A playlist entry keeps the title its listing gave (a feed's entry names) when
    // detection knows only the file's name.
    const bool keepListed =
        item->fromPlaylist && !item->title.isEmpty() && isFileNameOf(item->url, title);
    // For example, a feed entry listed as "Episode 3" whose url ends in "ep3.mp4", with detection
    // returning "ep3", keeps "Episode 3".
    if (!keepListed)
        item->title = QString::fromUtf8(title.data(), static_cast<int>(title.size()));
    item->streams = std::move(streams);
    item->cookies = cookies;
    item->duration = duration;
    item->author = QString::fromUtf8(author.data(), static_cast<int>(author.size()));
    item->channelUrl = QString::fromUtf8(channel.data(), static_cast<int>(channel.size()));
    // Through uint32_t the low 32 bits are kept: values up to 2^31 - 1 are unchanged, and larger
    // ones wrap to negative.
    item->uploadDate = static_cast<int32_t>(static_cast<uint32_t>(uploadDate));
    item->imageUrl = image;
    item->useCipherS = useCipherS ? 1 : 0;
    return 0;
}
