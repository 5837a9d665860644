// One row of the download list: thumbnail and duration, title or link, format link with its
// menus, playlist badge, progress and the row's buttons. A pooled row keeps no item: it
// shows the row data map it is given and sends commands with the bound id.
#pragma once

#include <cstdint>

#include <QPixmap>
#include <QPointer>
#include <QString>

#include "listview/list_view_item_base.h"
#include "listview/list_view_sink.h"

class CClickFilter;
class CKeyClickFilter;
class CDefaultFormat;
class QAction;
class QActionGroup;
class QMenu;
class ThumbnailRenderer;

namespace Ui {
class CListViewItem;
}

class CListViewItem : public qel::CListViewItemBase {
    Q_OBJECT
public:
    explicit CListViewItem(QWidget* parent = nullptr);
    ~CListViewItem() override;

    void setSelectionState(bool selected, bool hovered) override;
    void paintProgress(const ListViewItemState* state, int reason) override;
    void setItemData(const QVariant& data, const ListViewItemState* state, int reason) override;
    // The default format the row's menu shows and changes; not owned, may be null.
    void setDefaultFormat(CDefaultFormat* format) { m_defaultFormat = format; }

    Ui::CListViewItem* ui;

    // What a test or a screenshot needs to look at.
    ThumbnailRenderer* thumbnailRenderer() const { return m_renderer; }
    QMenu* formatMenu() const { return m_formatMenu; }
    QMenu* defaultFormatMenu() const { return m_defaultFormatMenu; }
    QActionGroup* formatGroup() const { return m_formatGroup; }
    int selectedFormatId() const { return m_selectedFormatId; }
    const QPixmap* currentThumbnail() const { return m_thumbnail; }
    static bool detectionAnimationRunning();

    // A w x h centre crop of the picture at path, null when it cannot be loaded; cached.
    static QPixmap makeThumbnailPixmap(const QString& path, int w, int h);

public slots:
    void onUiCloseButtonPressed();

private slots:
    void on_btnDownloadClicked();
    void on_wgtDownloadPlaylistInItemClicked();
    void on_btnPlayClicked();
    void on_btnPauseClicked();
    void on_btnShowInFolder();
    void on_ContextMenuRequested(const QPoint& pos);
    void on_chbItemSelectionStateChanged(int state);
    void on_btnFormat();
    void on_formatTriggered(QAction* action);
    void on_defaultFormatTriggered(QAction* action);
    void adjustTitleWidth();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void connectSignals();
    void setState(uint32_t state, uint32_t kind, int type, bool whole);
    void updateProgress(float p);
    void setTitle(const QString& title, const QString& urlText);
    void showUrlWithError(const QString& url, const QString& error);
    void showPlaylistFailure();
    void updateThumbnail(const QVariantMap& data, unsigned long long id);
    void showThumbnail(const QString& path, const QString& durationText);
    void hideThumbnail();
    void updatePlaylistBadge(uint32_t kind, int type, bool hasChannel);
    void fillFormats(const QVariantMap& data);
    void buildFormatMenu(uint32_t kind, const FormatList& formats, unsigned long long selected);
    void buildDefaultFormatMenu();
    void setFormatLink(const QString& text);
    QString chunkColour() const;
    void setSheet(QWidget* widget, const QString& sheet);
    void send(int command, unsigned long long id);
    void updateDetectionUse();
    // How the row's texts share its width (list_view_item_fit.cpp).
    QString shortenedTitle(const QString& title, int room) const;
    int buttonsWidth() const;
    int statusRoom() const;
    void setStatus(const QString& text);
    void fitStatus();
    void fitError();
    void fitTexts();

    uint32_t m_state = 0;
    uint32_t m_kind = 0;
    int m_type = 0;
    bool m_applied = false;  // a state has been applied since construction
    unsigned long long m_appliedId = 0;
    QString m_fullTitle;
    // Thumbnail drawn for (id, state, image path, duration).
    unsigned long long m_thumbId = 0;
    uint32_t m_thumbState = 0;
    QString m_thumbPath;
    QString m_thumbDuration;
    bool m_thumbValid = false;
    CClickFilter* m_badgeClick = nullptr;  // clicks on the playlist badge
    CKeyClickFilter* m_keyClick = nullptr; // Enter on the buttons, Enter and Space on the link
    CDefaultFormat* m_defaultFormat = nullptr;
    QActionGroup* m_formatGroup = nullptr;
    QMenu* m_formatMenu = nullptr;
    QMenu* m_defaultFormatMenu = nullptr;
    QPixmap* m_thumbnail = nullptr;
    ThumbnailRenderer* m_renderer = nullptr;
    float m_scale = 1.0f;
    int m_selectedFormatId = -1;
    // The whole status and error texts; the labels may show them shortened.
    QString m_statusText;
    QString m_errorText;
    int m_buttonsMinimum = 0;
    // How many entries of a finished playlist failed; empty for every other row.
    QString m_failureText;
    QString m_barSheet;
    QString m_linkText;
    // While the format menu runs, refills wait for it and its commands go to this id.
    bool m_menuOpen = false;
    unsigned long long m_menuItemId = 0;
    bool m_formatsPending = false;
    QVariantMap m_pendingData;
    bool m_usesDetection = false;
    // What the row shows, to show it again in another language.
    QVariantMap m_lastData;
    ListViewItemState m_lastState;
};
