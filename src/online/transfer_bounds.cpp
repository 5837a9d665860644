#include "transfer_bounds.h"

#include "net/error_codes.h"
#include "net/transfer.h"

namespace online {

int downloadFileBounded(const std::string& url, const std::string& path, const STransferBounds& bounds)
{
    net::FileDownloadOptions options;
    options.maxBytes = static_cast<int64_t>(bounds.maxBytes);
    options.session.totalTimeoutMs = bounds.timeoutMs;
    if (bounds.cancel && bounds.cancel->load())
        return net::err::kStopped;
    return net::downloadToFile(url, path, options, bounds.cancel);
}

int downloadTextBounded(const std::string& url, std::string& text, const STransferBounds& bounds)
{
    net::HttpRequest request;
    request.url = url;
    request.session.totalTimeoutMs = bounds.timeoutMs;
    request.maxBodyBytes = bounds.maxBytes ? bounds.maxBytes : request.maxBodyBytes;
    if (bounds.cancel && bounds.cancel->load())
        return net::err::kStopped;
    net::HttpResponse response;
    const int rc = net::performRequest(request, response);
    if (rc == 0)
        text = std::move(response.body);
    return rc;
}

} // namespace online
