// The download list's records without a window: lookup of rows and playlist entries,
// insertion beside a row, removal with its pending task, and the sorts.
#include "engine/item_list.h"

#include <gtest/gtest.h>

namespace {

// Builds a record through createSItemWithId and sets its title from UTF-8. Only the sort test
// gives a title; the other tests leave it empty.
SpSItem row(uint32_t id, const char* title = "")
{
    SpSItem item = createSItemWithId(id);
    item->title = QString::fromUtf8(title);
    return item;
}

// Reduces rows to their ids in order, so that order checks compare plain vectors. Every row passed
// must be non-null.
std::vector<uint32_t> ids(const std::vector<SpSItem>& items)
{
    std::vector<uint32_t> out;
    for (const SpSItem& item : items)
        out.push_back(item->id);
    return out;
}

TEST(ItemList, RowsAndPlaylistEntriesAreFoundById)
{
    CItemList list;
    SpSItem playlist = row(2);
    // itemKind 1 is the kind that link intake gives a playlist row. Entry 7 exists only among this
    // row's children and is never inserted as a row of its own.
    playlist->itemKind = 1;
    SpSItem entry = row(7);
    playlist->children.push_back(entry);
    list.insertItem(row(1), SpSItem(), true);
    list.insertItem(playlist, SpSItem(), true);

    SpSItem found;
    // A top-level row gives 0, and found receives that row.
    EXPECT_EQ(list.getItemById(1, found), 0);
    EXPECT_EQ(found->id, 1u);
    // For an id found among a row's children, the result is 1 and found receives the child record
    // itself, so it compares equal to entry.
    EXPECT_EQ(list.getItemById(7, found), 1); // an entry gives its playlist's row
    EXPECT_EQ(found, entry);
    // An id found nowhere gives -1. found is not checked in that case.
    EXPECT_EQ(list.getItemById(9, found), -1);

    SpSItem parent, child;
    // findItem takes the parent row's id and the child's id and fills both out-parameters. An
    // unknown parent id such as 9 gives false.
    ASSERT_TRUE(list.findItem(2, 7, parent, child));
    EXPECT_EQ(parent, playlist);
    EXPECT_EQ(child, entry);
    EXPECT_FALSE(list.findItem(9, 0, parent, child));
}

// Beside a listed reference (before it when appending, after it otherwise), else at the
// end or the top; a reference that is not listed places nothing.
TEST(ItemList, InsertionFollowsTheReferenceAndTheAppendFlag)
{
    CItemList list;
    list.insertItem(row(1), SpSItem(), true);
    list.insertItem(row(2), SpSItem(), true);
    list.insertItem(row(3), SpSItem(), false);
    // Rows 1 and 2 are appended with no reference, and row 3 is inserted at the top because append
    // is false, giving {3, 1, 2}.
    EXPECT_EQ(ids(list.items()), (std::vector<uint32_t>{3, 1, 2}));
    // items()[1] is row 1, and appending places 4 before it, giving {3, 4, 1, 2}. The next line's
    // reference is row 3, and without append, 5 goes after it, giving {3, 5, 4, 1, 2}.
    list.insertItem(row(4), list.items()[1], true);
    list.insertItem(row(5), list.items()[0], false);
    EXPECT_EQ(ids(list.items()), (std::vector<uint32_t>{3, 5, 4, 1, 2}));
    // row(99) is a new record that was never listed, so nothing is inserted and the size stays 5.
    list.insertItem(row(6), row(99), true);
    EXPECT_EQ(list.items().size(), 5u);
}

TEST(ItemList, ErasingARowForgetsItsPendingTask)
{
    CItemList list;
    list.insertItem(row(1), SpSItem(), true);
    list.insertItem(row(2), SpSItem(), true);
    // Task ids are queued in push order. eraseItem(1) removes both the row and its queued id,
    // leaving only 2.
    list.pushTaskId(1);
    list.pushTaskId(2);
    list.eraseItem(1);
    EXPECT_EQ(ids(list.items()), (std::vector<uint32_t>{2}));
    EXPECT_EQ(list.pendingTaskIds(), (std::list<unsigned long>{2}));
}

TEST(ItemList, SortsByTitleDurationAndUploadDateAndUnsizedRowsGoLast)
{
    std::vector<SpSItem> items = {row(1, "b"), row(2, "a"), row(3, "c")};
    items[0]->duration = 30;
    items[1]->duration = 10;
    items[2]->duration = 20;
    items[0]->uploadDate = 2;
    items[1]->uploadDate = 3;
    items[2]->uploadDate = 1;

    struct Case {
        int type;
        std::vector<uint32_t> order;
    };
    // Type 101 orders titles a, b, c, giving ids 2, 1, 3. Type 102 orders durations 10, 20, 30,
    // giving 2, 3, 1. Type 104 orders upload dates newest first (3, 2, 1), giving 2, 1, 3.
    const Case cases[] = {{101, {2, 1, 3}}, {102, {2, 3, 1}}, {104, {2, 1, 3}}};
    for (const Case& c : cases) {
        // Copies the vector of shared pointers, so each case starts from the order 1, 2, 3 while
        // the records themselves stay shared.
        std::vector<SpSItem> sorted = items;
        CItemList::sortByKeys(sorted, CItemList::sortComparator(c.type));
        EXPECT_EQ(ids(sorted), c.order) << c.type;
    }
    // A type with no sort has no comparator.
    EXPECT_EQ(CItemList::sortComparator(100), nullptr);

    // A default SortKey is unsized. A sized key sorts before an unsized one, and two unsized keys
    // compare neither way, so their order is left to the sort.
    CItemList::SortKey sized, unsized;
    sized.sized = true;
    sized.size = 5;
    EXPECT_TRUE(CItemList::compareBySize(sized, unsized));
    EXPECT_FALSE(CItemList::compareBySize(unsized, sized));
    EXPECT_FALSE(CItemList::compareBySize(unsized, unsized));
}

} // namespace
