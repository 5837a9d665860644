// The end of the window's life: the unfinished-links file, stopping every helper, the close
// that leaves running work unfinished (not failed), the delayed removals of the main timer,
// the shutdown countdown (which only ever closes the application), the optimisation's wait
// banner and the completion hook of a finished item.
#include "mainwindow/main_form.h"

#include <QCoreApplication>

#include "engine/conv_helper.h"
#include "foundation/config_file.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "foundation/product.h"
#include "frame/base_frame_decorator.h"
#include "frame/optimization_wait.h"
#include "frame/shutdown_dialog.h"
#include "listview/playlist_form.h"
#include "mainwindow/command_switches.h"
#include "engine_helpers.h"
#include "window_state.h"

namespace {

const char* const kTag = "MainForm";

// How long the countdown runs; tests shorten it.
int s_shutdownSeconds = 60;

bool isWorkingState(uint32_t state)
{
    return state == kItemLinkAdded || state == kItemDownloading || state == kItemConverting
           || state == kItemPlaylistInProgress;
}

} // namespace

std::string MainForm::getUserListPath()
{
    std::string name = getProductIdentifier(m_productId);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return joinPath(getAppFolder(kFolderUserData, -1), name + "_userlist.txt");
}

std::string MainForm::getUnfinishedUrls()
{
    std::string text;
    for (auto it = m_itemList.items().rbegin(); it != m_itemList.items().rend(); ++it) {
        const SpSItem& entry = *it;
        if (!entry)
            continue;
        const uint32_t state = entry->state;
        if (state == kItemFailed || state == kItemFinished)
            continue;
        auto lock = entry->lock();
        text += entry->url;
        text += '\n';
    }
    return text;
}

bool MainForm::writeUnfinishedList()
{
    const std::string path = getUserListPath();
    if (writeStringToFile(path, getUnfinishedUrls()) == 0)
        return true;
    SAFFREL_LOG(3, kTag) << "cannot write the unfinished links to " << path;
    return false;
}

void MainForm::stopAll()
{
    m_helpers->stopHelpers();
    getConvHelper()->cancelAll();
    m_helpers->stopParser();
}

void MainForm::beginClose()
{
    if (m_close->closing)
        return;
    m_close->closing = true;
    m_close->shutdownPending = false;
    releaseSingleInstance();
    // The windows that point at this one go first, so that nothing keeps the program
    // running and no dialog outlives its owner.
    if (m_playlistWindow->form)
        m_playlistWindow->form->window()->close();
    closeShutdownCountdown();
    onWaitOptimizationBannerRequested(false);
    // The work the close stops is unfinished, not failed: its stop reports no longer reach
    // this window, so the entries keep their states and go to the unfinished-links file.
    for (QObject* helper : m_helpers->senders())
        disconnect(helper, nullptr, this, nullptr);
    disconnect(getConvHelper(), nullptr, this, nullptr);
    stopAll();
    stopPlaylistPictures(0);
}

void MainForm::on_mainWindowTimerTimeout()
{
    for (auto it = m_removalQueue.begin(); it != m_removalQueue.end();) {
        if (it->second >= 0) {
            --it->second;
            ++it;
            continue;
        }
        const SpSItem item = it->first;
        it = m_removalQueue.erase(it);
        removeItem(item);
        // The removal may have changed the queue only through this loop; go on with the
        // entry that followed.
    }
    testShutdownCountdown();
}

void MainForm::setShutdownCountdownSeconds(int seconds)
{
    s_shutdownSeconds = seconds < 0 ? 0 : seconds;
}

bool MainForm::isWorkRunning()
{
    if (!isIdle())
        return true;
    for (const SpSItem& entry : m_itemList.items()) {
        if (!entry)
            continue;
        if (isWorkingState(entry->state))
            return true;
        auto lock = entry->lock();
        for (const SpSItem& child : entry->children)
            if (child && isWorkingState(child->state))
                return true;
    }
    return false;
}

void MainForm::startShutdownCountdown()
{
    if (m_close->closing || !m_settings.app.getBool("ShutdownComputerWhenDone", false))
        return;
    // A completion arrives before its helper is idle: the request waits and is tested again
    // on each tick of the main timer.
    m_close->shutdownPending = true;
    testShutdownCountdown();
}

void MainForm::testShutdownCountdown()
{
    if (!m_close->shutdownPending || m_close->closing || m_close->shutdownDialog)
        return;
    if (!m_settings.app.getBool("ShutdownComputerWhenDone", false)) {
        m_close->shutdownPending = false;
        return;
    }
    if (isWorkRunning())
        return;
    m_close->shutdownPending = false;
    if (!m_close->shutdownFrame)
        m_close->shutdownFrame = createDummyFrameDecorator(this);
    auto* dialog = new CShutdownDialog(m_close->shutdownFrame, this);
    m_close->shutdownDialog = dialog;
    connect(dialog, &CShutdownDialog::countdownEnded, this, &MainForm::on_shutdownRequested);
    dialog->setAction(CShutdownDialog::Shutdown, static_cast<std::uint64_t>(s_shutdownSeconds));
    dialog->startCountdown();
}

void MainForm::closeShutdownCountdown()
{
    if (!m_close->shutdownDialog)
        return;
    auto* dialog = static_cast<CShutdownDialog*>(m_close->shutdownDialog.data());
    disconnect(dialog, nullptr, this, nullptr);
    if (dialog->m_decorator)
        dialog->m_decorator->closeForm();
    else
        dialog->close();
    m_close->shutdownDialog = nullptr;
}

void MainForm::on_shutdownRequested()
{
    // Work that started during the count keeps the program open; its own end asks again.
    if (m_close->closing || !m_settings.app.getBool("ShutdownComputerWhenDone", false)
        || isWorkRunning()) {
        SAFFREL_LOG(6, kTag) << "countdown ended with work running or the option off";
        return;
    }
    m_close->shutdownRequested = true;
    on_actionExitClicked();
}

void MainForm::onWaitOptimizationBannerRequested(bool bShow)
{
    if (bShow) {
        if (m_close->closing)
            return;
        if (!m_close->waitBanner)
            m_close->waitBanner = new OptimizationWait(this);
        auto* banner = static_cast<OptimizationWait*>(m_close->waitBanner.data());
        const QPoint centre = mapToGlobal(rect().center());
        banner->move(centre.x() - banner->width() / 2, centre.y() - banner->height() / 2);
        contentWidget()->setEnabled(false);
        banner->setProgress(0);
        banner->show();
        return;
    }
    if (m_close->waitBanner) {
        m_close->waitBanner->close();
        contentWidget()->setEnabled(true);
    }
}

void MainForm::itemFullComplete(const SpSItem& item)
{
    SAFFREL_LOG(6, kTag) << "--> itemFullComplete";
    if (item)
        settleItemCover(*item, true);
    if (m_settings.app.getBool("CreateITunesPlaylist", false))
        createITunesPlaylist();
    if (m_testMode && !m_switches->convert && item)
        removeItem(item);
}

void MainForm::createITunesPlaylist()
{
    SAFFREL_LOG(7, kTag) << "createITunesPlaylist | started";
}

QWidget* MainForm::shutdownDialog() const
{
    return m_close->shutdownDialog;
}

QWidget* MainForm::waitBanner() const
{
    return m_close->waitBanner;
}

bool MainForm::closing() const
{
    return m_close->closing;
}
