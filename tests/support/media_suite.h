// A fixture whose tests share the test media, made once for the whole suite by the test
// site's media maker, and a page that shows it. For test programs linked with the test site.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "testsite/test_site.h"

namespace testfiles {

// A plain page with one video of the test media, for the site to serve from a folder next
// to "media" (a page under "page/" finds it at "../media/").
inline std::string videoPage(const std::string& title)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>\n"
           "<video controls poster=\"../media/poster.jpg\"><source src=\"../media/av.mp4\" "
           "type=\"video/mp4\"></video>\n</body></html>\n";
}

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
