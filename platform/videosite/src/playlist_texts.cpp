/*
 * Builds the description and the entry lines from yt-dlp's listing. Every value is read as text,
 * empty when it is absent or not a string, and passed through field so that a tab or line break
 * cannot shift a column or add a line. A single video is wrapped into a one-entry playlist and
 * converted by the same loop.
 */
#include "playlist_texts.h"

#include <cmath>

#include "link_classifier.h"
#include "videosite/error_codes.h"

namespace videosite {

namespace {

// yt-dlp appends its own data to some entry links as a fragment; it means nothing to
// anyone else and must not reach the user's list.
std::string withoutSmuggledData(const std::string& link)
{
    // Everything from the marker to the end is cut, so a link without the marker comes back whole.
    const size_t mark = link.find("#__youtubedl_smuggle=");
    return mark == std::string::npos ? link : link.substr(0, mark);
}


std::string str(json_t* obj, const char* key)
{
    json_t* v = json_object_get(obj, key);
    // The length comes from jansson, so a text holding a NUL byte is kept whole.
    return json_is_string(v) ? std::string(json_string_value(v), json_string_length(v)) : std::string();
}

// A field of a line: no tab or line break of a site's text may split it.
std::string field(std::string s)
{
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return s;
}

std::string lastThumbnail(json_t* obj)
{
    std::string thumb = str(obj, "thumbnail");
    json_t* list = json_object_get(obj, "thumbnails");
    // The last entry of "thumbnails" wins over "thumbnail" when it has a url; an empty list or an
    // empty url keeps "thumbnail".
    if (json_is_array(list) && json_array_size(list) > 0) {
        const std::string last = str(json_array_get(list, json_array_size(list) - 1), "url");
        if (!last.empty())
            thumb = last;
    }
    return thumb;
}

} // namespace

SPlaylistTexts makePlaylistTexts(json_t* listing, bool entriesAsLinks)
{
    SPlaylistTexts texts;
    if (!json_is_object(listing)) {
        texts.result = err::kBadProgramOutput;
        return texts;
    }
    std::string author = str(listing, "uploader");
    if (author.empty())
        author = str(listing, "channel");
    texts.info = "$title=" + field(str(listing, "title")) + "\n$author=" + field(author) + "\n$thumb="
        + field(lastThumbnail(listing)) + "\n";

    json_t* entries = json_object_get(listing, "entries");
    // A plain object, or a playlist without an entry array, is treated as a single video.
    if (str(listing, "_type") != "playlist" || !json_is_array(entries)) {
        // A single video: a listing of itself.
        json_t* one = json_array();
        // json_array_append takes its own reference, so the decref of the wrapper below releases
        // only that one and the caller's listing stays alive.
        json_array_append(one, listing);
        json_t* wrapped = json_object();
        json_object_set_new(wrapped, "_type", json_string("playlist"));
        json_object_set_new(wrapped, "entries", one);
        // The wrapper passes both tests, so the call recurses only once; its info is replaced
        // because the wrapper has no title, author or picture.
        SPlaylistTexts single = makePlaylistTexts(wrapped, entriesAsLinks);
        json_decref(wrapped);
        single.info = texts.info;
        return single;
    }
    for (size_t i = 0; i < json_array_size(entries); ++i) {
        json_t* e = json_array_get(entries, i);
        if (!json_is_object(e))
            continue;
        std::string first;
        if (entriesAsLinks) {
            // The first of these keys that holds an http or https link is used; an entry with none
            // of them is skipped.
            for (const char* key : {"url", "webpage_url", "original_url"}) {
                const std::string link = withoutSmuggledData(str(e, key));
                if (link.compare(0, 7, "http://") == 0 || link.compare(0, 8, "https://") == 0) {
                    first = link;
                    break;
                }
            }
        } else {
            first = str(e, "id");
            // An id that isVideoId rejects drops the entry.
            if (!isVideoId(first))
                first.clear();
        }
        if (first.empty())
            continue;
        json_t* dur = json_object_get(e, "duration");
        // A duration of 12.6 becomes 13; a zero, negative or missing duration leaves that column
        // empty.
        const long long seconds = json_is_number(dur) ? std::llround(json_number_value(dur)) : 0;
        texts.links += field(first) + "\t" + field(str(e, "title")) + "\t"
            + (seconds > 0 ? std::to_string(seconds) : std::string()) + "\t" + field(lastThumbnail(e)) + "\n";
    }
    return texts;
}

} // namespace videosite
