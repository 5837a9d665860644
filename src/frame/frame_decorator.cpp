/*
 * Builds the frameless dialog that hosts a form. The constructor sets up the designer UI and sends
 * the title bar's events through a filter to the drag handler. attachForm then styles the frame,
 * chooses its buttons and window flags, installs the resize filters if asked to, and hands the
 * form to the shared takeForm. The close button, Escape and the hosted form's own close all go
 * through closeForm, which asks the base class's nextCloseAction what to do. The frame also
 * watches its title label, so the title is shortened again each time the label is shown or
 * resized.
 */
#include "frame/frame_decorator.h"

#include <QKeyEvent>
#include <QLabel>

#include "frame_resources.h"
#include "frame/event_filters.h"
#include "frame/widget_styles.h"
#include "ui_frame_decorator.h"

namespace {

// Resource prefix of the command-button images; each button's file name is appended to it.
const char kImages[] = ":/frame_decorator/frame_decorator/";

// Builds four rules for the widget with object name name: the plain image, a 250% image when it
// has the scaled property, a 125% image when scaled is "1.25", and a hover background. For image
// "close" the rules point at window_cmd_close.png, window_cmd_close_250pct.png and
// window_cmd_close_125pct.png under the prefix. borderFirst only swaps the order of the two
// declarations in the plain rule.
QString commandButtonRules(const char* name, const char* image, const char* hoverColour,
                           bool borderFirst)
{
    const QString base = QString::fromLatin1(kImages) + QLatin1String("window_cmd_")
                         + QLatin1String(image);
    const QString id = QLatin1String("#") + QLatin1String(name);
    const QString plain = borderFirst
                              ? QStringLiteral("{border:0px;image: url(%1.png);}").arg(base)
                              : QStringLiteral("{image: url(%1.png); border:0px;}").arg(base);
    return id + plain + id + QStringLiteral("[scaled]{image: url(%1_250pct.png);}").arg(base) + id
           + QStringLiteral("[scaled=\"1.25\"]{image: url(%1_125pct.png);}").arg(base) + id
           + QStringLiteral(":hover{background-color: %1;}").arg(QLatin1String(hoverColour));
}

} // namespace

// Active and inactive frames differ only in the border and title-bar colours; the title text and
// button rules are the same for both.
QString getFrameDecoratorStyleSheet(bool active)
{
    // Six hex digits without '#', which the first rule adds.
    const QString border = active ? QStringLiteral("69BCEE") : QStringLiteral("7B6666");
    const QString title = active ? QStringLiteral("rgb(%1, %2, %3)").arg(41).arg(143).arg(204)
                                 : QStringLiteral("#3B3944");
    return QStringLiteral("QWidget[border], QWidget[corner]{background-color:#%1;}").arg(border)
           + QStringLiteral("#wgtTitle{background-color: %1;}").arg(title)
           + QStringLiteral("#wgtTitle QWidget{color:white;}")
           + commandButtonRules("btnClose", "close", "#E81123", false)
           + commandButtonRules("btnMaximize", "maximize", "#1A86DB", true)
           + commandButtonRules("btnMinimize", "minimize", "#1A86DB", true);
}

// The images are registered before setupUi, so that they exist before any style sheet refers to
// them.
CFrameDecorator::CFrameDecorator(QWidget* parent) : QDialog(parent), ui(new Ui::CFrameDecorator)
{
    initFrameResources();
    ui->setupUi(this);
    // The title filter must exist before connectSignals connects its evtEvent to the drag handler.
    m_titleFilter = new CGetterEventFilter(this);
    ui->wgtTitle->installEventFilter(m_titleFilter);
    connectSignals();
    ui->lblTitle->setStyleSheet(QStringLiteral("padding:0px;padding-bottom:1px;")
                                + makeFontStyleSheet(10));
    // The label may be narrower than its text; it then shows the text shortened.
    ui->lblTitle->setMinimumWidth(1);
    // The frame itself watches the label, so its eventFilter can shorten the title again whenever
    // the label is shown or resized.
    ui->lblTitle->installEventFilter(this);
}

