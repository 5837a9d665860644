// Steps on the rows of the real main window's list that window tests share.
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include <QLabel>
#include <QMetaObject>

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

} // namespace mwtest
