// A test site serving pattern files from a fresh folder, and small file helpers.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "testsite/test_site.h"

class SiteFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = testsite::makeTempFolder("net-site");
        m_out = testsite::makeTempFolder("net-out");
        ASSERT_FALSE(m_root.empty());
        ASSERT_FALSE(m_out.empty());
        ASSERT_TRUE(m_site.start(m_root));
    }
    void TearDown() override
    {
        m_site.stop();
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
        std::filesystem::remove_all(m_out, ignored);
    }
    // Serves a pattern file of size bytes under name; returns its link.
    std::string serve(const std::string& name, int64_t size, uint32_t seed = 1)
    {
        EXPECT_TRUE(testsite::makePatternFile(m_root + "/" + name, size, seed));
        return m_site.url(name);
    }
    std::string source(const std::string& name) const { return m_root + "/" + name; }
    std::string out(const std::string& name) const { return m_out + "/" + name; }

    std::string m_root;
    std::string m_out;
    testsite::CTestSite m_site;
};

// The value of a request header (lower-case name) as the site saw it, or empty.
inline std::string header(const testsite::RequestRecord& r, const std::string& name)
{
    auto it = r.headers.find(name);
    return it == r.headers.end() ? std::string() : it->second;
}

inline bool fileExists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

inline int64_t fileSize(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

inline std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Waits up to timeout for cond, checking every few milliseconds; true when it held.
inline bool waitFor(const std::function<bool()>& cond,
                    std::chrono::milliseconds timeout = std::chrono::seconds(30))
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!cond()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
