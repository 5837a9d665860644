// Caption documents: WebVTT and TTML turned into the timed-text XML the subtitle writer
// reads (<transcript><text start="s" dur="s">caption</text>...</transcript>), and the
// caption links the library hands out.
#pragma once

#include <string>

namespace videosite {

// The document in timed-text form. A timed-text document comes back as it is; false when
// the text is none of the known caption formats.
bool convertCaptionsToTimedText(const std::string& document, std::string& timedText);

// The link handed out for a caption track: the site's link with a "lang=" parameter.
// Remembered, so that fetching it later reaches the site's own link.
std::string registerCaptionLink(const std::string& siteUrl, const std::string& lang);
// The site's link for a handed-out caption link; false when it was never handed out.
bool lookupCaptionLink(const std::string& handedOut, std::string& siteUrl);

} // namespace videosite
