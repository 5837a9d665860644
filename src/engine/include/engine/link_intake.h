// How a link becomes an item record, without a window: the link is registered with the video
// download library once, a page of embedded videos gives its links back to be taken one by
// one, a link already in the list or a video that names a playlist raises a question, and a
// playlist link is normalised to the playlist's own link. The window answers the questions,
// then hands the record to detection or to playlist parsing and puts it in its list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/item.h"

// The two questions the intake may ask, answered by the window.
class ILinkQuestions {
public:
    virtual ~ILinkQuestions() = default;
    // The link is in the list already: take it again?
    virtual bool askDownloadAgain(const std::string& url) = 0;
    // The video link names a playlist too: take the whole playlist?
    virtual bool askWholePlaylist() = 0;
};

struct SLinkRequest {
    std::string url;
    bool forceSingle = false;   // a playlist link is taken as one video
    bool hasReference = false;  // placed beside another row (no playlist question then)
    // 0 asks before taking a link that is in the list, 1 takes it again, 2 skips it.
    int duplicateMode = 0;
};

enum class ELinkOutcome {
    kRejected,  // the library refused the link
    kEmbedded,  // a page of embedded links: take each of embeddedLinks instead
    kSkipped,   // in the list already and not taken again
    kSingle,    // item is a single video, to be detected
    kPlaylist,  // item is a playlist or channel, to be parsed
};

struct SLinkIntake {
    ELinkOutcome outcome = ELinkOutcome::kRejected;
    int rc = 0;                              // the library's answer when rejected
    uint64_t jobId = 0;                      // the registered job (0 when rejected)
    std::string link;                        // the link as registered (normalised)
    std::vector<std::string> embeddedLinks;  // for kEmbedded
    SpSItem item;                            // for kSingle and kPlaylist
};

class CLinkIntake {
public:
    // Registers the link and builds its record; existing holds the list's items (searched
    // newest first for the same link).
    static SLinkIntake take(const SLinkRequest& request, const std::vector<SpSItem>& existing,
                            ILinkQuestions& questions);

    // The links in a pasted text, in order and without duplicates; pieces without a '/'
    // are left out.
    static std::vector<std::string> linksInText(const std::string& text);
    // The links of a list file: one per line, line ends of either kind, empty lines left out.
    static std::vector<std::string> linksInList(const std::string& text);
};
