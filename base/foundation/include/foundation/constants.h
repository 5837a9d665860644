// The program's fixed web addresses, file names and stream preference list. Every unit
// that includes this header has its own copy, built before main and only read afterwards.
// The maker runs no servers for this build: every host lies under the reserved ".invalid"
// domain, to which nothing is ever sent.
#pragma once

#include <string>
#include <vector>

// Web addresses.
static const std::string kMacServerBase = "http://download.quarnex.invalid/";
static const std::string kAppsServerBase = "http://apps.quarnex.invalid/";
static const std::string kSiteHost = "www.quarnex.invalid";
static const std::string kSiteBase = "http://" + kSiteHost + "/";
static const std::string kToolsServerBase = "http://tools.quarnex.invalid/";
static const std::string kAuxServerBase = "http://aux.quarnex.invalid/";
static const std::string kForumsUrl = kSiteBase + "forums/";
static const std::string kProductsPath = "products/dvd/";
static const std::string kGuidesPath = "guides/";
static const std::string kUpdatesBase = kMacServerBase + "updates/";
static const std::string kUpdateArchiveExt = ".tar.gz";
static const std::string kAdsConfigUrl = kToolsServerBase + "ads.xml";
static const std::string kAdsPageUrl = kSiteBase + "ads/ac_728_90.html";
static const std::string kFacebookUrl = kSiteBase + "r/facebook.aspx?hl=";
static const std::string kGooglePlusUrl = kSiteBase + "r/google_plus.aspx?hl=";
static const std::string kTwitterUrl = kSiteBase + "r/twitter.aspx?hl=";

// Update addresses.
static const std::string kWhatsNewUrl = kToolsServerBase + "updates/whats_new/whats_new";
static const std::string kVersionFileUrl = kToolsServerBase + "updates/" + "versionx.gz";

// Supported sites (informational).
static const std::vector<std::string> kSupportedHosts = {
    "youtube.com", "youtu.be", "dailymotion.com", "metacafe.com", "nicovideo.jp", "coub.com",
    "video.fc2.com", "hulu.com", "soundcloud.com", "instagram.com", "vimeo.com", "netflix.com"};

// Stream ids from the highest resolution down, audio-only last (266 stands twice).
static const std::vector<int> kFormatPreference = {
    138, 38, 315, 313, 272, 266, 266, 271, 264, 303, 37, 137, 46, 248, 299, 96,
    302, 22, 45, 298, 247, 95, 35, 135, 44, 244, 94, 43, 18, 134, 93, 5,
    6, 133, 242, 83, 92, 132, 151, 139, 140, 141, 171, 172, 251, 127, 128};

static const std::string kHttpPrefix = "http://";
static const std::string kHttpsPrefix = "https://";

// The video service's names, kept for reference; nothing reads them. Placeholders under
// ".invalid" like every other host here: its domain, its www host, that host as an address,
// and its short-link domain.
static const std::string kVideoServiceHosts[] = {"videoservice.invalid", "www.videoservice.invalid",
                                                 "http://www.videoservice.invalid",
                                                 "vsrv.invalid/"};

// Progress steps, kept for reference; nothing reads them.
static const std::vector<double> kStepValues = {0, 100, 50, 20, 10, 6, 4, 1, 0.7, 0.4};

// The watch page the paste-test-link action adds to the list in test mode.
static const std::string kTestVideoUrl = "https://www.youtube.com/watch?v=aqz-KE-bpKQ";

// The optimisation files in the logs folder; kOptimizationDbPath is computed once at start-up.
extern const std::string kOptimizationDbPath;
static const std::string kOptimizationDbS = "optimizationdts.db";
static const std::string kOptimizationDbNS = "optimizationdtns.db";
static const std::string kOptimizationDbA = "optimizationdta.db";
