// A fixture whose tests share the test media, made once for the whole suite by the test
// site's media maker. For test programs linked with the test site.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "testsite/test_site.h"

namespace testfiles {

class MediaSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_media = testsite::makeTempFolder("engine_media");
        std::string error;
        ASSERT_TRUE(testsite::makeTestMedia(s_media, &error)) << error;
    }

    static std::string media(const char* name) { return s_media + "/" + name; }

    static inline std::string s_media;
};

} // namespace testfiles
