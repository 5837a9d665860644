// libdlutil: blocking downloads for the online services (statistics, ads). Results are 0
// or a number of net/error_codes.h.
#pragma once

#include <string>
#include <vector>

#include "foundation/data_buff.h"

// GET of url; the body replaces buffer's content. responseHeaders receives the raw header
// lines; cookies is a Cookie header value or empty.
int dlutil_downloadToMemory(const std::string& url, sys::IDataBuff* buffer,
                            std::vector<char>& responseHeaders, const std::string& cookies);

// GET of url into the file at path, written under a partial name and renamed when
// complete. cookies: a Cookie header value, empty or null. connections: parallel
// connections, 0 or 1 for one.
int dlutil_downloadSync(const char* url, const char* path, const char* cookies,
                        unsigned long connections);
