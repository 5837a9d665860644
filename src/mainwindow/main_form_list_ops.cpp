// What the download list asks of the window: removing, starting, pausing and resuming
// items, adding an item's playlist or channel, opening the output folder; the main action
// button that starts every ready item; item lookup; the hint dialog; and the window's own
// mouse and show handlers.
#include "mainwindow/main_form.h"

#include <algorithm>
#include <ctime>

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

#include "engine/conv_helper.h"
#include "engine/download_helper.h"
#include "engine/site_library.h"
#include "foundation/file_names.h"
#include "foundation/folders.h"
#include "foundation/item_types.h"
#include "foundation/log.h"
#include "foundation/playlist_folder.h"
#include "foundation/product.h"
#include "foundation/web_address.h"
#include "frame/frame_decorator.h"
#include "frame/hint_dialog.h"
#include "listview/list_view_mgr.h"
#include "mainwindow/command_switches.h"
#include "window_state.h"

// Item lookup and the task-id list live in m_itemList; these forward to it and pass its return
// codes through unchanged.
int MainForm::getItemById(uint64_t id, SpSItem& out)
{
    return m_itemList.getItemById(id, out);
}

bool MainForm::findItem(uint64_t parentId, uint64_t childId, SpSItem& parent, SpSItem& child)
{
    return m_itemList.findItem(parentId, childId, parent, child);
}

void MainForm::pushTaskId(unsigned long id)
{
    m_itemList.pushTaskId(id);
}

void MainForm::eraseTaskId(unsigned long id)
{
    m_itemList.eraseTaskId(id);
}

// The id is read first. The playlist's original child order, its picture loading and its pictures
// on disk are dropped before the record leaves the list, while the caller's pointer still keeps
// the record alive.
void MainForm::eraseItem(SpSItem item)
{
    if (!item)
        return;
    const uint32_t id = item->id;
    m_playlistWindow->originalChildOrder.erase(id);
    stopPlaylistPictures(id);
    removeItemPictures(*item);
    m_itemList.eraseItem(id);
}

// Children are copied under the item's lock, and that lock is released before any child's lock is
// taken, so this code never holds two item locks at once. Empty picture paths are skipped.
void MainForm::removeItemPictures(const SItem& item)
{
    std::vector<QString> pictures;
    std::vector<SpSItem> children;
    {
        auto lock = item.lock();
        pictures.push_back(item.imagePath);
        children = item.children;
    }
    settleItemCover(item, false);
    for (const SpSItem& child : children) {
        if (!child)
            continue;
        settleItemCover(*child, false);
        auto childLock = child->lock();
        pictures.push_back(child->imagePath);
    }
    for (const QString& picture : pictures)
        if (!picture.isEmpty())
            removeTempFile(picture);
}

// Cancels every stage that may hold the item. The download is cancelled in both cases. A playlist
// (itemKind not 0) also has its detection and each child's conversion cancelled; a single video
// has its detection and its conversion cancelled. With the quit switch set, removing the last item
// closes the window.
void MainForm::removeItem(SpSItem item)
{
    if (!item)
        return;
    getDownloadHelper()->cancel(item);
    ConvHelper* conv = getConvHelper();
    if (item->itemKind != 0) {
        getPlaylistDetectHelper()->cancel(item);
        std::vector<SpSItem> children;
        {
            auto lock = item->lock();
            children = item->children;
        }
        for (const SpSItem& child : children) {
            if (child)
                conv->cancelItem(child->lockedId());
        }
    } else {
        getDetectHelper()->cancel(item);
        conv->cancelItem(item->id);
    }
    eraseItem(item);
    if (m_pListView)
        m_pListView->syncRows();
    refreshListView(1);

    if (m_switches->quit && m_itemList.items().empty()) {
        sendCloseHit();
        on_actionExitClicked();
    }
}

void MainForm::onItemDownloadClicked(SpSItem item, int source)
{
    // source 0 is the toolbar, 1 the item row and 2 automatic; any other value sends the bare
    // action. Only 1 and 2 also send the preset stat.
    std::string action = "&ea=downClick";
    if (source == 2)
        action += "&el=auto";
    else if (source == 1)
        action += "&el=item";
    else if (source == 0)
        action += "&el=toolbar";
    send_stats(statSender(), 1, action, "MainWindow");
    if (source == 1 || source == 2)
        sendPresetStat("ComboBox");
    StartProcessing(item);
}

