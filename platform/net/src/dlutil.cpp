#include "net/dlutil.h"

#include <algorithm>

#include "foundation/log.h"
#include "net/dl2.h"
#include "net/error_codes.h"
#include "net/transfer.h"

int dlutil_downloadToMemory(const std::string& url, sys::IDataBuff* buffer,
                            std::vector<char>& responseHeaders, const std::string& cookies)
{
    return dl2_downloadToMemory(url, buffer, responseHeaders, cookies);
}

int dlutil_downloadSync(const char* url, const char* path, const char* cookies,
                        unsigned long connections)
{
    if (!url || !path || !*path)
        return net::err::kCannotOpenOutput;
    net::FileDownloadOptions options;
    if (cookies)
        options.session.cookies = cookies;
    options.connections = connections > 1 ? static_cast<int>(std::min(connections, 32ul)) : 1;
    const int r = net::downloadToFile(url, path, options);
    if (r != net::err::kOk)
        SAFFREL_LOG(3, "Net") << "dlutil_downloadSync | " << r << " " << net::err::describe(r)
                              << " | " << url;
    return r;
}
