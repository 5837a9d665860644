/*
 * Keeps the download list's rows and answers queries about them. Lookups scan the rows in order,
 * and a playlist row (itemKind not 0) also has its entries scanned under that row's lock. Sorting
 * first copies each row's key under the item's own lock, then orders those copies, so a comparator
 * never touches a live item.
 */
#include "engine/item_list.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

bool byTitle(const CItemList::SortKey& a, const CItemList::SortKey& b)
{
    return a.title < b.title;
}

bool byDuration(const CItemList::SortKey& a, const CItemList::SortKey& b)
{
    return a.duration < b.duration;
}

bool byUploadDate(const CItemList::SortKey& a, const CItemList::SortKey& b)
{
    // Greater values first, so the newest upload date comes first in the list.
    return a.uploaded > b.uploaded;
}

} // namespace

// The index returned is the row's, even when the match is one of the row's playlist entries.
int CItemList::getItemById(uint64_t id, SpSItem& out) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        const SpSItem& entry = m_items[i];
        if (!entry)
            continue;
        if (entry->id == id) {
            out = entry;
            return static_cast<int>(i);
        }
        // A row of kind 0 has no entries to search.
        if (entry->itemKind == 0)
            continue;
        // The lock is held while children is walked, and each entry's id is read through lockedId.
        auto lock = entry->lock();
        for (const SpSItem& child : entry->children) {
            if (child && child->lockedId() == id) {
                out = child;
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

bool CItemList::findItem(uint64_t parentId, uint64_t childId, SpSItem& parent,
                         SpSItem& child) const
{
    const auto it = std::find_if(m_items.begin(), m_items.end(), [parentId](const SpSItem& entry) {
        return entry && entry->id == parentId;
    });
    // When childId is 0, when the row is not a playlist, or when no entry matches, the function
    // still returns true and child is left untouched.
    if (it == m_items.end())
        return false;
    parent = *it;
    if (parent->itemKind != 0 && childId != 0) {
        auto lock = parent->lock();
        for (const SpSItem& entry : parent->children) {
            if (entry && entry->lockedId() == childId) {
                child = entry;
                break;
            }
        }
    }
    return true;
}

void CItemList::insertItem(SpSItem item, const SpSItem& reference, bool append)
{
    if (reference) {
        const auto it = std::find_if(m_items.begin(), m_items.end(), [&](const SpSItem& entry) {
            return entry && entry->id == reference->id;
        });
        if (it != m_items.end())
            m_items.insert(append ? it : std::next(it), std::move(item));
    } else if (append) {
        m_items.push_back(std::move(item));
    } else {
        m_items.insert(m_items.begin(), std::move(item));
    }
}

void CItemList::eraseItem(uint32_t id)
{
    // The pending task id is dropped even when no row has that id.
    eraseTaskId(id);
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [id](const SpSItem& entry) { return entry && entry->id == id; });
    if (it != m_items.end())
        m_items.erase(it);
}

CItemList::SortKey CItemList::sortKey(const SItem& item)
{
    // The engine writes the title and the streams under the item's lock during detection
    // and before each download.
    SortKey key;
    const auto guard = item.lock();
    key.title = item.title;
    key.duration = item.duration;
    key.uploaded = item.uploadDate;
    std::shared_ptr<StreamDef> stream;
    // A key is sized only when a selected stream exists and its pointer is set; an unsized key
    // keeps size 0.
    key.sized = getSelectedStreamDef(item, stream) && stream;
    if (key.sized)
        key.size = stream->size;
    return key;
}

// Sized entries by size; entries without a selected stream form one group after them, so
// that the order is a strict weak ordering.
bool CItemList::compareBySize(const SortKey& a, const SortKey& b)
{
    // Sized keys come before unsized ones, for example a size of 10 before an unsized key.
    if (a.sized != b.sized)
        return a.sized;
    if (!a.sized)
        return false;
    return a.size < b.size;
}

CItemList::KeyLess CItemList::sortComparator(int type)
{
    switch (type) {
    case 101: return &byTitle;
    case 102: return &byDuration;
    case 103: return &CItemList::compareBySize;
    case 104: return &byUploadDate;
    default: return nullptr;
    }
}

void CItemList::sortByKeys(std::vector<SpSItem>& items, KeyLess less)
{
    // Each key is copied under its own item's lock, then the copies are sorted: the sort
    // never reads an item that a worker may be writing.
    std::vector<std::pair<SortKey, SpSItem>> keyed;
    keyed.reserve(items.size());
    for (const SpSItem& item : items)
        keyed.emplace_back(item ? sortKey(*item) : SortKey{}, item);
    // The sort is stable, so rows with equal keys keep their previous order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [less](const auto& a, const auto& b) { return less(a.first, b.first); });
    // The vector is overwritten position by position with the sorted rows. It has the same length,
    // so no row is lost.
    for (size_t i = 0; i < keyed.size(); ++i)
        items[i] = std::move(keyed[i].second);
}
