// The download list's context menu and what its entries do: copy, open, download again,
// retry the failed entries, remove, save the list, sort (the list or the open playlist
// window's entries), and the File menu's save command.
#include "mainwindow/main_form.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

#include "foundation/config_file.h"
#include "foundation/file_names.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "foundation/web_address.h"
#include "listview/app_ctx_menu.h"
#include "listview/list_view_mgr.h"
#include "listview/playlist_form.h"
#include "window_state.h"

namespace {

const char* const kTag = "MainForm";

// A function-local static, so one hook is shared by every MainForm and starts out testing false;
// askSaveListPath calls it in place of the file dialog only once it has been set.
MainForm::SaveDialog& saveDialogSeam()
{
    static MainForm::SaveDialog dialog;
    return dialog;
}

} // namespace

// Replaces the hook for all windows; a SaveDialog that tests false brings back the file dialog.
void MainForm::setSaveDialog(SaveDialog dialog)
{
    saveDialogSeam() = std::move(dialog);
}

std::string MainForm::askSaveListPath()
{
    // The proposal is the current date and time in Qt's text form plus ".txt", passed through
    // sanitizeFileName and joined to the OutputFolder setting.
    const QString stamp = QDateTime::currentDateTime().toString(Qt::TextDate);
    const std::string proposed =
        joinPath(m_settings.app.getString("OutputFolder", ""),
                 sanitizeFileName(stamp.toStdString() + ".txt"));
    // A set hook's answer is returned unchecked; every caller here takes an empty path as
    // cancelled.
    if (saveDialogSeam())
        return saveDialogSeam()(this, proposed);
    const QString filter = QStringLiteral("List files (*.txt *.list);;All files (*.*)");
    // A cancelled dialog gives an empty QString, which becomes the empty path the callers test
    // for.
    return QFileDialog::getSaveFileName(this, tr("Save As"), QString::fromStdString(proposed),
                                        filter)
        .toUtf8()
        .toStdString();
}

bool MainForm::writeListFile(const std::string& path, const std::string& text)
{
    // writeStringToFile reports success as 0; any other result is logged at level 3 and shown to
    // the user, and the caller gets false.
    if (writeStringToFile(path, text) == 0)
        return true;
    SAFFREL_LOG(3, kTag) << "cannot save the list to " << path;
    prompts().inform(this, tr("Save As"),
                     tr("The list could not be saved to %1.").arg(QString::fromStdString(path)));
    return false;
}

void MainForm::showItemContextMenu(SpSItem item)
{
    // The menu is told whether any row exists; the item may be null, as it is for the request on
    // the empty area below.
    CAppCtxMenu::run(this, this, item, !m_itemList.items().empty(), nullptr);
}

void MainForm::on_ContextMenuRequested(QPoint)
{
    // A request on the list's empty area runs the menu with no item.
    showItemContextMenu(SpSItem());
}

