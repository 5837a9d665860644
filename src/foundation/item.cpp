/*
 * Factories for shared SItem objects, each setting either the kind or the id; getSelectedStreamDef
 * looks up selectedItag under the item's lock and returns false with a null result when the stream
 * is absent.
 */
#include "foundation/item.h"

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
    const auto it = item.streams.find(static_cast<int>(item.selectedItag.load()));
    out = it == item.streams.end() ? nullptr : it->second;
    return out != nullptr;
}
