/*
 * Builds small collage thumbnails from two to four image files and saves them as JPEG.
 * saveThumbnail loads the pictures and picks a layout. Each layout fills a white canvas, crops
 * every picture into its cell with drawCroppedPixmap and draws white separator lines over the
 * seams. Any other number of images writes nothing.
 */
#include "mainwindow/graphic_utils.h"

#include <QFile>
#include <QLineF>
#include <QPainter>
#include <QPen>

namespace {

// 80 by 45 pixels, a 16:9 shape, with one-pixel separators.
constexpr QSize kThumbnailSize(80, 45);
constexpr int kThumbnailLine = 1;

// A blank canvas: parts no picture covers (a picture that could not be read) stay white.
QPixmap whiteCanvas(QSize size)
{
    QPixmap canvas(size);
    canvas.fill(Qt::white);
    return canvas;
}

QPen separatorPen(int lineWidth)
{
    return QPen(QBrush(Qt::white), lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QRectF whole(const QPixmap& img)
{
    return QRectF(0, 0, img.width(), img.height());
}

} // namespace

// Draws the part of src around the centre of area, in target's aspect ratio, scaled to fill
// target.
void drawCroppedPixmap(QPainter& painter, const QRectF& target, const QPixmap& src, const QRectF& area)
{
    // Nothing is drawn for a null picture or an empty rectangle, so that cell stays white.
    if (src.isNull() || target.isEmpty() || area.isEmpty())
        return;
    // The target's shape, as large as it fits in the area: one factor then serves both axes.
    const QSizeF inSource = target.size().scaled(area.size(), Qt::KeepAspectRatio);
    // For example, target 40x45 and area 320x360 (the left half of a 640x360 picture) give
    // inSource 320x360 and k 0.125, so src becomes 80x45 and from is (0, 0, 40, 45).
    const qreal k = target.width() / inSource.width();
    const QPixmap scaled = src.scaled(QSize(qRound(src.width() * k), qRound(src.height() * k)),
                                      Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QPointF centre = area.center();
    // from is the crop in the scaled picture's pixels, centred on the area's centre.
    const QRectF from(k * (centre.x() - inSource.width() / 2), k * (centre.y() - inSource.height() / 2),
                      k * inSource.width(), k * inSource.height());
    painter.drawPixmap(target, scaled, from);
}

QPixmap makeCollage2(const QPixmap& img1, const QPixmap& img2, QSize size, int lineWidth)
{
    QPixmap canvas = whiteCanvas(size);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const float w = static_cast<float>(size.width());
    const float h = static_cast<float>(size.height());
    const float hw = w * 0.5f;
    // The left half of the first picture sits beside the right half of the second.
    drawCroppedPixmap(painter, QRectF(0, 0, hw, h), img1, QRectF(0, 0, img1.width() * 0.5, img1.height()));
    drawCroppedPixmap(painter, QRectF(hw, 0, hw, h), img2,
                      QRectF(img2.width() * 0.5, 0, img2.width() * 0.5, img2.height()));
    painter.setPen(separatorPen(lineWidth));
    // The separator runs down the middle column, truncated to a whole pixel.
    painter.drawLine(static_cast<int>(hw), 0, static_cast<int>(hw), size.height());
    return canvas;
}

QPixmap makeCollage3(const QPixmap& img1, const QPixmap& img2, const QPixmap& img3, QSize size, int lineWidth)
{
    QPixmap canvas = whiteCanvas(size);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const float w = static_cast<float>(size.width());
    const float hw = w * 0.5f;
    const float hh = static_cast<float>(size.height()) * 0.5f;
    drawCroppedPixmap(painter, QRectF(0, 0, hw, hh), img1, whole(img1));
    drawCroppedPixmap(painter, QRectF(hw, 0, hw, hh), img2, whole(img2));
    // The third picture's lower half fills the whole bottom row.
    drawCroppedPixmap(painter, QRectF(0, hh, w, hh), img3,
                      QRectF(0, img3.height() * 0.5, img3.width(), img3.height() * 0.5));
    painter.setPen(separatorPen(lineWidth));
    painter.drawLine(QLineF(hw, 0, hw, hh));
    painter.drawLine(QLineF(0, hh, w, hh));
    return canvas;
}

QPixmap makeCollage4(const QPixmap& img1, const QPixmap& img2, const QPixmap& img3, const QPixmap& img4,
                     QSize size, int lineWidth)
{
    QPixmap canvas = whiteCanvas(size);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const float hw = static_cast<float>(size.width()) * 0.5f;
    const float hh = static_cast<float>(size.height()) * 0.5f;
    drawCroppedPixmap(painter, QRectF(0, 0, hw, hh), img1, whole(img1));
    drawCroppedPixmap(painter, QRectF(hw, 0, hw, hh), img2, whole(img2));
    drawCroppedPixmap(painter, QRectF(0, hh, hw, hh), img3, whole(img3));
    drawCroppedPixmap(painter, QRectF(hw, hh, hw, hh), img4, whole(img4));
    painter.setPen(separatorPen(lineWidth));
    painter.drawLine(static_cast<int>(hw), 0, static_cast<int>(hw), size.height());
    painter.drawLine(0, static_cast<int>(hh), size.width(), static_cast<int>(hh));
    return canvas;
}

void saveThumbnail(const QStringList& images, const QString& filePath)
{
    // A path that cannot be read gives a null pixmap, whose cell stays white.
    QPixmap collage;
    switch (images.size()) {
    case 2:
        collage = makeCollage2(QPixmap(images[0]), QPixmap(images[1]), kThumbnailSize, kThumbnailLine);
        break;
    case 3:
        collage = makeCollage3(QPixmap(images[0]), QPixmap(images[1]), QPixmap(images[2]), kThumbnailSize,
                               kThumbnailLine);
        break;
    case 4:
        collage = makeCollage4(QPixmap(images[0]), QPixmap(images[1]), QPixmap(images[2]), QPixmap(images[3]),
                               kThumbnailSize, kThumbnailLine);
        break;
    default:
        return;
    }
    QFile file(filePath);
    // If the file cannot be opened nothing is saved and no error is reported; -1 keeps the default
    // quality.
    if (file.open(QIODevice::WriteOnly))
        collage.save(&file, "jpg", -1);
}