void MainForm::StartProcessing(SpSItem item)
{
    if (!item)
        return;
    // A paused transfer goes on from where it stopped; a new download would discard the
    // bytes fetched so far.
    const bool pausedTransfer = item->state == kItemStopped && item->itemKind == 0
                                && (item->nDownloadVideoId != 0 || item->nDownloadAudioId != 0);
    item->state = kItemDownloading;
    if (pausedTransfer) {
        getDownloadHelper()->resume(item);
        refreshListView(2);
        return;
    }

    // A single item gets the output folder itself. A playlist's children get a subfolder named
    // from its title: for example, folder D:/Out and name Mix give each child joinPath(D:/Out,
    // Mix). If either part is empty, the children get the folder unchanged.
    const std::string folder = m_settings.app.getString("OutputFolder", "");
    {
        auto lock = item->lock();
        item->outputFolder = folder;
    }
    if (item->itemKind == 0) {
        getDownloadHelper()->download(item);
        refreshListView(2);
        return;
    }

    std::string title;
    {
        auto lock = item->lock();
        title = item->title.toStdString();
    }
    const std::string name = makePlaylistFolderName(title);
    const std::string childFolder = !name.empty() && !folder.empty() ? joinPath(folder, name)
                                                                     : folder;
    {
        auto lock = item->lock();
        for (const SpSItem& child : item->children) {
            if (!child)
                continue;
            auto childLock = child->lock();
            child->outputFolder = childFolder;
        }
    }
    // Only the playlist path records a start time.
    item->startTime = std::time(nullptr);
    getDownloadHelper()->download(item);
    refreshListView(2);
}

void MainForm::stopItem(SpSItem item)
{
    if (!item)
        return;
    // The row shows the item as stopped before pause is called.
    item->state = kItemStopped;
    refreshListView(2);
    getDownloadHelper()->pause(item);
}

// A playlist item gives its own url, and any other item gives its channel url. The new entry is
// added with this item as its reference and duplicate mode 1.
void MainForm::onAddPlaylistOrChannel(SpSItem item)
{
    if (!item)
        return;
    std::string link;
    if (isPlaylistItemType(item->itemType)) {
        {
            auto lock = item->lock();
            link = item->url;
        }
        SendEvent("button_click", "item_add_playlist", "", "");
    } else {
        {
            auto lock = item->lock();
            link = item->channelUrl.toStdString();
        }
        SendEvent("button_click", "item_add_channel", "", "");
    }
    if (link.empty()) {
        // The row offers no badge without a link; a click that still gets here is told.
        SAFFREL_LOG(4, "MainForm") << "onAddPlaylistOrChannel | no playlist or channel link";
        return;
    }
    uint64_t id = 0;
    addItem(link, &id, false, false, item, 1);
}

void MainForm::openFolderUrl()
{
    std::string folder = m_settings.app.getString("OutputFolder", "");
    if (folder.empty())
        folder = defaultOutputFolder();
    // A local-file address keeps "#", "?", "%" and blanks part of the path.
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(folder));
    // An opener set on the window takes precedence over the desktop's default handler.
    if (m_pOpener)
        m_pOpener->openUrl(url);
    else
        QDesktopServices::openUrl(url);
}

// Checking a row needs no action from the window.
void MainForm::onItemCheckedChanged() {}

void MainForm::on_openOutputFolder()
{
    openFolderUrl();
}

void MainForm::on_actionRemoveAllTriggered()
{
    removeAll();
}

void MainForm::on_actionChangeAccountTriggered()
{
    CSiteLibrary::forgetAccountCookies();
}

void MainForm::on_actionMoreFreeSoftwareTriggered()
{
    const std::string page = getLocalizedPageUrl(m_settings.common.getString("Language", ""));
    // Pages that fail isOpenableWebAddress are logged and not opened.
    if (!isOpenableWebAddress(page)) {
        SAFFREL_LOG(4, "MainForm") << "on_actionMoreFreeSoftwareTriggered | not opened: " << page;
        return;
    }
    const QUrl url(QString::fromStdString(page));
    if (m_pOpener)
        m_pOpener->openUrl(url);
    else
        QDesktopServices::openUrl(url);
}

void MainForm::on_mainActionButtonClicked()
{
    if (m_itemList.items().empty()) {
        showHintDialog(tr("No video in the download list"),
                       tr("Copy YouTube link from the browser and click Paste"));
        return;
    }
    bool started = false;
    // A copy: starting an item may change the list.
    const std::vector<SpSItem> items = m_itemList.items();
    for (const SpSItem& item : items) {
        // Starts each checked item that is still in the detected state; items that are unchecked,
        // downloading or stopped are left alone.
        if (item && item->checked != 0 && item->state == kItemDetected) {
            StartProcessing(item);
            started = true;
        }
        refreshListView(2);
        if (started)
            sendPresetStat("ComboBox");
    }
}

void MainForm::showHintDialog(const QString& title, const QString& text)
{
    // Created here as a CHintDialog and reused, which the static_cast below depends on.
    if (!m_hintDialog)
        m_hintDialog = new CHintDialog(new CFrameDecorator(this), this);
    std::string language = m_settings.common.getString("Language", "en");
    // Only de, fr, es, it, pt and ru keep their code; br maps to pt, and any other language, such
    // as ja, falls back to en.
    if (language == "br")
        language = "pt";
    else if (language != "de" && language != "fr" && language != "es" && language != "it"
             && language != "pt" && language != "ru")
        language = "en";
    auto* dialog = static_cast<CHintDialog*>(m_hintDialog.data());
    dialog->setHint(title, text, m_productId, language);
    dialog->showHint();
}

void MainForm::mousePressEvent(QMouseEvent* e)
{
    // A right click on the window itself opens the context menu with no item.
    if (e->button() == Qt::RightButton) {
        showItemContextMenu(SpSItem());
        return;
    }
    QMainWindow::mousePressEvent(e);
}
