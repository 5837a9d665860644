// The download list's scroll area, as the main window's form creates it ("scrollArea").
#pragma once

#include "listview/list_view_scroll_area.h"

class CScrollAreaEx : public qel::CListViewScrollArea {
    Q_OBJECT
public:
    explicit CScrollAreaEx(QWidget* parent = nullptr);
};
