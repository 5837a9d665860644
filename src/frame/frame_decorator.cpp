#include "frame/frame_decorator.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QWindow>

#include "frame_resources.h"
#include "frame/event_filters.h"
#include "frame/widget_styles.h"
#include "ui_frame_decorator.h"

namespace {

const char kImages[] = ":/frame_decorator/frame_decorator/";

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

QString getFrameDecoratorStyleSheet(bool active)
{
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

CFrameDecorator::CFrameDecorator(QWidget* parent) : QDialog(parent), ui(new Ui::CFrameDecorator)
{
    initFrameResources();
    ui->setupUi(this);
    connect(ui->btnClose, SIGNAL(clicked()), this, SLOT(on_btnCloseClicked()));
    connect(ui->btnMinimize, SIGNAL(clicked()), this, SLOT(on_btnMinimizeClicked()));
    connect(ui->btnMaximize, SIGNAL(clicked()), this, SLOT(on_btnMaximizeClicked()));
    auto* titleFilter = new CGetterEventFilter(this);
    ui->wgtTitle->installEventFilter(titleFilter);
    connect(titleFilter, SIGNAL(evtEvent(QEvent*)), this, SLOT(on_wgtTitleFilterEvent(QEvent*)));
    ui->lblTitle->setStyleSheet(QStringLiteral("padding:0px;padding-bottom:1px;")
                                + makeFontStyleSheet(10));
}

CFrameDecorator::~CFrameDecorator()
{
    delete ui;
}

void CFrameDecorator::attachForm(QWidget* form, int buttons, bool resizable,
                                 bool deleteFormOnClose, bool alignTop, bool active,
                                 Qt::WindowStates windowState, int closeMode, bool titleLeft,
                                 bool /*embedOnly*/)
{
    m_closeMode = closeMode;
    setStyleSheet(getFrameDecoratorStyleSheet(active));
    m_deleteFormOnClose = deleteFormOnClose;
    setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
    if (buttons == 1) {
        ui->btnMaximize->hide();
    } else if (buttons == 2) {
        ui->btnMaximize->hide();
        ui->btnMinimize->hide();
        setWindowFlags(Qt::SplashScreen);
    }
    if (resizable)
        installResizeFilters();

    if (form) {
        m_form = form;
        setMinimumSize(form->minimumSize());
        // A frame kept for reuse is attached again for every showing; the form stays put.
        if (ui->wgtChildrenContext->layout()->indexOf(form) < 0)
            ui->wgtChildrenContext->layout()->addWidget(form);
        adjustWindowSize();
        ui->lblTitle->setAlignment(titleLeft ? (Qt::AlignLeft | Qt::AlignVCenter)
                                             : (Qt::AlignHCenter | Qt::AlignVCenter));
        setTitle(form->windowTitle());
        placeWindow(this, parentWidget(), alignTop);
        setIcon(form->windowIcon());
    }
    setWindowState(windowState);
}

void CFrameDecorator::installResizeFilters()
{
    // Installed once: a second set would apply every move twice.
    if (m_resizeFiltersInstalled)
        return;
    m_resizeFiltersInstalled = true;
    const struct {
        QWidget* widget;
        Qt::CursorShape cursor;
        const char* slot;
    } edges[] = {
        {ui->wgtRightBorder, Qt::SizeHorCursor, SLOT(on_wgtRightBorderFilterEvent(QEvent*))},
        {ui->wgtLeftBorder, Qt::SizeHorCursor, SLOT(on_wgtLeftBorderFilterEvent(QEvent*))},
        {ui->wgtBottomBorder, Qt::SizeVerCursor, SLOT(on_wgtBottomBorderFilterEvent(QEvent*))},
        {ui->wgtTopBorder, Qt::SizeVerCursor, SLOT(on_wgtTopBorderFilterEvent(QEvent*))},
        {ui->wgtTopRightCorner, Qt::SizeBDiagCursor, SLOT(on_wgtTopRightCorner(QEvent*))},
        {ui->wgtTopLeftCorner, Qt::SizeFDiagCursor, SLOT(on_wgtTopLeftCorner(QEvent*))},
        {ui->wgtBottomLeftCorner, Qt::SizeBDiagCursor, SLOT(on_wgtBottomLeftCorner(QEvent*))},
        {ui->wgtBottomRightCorner, Qt::SizeFDiagCursor, SLOT(on_wgtBottomRightCorner(QEvent*))},
    };
    for (const auto& edge : edges) {
        auto* filter = new CGetterEventFilter(this);
        edge.widget->installEventFilter(filter);
        edge.widget->setCursor(edge.cursor);
        connect(filter, SIGNAL(evtEvent(QEvent*)), this, edge.slot);
    }
}

void CFrameDecorator::showForm(bool modal)
{
    if (modal)
        exec();
    else
        show();
}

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
        if (m_form) {
            m_form->close();
            if (m_deleteFormOnClose) {
                m_form->deleteLater();
                m_form = nullptr;
            }
        }
        close();
        return true;
    case CloseAction::Nothing:
        break;
    }
    return true;
}

