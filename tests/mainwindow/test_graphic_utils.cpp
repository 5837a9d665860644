// The picture helpers: a crop that fills its target with the middle of an area without
// distortion, and the playlist collages written as JPEG (compared with a tolerance).
#include "mainwindow/graphic_utils.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "qt_app_env.h"

namespace {

const QColor kRed(220, 30, 30);
const QColor kGreen(30, 200, 40);
const QColor kBlue(30, 40, 220);
const QColor kYellow(230, 220, 30);
const QColor kMagenta(220, 30, 220);
const QColor kWhite(255, 255, 255);

QImage paint(int w, int h, const std::function<QColor(int, int)>& colourAt)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, colourAt(x, y));
    return image;
}

QImage plain(int w, int h, const QColor& colour)
{
    return paint(w, h, [&](int, int) { return colour; });
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Every pixel of the rectangle (inclusive) is near colour; the first that is not, or "".
std::string expectArea(const QImage& image, QRect area, const QColor& colour, int tolerance)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (!near(c, colour, tolerance))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       c.name().toStdString() + ", not " + colour.name().toStdString();
        }
    return std::string();
}

// A one-pixel white line keeps its light through JPEG, though not its exact colour.
std::string expectLine(const QImage& image, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::min({c.red(), c.green(), c.blue()}) < 150)
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + c.name().toStdString();
        }
    return std::string();
}

class GraphicUtils : public ::testing::Test {
protected:
    // Saves the image as a PNG file and returns its path.
    QString file(const QImage& image)
    {
        const QString path = m_dir.filePath(QString("in%1.png").arg(++m_files));
        EXPECT_TRUE(image.save(path, "png"));
        return path;
    }

