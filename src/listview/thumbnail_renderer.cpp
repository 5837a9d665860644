#include "listview/thumbnail_renderer.h"

#include <QFontMetrics>

#include "frame/form_styles.h"
#include "ui_thumbnail_renderer.h"

ThumbnailRenderer::ThumbnailRenderer(QWidget* parent)
    : QWidget(parent), ui(new Ui::ThumbnailRenderer)
{
    ui->setupUi(this);
    ui->wgtDuration->hide();
    setStyleSheet(getFormStyleSheet(FormKind::DurationOverlay, 0));
}

ThumbnailRenderer::~ThumbnailRenderer()
{
    delete ui;
}

void ThumbnailRenderer::setThumbnail(const QPixmap* picture, const QString& durationText)
{
    const int w = width();
    const int h = height();
    ui->labelWaiting->setFixedSize(w, h);
    ui->labelWaiting->move(0, 0);
    if (picture && !picture->isNull())
        ui->labelWaiting->setPixmap(*picture);
    // No duration, no box: an empty box, or one still holding the previous item's text,
    // would claim a duration nobody knows.
    ui->labelDuration->setText(durationText);
    if (durationText.isEmpty()) {
        ui->wgtDuration->hide();
    } else {
        const QFontMetrics metrics(ui->labelDuration->font());
        const int textWidth = metrics.horizontalAdvance(durationText);
        // As high as a line of the duration's font, with the layout's pixel below it.
        const int boxHeight = qMax(16, metrics.height() + 1);
        ui->wgtDuration->setGeometry(w - textWidth - 16, h - boxHeight, textWidth + 16, boxHeight);
        ui->wgtDuration->show();
    }
    ui->labelWaiting->show();
}

void ThumbnailRenderer::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
}
