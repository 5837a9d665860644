// libdlmgr: one HTTP request with header lines and an optional POST body into a buffer, a
// forward to net::fetchToMemory (net/transfer.h). Results are 0 or a number of
// net/error_codes.h.
#pragma once

#include "foundation/data_buff.h"
#include "net/request_limits.h"

// headers: request header lines separated by "\r\n" or "\n" (may be empty or null).
// options: "OPT_POSTFIELDS=<body>" makes the request a POST of <body>; empty or null is
// a GET. responseHeaders (may be null) receives the raw response header lines, body (not
// null) the response body. cookies: a Cookie header value, empty or null. limits bound
// the request; its zero fields keep the defaults: 20 s to connect, 120 s in all, 64 MiB.
int dlmgr_download(const char* url, const char* headers, const char* options,
                   sys::IDataBuff* responseHeaders, sys::IDataBuff* body, const char* cookies,
                   const net::RequestLimits& limits = net::RequestLimits());
