// The download list's records and their bookkeeping, without a window: lookup by id (a
// playlist's entries included), insertion beside another row, removal, the ids of tasks
// still pending, and the keys the list's sorts compare.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include <QString>

#include "foundation/item.h"

class CItemList {
public:
    std::vector<SpSItem>& items() { return m_items; }
    const std::vector<SpSItem>& items() const { return m_items; }

    // The item (or playlist entry) with that id and the index of its row; -1 when none.
    int getItemById(uint64_t id, SpSItem& out) const;
    // The row with parentId and, when it is a playlist and childId is not 0, its entry
    // with childId; false when there is no such row.
    bool findItem(uint64_t parentId, uint64_t childId, SpSItem& parent, SpSItem& child) const;
    // Beside reference (before it when append, after it otherwise) when it is listed, else
    // at the end or the top.
    void insertItem(SpSItem item, const SpSItem& reference, bool append);
    // Removes the row with that id and its pending task id.
    void eraseItem(uint32_t id);

    void pushTaskId(unsigned long id) { m_pendingTaskIds.push_back(id); }
    void eraseTaskId(unsigned long id) { m_pendingTaskIds.remove(id); }
    const std::list<unsigned long>& pendingTaskIds() const { return m_pendingTaskIds; }

    // What the sorts compare, copied from an item under its lock.
    struct SortKey {
        QString title;
        int64_t duration = 0;
        int32_t uploaded = 0;
        bool sized = false;
        int64_t size = 0;
    };
    static SortKey sortKey(const SItem& item);
    using KeyLess = bool (*)(const SortKey&, const SortKey&);
    // The list's sorts: 101 title, 102 duration, 103 size, 104 upload date; null for any
    // other type.
    static KeyLess sortComparator(int type);
    static bool compareBySize(const SortKey& a, const SortKey& b);
    static void sortByKeys(std::vector<SpSItem>& items, KeyLess less);

private:
    std::vector<SpSItem> m_items;
    std::list<unsigned long> m_pendingTaskIds;
};
