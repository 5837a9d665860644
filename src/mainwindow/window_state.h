// The state the main window keeps for its dependent windows and menus, grouped by the flow
// that uses it: the playlist window, the settings menu, closing and the shutdown countdown,
// the options window, Help and the partner banner. Plain records: the flows live in
// MainForm's files of the same names.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "foundation/item.h"

class CAdvertisementBanner;
class CBaseFrameDecorator;
class PlaylistForm;
class QAction;
class QMenu;
class QThread;
struct SPlaylistPictureFetches;

// The playlist window (main_form_playlists.cpp) and what the window remembers of playlists.
struct SPlaylistWindowState {
    // The open playlist window (its frame deletes it) and that frame, made once and kept.
    QPointer<PlaylistForm> form;
    CBaseFrameDecorator* frame = nullptr;
    std::shared_ptr<SPlaylistPictureFetches> pictures;
    // The link each playlist job was asked with, by job id.
    std::map<uint32_t, std::string> requests;
    // The entry counts of the playlists parsed in this run, for the run's statistics.
    std::vector<int> itemCounts;
    // A playlist's entries in the order they came, before the first sort, by playlist id.
    std::map<uint32_t, std::vector<SpSItem>> originalChildOrder;
};

// The settings menu of the top bar and the versions menu of the update panel.
struct SWindowMenus {
    QMenu* settings = nullptr;
    QAction* autoDownload = nullptr;
    QAction* checkUpdates = nullptr;
    QAction* options = nullptr;
    QMenu* versions = nullptr;
};

// Closing and the shutdown countdown (main_form_close.cpp).
struct SCloseState {
    bool closing = false;
    // A countdown was asked for and waits until no work runs.
    bool shutdownPending = false;
    // The countdown ended and closed the window.
    bool shutdownRequested = false;
    CBaseFrameDecorator* shutdownFrame = nullptr;
    QPointer<QWidget> shutdownDialog;
    QPointer<QWidget> waitBanner;
};

// The options window (main_form_options_window.cpp), made at the first opening.
struct SOptionsWindowState {
    QWidget* form = nullptr;
    // One plain frame for every options window of the process.
    CBaseFrameDecorator* frame = nullptr;
    // The language and default-format names the window offers, "="-separated.
    std::string languageNames;
    std::string formatNames;
    // Set while a language switch comes from the options window.
    bool languageSwitch = false;
};

// Help (main_form_help.cpp): the About box and the log collection.
struct SHelpState {
    QWidget* aboutDialog = nullptr;
    bool collectingLogs = false;
    // The log collection's worker while it runs; the window's teardown waits for it.
    QPointer<QThread> logWorker;
};

// The partner banner under the list (main_form_ads.cpp); the cross hides its container for
// as long as this banner lives.
struct SAdBannerState {
    CAdvertisementBanner* banner = nullptr;
    bool closed = false;
};