    // The collage of the files, read back; null when nothing was written.
    QImage collage(const QStringList& images)
    {
        const QString out = m_dir.filePath(QString("collage%1.jpg").arg(++m_files));
        saveThumbnail(images, out);
        return QImage(out, "jpg");
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

constexpr int kJpeg = 48; // JPEG keeps colours, not exact values

TEST_F(GraphicUtils, TheCropShowsTheMiddleOfTheAreaUndistorted)
{
    // 120 x 90, bands of 15 rows; the right half is magenta and lies outside the area.
    const QColor bands[] = {kRed, kGreen, kBlue, kYellow, kRed, kGreen};
    const QImage src = paint(120, 90, [&](int x, int y) { return x >= 60 ? kMagenta : bands[y / 15]; });
    QPixmap target(40, 45);
    target.fill(kWhite);
    {
        QPainter painter(&target);
        drawCroppedPixmap(painter, QRectF(0, 0, 40, 45), QPixmap::fromImage(src), QRectF(0, 0, 60, 90));
    }
    const QImage out = target.toImage();
    // The 60 x 67.5 middle of the area at 2/3: target row y shows source row 1.5 y + 11.25,
    // so each band's middle lands at (band middle - 11.25) / 1.5.
    const struct {
        int row;
        QColor colour;
    } rows[] = {{7, kGreen}, {17, kBlue}, {27, kYellow}, {37, kRed}};
    for (const auto& r : rows)
        EXPECT_EQ(expectArea(out, QRect(0, r.row - 2, 38, 5), r.colour, 24), "") << "row " << r.row;
    // Filled to every edge, and nothing from outside the area.
    EXPECT_EQ(expectArea(out, QRect(0, 0, 1, 1), kRed, 24), "");
    EXPECT_EQ(expectArea(out, QRect(0, 44, 1, 1), kGreen, 24), "");
}

TEST_F(GraphicUtils, NothingIsDrawnFromANullPictureOrAnEmptyArea)
{
    QPixmap target(10, 10);
    target.fill(kWhite);
    {
        QPainter painter(&target);
        drawCroppedPixmap(painter, QRectF(0, 0, 10, 10), QPixmap(), QRectF(0, 0, 5, 5));
        drawCroppedPixmap(painter, QRectF(0, 0, 10, 10), QPixmap::fromImage(plain(8, 8, kRed)), QRectF());
    }
    EXPECT_EQ(expectArea(target.toImage(), QRect(0, 0, 10, 10), kWhite, 0), "");
}

TEST_F(GraphicUtils, TwoPicturesShowTheirLeftAndRightHalvesAroundAWhiteLine)
{
    const QString first = file(paint(120, 90, [](int x, int) { return x < 60 ? kGreen : kRed; }));
    const QString second = file(paint(120, 90, [](int x, int) { return x < 60 ? kRed : kBlue; }));
    const QImage out = collage({first, second});
    ASSERT_EQ(out.size(), QSize(80, 45));
    EXPECT_EQ(expectArea(out, QRect(0, 0, 38, 45), kGreen, kJpeg), "");
    EXPECT_EQ(expectArea(out, QRect(42, 0, 38, 45), kBlue, kJpeg), "");
    EXPECT_EQ(expectLine(out, QRect(40, 2, 1, 41)), "");
}

TEST_F(GraphicUtils, ThreePicturesPutTheLowerHalfOfTheThirdAcrossTheBottom)
{
    const QString first = file(plain(120, 90, kGreen));
    const QString second = file(plain(64, 48, kBlue));
    // Upper half red (never shown); the lower half's middle yellow, its outer rows magenta.
    const QString third = file(paint(120, 90, [](int, int y) {
        return y < 45 ? kRed : (y < 49 || y > 86) ? kMagenta : kYellow;
    }));
    const QImage out = collage({first, second, third});
    ASSERT_EQ(out.size(), QSize(80, 45));
    EXPECT_EQ(expectArea(out, QRect(2, 2, 35, 18), kGreen, kJpeg), "");
    EXPECT_EQ(expectArea(out, QRect(43, 2, 35, 18), kBlue, kJpeg), "");
    EXPECT_EQ(expectArea(out, QRect(2, 26, 76, 17), kYellow, kJpeg), "");
    EXPECT_EQ(expectLine(out, QRect(40, 3, 1, 17)), "");
}

TEST_F(GraphicUtils, FourPicturesOfAnyShapeEachFillTheirQuarter)
{
    // Each shape's centred crop is green; what a distorted or off-centre crop would show is red.
    const QString wide = file(paint(200, 50, [](int x, int) { return x < 50 || x >= 150 ? kRed : kGreen; }));
    const QString tall = file(paint(50, 200, [](int, int y) { return y < 80 || y >= 120 ? kRed : kGreen; }));
    const QString square = file(plain(60, 60, kGreen));
    const QString thumb = file(paint(120, 90, [](int, int y) { return y < 10 || y >= 80 ? kRed : kGreen; }));
    const QImage out = collage({wide, tall, square, thumb});
    ASSERT_EQ(out.size(), QSize(80, 45));
    for (const QRect quarter : {QRect(0, 0, 38, 20), QRect(42, 0, 38, 20), QRect(0, 25, 38, 20), QRect(42, 25, 38, 20)})
        EXPECT_EQ(expectArea(out, quarter, kGreen, kJpeg), "");
    EXPECT_EQ(expectLine(out, QRect(40, 2, 1, 41)), "");
    EXPECT_EQ(expectLine(out, QRect(2, 22, 76, 1)), "");
}

TEST_F(GraphicUtils, APictureThatCannotBeReadLeavesItsPartWhite)
{
    const QString first = file(plain(120, 90, kGreen));
    const QString broken = m_dir.filePath("broken.jpg");
    QFile(broken).open(QIODevice::WriteOnly);
    const QImage out = collage({first, m_dir.filePath("missing.png")});
    EXPECT_EQ(expectArea(out, QRect(0, 0, 38, 45), kGreen, kJpeg), "");
    EXPECT_EQ(expectArea(out, QRect(41, 0, 39, 45), kWhite, kJpeg), "");
    const QImage four = collage({broken, first, first, first});
    EXPECT_EQ(expectArea(four, QRect(0, 0, 38, 20), kWhite, kJpeg), "");
    EXPECT_EQ(expectArea(four, QRect(42, 25, 38, 20), kGreen, kJpeg), "");
}

TEST_F(GraphicUtils, OnlyTwoToFourPicturesMakeACollage)
{
    const QString green = file(plain(120, 90, kGreen));
    for (const QStringList& images : {QStringList(), QStringList{green}, QStringList{green, green, green, green, green}}) {
        const QString out = m_dir.filePath(QString("count%1.jpg").arg(images.size()));
        saveThumbnail(images, out);
        EXPECT_FALSE(QFileInfo::exists(out)) << images.size() << " pictures";
    }
}

} // namespace
