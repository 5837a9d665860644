/*
 * Builds shared item records and answers lookups on them: one factory sets a fresh record's kind
 * and the other its id, the stream lookup reads the lock-guarded stream map, and the type tests
 * search fixed tables.
 */
#include "foundation/item.h"

#include <algorithm>
#include <iterator>

#include "foundation/item_types.h"

SpSItem createSItem(unsigned kind)
{
    auto item = std::make_shared<SItem>();
    item->itemKind = kind;
    return item;
}

SpSItem createSItemWithId(unsigned id)
{
    auto item = std::make_shared<SItem>();
    item->id = id;
    return item;
}

bool getSelectedStreamDef(const SItem& item, std::shared_ptr<StreamDef>& out)
{
    const auto guard = item.lock();
    // find, not operator[], so a missing itag adds no entry; the 64-bit itag is narrowed to the
    // map's int key.
    const auto it = item.streams.find(static_cast<int>(item.selectedItag.load()));
    out = it == item.streams.end() ? nullptr : it->second;
    return out != nullptr;
}

bool isPlaylistItemType(int itemType)
{
    static const int kTypes[] = {60,  100, 101, 130, 131, 132, 256,  257,  258,  264,
                                 266, 277, 300, 400, 600, 784, 1024, 7110, 7602, 7701};
    return std::find(std::begin(kTypes), std::end(kTypes), itemType) != std::end(kTypes);
}

bool playlistEntriesAreLinks(int itemType)
{
    // All three are also in isPlaylistItemType's table, so a type accepted here is a playlist type
    // too.
    return itemType == 7110 || itemType == 7602 || itemType == 7701;
}
