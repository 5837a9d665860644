// The playlist window: the entries of one playlist or channel with check boxes, a
// select-all box, a line with the chosen count, size and free space, and a wildcard search.
// What the user ticks is written straight into the shared entries.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QDialog>
#include <QString>

#include "foundation/item.h"
#include "frame/base_frame_decorator.h"
#include "listview/list_view_action_implementer.h"

namespace Ui {
class Dialog;
}
class QCloseEvent;
class QEvent;
class QKeyEvent;
class QShowEvent;
class PlayListView;

class PlaylistForm : public QDialog,
                     public IContextActionCustomImplementer,
                     public CDecorableForm {
    Q_OBJECT
public:
    // Runs the context menu of an entry (the item may be empty) for the window; the main
    // window provides it, since the menu belongs to it.
    using ContextMenuRunner =
        std::function<void(PlaylistForm* form, IListViewActionImplementer* actions,
                           const SpSItem& item, bool listMode,
                           IContextActionCustomImplementer* custom)>;

    PlaylistForm(IListViewActionImplementer* actions, QWidget* parent);
    ~PlaylistForm() override;

    // Once, after m_decorator has been set: shows the entries of item (a playlist or channel)
    // and attaches the window to its frame.
    void setPlaylist(const SpSItem& item, qint64 freeBytes);
    // Progress and state of the row that shows the entry with this id.
    void updateItem(unsigned id);
    // Rebinds the rows to the shown entries (after the entries were re-ordered).
    void refreshList();
    // Runs the search again over the playlist's entries in their current order.
    void applySearchFilter();
    void setContextMenuRunner(ContextMenuRunner runner) { m_contextMenuRunner = std::move(runner); }

    virtual bool isOptionChecked(const int& option) override;
    virtual void setOptionChecked(const int& option, const int& value) override;
    virtual void showItemContextMenu(SpSItem& item);
    virtual void updateSelectAllCheckBox();
    virtual void checkAllItems() override;
    virtual void checkAllItemsExceptState7() override;
    virtual void uncheckAllItems() override;
    virtual void invertItemChecks() override;
    bool areTicksEditable() override;
    virtual void checkFilteredItems() override;
    virtual void checkHighlightedItems() override;
    virtual void uncheckHighlightedItems() override;

    void updateCounters();

    // What a test or a screenshot looks at.
    Ui::Dialog* ui;
    PlayListView* view() const;
    const SpSItem& playlist() const { return m_item; }
    const std::vector<SpSItem>& shownChildren() const { return *m_shown; }

signals:
    void updateView();
    bool on_close();

public slots:
    void onUpdateView();
    void on_cmbPresetCurrentIndexChanged(int index);
    void on_chbSelectAllClicked();
    void on_leSearchDownloadsTextChanged();
    void onMouseRightButtonClicked(SpSItem& item);
    void onSelectionStatusOfItemChanged();
    void on_closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static QString makeCountersFormat();
    void fitCloseButton();
    void fitSearchBox();
    // The playlist's entries, copied under its lock (the parsing flow replaces the vector).
    std::vector<SpSItem> children() const;
    void connectForm(bool on);
    // Whether the user may change the ticks of a playlist in this state.
    static bool ticksEditable(uint32_t state);
    // Every entry's flag set by pick, then the box, the counters and the rows brought up to date.
    void checkEach(const std::vector<SpSItem>& entries, const std::function<bool(const SItem&)>& pick);

    SpSItem m_item;
    QString m_countersFormat;
    unsigned m_countNotFailed = 0;
    uint64_t m_checkedBytes = 0;
    qint64 m_freeBytes = 0;
    bool m_option0 = false;
    bool m_checkBoxesEnabled = true;
    IListViewActionImplementer* m_actions = nullptr;
    std::unique_ptr<std::vector<SpSItem>> m_shown;
    ContextMenuRunner m_contextMenuRunner;
};