bool CFrameDecorator::setTitle(const QString& text)
{
    setWindowTitle(text);
    ui->lblTitle->setText(text);
    return true;
}

QString CFrameDecorator::title() const
{
    return windowTitle();
}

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

void CFrameDecorator::on_btnMaximizeClicked()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void CFrameDecorator::keyPressEvent(QKeyEvent* event)
{
    if (event && event->key() == Qt::Key_Escape)
        closeForm();
}

CFrameDecorator::Phase CFrameDecorator::phaseOf(QEvent* event, QPoint* globalPos)
{
    if (!event)
        return Phase::Other;
    Phase phase;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        phase = Phase::Press;
        break;
    case QEvent::MouseButtonRelease:
        phase = Phase::Release;
        break;
    case QEvent::MouseMove:
        phase = Phase::Move;
        break;
    default:
        return Phase::Other;
    }
    *globalPos = static_cast<QMouseEvent*>(event)->globalPos();
    return phase;
}

bool CFrameDecorator::startSystemGesture(Qt::Edges edges)
{
    // Under Wayland a client cannot place its own window; the compositor moves or resizes
    // it for us instead, starting from the press that is being handled.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    QWindow* window = windowHandle();
    if (!window)
        return false;
    return edges ? window->startSystemResize(edges) : window->startSystemMove();
}

void CFrameDecorator::on_wgtTitleFilterEvent(QEvent* event)
{
    QPoint global;
    switch (phaseOf(event, &global)) {
    case Phase::Press:
        if (startSystemGesture({}))
            return;
        m_dragging = true;
        m_pressPos = global;
        m_posAtPress = pos();
        break;
    case Phase::Move:
        if (m_dragging)
            move(m_posAtPress + (global - m_pressPos));
        break;
    case Phase::Release:
        m_dragging = false;
        break;
    case Phase::Other:
        break;
    }
}

void CFrameDecorator::rightEdge(Phase phase, QPoint global)
{
    if (phase == Phase::Release) {
        m_dragging = false;
    } else if (phase == Phase::Press) {
        m_dragging = true;
        m_pressPos.setX(global.x());
    } else if (phase == Phase::Move && m_dragging) {
        const int w = width();
        const int minW = minimumWidth();
        const int newW = w + (global.x() - m_pressPos.x());
        if (newW >= minW) {
            setFixedWidth(newW);
            m_pressPos.setX(global.x());
        } else if (w > minW) {
            setFixedWidth(minW);
            m_pressPos.setX(global.x() + (minW - newW));
        }
        setMinimumWidth(minW);
    }
}

void CFrameDecorator::leftEdge(Phase phase, QPoint global)
{
    if (phase == Phase::Release) {
        m_dragging = false;
    } else if (phase == Phase::Press) {
        m_dragging = true;
        m_pressPos.setX(global.x());
        m_posAtPress = pos();
    } else if (phase == Phase::Move && m_dragging) {
        const int w = width();
        const int minW = minimumWidth();
        const int d = global.x() - m_pressPos.x();
        const int newW = w - d;
        if (newW >= minW) {
            setFixedWidth(newW);
            move(m_posAtPress.x() + d, m_posAtPress.y());
            m_pressPos.setX(global.x());
            m_posAtPress = pos();
        } else if (w > minW) {
            setFixedWidth(minW);
            move(m_posAtPress.x() + w - minW, m_posAtPress.y());
            m_pressPos.rx() += w - minW;
            m_posAtPress = pos();
        }
        setMinimumWidth(minW);
    }
}

