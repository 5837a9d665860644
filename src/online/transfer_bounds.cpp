/*
 * Runs GET requests held to an STransferBounds: the bounds are copied field by field into
 * net::RequestLimits and passed either to the file download or to the in-memory download. Each
 * call reads the cancel flag first and returns kStopped, with no request made, when it is already
 * set.
 */
#include "transfer_bounds.h"

#include "foundation/data_buff.h"
#include "net/dlmgr.h"
#include "net/dlutil.h"
#include "net/error_codes.h"

namespace online {

namespace {

net::RequestLimits limitsOf(const STransferBounds& bounds)
{
    net::RequestLimits limits;
    limits.totalTimeoutMs = bounds.timeoutMs;
    limits.maxBytes = bounds.maxBytes;
    limits.cancel = bounds.cancel;
    limits.sameServerRedirectsOnly = bounds.sameServerRedirectsOnly;
    return limits;
}

} // namespace

int downloadFileBounded(const std::string& url, const std::string& path, const STransferBounds& bounds)
{
    if (bounds.cancel && bounds.cancel->load())
        return net::err::kStopped;
    return dlutil_downloadSync(url.c_str(), path.c_str(), "", 0, limitsOf(bounds));
}

int downloadTextBounded(const std::string& url, std::string& text, const STransferBounds& bounds)
{
    if (bounds.cancel && bounds.cancel->load())
        return net::err::kStopped;
    sys::DataBuff headers;
    sys::DataBuff body;
    const int rc = dlmgr_download(url.c_str(), "", "", &headers, &body, "", limitsOf(bounds));
    // text is assigned only on success and otherwise keeps what it held; a body with null data
    // gives an empty string.
    if (rc == 0)
        text.assign(body.data() ? static_cast<const char*>(body.data()) : "", body.size());
    return rc;
}

} // namespace online
