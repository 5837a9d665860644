/*
 * Tests the product tables and page addresses: identifier and display name by id, a case-sensitive
 * reverse lookup, empty or fallback results for ids out of range, and addresses built on kSiteBase
 * and kSiteHost.
 */
#include "foundation/product.h"

#include <gtest/gtest.h>

#include "foundation/constants.h"

TEST(Product, Tables)
{
    EXPECT_EQ("Saffrel", getProductIdentifier(3));
    EXPECT_EQ("Saffrel", getProductDisplayName(3));
    EXPECT_EQ(3, getProductIdByIdentifier("Saffrel"));
    EXPECT_EQ(-1, getProductIdByIdentifier("saffrel"));
    EXPECT_EQ("", getProductIdentifier(-1));
    EXPECT_EQ("", getProductIdentifier(63));
    EXPECT_EQ("", getProductDisplayName(100));
    EXPECT_EQ("kwob_mac", getProductCode(3));
    EXPECT_EQ("kwob", getProductCode(60));
    // An unknown id still gets a code, "unkn", while unknown identifiers and names come back
    // empty.
    EXPECT_EQ("unkn", getProductCode(1000));
    EXPECT_EQ(0, getProductGroup(3));
    EXPECT_EQ(-1, getProductGroup(7));
    // Ids 0 to 62 each map back to themselves through their identifier, so identifiers are
    // distinct, and none holds a space.
    for (int id = 0; id < 63; ++id) {
        EXPECT_EQ(id, getProductIdByIdentifier(getProductIdentifier(id)));
        EXPECT_EQ(std::string::npos, getProductIdentifier(id).find(' '));
    }
}

TEST(Product, PageAddresses)
{
    EXPECT_EQ(kSiteBase + "products/dvd/Saffrel.htm", getProductPageUrl(3));
    EXPECT_EQ(kSiteBase + "guides/Saffrel-Guide.htm", getGuidePageUrl(3));
    const std::string plain = kSiteBase + "free-veltrano-download.htm";
    EXPECT_EQ(plain, getLocalizedPageUrl("en"));
    // English and an empty language both give the page without a language folder.
    EXPECT_EQ(plain, getLocalizedPageUrl(""));
    EXPECT_EQ("http://" + kSiteHost + "/de/free-veltrano-download.htm", getLocalizedPageUrl("de"));
    // The segment is percent-encoded ("/" as %2F, "?" as %3F) and inserted right after the host.
    EXPECT_EQ("http://h/a%2Fb%3F/x", insertLanguageSegment("http://h/x", "a/b?"));
}
