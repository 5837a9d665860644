// The frameless frame: its own title bar, window buttons, one-pixel border and resizing by
// the borders and corners.
#pragma once

#include <initializer_list>

#include <QDialog>
#include <QPoint>

#include "frame/base_frame_decorator.h"

namespace Ui {
class CFrameDecorator;
}
class CGetterEventFilter;
class QEvent;
class QKeyEvent;
class QMouseEvent;

QString getFrameDecoratorStyleSheet(bool active);

class CFrameDecorator : public QDialog, public CBaseFrameDecorator {
    Q_OBJECT
public:
    explicit CFrameDecorator(QWidget* parent);
    ~CFrameDecorator() override;

    void attachForm(QWidget* form, int buttons, bool resizable, bool deleteFormOnClose,
                    bool alignTop, bool active, Qt::WindowStates windowState, int closeMode,
                    bool titleLeft, bool embedOnly) override;
    void showForm(bool modal) override;
    bool closeForm() override;
    QWidget* hostWidget() override { return this; }
    bool setTitle(const QString& text) override;
    QString title() const override;
    bool setIcon(const QIcon& icon) override;
    bool isDummy() const override { return false; }
    void resizeWindow(const QSize& size) override;
    QSize windowSize() const override;
    void blink(int ms) override;
    int decorationHeight() const override;
    void adjustWindowSize() override;
    void place(QWidget* anchor, bool alignTop) override;

private slots:
    void on_btnCloseClicked();
    void on_btnMinimizeClicked();
    void on_btnMaximizeClicked();
    void on_wgtTitleFilterEvent(QEvent* event);
    void on_wgtRightBorderFilterEvent(QEvent* event);
    void on_wgtLeftBorderFilterEvent(QEvent* event);
    void on_wgtBottomBorderFilterEvent(QEvent* event);
    void on_wgtTopBorderFilterEvent(QEvent* event);
    void on_wgtTopLeftCorner(QEvent* event);
    void on_wgtTopRightCorner(QEvent* event);
    void on_wgtBottomLeftCorner(QEvent* event);
    void on_wgtBottomRightCorner(QEvent* event);
    void keyPressEvent(QKeyEvent* event) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectSignals();
    // Shows the window title in the title bar, shortened with an ellipsis where the bar is
    // too narrow for it (the frame takes its width from the form, not from the title).
    void showTitleText();
    enum class Phase { Press, Release, Move, Other };
    static Phase phaseOf(QEvent* event, QPoint* globalPos);
    void installResizeFilters();
    // Hands the press to the window system where a window cannot move itself (Wayland).
    bool startSystemGesture(Qt::Edges edges);
    void edgeRule(Qt::Edge edge, Phase phase, QPoint global);
    // Corners run the rules of both their edges on the same event, vertical edge first.
    void runEdgeRules(QEvent* event, std::initializer_list<Qt::Edge> edges);

    Ui::CFrameDecorator* ui;
    CGetterEventFilter* m_titleFilter = nullptr;  // the title bar's presses and moves
    QPoint m_pressPos;
    QPoint m_posAtPress;
    bool m_dragging = false;
    bool m_resizeFiltersInstalled = false;
};
