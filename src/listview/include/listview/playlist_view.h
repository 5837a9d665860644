// The list of the playlist window: any number of entries shown with only as many rows as
// fit into its height. Scrolling re-binds those rows to other entries.
#pragma once

#include <vector>

#include <QWidget>

#include "foundation/item.h"

class QFormLayout;
class QHBoxLayout;
class QKeyEvent;
class QMouseEvent;
class QResizeEvent;
class QScrollBar;
class QWheelEvent;
class PlaylistViewItem;

class PlayListView : public QWidget {
    Q_OBJECT
public:
    explicit PlayListView(QWidget* parent = nullptr);

    // items: the entries to show (not owned; must outlive the view or be replaced).
    void setItems(std::vector<SpSItem>* items, bool checkBoxesEnabled);
    // 0 re-binds the rows, 1 also recomputes the scroll range, 2 also goes back to the top.
    void updateView(int mode);
    // Progress and state of the visible rows that show the entry with this id.
    void updateItem(unsigned id);

    // Moves the first visible index by -delta rows (a negative delta goes towards the end).
    void scrollBy(int delta);
    // Moves the scroll bar by -steps, clamped to its range.
    void scrollSliderBy(int steps);

    // What a test or a screenshot looks at.
    int firstVisibleIndex() const { return m_first; }
    int visibleRows() const { return m_visibleRows; }
    QScrollBar* scrollBar() const { return m_scrollBar; }
    const std::vector<PlaylistViewItem*>& rows() const { return m_rows; }

signals:
    void mouseRightButtonClicked(SpSItem& item);
    void selectionStatusOfItemChanged();

public slots:
    void onSliderMoved(int nScroll);
    void onSelectionStatusOfItemChanged(uint nId, bool bState);
    void onMouseRightButtonClicked(uint nId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectSignals();
    int itemCount() const;
    int rowWidth() const;
    void appendRow(bool withBottomLine);
    void removeRowsFrom(int position);
    void syncRowWidgets();
    void bindRow(PlaylistViewItem* row, const SpSItem& child);
    // The entry shown by the row that sent a row signal; empty when there is none.
    SpSItem childOfSendingRow() const;
    void emitRightClick(SpSItem item);

    QHBoxLayout* m_layout = nullptr;
    QWidget* m_panel = nullptr;
    QFormLayout* m_formLayout = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    std::vector<PlaylistViewItem*> m_rows;  // in display order
    std::vector<SpSItem>* m_items = nullptr;
    int m_first = 0;
    int m_visibleRows = 0;
    int m_desiredRows = 0;
    int m_knownCount = 0;
    bool m_checkBoxesEnabled = true;
    // Wheel movement not yet worth a whole row, kept for the next wheel event.
    int m_wheelRemainder = 0;
};