void MainForm::setOwnClipboardText(const QString& text)
{
    // The clipboard watcher takes this as already seen: it is no paste of the user's.
    m_lastClipboardText = text;
    // The text is recorded before setText, so the watcher already knows it by the time the change
    // reaches it.
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void MainForm::doCopyTitle(SpSItem& item)
{
    SAFFREL_LOG(6, kTag) << "--> doCopyTitle";
    if (!item)
        return;
    QString title;
    {
        // The title is copied out under the item's lock, so the clipboard call runs without
        // holding it.
        auto lock = item->lock();
        title = item->title;
    }
    setOwnClipboardText(title);
}

void MainForm::doCopyUrl(SpSItem& item)
{
    if (!item)
        return;
    std::string url;
    {
        auto lock = item->lock();
        url = item->url;
    }
    setOwnClipboardText(QString::fromUtf8(url.c_str()));
}

int MainForm::doDownload(const std::string& url)
{
    SAFFREL_LOG(6, kTag) << "--> doDownload";
    // An empty link adds nothing and returns 0; otherwise addItem's result is returned as it is.
    if (url.empty())
        return 0;
    return addItem(url, nullptr, false, false, SpSItem(), 1);
}

void MainForm::doJumpToCurrentItem()
{
    SAFFREL_LOG(6, kTag) << "--> doJumpToCurrentItem";
}

void MainForm::doOpenUrl(const std::string& url)
{
    // Only web pages: a link of another scheme could start any program.
    const QUrl link(QString::fromUtf8(url.c_str()), QUrl::StrictMode);
    const QString scheme = link.scheme().toLower();
    // Rejected are an invalid link under strict parsing, a scheme other than http or https
    // (compared lower-cased), an empty host, or one isOpenableWebAddress refuses.
    if (!link.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || link.host().isEmpty() || !isOpenableWebAddress(url)) {
        SAFFREL_LOG(3, kTag) << "doOpenUrl | not a web link, or a placeholder";
        return;
    }
    // A set opener takes the link in place of the desktop's handler.
    if (m_pOpener)
        m_pOpener->openUrl(link);
    else
        QDesktopServices::openUrl(link);
}

void MainForm::openOutputFolder()
{
    SAFFREL_LOG(6, kTag) << "--> openOutputFolder";
    openFolderUrl();
}

void MainForm::pasteUrl()
{
    SAFFREL_LOG(6, kTag) << "--> pasteUrl";
    on_addButtonClicked(true);
}

void MainForm::redownloadFailedVideo()
{
    SAFFREL_LOG(6, kTag) << "--> redownloadFailedVideo";
    SpSItem playlist;
    // While the playlist window is open on the context playlist, only that playlist's entries are
    // retried; otherwise every failed row of the main list is.
    if (m_contextItemId != -1 && m_playlistWindow->form
        && getItemById(static_cast<uint64_t>(m_contextItemId), playlist) >= 0 && playlist) {
        retryPlaylistEntries(playlist);
        return;
    }
    // Collected first: each retry changes the list.
    std::vector<SpSItem> failed;
    for (const SpSItem& entry : m_itemList.items()) {
        if (entry && entry->state == kItemFailed)
            failed.push_back(entry);
    }
    for (const SpSItem& entry : failed)
        retryFailedEntry(entry);
}

void MainForm::removeAll()
{
    SAFFREL_LOG(6, kTag) << "--> removeAll";
    // Downloads stop before their rows go; the removal queue is emptied as well, and the view
    // resyncs its rows before the refresh.
    stopAll();
    while (!m_itemList.items().empty())
        m_itemList.items().pop_back();
    m_removalQueue.clear();
    if (m_pListView)
        m_pListView->syncRows();
    refreshListView(1);
    // The list is now empty, so the drop hint shows and the save action hides.
    onListEmptyChanged();
}

void MainForm::doRemoveItem(SpSItem& item)
{
    SAFFREL_LOG(6, kTag) << "--> doRemoveItem";
    removeItem(item);
}

void MainForm::doSaveCurrentList()
{
    SAFFREL_LOG(6, kTag) << "--> doSaveCurrentList";
    std::string text;
    // Each entry adds its link and a newline, read under its lock, so two entries give two lines
    // each ending in a newline; null entries add nothing.
    auto append = [&text](const SpSItem& entry) {
        if (!entry)
            return;
        auto lock = entry->lock();
        text += entry->url;
        text += '\n';
    };
    SpSItem playlist;
    // With the playlist window open on the context playlist, its entries are saved instead of the
    // main list; the children are copied under the lock first.
    if (m_contextItemId != -1 && m_playlistWindow->form
        && getItemById(static_cast<uint64_t>(m_contextItemId), playlist) >= 0 && playlist) {
        std::vector<SpSItem> children;
        {
            auto lock = playlist->lock();
            children = playlist->children;
        }
        for (const SpSItem& child : children)
            append(child);
    } else {
        for (const SpSItem& entry : m_itemList.items())
            append(entry);
    }
    // The path is asked for after the text is built; cancelling discards the text.
    const std::string path = askSaveListPath();
    if (path.empty())
        return;
    writeListFile(path, text);
}

void MainForm::on_actionSaveListTriggered()
{
    const std::string path = askSaveListPath();
    if (path.empty())
        return;
    // The File menu's save writes only getUnfinishedUrls, not every row.
    writeListFile(path, getUnfinishedUrls());
}

void MainForm::sortItems(int type)
{
    SAFFREL_LOG(6, kTag) << "--> sortItems, type=" << type;
    // less may be null for a type with no key; type 100, restoring the first order, is handled
    // only for a playlist.
    const CItemList::KeyLess less = CItemList::sortComparator(type);
    SpSItem playlist;
    if (m_contextItemId == -1 || !m_playlistWindow->form
        || getItemById(static_cast<uint64_t>(m_contextItemId), playlist) < 0 || !playlist) {
        // For the main list, a null comparator leaves the order unchanged, but the view is still
        // refreshed.
        if (less)
            CItemList::sortByKeys(m_itemList.items(), less);
        refreshListView(2);
        return;
    }
    // For a playlist, any keyless type other than 100 does nothing.
    if (type != 100 && !less)
        return;
    {
        auto lock = playlist->lock();
        // The first sort of a playlist records its children's order under its id, so type 100 can
        // restore it later; later sorts keep that first record.
        auto original = m_playlistWindow->originalChildOrder.find(playlist->id);
        if (original == m_playlistWindow->originalChildOrder.end())
            original = m_playlistWindow->originalChildOrder
                           .emplace(playlist->id, playlist->children)
                           .first;
        if (type == 100)
            playlist->children = original->second;
        else
            CItemList::sortByKeys(playlist->children, less);
    }
    // The playlist window re-filters and redraws from the reordered children.
    m_playlistWindow->form->applySearchFilter();
    m_playlistWindow->form->refreshList();
}
