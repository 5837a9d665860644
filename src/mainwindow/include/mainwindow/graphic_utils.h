// Picture helpers of the main window: a centred crop drawn without distortion, and the
// small collages that stand for a playlist in its row, made from its first entries'
// pictures. Pixmaps belong to the GUI thread.
#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

// Fills target completely with the middle of area (a rectangle of src), scaled to fit
// without distortion. Nothing is drawn for a null source or an empty area or target.
void drawCroppedPixmap(QPainter& painter, const QRectF& target, const QPixmap& src, const QRectF& area);

// Collages of two, three or four pictures on a white canvas of the given size, parted by
// white lines of lineWidth. Two: the left halves of the pictures side by side. Three: the
// first two above, the lower half of the third below across the width. Four: quarters.
QPixmap makeCollage2(const QPixmap& img1, const QPixmap& img2, QSize size, int lineWidth);
QPixmap makeCollage3(const QPixmap& img1, const QPixmap& img2, const QPixmap& img3, QSize size,
                     int lineWidth);
QPixmap makeCollage4(const QPixmap& img1, const QPixmap& img2, const QPixmap& img3,
                     const QPixmap& img4, QSize size, int lineWidth);

// Composes two to four picture files, in order, into one 80 x 45 collage and writes it
// into filePath as JPEG. A picture that cannot be read leaves its part white; any other
// number of pictures writes nothing.
void saveThumbnail(const QStringList& images, const QString& filePath);