void CFrameDecorator::bottomEdge(Phase phase, QPoint global)
{
    if (phase == Phase::Release) {
        m_dragging = false;
    } else if (phase == Phase::Press) {
        m_dragging = true;
        m_pressPos.setY(global.y());
    } else if (phase == Phase::Move && m_dragging) {
        const int h = height();
        const int minH = minimumHeight();
        const int newH = h + (global.y() - m_pressPos.y());
        if (newH >= minH) {
            setFixedHeight(newH);
            m_pressPos.setY(global.y());
        } else if (h > minH) {
            setFixedHeight(minH);
            m_pressPos.setY(global.y() + (minH - newH));
        }
        setMinimumHeight(minH);
    }
}

void CFrameDecorator::topEdge(Phase phase, QPoint global)
{
    if (phase == Phase::Release) {
        m_dragging = false;
    } else if (phase == Phase::Press) {
        m_dragging = true;
        m_pressPos.setY(global.y());
        m_posAtPress = pos();
    } else if (phase == Phase::Move && m_dragging) {
        const int h = height();
        const int minH = minimumHeight();
        const int d = global.y() - m_pressPos.y();
        const int newH = h - d;
        if (newH >= minH) {
            setFixedHeight(newH);
            move(m_posAtPress.x(), m_posAtPress.y() + d);
            m_pressPos.setY(global.y());
            m_posAtPress = pos();
        } else if (h > minH) {
            setFixedHeight(minH);
            move(m_posAtPress.x(), m_posAtPress.y() + h - minH);
            m_pressPos.ry() += h - minH;
            m_posAtPress = pos();
        }
        setMinimumHeight(minH);
    }
}

void CFrameDecorator::runEdgeRules(QEvent* event, Qt::Edges edges,
                                   std::initializer_list<EdgeRule> rules)
{
    QPoint global;
    const Phase phase = phaseOf(event, &global);
    if (phase == Phase::Other)
        return;
    if (phase == Phase::Press && startSystemGesture(edges))
        return;
    for (EdgeRule rule : rules)
        (this->*rule)(phase, global);
}

void CFrameDecorator::on_wgtRightBorderFilterEvent(QEvent* event)
{
    runEdgeRules(event, Qt::RightEdge, {&CFrameDecorator::rightEdge});
}

void CFrameDecorator::on_wgtLeftBorderFilterEvent(QEvent* event)
{
    runEdgeRules(event, Qt::LeftEdge, {&CFrameDecorator::leftEdge});
}

void CFrameDecorator::on_wgtBottomBorderFilterEvent(QEvent* event)
{
    runEdgeRules(event, Qt::BottomEdge, {&CFrameDecorator::bottomEdge});
}

void CFrameDecorator::on_wgtTopBorderFilterEvent(QEvent* event)
{
    runEdgeRules(event, Qt::TopEdge, {&CFrameDecorator::topEdge});
}

void CFrameDecorator::on_wgtTopLeftCorner(QEvent* event)
{
    runEdgeRules(event, Qt::TopEdge | Qt::LeftEdge,
                 {&CFrameDecorator::topEdge, &CFrameDecorator::leftEdge});
}

void CFrameDecorator::on_wgtTopRightCorner(QEvent* event)
{
    runEdgeRules(event, Qt::TopEdge | Qt::RightEdge,
                 {&CFrameDecorator::topEdge, &CFrameDecorator::rightEdge});
}

void CFrameDecorator::on_wgtBottomLeftCorner(QEvent* event)
{
    runEdgeRules(event, Qt::BottomEdge | Qt::LeftEdge,
                 {&CFrameDecorator::bottomEdge, &CFrameDecorator::leftEdge});
}

void CFrameDecorator::on_wgtBottomRightCorner(QEvent* event)
{
    runEdgeRules(event, Qt::BottomEdge | Qt::RightEdge,
                 {&CFrameDecorator::bottomEdge, &CFrameDecorator::rightEdge});
}
