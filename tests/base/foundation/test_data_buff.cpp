/*
 * Tests sys::DataBuff, which holds one malloc'd block with its size: assigning, growing,
 * appending, moving the block between buffers and handing it out. It also tests sys::Mutex
 * try-locking. The ownership tests rely on LeakSanitizer to report any block that a move fails to
 * free.
 */
#include "foundation/data_buff.h"

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

using sys::DataBuff;

TEST(DataBuff, ResizeAssignAppend)
{
    DataBuff buf;
    EXPECT_TRUE(buf.resize(0));
    buf.assign("hello", 5);
    EXPECT_TRUE(buf.resize(5));
    EXPECT_EQ("hello", buf.toString());
    EXPECT_TRUE(buf.append("abc", 3));
    EXPECT_EQ("helloabc", buf.toString());
    // Assigning empty content leaves no block at all, so data() is null.
    buf.assign(std::string());
    EXPECT_TRUE(buf.isEmpty());
    EXPECT_EQ(nullptr, buf.data());
    std::string out = "kept";
    // getString on an empty buffer leaves the output as it was, while toString gives "".
    buf.getString(out);
    EXPECT_EQ("kept", out);
    EXPECT_EQ("", buf.toString());
}

TEST(DataBuff, DetachHandsTheBlockOver)
{
    DataBuff buf;
    buf.assign(std::string("abc"));
    size_t n = 0;
    // The block and its size pass to the caller, who frees it with free().
    void* block = buf.detach(&n);
    EXPECT_EQ(3u, n);
    EXPECT_TRUE(buf.isEmpty());
    EXPECT_EQ(0, memcmp(block, "abc", 3));
    free(block);
}

TEST(DataBuff, TakeFromAttachAndTransferFreeWhatWasHeld)
{
    // Leaks here show up under LeakSanitizer.
    DataBuff a, b;
    a.assign(std::string("first"));
    b.assign(std::string("second"));
    // a's old block holding "first" must be freed, and b ends up empty.
    a.takeFrom(&b);
    EXPECT_EQ("second", a.toString());
    EXPECT_TRUE(b.isEmpty());

    void* block = malloc(2);
    memcpy(block, "xy", 2);
    // attach takes ownership of the malloc'd block and frees the "second" block that a held.
    a.attach(block, 2);
    EXPECT_EQ("xy", a.toString());

    b.assign(std::string("old"));
    // b's "old" block is freed, and the block moves across without a copy.
    a.transferTo(&b);
    EXPECT_EQ("xy", b.toString());
    EXPECT_TRUE(a.isEmpty());
}

TEST(DataBuff, FailedResizeKeepsTheContent)
{
    DataBuff buf;
    buf.assign(std::string("keep"));
    // A size of SIZE_MAX overflows the new length, so append fails and keeps the old bytes.
    EXPECT_FALSE(buf.append("x", SIZE_MAX));
    EXPECT_EQ("keep", buf.toString());
}

TEST(DataBuff, WideText)
{
    DataBuff buf;
    const std::wstring text = L"w\u00e9";
    buf.assign(text.data(), text.size() * sizeof(wchar_t));
    std::wstring out;
    buf.getWString(out);
    EXPECT_EQ(text, out);
}

TEST(Mutex, TryLock)
{
    sys::Mutex m;
    m.lock();
    // The same thread cannot take the held mutex again.
    EXPECT_FALSE(m.tryLock());
    m.unlock();
    EXPECT_TRUE(m.tryLock());
    m.unlock();
}

// Content taken from the buffer itself: growing may move the block, so the source must
// be found again in the new block (it was read after being freed).
TEST(DataBuff, AppendAndAssignOfItsOwnContent)
{
    sys::DataBuff buf;
    buf.assign(std::string("abcdefgh"));
    std::string expected = "abcdefgh";
    for (int i = 0; i < 16; ++i) {
        // Each pass appends the buffer to itself: 8 bytes doubled 16 times is 524288 bytes.
        ASSERT_TRUE(buf.append(buf.data(), buf.size()));
        expected += expected;
    }
    EXPECT_EQ(expected, buf.toString());

    buf.append(static_cast<char*>(buf.data()) + 2, 3);
    expected += expected.substr(2, 3);
    EXPECT_EQ(expected, buf.toString());

    // The source lies inside the buffer being overwritten.
    buf.assign(static_cast<char*>(buf.data()) + 3, 4);
    EXPECT_EQ("defg", buf.toString());
}
