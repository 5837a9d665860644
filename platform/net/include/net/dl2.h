// libdl2: start-up of the HTTP download layer and its synchronous downloads to a file and
// to memory, forwards to net::fetchToFile and net::fetchToMemory (net/transfer.h). The video
// download library's dlhpr_downloadSync and dlhpr_downloadToMemory are thin calls into
// these. Results are 0 or a number of net/error_codes.h.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "foundation/data_buff.h"

// Sets the process's user agent from the product group; safe to call more than once.
int dl2_init(int productGroup);

// GET of url into the file at path (written under a partial name, renamed when complete).
// cookies: a Cookie header value or empty. flag: 0 a playlist or other text file, 1 an
// image; both bound the size (64 MiB) and time (120 s in all) of the transfer. A cancel flag
// that turns true ends it at once with 100010.
int dl2_downloadSync(const char* url, const char* path, const char* cookies, int flag,
                     const std::atomic<bool>* cancel = nullptr);

// GET of url; the body replaces buffer's content. responseHeaders receives the raw header
// lines of the last response (may be ignored). cookies: a Cookie header value or empty.
int dl2_downloadToMemory(const std::string& url, sys::IDataBuff* buffer,
                         std::vector<char>& responseHeaders, const std::string& cookies);
