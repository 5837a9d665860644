// libdlutil: blocking downloads for the online services (statistics, ads), forwards to
// net::fetchToMemory and net::fetchToFile (net/transfer.h). Results are 0 or a number of
// net/error_codes.h. The last argument bounds the request; its zero fields keep the
// defaults given below.
#pragma once

#include <string>
#include <vector>

#include "foundation/data_buff.h"
#include "net/request_limits.h"

// GET of url; the body replaces buffer's content. responseHeaders receives the raw header
// lines; cookies is a Cookie header value or empty. Defaults: 20 s to connect, 120 s in
// all, 64 MiB.
int dlutil_downloadToMemory(const std::string& url, sys::IDataBuff* buffer,
                            std::vector<char>& responseHeaders, const std::string& cookies,
                            const net::RequestLimits& limits = net::RequestLimits());

// GET of url into the file at path, written under a partial name and renamed when
// complete. cookies: a Cookie header value, empty or null. connections: parallel
// connections, 0 or 1 for one. Defaults: 20 s to connect, 120 s in all, 64 MiB. The time
// in all bounds the whole request: a server that trickles is not retried past it.
int dlutil_downloadSync(const char* url, const char* path, const char* cookies,
                        unsigned long connections,
                        const net::RequestLimits& limits = net::RequestLimits());
