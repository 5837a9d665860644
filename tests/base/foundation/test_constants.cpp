/*
 * Checks the program's fixed addresses, lists and paths against the way they are built from one
 * another.
 */
#include "foundation/constants.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

TEST(Constants, AddressesAreBuiltOnTheSiteBase)
{
    EXPECT_EQ("http://" + kSiteHost + "/", kSiteBase);
    for (const std::string* url : {&kForumsUrl, &kAdsPageUrl, &kFacebookUrl, &kGooglePlusUrl, &kTwitterUrl})
        EXPECT_EQ(0u, url->rfind(kSiteBase, 0)) << *url;
    EXPECT_EQ(kToolsServerBase + "updates/versionx.gz", kVersionFileUrl);
    EXPECT_EQ('/', kMacServerBase.back());
}

TEST(Constants, FormatPreference)
{
    EXPECT_EQ(47u, kFormatPreference.size());
    EXPECT_EQ(5, std::find(kFormatPreference.begin(), kFormatPreference.end(), 266) - kFormatPreference.begin());
    // A value can be checked for absence from the preference list as well as for its place in it.
    EXPECT_EQ(kFormatPreference.end(), std::find(kFormatPreference.begin(), kFormatPreference.end(), 17));
    EXPECT_EQ(12u, kSupportedHosts.size());
}

TEST(Constants, OptimizationDbPathIsInTheLogsFolder)
{
    // The path is rebuilt from HOME, so the test depends on that variable being set.
    EXPECT_EQ(std::string(getenv("HOME")) + "/.Quarnex/logs/optimizationdtm.db", kOptimizationDbPath);
}

// The video service's names are placeholders that no lookup can resolve, like every other
// host of the program.
TEST(Constants, VideoServiceHostsLieUnderInvalid)
{
    for (std::string host : kVideoServiceHosts) {
        // The prefix and any trailing slash are stripped, so the check sees the bare host name.
        if (host.rfind(kHttpPrefix, 0) == 0)
            host = host.substr(kHttpPrefix.size());
        if (!host.empty() && host.back() == '/')
            host.pop_back();
        const std::string tld = ".invalid";
        ASSERT_GE(host.size(), tld.size()) << host;
        EXPECT_EQ(host.substr(host.size() - tld.size()), tld) << host;
    }
    // The third entry is the second one with the HTTP prefix in front.
    EXPECT_EQ(kHttpPrefix + kVideoServiceHosts[1], kVideoServiceHosts[2]);
}
