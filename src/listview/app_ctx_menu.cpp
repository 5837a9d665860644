/*
 * Builds a popup whose entries carry an integer id in their QAction data, runs it modally at the
 * cursor, and turns the picked id into one call. The constructor chooses the entries from whether
 * an item, list mode and the tick implementer are given. exec joins the triggered signal for the
 * run, and dispatch sends ids 200 to 206 to the tick implementer and the rest to the list actions.
 * run builds the object on the stack, so its destructor deletes the menu when the call returns.
 */
#include "listview/app_ctx_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QPointer>

CAppCtxMenu::CAppCtxMenu(QWidget* parent, IListViewActionImplementer* actions,
                         const SpSItem& item, bool listMode,
                         IContextActionCustomImplementer* custom)
    : m_actions(actions), m_custom(custom), m_parent(parent), m_item(item)
{
    // Option 0 unchecked disables the Duration, Size and Upload date sorts; the sort submenu is
    // only built when m_custom is set.
    const bool sortsEnabled = m_custom ? m_custom->isOptionChecked(0) : true;
    m_menu = new QMenu(parent);
    m_menu->clear();
    // Read once while building: Paste URL appears only if the clipboard held text at this moment.
    const QString clipboardText = QApplication::clipboard()->text(QClipboard::Clipboard);

    if (m_item) {
        addEntry(m_menu, tr("Copy title"), 5);
        addEntry(m_menu, tr("Copy URL"), 6);
        addEntry(m_menu, tr("Open in browser"), 7);
        m_menu->addSeparator();
    }
    if (m_custom) {
        QMenu* sortMenu = m_menu->addMenu(tr("Sort by"));
        addEntry(sortMenu, tr("Original order"), 100);
        addEntry(sortMenu, tr("Title"), 101);
        addEntry(sortMenu, tr("Duration"), 102)->setEnabled(sortsEnabled);
        addEntry(sortMenu, tr("Size"), 103)->setEnabled(sortsEnabled);
        addEntry(sortMenu, tr("Upload date"), 104)->setEnabled(sortsEnabled);
        m_menu->addSeparator();
    }
    if (m_item)
        addEntry(m_menu, tr("Re-download"), 8);
    if (listMode)
        addEntry(m_menu, tr("Re-download failed videos only"), 9);
    // Remove and Remove all appear only without the tick implementer, and Remove all only in list
    // mode.
    if (m_item && !m_custom)
        addEntry(m_menu, tr("Remove"), 4);
    if (!m_custom && listMode)
        addEntry(m_menu, tr("Remove all"), 3);
    m_menu->addSeparator();
    if (!clipboardText.isEmpty())
        addEntry(m_menu, tr("Paste URL"), 1);
    addEntry(m_menu, tr("Open output folder"), 2);
    m_menu->addSeparator();
    if (listMode) {
        addEntry(m_menu, tr("Save current list..."), 11);
        m_menu->addSeparator();
    }
    if (m_custom) {
        // Where the tick boxes are disabled, so are the actions that set them.
        const bool ticks = m_custom->areTicksEditable();
        addEntry(m_menu, tr("Select all"), 200)->setEnabled(ticks);
        addEntry(m_menu, tr("Select filtered"), 204)->setEnabled(ticks);
        addEntry(m_menu, tr("Select undownloaded"), 201)->setEnabled(ticks);
        m_menu->addSeparator();
        addEntry(m_menu, tr("Select none"), 202)->setEnabled(ticks);
        m_menu->addSeparator();
        addEntry(m_menu, tr("Invert selection"), 203)->setEnabled(ticks);
    }
    // exec opens the menu at m_menu->pos(), so it appears where the cursor was when the menu was
    // built.
    m_menu->move(QCursor::pos());
}

CAppCtxMenu::~CAppCtxMenu()
{
    delete m_menu;
}

QAction* CAppCtxMenu::addEntry(QMenu* menu, const QString& text, int id)
{
    QAction* action = menu->addAction(text);
    action->setData(id);
    return action;
}

void CAppCtxMenu::exec()
{
    // Joined only while the menu runs: what the user picks there is dispatched, nothing else.
    connect(m_menu, &QMenu::triggered, this, &CAppCtxMenu::onContextMenuTriggered);
    // If the menu is destroyed while it runs, the guard turns null and the disconnect is skipped.
    QPointer<QMenu> menu(m_menu);
    // Blocks until the menu closes; the triggered signal fires inside this call, so dispatch runs
    // before exec returns.
    m_menu->exec(m_menu->pos());
    if (menu)
        disconnect(m_menu, &QMenu::triggered, this, &CAppCtxMenu::onContextMenuTriggered);
}

void CAppCtxMenu::run(QWidget* parent, IListViewActionImplementer* actions, const SpSItem& item,
                      bool listMode, IContextActionCustomImplementer* custom)
{
    CAppCtxMenu menu(parent, actions, item, listMode, custom);
    menu.exec();
}

void CAppCtxMenu::onContextMenuTriggered(QAction* action)
{
    if (!action)
        return;
    // The id is read first: the action may go with what the call does.
    const int id = action->data().toInt();
    dispatch(id);
}

void CAppCtxMenu::dispatch(int id)
{
    // Keeps the item alive whatever the call removes.
    SpSItem item = m_item;
    std::string url;
    // The URL is copied under the item's lock, so ids 7 and 8 work on a string of their own.
    if (item) {
        auto lock = item->lock();
        url = item->url;
    }
    if (id >= 200 && id <= 206) {
        if (!m_custom)
            return;
        switch (id) {
        case 200: m_custom->checkAllItems(); break;
        case 201: m_custom->checkAllItemsExceptState7(); break;
        case 202: m_custom->uncheckAllItems(); break;
        case 203: m_custom->invertItemChecks(); break;
        case 204: m_custom->checkFilteredItems(); break;
        case 205: m_custom->checkHighlightedItems(); break;
        case 206: m_custom->uncheckHighlightedItems(); break;
        default: break;
        }
        return;
    }
    if (!m_actions)
        return;
    // Item-level ids stop here without an item; for example, id 7 with no item never reaches
    // doOpenUrl with an empty URL.
    if ((id >= 4 && id <= 8) || id == 10) {
        if (!item)
            return;
    }
    switch (id) {
    case 1: m_actions->pasteUrl(); break;
    case 2: m_actions->openOutputFolder(); break;
    case 3: m_actions->removeAll(); break;
    case 4: m_actions->doRemoveItem(item); break;
    case 5: m_actions->doCopyTitle(item); break;
    case 6: m_actions->doCopyUrl(item); break;
    case 7: m_actions->doOpenUrl(url); break;
    case 8: m_actions->doDownload(url); break;
    case 9: m_actions->redownloadFailedVideo(); break;
    case 10: m_actions->doJumpToCurrentItem(); break;
    case 11: m_actions->doSaveCurrentList(); break;
    case 100:
    case 101:
    case 102:
    case 103:
    // The sort id goes through unchanged, so sortItems gets 100 for the original order up to 104
    // for upload date.
    case 104: m_actions->sortItems(id); break;
    default: break;
    }
}
