/*
 * Tests two download helpers: parseUrl, which splits a link into scheme, host, port, path, query
 * and fragment, and downloadThumbnail, which fetches an item's picture into the temporary folder
 * and stores the file's path on the item. Each thumbnail test starts from a reset fake. Setting
 * the fake's thumbnail result forces a failure, after which downloadThumbnail returns -5, clears
 * the path and leaves no file.
 */
#include "engine/download_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "fake/fake_dlhpr.h"

namespace {

struct UrlCase {
    const char* url;
    SUrlParts expected;
};

TEST(ParseUrl, SplitsLinks)
{
    // Scheme and host come back lowercased while the path keeps its case, a link with no scheme
    // gets http, an empty port after ':' stays empty, and the slash after the host is dropped. In
    // these cases a '#' becomes the fragment only after a query, so 'a#b' stays in the path.
    const UrlCase cases[] = {
        {"FTP://SERVER:8080/A/b.JPG?x=1#top", {"ftp", "server", "8080", "A/b.JPG", "x=1", "top"}},
        {"Server", {"http", "server", "", "", "", ""}},
        {"ftp://server/a#b", {"ftp", "server", "", "a#b", "", ""}},
        {"ftp://server/?q", {"ftp", "server", "", "", "q", ""}},
        {"https://host.example/path/x.webp", {"https", "host.example", "", "path/x.webp", "", ""}},
        {"host/p?a=b&c", {"http", "host", "", "p", "a=b&c", ""}},
        {"http://h:/p", {"http", "h", "", "p", "", ""}},
        {"http://h/", {"http", "h", "", "", "", ""}},
    };
    // Each part is checked on its own, with the link in the message so a failure names its case.
    for (const UrlCase& c : cases) {
        const SUrlParts p = parseUrl(c.url);
        EXPECT_EQ(p.scheme, c.expected.scheme) << c.url;
        EXPECT_EQ(p.host, c.expected.host) << c.url;
        EXPECT_EQ(p.port, c.expected.port) << c.url;
        EXPECT_EQ(p.path, c.expected.path) << c.url;
        EXPECT_EQ(p.query, c.expected.query) << c.url;
        EXPECT_EQ(p.fragment, c.expected.fragment) << c.url;
    }
}

class ThumbnailTest : public ::testing::Test {
protected:
    // Resetting before each test keeps a thumbnail result set by one test from reaching the next.
    void SetUp() override { fakevs::reset(); }
};

TEST_F(ThumbnailTest, KeepsAPlainExtensionAndFallsBackToJpg)
{
    // Only a short extension of plain characters survives; no extension, a query, slashes after
    // the last dot or an overlong extension all give jpg.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/img/pic.webp", "webp"},
        {"http://h/img/picture?size=2", "jpg"},
        {"http://h/x.y/../../evil", "jpg"},        // the "extension" holds slashes
        {"http://h/a.verylongextension", "jpg"},
    };
    for (const auto& [link, ext] : cases) {
        auto item = createSItem(0);
        item->imageUrl = link;
        ASSERT_EQ(downloadThumbnail(item), 0) << link;
        const QFileInfo file(item->imagePath);
        EXPECT_TRUE(file.exists()) << link;
        EXPECT_EQ(file.suffix().toStdString(), ext) << link;
        // The '..' segments of the third link must not change the folder the file lands in.
        EXPECT_EQ(file.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath())
            << "the picture stays in the temporary folder: " << link;
    }
}

TEST_F(ThumbnailTest, FailureLeavesNoPathAndNoFile)
{
    fakevs::setThumbnailResult(105404);
    const QDir tmp(QDir::tempPath());
    // Counting files before the call proves nothing was created, without knowing the name it would
    // have had.
    const auto before = tmp.entryList(QDir::Files).size();
    auto item = createSItem(0);
    item->imageUrl = "http://h/pic.jpg";
    // A stale path shows that a failure clears it rather than keeping the old value.
    item->imagePath = "/old/path.jpg";
    EXPECT_EQ(downloadThumbnail(item), -5);
    EXPECT_TRUE(item->imagePath.isEmpty());
    EXPECT_EQ(tmp.entryList(QDir::Files).size(), before) << "no empty picture file is left";

    item->imageUrl.clear();
    EXPECT_EQ(downloadThumbnail(item), -5);
}

// A new detection's picture replaces the earlier one, whose temporary file goes; a picture
// outside the temporary folder is never the program's to remove.
TEST_F(ThumbnailTest, TheReplacedPictureGoesUnlessItIsNotOurs)
{
    auto item = createSItem(0);
    item->imageUrl = "http://h/pic.jpg";
    ASSERT_EQ(downloadThumbnail(item), 0);
    const QString first = item->imagePath;
    ASSERT_EQ(downloadThumbnail(item), 0);
    EXPECT_NE(item->imagePath, first);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(item->imagePath));

    const QDir tmp(QDir::tempPath());
    ASSERT_TRUE(tmp.mkpath(QStringLiteral("user")));
    const QString users = tmp.filePath(QStringLiteral("user/cover.jpg"));
    QFile(users).open(QIODevice::WriteOnly);
    item->imagePath = users;
    fakevs::setThumbnailResult(105404);
    EXPECT_EQ(downloadThumbnail(item), -5);
    EXPECT_TRUE(QFileInfo::exists(users));
}

} // namespace
