/*
 * Tests the shared item record: the defaults set by both creators, a stream lookup that does not
 * add entries, shared ownership of playlist children, and a worker thread and the test thread
 * touching one item. Items are held as SpSItem shared pointers. Writes from the worker take the
 * item's lock().
 */
#include "foundation/item.h"

#include <thread>

#include <gtest/gtest.h>

TEST(Item, CreationValues)
{
    // Both creators share these defaults and differ only in itemKind and id, checked below.
    for (const SpSItem& item : {createSItem(1), createSItemWithId(42)}) {
        EXPECT_EQ(-2, item->itemType);
        EXPECT_EQ(1, item->checked);
        EXPECT_EQ(1, item->active);
        EXPECT_EQ(kItemNew, item->state);
        EXPECT_TRUE(item->title.isEmpty());
        EXPECT_TRUE(item->url.empty());
        EXPECT_TRUE(item->streams.empty());
        EXPECT_TRUE(item->children.empty());
    }
    EXPECT_EQ(1u, createSItem(1)->itemKind);
    EXPECT_EQ(0u, createSItem(1)->id);
    EXPECT_EQ(42u, createSItemWithId(42)->id);
    EXPECT_EQ(0u, createSItemWithId(42)->itemKind);
}

TEST(Item, SelectedStreamLookupDoesNotInsert)
{
    auto item = createSItemWithId(1);
    std::shared_ptr<StreamDef> out = std::make_shared<StreamDef>();
    // With nothing selected, the lookup returns false, empties out even though it held a stream,
    // and leaves streams without an entry, unlike map operator[].
    EXPECT_FALSE(getSelectedStreamDef(*item, out));
    EXPECT_FALSE(out);
    EXPECT_TRUE(item->streams.empty());

    auto stream = std::make_shared<StreamDef>();
    stream->itag = 22;
    item->streams[22] = stream;
    item->selectedItag = 22;
    // Once selectedItag names an entry in streams, that same shared stream is returned.
    EXPECT_TRUE(getSelectedStreamDef(*item, out));
    EXPECT_EQ(stream, out);
}

TEST(Item, ChildrenOutliveTheirPlaylistWhileHeld)
{
    SpSItem child;
    {
        auto playlist = createSItem(1);
        playlist->children.push_back(createSItem(0));
        child = playlist->children.front();
    }
    // After the playlist is gone, the child is held only here, so use_count is 1.
    EXPECT_EQ(1, child.use_count());
}

TEST(Item, WorkerAndGuiThreadShareAnItem)
{
    auto item = createSItemWithId(1);
    std::thread worker([item] {
        for (int i = 0; i < 1000; ++i) {
            auto guard = item->lock();
            item->title = QString::number(i);
            item->streams[i % 7] = std::make_shared<StreamDef>();
            item->state = kItemDetected;
        }
    });
    std::shared_ptr<StreamDef> out;
    for (int i = 0; i < 1000; ++i) {
        item->progress = i;
        getSelectedStreamDef(*item, out);
        // The title is read under the lock, because the worker rewrites it under the same lock.
        auto guard = item->lock();
        (void)item->title.size();
    }
    worker.join();
    // Every worker iteration ends with kItemDetected, and join makes that write visible here.
    EXPECT_EQ(kItemDetected, item->state);
}
