// The thumbnail with its duration box.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "listview/thumbnail_renderer.h"
#include "qt_app_env.h"
#include "ui_thumbnail_renderer.h"

namespace {

TEST(ThumbnailRenderer, DurationBoxSitsInTheBottomRightCorner)
{
    ThumbnailRenderer renderer;
    renderer.resize(120, 68);
    EXPECT_TRUE(renderer.ui->wgtDuration->isHidden());
    QPixmap red(120, 68);
    red.fill(Qt::red);
    const QString text = QStringLiteral("1:05");
    renderer.setThumbnail(&red, text);
    const QFontMetrics fm(renderer.ui->labelDuration->font());
    const int w = fm.horizontalAdvance(text);
    // At least 16 high, and as high as a line of the text with the pixel below it.
    const int h = qMax(16, fm.height() + 1);
    EXPECT_EQ(renderer.ui->wgtDuration->geometry(), QRect(120 - w - 16, 68 - h, w + 16, h));
    EXPECT_EQ(renderer.ui->wgtDuration->geometry().right(), 119);
    EXPECT_EQ(renderer.ui->wgtDuration->geometry().bottom(), 67);
    EXPECT_FALSE(renderer.ui->wgtDuration->isHidden());
    EXPECT_EQ(renderer.ui->labelWaiting->size(), QSize(120, 68));

    // No text (an unknown duration): no box, and nothing of the old text left to show it;
    // no picture: the old picture kept.
    renderer.setThumbnail(nullptr, QString());
    EXPECT_TRUE(renderer.ui->wgtDuration->isHidden());
    EXPECT_TRUE(renderer.ui->labelDuration->text().isEmpty());
    QPixmap none;
    renderer.setThumbnail(&none, QStringLiteral("2:00"));
    EXPECT_EQ(renderer.ui->labelWaiting->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5),
              QColor(Qt::red));
}

TEST(ThumbnailRenderer, TwentyTwoPixelTextCoversColumns82To119)
{
    ThumbnailRenderer renderer;
    renderer.resize(120, 68);
    // Find a text of the renderer's font that is 22 pixels wide.
    const QFontMetrics fm(renderer.ui->labelDuration->font());
    QString text;
    for (const char* candidate : {"0:05", "1:05", "10:05", "1:02:05", "0:5", "11:11", "9:59"})
        if (fm.horizontalAdvance(QString::fromLatin1(candidate)) == 22)
            text = QString::fromLatin1(candidate);
    if (text.isEmpty())
        GTEST_SKIP() << "no candidate text is 22 pixels wide in this font";
    renderer.setThumbnail(nullptr, text);
    const int h = qMax(16, fm.height() + 1);
    EXPECT_EQ(renderer.ui->wgtDuration->geometry(), QRect(82, 68 - h, 38, h));
}

} // namespace
