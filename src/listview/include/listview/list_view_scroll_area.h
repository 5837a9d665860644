// The scroll area that hosts a pooled list view: it reports resizes at once and collapses
// bursts of scroll steps into one relayout.
#pragma once

#include <QScrollArea>

#include "listview/list_view_interfaces.h"

class QTimer;

namespace qel {

class CListViewScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CListViewScrollArea(QWidget* parent = nullptr);
    ~CListViewScrollArea() override;

    virtual void scrollToTop();
    // The quiet time that ends a burst of scroll steps, 1 ms unless set.
    void setScrollInterval(int ms);
    int scrollInterval() const;

    IViewportSizeCallback* m_pViewportCallback = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private slots:
    void updateWindow();

private:
    void connectSignals();
    void reportGeometry();

    QTimer* m_timer = nullptr;
    int m_hValue = 0;
    int m_vValue = 0;
    int m_hMax = 0;
    int m_vMax = 0;
};

} // namespace qel
