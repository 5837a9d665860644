// The context menu of the download list and of the playlist window: entries carry an id,
// the chosen one becomes one call on the list's action implementer or on the playlist
// window's tick actions.
#pragma once

#include <QObject>

#include "foundation/item.h"
#include "listview/list_view_action_implementer.h"

class QAction;
class QMenu;
class QWidget;

class CAppCtxMenu : public QObject {
    Q_OBJECT
public:
    CAppCtxMenu(QWidget* parent, IListViewActionImplementer* actions, const SpSItem& item,
                bool listMode, IContextActionCustomImplementer* custom);
    ~CAppCtxMenu() override;

    // Runs the menu modally at the mouse position and carries the chosen entry out.
    void exec();
    QMenu* menu() const { return m_menu; }

    // Builds, runs and ends one menu: what the list and the playlist window call.
    static void run(QWidget* parent, IListViewActionImplementer* actions, const SpSItem& item,
                    bool listMode, IContextActionCustomImplementer* custom);

public slots:
    void onContextMenuTriggered(QAction* action);

private:
    QAction* addEntry(QMenu* menu, const QString& text, int id);
    // Carries out the entry with that id.
    void dispatch(int id);

    IListViewActionImplementer* m_actions = nullptr;
    IContextActionCustomImplementer* m_custom = nullptr;
    QWidget* m_parent = nullptr;
    QMenu* m_menu = nullptr;
    SpSItem m_item;
};
