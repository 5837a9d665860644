#include "frame/optimization_wait.h"

#include <QKeyEvent>

#include "frame_resources.h"
#include "frame/base_frame_decorator.h"
#include "frame/widget_styles.h"
#include "ui_optimization_wait.h"

OptimizationWait::OptimizationWait(QWidget* parent) : QDialog(parent), ui(new Ui::OptimizationWait)
{
    initFrameResources();
    ui->setupUi(this);
    setWindowFlags(Qt::Sheet | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->progressBar->hide();
    ui->label->setStyleSheet(makeFontStyleSheet(10));
    // 388 pixels is the design width; where fonts come out larger the banner grows to show
    // the whole message, and is centred at the size it will have.
    ensurePolished();
    resize(sizeHint().expandedTo(minimumSize()));
    if (parent) {
        QRect frame = frameGeometry();
        frame.moveCenter(placementAnchorWindow(this, parent)->geometry().center());
        move(frame.topLeft());
    }
}

OptimizationWait::~OptimizationWait() = default;

void OptimizationWait::setProgress(int value)
{
    // At the very start the chunk is too short for the usual radius; a smaller one keeps
    // it from being drawn as a blob.
    if (value <= 4)
        ui->progressBar->setStyleSheet(
            QStringLiteral("QProgressBar {border: 0px solid grey; border-radius: 1px; "
                           "background-color: rgb(215, 215, 215); margin-right:8px}")
            + QString(115, QLatin1Char(' '))
            + QStringLiteral("QProgressBar::chunk { background-color: #5EB6F4; border-radius:1px; }"));
    else
        ui->progressBar->setStyleSheet(QString());
    ui->progressBar->setValue(value);
}

void OptimizationWait::keyPressEvent(QKeyEvent* event)
{
    if (event && event->key() == Qt::Key_Escape)
        event->ignore();
}
