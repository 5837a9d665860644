/*
 * Implements the list form's helpers: a key/value table read by position, a desktop opener for
 * links and files, and the form's item actions. A default-format change picks a stream for each
 * detected item, or for each child of an item with children, under the item locks. It then
 * refreshes the list view with updateViewportSize followed by updateItems(2). Opening and
 * revealing read the item's paths under its lock, preferring the final path when that file exists
 * and otherwise using the downloaded path.
 */
#include "listview/list_view_form.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>

#include "engine/item_list.h"
#include "engine/stream_selection.h"
#include "foundation/folders.h"
#include "listview/list_view_mgr.h"

int CListViewDataProvider::count()
{
    return static_cast<int>(m_map.size());
}

bool CListViewDataProvider::getData(int index, QVariant& out)
{
    if (index < 0 || index >= count())
        return false;
    // std::next walks from begin, so index n costs n steps; the bounds check above keeps it inside
    // the map.
    out = std::next(m_map.begin(), index)->second;
    return true;
}

bool CListViewDataProvider::getKey(int index, QString& out)
{
    if (index < 0 || index >= count())
        return false;
    out = std::next(m_map.begin(), index)->first;
    return true;
}

QVariant CListViewDataProvider::value(const QString& key)
{
    auto it = m_map.find(key);
    return it == m_map.end() ? QVariant() : it->second;
}

bool CListViewDataProvider::contains(const QString& key)
{
    return m_map.count(key) != 0;
}

void CDesktopOpener::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void CDesktopOpener::revealFile(const QString& path)
{
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openUrl(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URIs and a startup id, sent here as an empty string.
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // Asynchronous, so the window never waits for a file manager to start; without one
    // the folder opens instead.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    // folder is captured by value because revealFile returns long before the reply arrives; the
    // watcher deletes itself whether or not the call failed.
    const auto answered = [this, watcher, folder] {
        if (watcher->isError())
            openUrl(folder);
        watcher->deleteLater();
    };
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, answered);
}

CDesktopOpener* CDesktopOpener::instance()
{
    // A function-local static: built on the first call and shared by every later caller.
    static CDesktopOpener opener;
    return &opener;
}

namespace {

bool fileExists(const std::string& path)
{
    // F_OK only tests that the path exists; an empty path counts as missing without a system call.
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

} // namespace

void IListViewForm::onDefaultFormatChanged(int, unsigned long long, QVariant&)
{
    if (!m_pItems)
        return;
    for (const SpSItem& item : m_pItems->items()) {
        // Only items in kItemDetected are changed; each passes false so the view is refreshed once
        // after the loop, not once per item.
        if (item && item->state == kItemDetected)
            applyDefaultFormatToItem(item, m_defaultFormat.code(), false);
    }
    if (m_pListView) {
        m_pListView->updateViewportSize();
        m_pListView->updateItems(2);
    }
}

void IListViewForm::onItemAction(SpSItem item, int formatKey)
{
    applyDefaultFormatToItem(item, formatKey, true);
}

void IListViewForm::applyDefaultFormatToItem(const SpSItem& item, int formatKey, bool relayout)
{
    if (!item)
        return;
    {
        auto lock = item->lock();
        // A nonzero itemKind means the choice is made per child, each under its own lock while the
        // parent's lock is held, always in parent-then-child order.
        if (item->itemKind != 0) {
            for (const SpSItem& child : item->children) {
                if (!child)
                    continue;
                auto childLock = child->lock();
                child->selectedItag = static_cast<int64_t>(selectStreamItag(child->streams, formatKey));
            }
        } else {
            item->selectedItag = static_cast<int64_t>(selectStreamItag(item->streams, formatKey));
        }
    }
    // The inner block has closed, so the view is refreshed with no item lock held.
    if (relayout && m_pListView) {
        m_pListView->updateViewportSize();
        m_pListView->updateItems(2);
    }
}

QString IListViewForm::defaultDownloadFolder() const
{
    return QString::fromStdString(defaultOutputFolder());
}

void IListViewForm::openItemUrl(SpSItem item)
{
    if (!item)
        return;
    std::string url;
    {
        auto lock = item->lock();
        url = item->url;
    }
    m_pOpener->openUrl(QUrl(QString::fromUtf8(url.c_str())));
}

void IListViewForm::openItemFile(SpSItem item)
{
    if (!item)
        return;
    std::string path;
    {
        auto lock = item->lock();
        path = fileExists(item->finalPath) ? item->finalPath : item->downloadedPath;
    }
    m_pOpener->openUrl(QUrl::fromLocalFile(QString::fromUtf8(path.c_str())));
}

void IListViewForm::showItemInFolder(SpSItem item)
{
    if (!item)
        return;
    std::string path;
    std::string folder;
    {
        auto lock = item->lock();
        path = fileExists(item->finalPath) ? item->finalPath : item->downloadedPath;
        folder = item->outputFolder;
    }
    // A single file is revealed only when the chosen path exists, otherwise nothing opens; any
    // other kind opens its output folder, or the default folder when that is empty.
    if (item->itemKind == 0) {
        if (fileExists(path))
            m_pOpener->revealFile(QString::fromUtf8(path.c_str()));
        return;
    }
    const QString dir = folder.empty() ? defaultDownloadFolder() : QString::fromUtf8(folder.c_str());
    m_pOpener->openUrl(QUrl::fromLocalFile(dir));
}
