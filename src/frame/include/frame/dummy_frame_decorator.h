// The plain frame: the system's own window decoration around the hosted form.
#pragma once

#include <QDialog>

#include "frame/base_frame_decorator.h"

namespace Ui {
class CDummyFrameDecorator;
}
class QCloseEvent;
class QKeyEvent;

class CDummyFrameDecorator : public QDialog, public CBaseFrameDecorator {
    Q_OBJECT
public:
    explicit CDummyFrameDecorator(QWidget* parent);
    ~CDummyFrameDecorator() override;

    void attachForm(QWidget* form, int buttons, bool resizable, bool deleteFormOnClose,
                    bool alignTop, bool active, Qt::WindowStates windowState, int closeMode,
                    bool titleLeft, bool embedOnly) override;
    void showForm(bool modal) override;
    bool closeForm() override;
    QWidget* hostWidget() override { return this; }
    bool setTitle(const QString& text) override;
    QString title() const override;
    bool setIcon(const QIcon& icon) override;
    bool isDummy() const override { return true; }
    void resizeWindow(const QSize& size) override;
    QSize windowSize() const override;
    void blink(int ms) override;
    int decorationHeight() const override { return 0; }
    void adjustWindowSize() override;
    void place(QWidget* anchor, bool alignTop) override;

private slots:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::CDummyFrameDecorator* ui;
    // Attached without resize borders: the frame's size is fixed at what its content needs.
    bool m_fixedSize = false;
    // The hosted form's minimum size, which a fixed frame's fit never goes below.
    QSize m_formMinimum;
};
