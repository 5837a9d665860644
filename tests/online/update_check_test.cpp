// The version comparison and the update check against the local test site.
#include "online/update_check.h"

#include <sys/stat.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <zlib.h>

#include "foundation/folders.h"
#include "foundation/product.h"
#include "net/placeholder_guard.h"
#include "temp_dir.h"
#include "testsite/test_site.h"

namespace {

TEST(CompareVersions, Table)
{
    struct Case {
        const char* first;
        const char* second;
        int result;
        bool ok;
        int index;
    };
    const Case cases[] = {
        {"4.1.50.628", "4.1.50.628", 0, true, -1},
        {"4.1.50.628", "4.1.51.0", 1, true, 2},          // the third number decides
        {"4.1.50.628", "4.1.51.1", 1, true, 2},
        {"4.1.50.628", "4.1.49.999", -1, true, 2},
        {"4.1.50.628", "5.0", 0, false, -1},              // two numbers
        {"4.1.50.628", "4.1.50.628.7", 0, false, -1},     // five numbers
        {"4.1.50.628", "v4.1.50.629 beta", 1, true, 3},   // letters only separate
        {"4.1.50.628", "", 0, false, -1},
        {"4.1.50.628", "4.1.50.99999999999", 0, false, -1},   // a number beyond int
        {"4.1.50.628", "4.1.50.2147483647", 1, true, 3},
        {"4.1.50.628", "4.1.50.2147483648", 0, false, -1},
        {"x", "4.1.50.628", 0, false, -1},
    };
    for (const Case& c : cases) {
        bool ok = !c.ok;
        int index = -7;
        EXPECT_EQ(compareVersions(c.first, c.second, ok, index), c.result) << c.second;
        EXPECT_EQ(ok, c.ok) << c.second;
        if (c.ok) {
            EXPECT_EQ(index, c.index) << c.second;
        }
        bool newer = false;
        EXPECT_EQ(doCheckVersion(c.first, c.second, newer), c.ok) << c.second;
        if (c.ok) {
            EXPECT_EQ(newer, c.result > 0) << c.second;
        }
    }
}

// Compresses text into a side file, reads those bytes back and deletes the side file, so that any
// cut applies to the compressed stream and not to the text. With cutAt left at npos the whole
// stream is written.
void writeGz(const std::string& path, const std::string& text, size_t cutAt = std::string::npos)
{
    const std::string tmp = path + ".full";
    gzFile f = gzopen(tmp.c_str(), "wb");
    gzwrite(f, text.data(), static_cast<unsigned>(text.size()));
    gzclose(f);
    std::ifstream in(tmp, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(tmp.c_str());
    // std::min keeps npos within the stream's size. A cutAt of 30 on a longer stream writes only
    // its first 30 bytes, which gives a gzip stream that ends early.
    std::ofstream(path, std::ios::binary) << bytes.substr(0, std::min(cutAt, bytes.size()));
}

std::string description(const std::string& version, const std::string& attributes = "")
{
    std::string xml = "<?xml version=\"1.0\"?>\n<qel><ver>";
    for (int id = 0; id < kThisProductId; ++id)
        xml += "<v>1.0.0." + std::to_string(id) + "</v>";
    xml += "<v" + attributes + ">" + version + "</v><v>9.9.9.9</v></ver></qel>\n";
    return xml;
}

class UpdateCheck : public ::testing::Test {
protected:
    // Serves the temporary folder and creates "updates" under it for versionx.gz. It also resolves
    // the user-data folder where TearDown checks that no working file remains.
    void SetUp() override
    {
        ASSERT_TRUE(m_site.start(m_root.path()));
        mkdir((m_root.path() + "/updates").c_str(), 0755);
        m_folder = getAppFolder(kFolderUserData, kThisProductId);
    }
    void TearDown() override
    {
        // No working file is left behind by any check.
        EXPECT_FALSE(exists(m_folder + "/versionx.gz"));
        EXPECT_FALSE(exists(m_folder + "/versionx.xml"));
    }
    static bool exists(const std::string& path)
    {
        // lstat, not stat, so a dangling link at the path also counts as existing.
        struct stat st {};
        return lstat(path.c_str(), &st) == 0;
    }
    std::string base() const { return m_site.baseUrl() + "/"; }
    // The file the site serves as updates/versionx.gz under its root, rewritten by each test.
    std::string gz() const { return m_root.file("updates/versionx.gz"); }

    testfiles::TempDir m_root;
    testsite::CTestSite m_site;
    std::string m_folder;
};

TEST_F(UpdateCheck, FindsANewerVersionAndItsChecksum)
{
    // 64 upper-case hex characters; the check is expected to hand the hash back lower-cased.
    const std::string sum(64, 'A');
    writeGz(gz(), description("4.1.51.0", " sha256=\"" + sum + "\""));
    bool newer = false;
    std::string site, sha;
    ASSERT_TRUE(checkForUpdate(kThisProductId, "4.1.50.628", newer, site, &sha, base()));
    EXPECT_TRUE(newer);
    EXPECT_EQ(site, "4.1.51.0");
    EXPECT_EQ(sha, std::string(64, 'a'));

    // The same output variables are reused with an equal version, so newer must turn false and sha
    // must be cleared rather than keep the previous call's value.
    writeGz(gz(), description("4.1.50.628"));
    ASSERT_TRUE(checkForUpdate(kThisProductId, "4.1.50.628", newer, site, &sha, base()));
    EXPECT_FALSE(newer);
    EXPECT_TRUE(sha.empty());

    // A malformed hash still announces the version, with no hash: it is never installed.
    writeGz(gz(), description("4.1.51.0", " sha256=\"abc\""));
    ASSERT_TRUE(checkForUpdate(kThisProductId, "4.1.50.628", newer, site, &sha, base()));
    EXPECT_TRUE(newer);
    EXPECT_TRUE(sha.empty());
}

TEST_F(UpdateCheck, FailureRows)
{
    struct Row {
        const char* name;
        std::string body;       // gzip text; empty: 404
        // Number of compressed bytes kept; npos keeps the whole stream.
        size_t cut;
    };
    const Row rows[] = {
        {"404", "", 0},
        {"cut gzip", description("4.1.51.0"), 30},
        {"bad xml", "<qel><ver><v>4.1.51.0</v>", std::string::npos},
        {"no four-number version", description("5.0"), std::string::npos},
        {"no entry for the product", "<qel><ver><v>1.0.0.0</v></ver></qel>", std::string::npos},
    };
    for (const Row& row : rows) {
        // Removes the previous row's file, so that a row with an empty body leaves nothing to
        // serve and the request gets a 404.
        std::remove(gz().c_str());
        if (!row.body.empty())
            writeGz(gz(), row.body, row.cut);
        // newer starts true, so each failing row must reset it to false.
        bool newer = true;
        std::string site;
        // No hash output is passed here, so the check must cope with a null hash pointer.
        EXPECT_FALSE(checkForUpdate(kThisProductId, "4.1.50.628", newer, site, nullptr, base())) << row.name;
        EXPECT_FALSE(newer) << row.name;
        EXPECT_FALSE(exists(m_folder + "/versionx.gz")) << row.name;
        EXPECT_FALSE(exists(m_folder + "/versionx.xml")) << row.name;
    }
}

TEST_F(UpdateCheck, OversizedDescriptionIsRefused)
{
    // A small gzip that unpacks to more than the bound.
    writeGz(gz(), "<qel><ver><v>4.1.51.0</v></ver></qel>" + std::string(update::kMaxUnpackedDescriptionBytes, ' '));
    bool newer = false;
    std::string site;
    EXPECT_FALSE(checkForUpdate(kThisProductId, "4.1.50.628", newer, site, nullptr, base()));
}

TEST_F(UpdateCheck, ConfigurationFolderThatIsAFileFailsWithoutDownload)
{
    writeGz(gz(), description("4.1.51.0"));
    testfiles::TempDir home;
    // HOME points at a fresh folder so getAppFolder resolves inside it; the old value is set back
    // at the end.
    const std::string oldHome = std::getenv("HOME");
    setenv("HOME", home.path().c_str(), 1);
    mkdir((home.path() + "/.Quarnex").c_str(), 0700);
    const std::string folder = getAppFolder(kFolderUserData, kThisProductId);
    // Whatever sits at the folder path, a file or an empty folder, is removed and a plain file
    // takes its place.
    std::remove(folder.c_str());
    rmdir(folder.c_str());
    std::ofstream(folder) << "not a folder";
    bool newer = false;
    std::string site;
    EXPECT_FALSE(checkForUpdate(kThisProductId, "4.1.50.628", newer, site, nullptr, base()));
    // The check must stop before any fetch, so the site records no request for the description.
    EXPECT_EQ(m_site.requestCount("updates/versionx.gz"), 0);
    setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(UpdateCheck, PlaceholderAddressEndsAtOnce)
{
    // Called without a base address, the check is expected to be refused by the placeholder guard,
    // so the guard's refusal counter must grow past the value read here.
    const uint64_t before = net::placeholderRefusalCount();
    bool newer = false;
    std::string site;
    EXPECT_FALSE(checkForUpdate(kThisProductId, "4.1.50.628", newer, site));
    EXPECT_GT(net::placeholderRefusalCount(), before);
}

} // namespace
