#include "frame/dummy_frame_decorator.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "ui_dummy_frame_decorator.h"

CDummyFrameDecorator::CDummyFrameDecorator(QWidget* parent)
    : QDialog(parent), ui(new Ui::CDummyFrameDecorator)
{
    ui->setupUi(this);
}

CDummyFrameDecorator::~CDummyFrameDecorator()
{
    delete ui;
}

void CDummyFrameDecorator::attachForm(QWidget* form, int buttons, bool resizable,
                                      bool deleteFormOnClose, bool alignTop, bool /*active*/,
                                      Qt::WindowStates windowState, int closeMode,
                                      bool /*titleLeft*/, bool embedOnly)
{
    m_embedOnly = embedOnly;
    if (embedOnly) {
        // The form is the visible window: it shows the frame's title, and its icon unless
        // the frame was given one.
        m_form = form;
        if (form) {
            form->setWindowTitle(windowTitle());
            if (testAttribute(Qt::WA_SetWindowIcon))
                form->setWindowIcon(windowIcon());
        }
        return;
    }
    m_closeMode = closeMode;
    m_deleteFormOnClose = deleteFormOnClose;

    // The flags are told to the window manager as they are (customised): a close-only frame
    // gets no minimise or maximise button, and a fixed one cannot be resized or maximised.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!resizable)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    if (buttons != 2) {
        if (resizable)
            flags |= Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
        else if (buttons == 1)
            flags |= Qt::WindowMinimizeButtonHint;
    }
    // Setting flags hides a shown window: a frame attached again keeps its flags.
    if (windowFlags() != flags)
        setWindowFlags(flags);
    m_fixedSize = !resizable;
    if (form)
        m_formMinimum = form->minimumSize();
    if (resizable)
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    if (form)
        takeForm(this, ui->wgtChildrenContext, form, alignTop);
    setWindowState(windowState);
}

void CDummyFrameDecorator::showForm(bool modal)
{
    if (m_embedOnly) {
        if (m_form)
            m_form->show();
        return;
    }
    if (modal)
        exec();
    else
        show();
}

bool CDummyFrameDecorator::closeForm()
{
    close();
    return true;
}

void CDummyFrameDecorator::closeEvent(QCloseEvent* event)
{
    switch (nextCloseAction()) {
    case CloseAction::Blink:
        blink(300);
        event->ignore();
        return;
    case CloseAction::Hide:
        hide();
        event->ignore();
        return;
    case CloseAction::CloseFormAndFrame:
        closeHostedForm();
        close();
        event->accept();
        return;
    case CloseAction::Nothing:
        event->accept();
        return;
    }
}

void CDummyFrameDecorator::keyPressEvent(QKeyEvent* event)
{
    if (event && event->key() == Qt::Key_Escape)
        closeForm();
}

bool CDummyFrameDecorator::setTitle(const QString& text)
{
    setWindowTitle(text);
    if (m_embedOnly && m_form)
        m_form->setWindowTitle(text);
    return true;
}

QString CDummyFrameDecorator::title() const
{
    return windowTitle();
}

bool CDummyFrameDecorator::setIcon(const QIcon& icon)
{
    setWindowIcon(icon);
    if (m_embedOnly && m_form)
        m_form->setWindowIcon(icon);
    return true;
}

void CDummyFrameDecorator::resizeWindow(const QSize& size)
{
    setFixedSize(size);
}

QSize CDummyFrameDecorator::windowSize() const
{
    return size();
}

void CDummyFrameDecorator::blink(int ms)
{
    blinkWindow(this, ms);
}

void CDummyFrameDecorator::adjustWindowSize()
{
    if (!m_fixedSize) {
        adjustSize();
        return;
    }
    // A fixed frame takes the size its content asks for and keeps it, so that the window
    // manager offers neither resizing nor maximising.
    setMinimumSize(m_formMinimum);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(size());
}

void CDummyFrameDecorator::place(QWidget* anchor, bool alignTop)
{
    placeWindow(this, anchor, alignTop);
}
