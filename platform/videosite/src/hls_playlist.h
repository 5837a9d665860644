// HLS playlists saved to a file lose the link they came from; their relative segment and
// variant links are made absolute before they are saved.
#pragma once

#include <string>

namespace videosite {

bool isHlsPlaylist(const std::string& text);
// Every URI line and URI="..." attribute resolved against baseUrl.
std::string absolutizeHlsPlaylist(const std::string& text, const std::string& baseUrl);
// A reference resolved against a base link (scheme-relative, absolute path, relative path).
std::string resolveUrl(const std::string& baseUrl, const std::string& ref);

} // namespace videosite
