// Items, streams and media information documents for the engine tests.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "foundation/item.h"

// A registered, not yet detected item.
inline SpSItem makeItem(uint32_t id)
{
    auto item = createSItemWithId(id);
    item->url = "http://site/" + std::to_string(id);
    // The item starts as registered only; makeDownloadItem moves it on to kItemDetected once it
    // has a stream.
    item->state = kItemLinkAdded;
    return item;
}

// The itag comes in as int and is cast to the unsigned field; size defaults to 0 when the caller
// gives none.
inline std::shared_ptr<StreamDef> streamOf(int itag, uint32_t format, const std::string& url,
                                           int64_t size = 0)
{
    auto s = std::make_shared<StreamDef>();
    s->itag = static_cast<uint32_t>(itag);
    s->mediaFormat = format;
    s->streamUrl = url;
    s->size = size;
    return s;
}

// A detected top-level item whose stream itag 18 lies at "http://media/18".
inline SpSItem makeDownloadItem(uint32_t id, const std::string& folder, const std::string& title,
                                int itag = 18, uint32_t format = 1)
{
    auto item = makeItem(id);
    item->title = QString::fromUtf8(title.c_str());
    item->outputFolder = folder;
    item->streams[itag] = streamOf(itag, format, "http://media/" + std::to_string(itag));
    item->selectedItag = itag;
    item->state = kItemDetected;
    return item;
}

// A media information document with streams given as (itag, media format).
inline std::string infoJson(const std::string& title, const std::vector<std::pair<int, int>>& streams)
{
    std::string json = "{\"title\":\"" + title + "\",\"image\":\"http://h/p.jpg\",\"streams\":[";
    for (size_t i = 0; i < streams.size(); ++i) {
        const auto& [itag, format] = streams[i];
        // A comma goes before every stream but the first, so an empty list gives "streams":[].
        if (i)
            json += ",";
        json += "{\"width\":640,\"height\":360,\"itag\":" + std::to_string(itag) +
                ",\"streamUrl\":\"http://media/" + std::to_string(itag) +
                "\",\"mediaFormat\":" + std::to_string(format) + ",\"size\":1000}";
    }
    return json + "]}";
}

// Children get only an id, their parent's id, the playlist flag and a url; their state is left as
// createSItemWithId sets it.
inline SpSItem makePlaylist(uint32_t id, const std::vector<uint32_t>& childIds)
{
    auto list = createSItemWithId(id);
    list->itemKind = 1;
    for (uint32_t childId : childIds) {
        auto child = createSItemWithId(childId);
        child->parentId = id;
        child->fromPlaylist = 1;
        child->url = "http://site/" + std::to_string(childId);
        list->children.push_back(child);
    }
    return list;
}
