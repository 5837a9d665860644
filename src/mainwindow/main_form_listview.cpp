// The download list inside the main window: the row data sink and the pooled list view on
// the form's scroll area, their refresh, and the list's empty state.
#include "mainwindow/main_form.h"

#include <QAction>

#include "listview/list_view_mgr.h"
#include "listview/list_view_sink.h"
#include "listview/scroll_area_ex.h"

void MainForm::createListView()
{
    // The sink lives as long as its window; the list gets it here.
    // Read without storing the default: the shared file keeps only what was chosen.
    const std::string language = m_settings.common.contains("Language")
                                     ? m_settings.common.getString("Language", "en")
                                     : std::string("en");
    m_listSink = new ListViewSink(this, language);
    m_pListView = new CListViewMgr(listContents(), m_listSink, m_listSink,
                                   m_listSink, &m_defaultFormat);
    m_pListView->setSpacing(0);
    listScrollArea()->m_pViewportCallback = m_pListView;
}

void MainForm::destroyListView()
{
    if (listScrollArea())
        listScrollArea()->m_pViewportCallback = nullptr;
    delete m_pListView;
    m_pListView = nullptr;
    delete m_listSink;
    m_listSink = nullptr;
}

void MainForm::showListView()
{
    if (m_pListView) {
        m_pListView->setAutoFillBackground(true);
        // The list's ground is the content widget's style-sheet background, which Qt paints
        // only for a widget that does not promise to paint every pixel itself.
        listContents()->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    onUiItemCountChanged(0);
    listScrollArea()->show();
}

void MainForm::refreshListView(int mode)
{
    if (!m_pListView)
        return;
    m_pListView->updateViewportSize();
    m_pListView->updateItems(mode);
}

void MainForm::onListEmptyChanged()
{
    const bool empty = m_itemList.items().empty();
    dropHere()->setVisible(empty);
    saveListAction()->setVisible(!empty);
    if (empty)
        removeAdBanner();
}

void MainForm::applyDefaultFormatToItems(int formatKey)
{
    for (const SpSItem& item : m_itemList.items()) {
        if (item && item->state == kItemDetected)
            applyDefaultFormatToItem(item, formatKey, false);
    }
    refreshListView(2);
}
