// Steps on the rows of the real main window's list that window tests share.
#pragma once

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QTest>
#include <QTimer>

#include "listview/list_view_item_base.h"
#include "main_form_widgets.h"

namespace mwtest {

// Clicks the format link of the entry's shown row, as a user does to open a playlist's
// window or a format menu.
inline void clickFormatLink(MainForm& window, uint32_t id)
{
    qel::CListViewItemBase* found = nullptr;
    for (auto* row : window.form().scrollAreaWidgetContents->findChildren<qel::CListViewItemBase*>())
        if (row->isVisible() && row->m_itemId == id)
            found = row;
    ASSERT_NE(found, nullptr) << "no shown row for " << id;
    auto* link = found->findChild<QLabel*>(QStringLiteral("lblDescription"));
    ASSERT_NE(link, nullptr);
    QMetaObject::invokeMethod(link, "linkActivated", Q_ARG(QString, QStringLiteral("#format")));
}

// Drives the popup menu that opens next, as a user does: picks the entry whose id is given
// with the keyboard, or closes the menu when it has none. The timer lives as long as the
// caller keeps it.
inline std::unique_ptr<QTimer> chooseInNextMenu(int id)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(10);
    QTimer* t = timer.get();
    QObject::connect(t, &QTimer::timeout, [t, id, tries = 0]() mutable {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (++tries > 200)
                t->stop();
            return;
        }
        t->stop();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu() && action->data().toInt() == id)
                chosen = action;
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    timer->start();
    return timer;
}

} // namespace mwtest
