// HLS playlists saved to a file lose the link they came from; their relative segment and
// variant links are made absolute before they are saved.
#pragma once

#include <string>

namespace videosite {

bool isHlsPlaylist(const std::string& text);
// Every URI line and URI="..." attribute resolved against baseUrl as the transfer core
// resolves links (net::resolveUrl); one it cannot read (a "data:" key) stays as it is.
std::string absolutizeHlsPlaylist(const std::string& text, const std::string& baseUrl);

} // namespace videosite
