#include "engine/download_utils.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "foundation/folders.h"
#include "foundation/log.h"
#include "videosite/dlhpr.h"

namespace {

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The picture's extension from its link, dot included. Anything but a short run of
// letters and digits would let the link choose where the file goes: ".jpg" then.
std::string thumbnailExtension(const std::string& name)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return ".jpg";
    const std::string ext = name.substr(dot);
    const bool plain = ext.size() >= 2 && ext.size() <= 6 &&
                       std::all_of(ext.begin() + 1, ext.end(),
                                   [](unsigned char c) { return std::isalnum(c) != 0; });
    return plain ? ext : ".jpg";
}

} // namespace

SUrlParts parseUrl(const std::string& url)
{
    SUrlParts parts;
    size_t start = 0;
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) {
        parts.scheme = "http";
    } else {
        parts.scheme = lower(url.substr(0, schemeEnd));
        start = schemeEnd + 3;
    }

    const size_t slash = url.find('/', start);
    if (slash == std::string::npos) {
        parts.host = lower(url.substr(start));
        return parts;
    }
    const size_t query = url.find('?', slash);
    // A fragment is only split off after a query; without one a "#" stays in the path.
    const size_t hash = query == std::string::npos ? std::string::npos : url.find('#', query);

    const std::string authority = lower(url.substr(start, slash - start));
    const size_t colon = authority.find(':');
    if (colon == std::string::npos) {
        parts.host = authority;
    } else {
        parts.host = authority.substr(0, colon);
        parts.port = authority.substr(colon + 1);
    }

    if (query == std::string::npos) {
        parts.path = url.substr(slash + 1);
        return parts;
    }
    parts.path = url.substr(slash + 1, query - slash - 1);
    const size_t queryEnd = hash == std::string::npos ? url.size() : hash;
    parts.query = url.substr(query + 1, queryEnd - query - 1);
    if (hash != std::string::npos)
        parts.fragment = url.substr(hash + 1);
    return parts;
}

int downloadThumbnail(SpSItem& item, const std::atomic<bool>* stop)
{
    std::string link;
    std::string cookies;
    uint32_t jobId = 0;
    {
        const auto guard = item->lock();
        link = item->imageUrl;
        cookies = item->cookies;
        jobId = item->id;
    }
    int rc = -5;
    QString localPath;
    if (!link.empty()) {
        const SUrlParts parts = parseUrl(link);
        localPath = makeTempFilePath(thumbnailExtension(parts.path.empty() ? link : parts.path));
        if (!localPath.isEmpty()) {
            const std::string path = localPath.toUtf8().toStdString();
            // Tied to the item's job or to the caller's flag, so that a stalled picture
            // can be aborted.
            rc = stop ? dlhpr_downloadPicture(link.c_str(), path.c_str(), cookies.c_str(), stop)
                      : dlhpr_downloadSyncForJob(jobId, link.c_str(), path.c_str(),
                                                 cookies.c_str());
            if (rc != 0) {
                SAFFREL_LOG(3, "DldUtils") << "dlhpr_downloadSync return error:" << rc;
                ::unlink(path.c_str());
                rc = -5;
            }
        }
    }
    QString replaced;
    {
        const auto guard = item->lock();
        replaced = item->imagePath;
        item->imagePath = rc == 0 ? localPath : QString();
    }
    // The picture of an earlier detection is needed no more.
    if (!replaced.isEmpty() && replaced != localPath)
        removeTempFile(replaced);
    return rc;
}
