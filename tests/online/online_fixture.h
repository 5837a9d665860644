// A test site standing in for every online service, a clean "common.cfg" in the test's
// HOME, and the statistics surroundings (clock, random source, limits) reset per test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/config_file.h"
#include "online/service_addresses.h"
#include "online/stat_env.h"
#include "online/stat_manager.h"
#include "qt_core_env.h"
#include "testsite/test_site.h"

class OnlineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        qttest::ensureCoreApp();
        m_root = testsite::makeTempFolder("online-site");
        ASSERT_TRUE(m_site.start(m_root));
        std::remove(StatManager::commonConfigPath().c_str());
        online::setStatClock(nullptr);
        online::setStatRandomSource(nullptr);
        online::setStatLimits(online::StatLimits());
    }
    void TearDown() override
    {
        m_site.releaseHeld();
        m_site.stop();
        online::setStatClock(nullptr);
        online::setStatRandomSource(nullptr);
        online::setStatLimits(online::StatLimits());
        std::remove(StatManager::commonConfigPath().c_str());
    }

    // Every service address on the test site.
    online::ServiceAddresses siteAddresses() const
    {
        online::ServiceAddresses a;
        a.toolsServerBase = m_site.url("tools/");
        a.downloadServerBase = m_site.url("download/");
        a.urlTrackerUrl = m_site.url("services/qeltracker.asmx/AddEventJSONString");
        a.analyticsCollectUrl = m_site.url("collect?v=1");
        a.tidMain = "UA-TEST-0";
        a.tidFirstStart = "UA-TEST-1";
        return a;
    }

    // "common.cfg" as it is on disk now.
    static ConfigFile commonOnDisk()
    {
        ConfigFile cfg;
        cfg.setPath(StatManager::commonConfigPath());
        cfg.load();
        return cfg;
    }
    static void writeCommon(const ConfigFile::Map& values)
    {
        ConfigFile cfg;
        cfg.setPath(StatManager::commonConfigPath());
        for (const auto& [k, v] : values)
            cfg.setString(k, v);
        ASSERT_EQ(cfg.save(), 0);
    }

    std::string m_root;
    testsite::CTestSite m_site;
};