CFrameDecorator::~CFrameDecorator()
{
    delete ui;
    disconnectChildren(this);
}

void CFrameDecorator::connectSignals()
{
    connect(ui->btnClose, &QPushButton::clicked, this, &CFrameDecorator::on_btnCloseClicked);
    connect(ui->btnMinimize, &QPushButton::clicked, this, &CFrameDecorator::on_btnMinimizeClicked);
    connect(ui->btnMaximize, &QPushButton::clicked, this, &CFrameDecorator::on_btnMaximizeClicked);
    connect(m_titleFilter, &CGetterEventFilter::evtEvent, this,
            &CFrameDecorator::on_wgtTitleFilterEvent);
}

// Call this before showForm. Style, flags and buttons are set first, then the form is taken in,
// and the window state is set last. embedOnly has no effect in this frame.
void CFrameDecorator::attachForm(QWidget* form, int buttons, bool resizable,
                                 bool deleteFormOnClose, bool alignTop, bool active,
                                 Qt::WindowStates windowState, int closeMode, bool titleLeft,
                                 bool /*embedOnly*/)
{
    m_closeMode = closeMode;
    setStyleSheet(getFrameDecoratorStyleSheet(active));
    m_deleteFormOnClose = deleteFormOnClose;
    setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
    // 1 hides maximise. 2 also hides minimise and replaces the frameless-dialog flags with
    // Qt::SplashScreen alone. Any other value keeps all three buttons.
    if (buttons == 1) {
        ui->btnMaximize->hide();
    } else if (buttons == 2) {
        ui->btnMaximize->hide();
        ui->btnMinimize->hide();
        setWindowFlags(Qt::SplashScreen);
    }
    // Without this, the border and corner widgets get no filters or cursors, so they neither
    // resize the frame nor change the pointer.
    if (resizable)
        installResizeFilters();

    // A null form leaves the frame empty and the title alignment unchanged.
    if (form) {
        ui->lblTitle->setAlignment(titleLeft ? (Qt::AlignLeft | Qt::AlignVCenter)
                                             : (Qt::AlignHCenter | Qt::AlignVCenter));
        takeForm(this, ui->wgtChildrenContext, form, alignTop);
    }
    setWindowState(windowState);
}

void CFrameDecorator::installResizeFilters()
{
    // Installed once: a second set would apply every move twice.
    if (m_resizeFiltersInstalled)
        return;
    m_resizeFiltersInstalled = true;
    using C = CFrameDecorator;
    // Each border or corner widget, the pointer shape it shows and the handler its events go to.
    // Corners map to handlers that run the rules of both their edges.
    const struct {
        QWidget* widget;
        Qt::CursorShape cursor;
        void (CFrameDecorator::*slot)(QEvent*);
    } edges[] = {
        {ui->wgtRightBorder, Qt::SizeHorCursor, &C::on_wgtRightBorderFilterEvent},
        {ui->wgtLeftBorder, Qt::SizeHorCursor, &C::on_wgtLeftBorderFilterEvent},
        {ui->wgtBottomBorder, Qt::SizeVerCursor, &C::on_wgtBottomBorderFilterEvent},
        {ui->wgtTopBorder, Qt::SizeVerCursor, &C::on_wgtTopBorderFilterEvent},
        {ui->wgtTopRightCorner, Qt::SizeBDiagCursor, &C::on_wgtTopRightCorner},
        {ui->wgtTopLeftCorner, Qt::SizeFDiagCursor, &C::on_wgtTopLeftCorner},
        {ui->wgtBottomLeftCorner, Qt::SizeBDiagCursor, &C::on_wgtBottomLeftCorner},
        {ui->wgtBottomRightCorner, Qt::SizeFDiagCursor, &C::on_wgtBottomRightCorner},
    };
    for (const auto& edge : edges) {
        // One filter per widget, parented to the frame so it is deleted with it; its evtEvent goes
        // straight to that widget's handler.
        auto* filter = new CGetterEventFilter(this);
        edge.widget->installEventFilter(filter);
        edge.widget->setCursor(edge.cursor);
        connect(filter, &CGetterEventFilter::evtEvent, this, edge.slot);
    }
}

