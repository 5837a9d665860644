/*
 * Turns a link the user gives into a download record. The video download library registers the job
 * and classifies the link; a page of embedded videos is then expanded into its links, a link
 * already in the list is skipped or confirmed according to the duplicate mode, and a playlist link
 * becomes its playlist's record when wanted. take runs these steps in that order and returns at
 * the first one that settles the outcome, and only take puts questions to the user, through
 * ILinkQuestions. linksInText and linksInList only cut text into candidate links.
 */
#include "engine/link_intake.h"

#include "foundation/data_buff.h"
#include "foundation/item_types.h"
#include "foundation/log.h"
#include "foundation/text_split.h"
#include "videosite/dlhpr.h"
#include "videosite/link_types.h"

namespace {

const char* const kTag = "LinkIntake";

// Trailing NUL bytes are dropped, so a terminator kept in the buffer cannot spoil comparisons with
// plain strings, such as found == link below.
std::string bufferText(sys::DataBuff& buffer)
{
    std::string text;
    buffer.getString(text);
    while (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

// True when the list holds the link already (failed items do not count).
bool inList(const std::vector<SpSItem>& existing, const std::string& url)
{
    // Walks from the newest entry back and skips null entries. url is read under the entry's lock,
    // the same lock under which this file writes it.
    for (auto it = existing.rbegin(); it != existing.rend(); ++it) {
        const SpSItem& entry = *it;
        if (!entry || entry->state == kItemFailed)
            continue;
        auto lock = entry->lock();
        if (entry->url == url)
            return true;
    }
    return false;
}

// A page of embedded videos: its links, or nothing when it embeds none but itself.
std::vector<std::string> embeddedLinks(const std::string& link)
{
    std::vector<std::string> links;
    sys::DataBuff pageLinks;
    parsePageWithEmbeddedLinks(link.c_str(), &pageLinks);
    const std::string found = bufferText(pageLinks);
    // A result shorter than two characters, or one that is only the link itself, means the page
    // embeds nothing else; take then treats it as an ordinary link.
    if (found.size() < 2 || found == link)
        return links;
    std::vector<std::string> lines;
    splitString(found, "\n", lines);
    for (std::string& line : lines) {
        if (!line.empty())
            links.push_back(std::move(line));
    }
    return links;
}

// Turns the record into its playlist's record: the playlist's own link and type.
void makePlaylist(SItem& item, uint64_t jobId, const std::string& link, int linkType, int linkFlag)
{
    // Copies, because the normalising call may rewrite them. The originals are still needed:
    // playlistParam falls back to linkFlag on failure, and playlistFlag always keeps the flag the
    // link came with.
    int type = linkType;
    int flag = linkFlag;
    sys::DataBuff normalised;
    if (dlhpr_normalizePlaylistUrls(jobId, link.c_str(), &type, &flag, &normalised) == 0) {
        const std::string playlistLink = bufferText(normalised);
        // An empty normalised link leaves the record's url as it was, while the type and flag from
        // the successful call are still taken.
        if (!playlistLink.empty()) {
            auto lock = item.lock();
            item.url = playlistLink;
        }
        item.itemType = type;
        item.playlistParam = static_cast<uint32_t>(flag);
    } else {
        item.playlistParam = static_cast<uint32_t>(linkFlag);
    }
    item.playlistFlag = static_cast<uint32_t>(linkFlag);
    item.itemKind = 1;
    item.state = kItemLinkAdded;
}

} // namespace

// When registration fails, rc keeps the library's error and no record is made. Otherwise the
// outcome is settled in this order: embedded links, then duplicate, then playlist or single.
SLinkIntake CLinkIntake::take(const SLinkRequest& request, const std::vector<SpSItem>& existing,
                              ILinkQuestions& questions)
{
    SLinkIntake result;
    sys::DataBuff buffer;
    int linkType = 0;
    int linkFlag = 0;
    result.rc = dlhpr_addJob(request.url.c_str(), &buffer, &linkType, &linkFlag, &result.jobId);
    if (result.rc != 0) {
        SAFFREL_LOG(3, kTag) << "dlhpr_addJob return error: " << result.rc;
        result.outcome = ELinkOutcome::kRejected;
        return result;
    }
    // The library's form of the link goes into the record, but the duplicate check below compares
    // the request's url as the user gave it.
    result.link = bufferText(buffer);

    if (linkType == videosite::linktype::kPageWithEmbeddedLinks) {
        result.embeddedLinks = embeddedLinks(result.link);
        if (!result.embeddedLinks.empty()) {
            result.outcome = ELinkOutcome::kEmbedded;
            return result;
        }
    }

    // duplicateMode 1 never checks the list. Mode 0 asks the user whether to download again, and
    // any other mode skips without asking; mode 2 with the link already listed, for example,
    // yields kSkipped silently.
    if (request.duplicateMode != 1 && inList(existing, request.url)) {
        if (request.duplicateMode != 0 || !questions.askDownloadAgain(request.url)) {
            result.outcome = ELinkOutcome::kSkipped;
            return result;
        }
    }

    // The record's id is the job id cut to 32 bits.
    SpSItem item = createSItemWithId(static_cast<uint32_t>(result.jobId));
    {
        auto lock = item->lock();
        item->url = result.link;
    }
    item->itemType = linkType;

    bool playlist = false;
    // forceSingle always yields a single item. A playlist type with flag 1 and no reference asks
    // the user, and any other playlist type is taken whole without asking.
    if (!request.forceSingle && isPlaylistItemType(linkType))
        playlist = (linkFlag == 1 && !request.hasReference) ? questions.askWholePlaylist() : true;

    if (playlist) {
        makePlaylist(*item, result.jobId, result.link, linkType, linkFlag);
        result.outcome = ELinkOutcome::kPlaylist;
    } else {
        item->itemKind = 0;
        item->state = kItemLinkAdded;
        result.outcome = ELinkOutcome::kSingle;
    }
    result.item = std::move(item);
    return result;
}

std::vector<std::string> CLinkIntake::linksInText(const std::string& text)
{
    // Every link is a part of the text with a separator after it, so the text's length
    // and an end mark hold them all, however long the text is.
    std::vector<char> found(text.size() + 1, '\0');
    dlhpr_parseUrlsFromText(text.c_str(), found.data(), found.size());
    // Forces termination even if the library filled the whole buffer.
    found.back() = '\0';

    std::vector<std::string> pieces;
    splitString(std::string(found.data()), "\n", pieces);
    std::vector<std::string> links;
    for (std::string& piece : pieces) {
        // Pieces without a '/' cannot be links and are dropped.
        if (!piece.empty() && piece.find('/') != std::string::npos)
            links.push_back(std::move(piece));
    }
    return links;
}

// One link per line: carriage returns are stripped for CRLF text and blank lines are dropped; the
// links themselves are not checked.
std::vector<std::string> CLinkIntake::linksInList(const std::string& text)
{
    std::vector<std::string> lines;
    splitString(text, "\n", lines);
    std::vector<std::string> links;
    for (std::string& line : lines) {
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            links.push_back(std::move(line));
    }
    return links;
}