// exec blocks until the dialog closes; show returns at once.
void CFrameDecorator::showForm(bool modal)
{
    if (modal)
        exec();
    else
        show();
}

// Returns false only when the frame was hidden instead of closed; blinking, closing and doing
// nothing all return true. When closing, the hosted form is closed before the frame itself.
bool CFrameDecorator::closeForm()
{
    switch (nextCloseAction()) {
    case CloseAction::Blink:
        blink(300);
        return true;
    case CloseAction::Hide:
        hide();
        return false;
    case CloseAction::CloseFormAndFrame:
        closeHostedForm();
        close();
        return true;
    case CloseAction::Nothing:
        break;
    }
    return true;
}

// Always returns true. The window title keeps the full text; the label shows a shortened copy.
bool CFrameDecorator::setTitle(const QString& text)
{
    setWindowTitle(text);
    showTitleText();
    return true;
}

void CFrameDecorator::showTitleText()
{
    const QString title = windowTitle();
    QLabel* label = ui->lblTitle;
    // Before the frame is laid out the label's width means nothing; it is measured again
    // when it is shown or resized.
    if (!label->isVisible()) {
        label->setText(title);
        return;
    }
    // For example, a title 300 px wide in a label with 200 px of content shows its start with an
    // ellipsis at the right.
    label->setText(label->fontMetrics().elidedText(title, Qt::ElideRight,
                                                   label->contentsRect().width()));
}

bool CFrameDecorator::eventFilter(QObject* watched, QEvent* event)
{
    // Only the title label's show and resize events are acted on; every event still goes on to
    // QDialog's filter.
    if (watched == ui->lblTitle
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        showTitleText();
    return QDialog::eventFilter(watched, event);
}

QString CFrameDecorator::title() const
{
    return windowTitle();
}

// A 17×17 label gets a 16×16 pixmap; a label of any other size gets a pixmap of its own size.
// Always returns true.
bool CFrameDecorator::setIcon(const QIcon& icon)
{
    QSize size = ui->lblAppIcon->size();
    if (size == QSize(17, 17))
        size = QSize(16, 16);
    ui->lblAppIcon->setPixmap(icon.pixmap(size, QIcon::Normal, QIcon::Off));
    setWindowIcon(icon);
    return true;
}

void CFrameDecorator::resizeWindow(const QSize& size)
{
    resize(size);
}

QSize CFrameDecorator::windowSize() const
{
    return size();
}

void CFrameDecorator::blink(int ms)
{
    blinkWindow(this, ms);
}

int CFrameDecorator::decorationHeight() const
{
    // The design heights: the layout may not have run yet when a caller asks.
    return ui->wgtTopBorder->maximumHeight() + ui->wgtTitle->maximumHeight()
           + ui->wgtBottomBorder->maximumHeight();
}

void CFrameDecorator::adjustWindowSize()
{
    adjustSize();
}

void CFrameDecorator::place(QWidget* anchor, bool alignTop)
{
    placeWindow(this, anchor, alignTop);
}

void CFrameDecorator::on_btnCloseClicked()
{
    closeForm();
}

void CFrameDecorator::on_btnMinimizeClicked()
{
    showMinimized();
}

// Toggles between the maximised and the normal state.
void CFrameDecorator::on_btnMaximizeClicked()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

// Only Escape is handled, and it closes like the close button. QDialog's handler is never called,
// so its own Escape and Enter handling does not run.
void CFrameDecorator::keyPressEvent(QKeyEvent* event)
{
    if (event && event->key() == Qt::Key_Escape)
        closeForm();
}
