// Everything a download row shows, gathered for comparison.
#pragma once

#include <QActionGroup>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QStringList>

#include "listview/list_view_item.h"
#include "listview/thumbnail_renderer.h"
#include "ui_list_view_item.h"
#include "ui_thumbnail_renderer.h"

namespace listtest {

// Lines are appended in a fixed order, so two snapshots compare line by line. Each visibility line
// is a name followed by 1 or 0, such as "play 1".
inline QStringList rowSnapshot(CListViewItem& row)
{
    Ui::CListViewItem* ui = row.ui;
    QStringList out;
    // isHidden reads the widget's own hidden flag, so the result does not depend on whether the
    // row or its window is on screen.
    auto shown = [&](const char* name, QWidget* w) { out << QStringLiteral("%1 %2").arg(name).arg(!w->isHidden()); };
    shown("image", ui->wgtItemImage);
    shown("url", ui->wgtUrl);
    shown("urlText", ui->labelUrlText);
    shown("detection", ui->lblDetection);
    shown("error", ui->lblVideoError);
    shown("description", ui->wgtItemDescription);
    shown("badge", ui->wgtDownloadPlaylistInItem);
    shown("progress", ui->wgtProgressBar);
    shown("buttons", ui->wgtButtons);
    shown("folder", ui->btnShowInFolder);
    shown("play", ui->btnPlay);
    shown("download", ui->btnDownload);
    shown("pause", ui->btnPause);
    shown("remove", ui->btnRemove);
    out << QStringLiteral("pauseEnabled %1").arg(ui->btnPause->isEnabled());
    out << QStringLiteral("linkEnabled %1").arg(ui->lblDescription->isEnabled());
    // Gives 1 only when the detection label both has a movie and is not hidden.
    out << QStringLiteral("movie %1").arg(ui->lblDetection->movie() != nullptr && !ui->lblDetection->isHidden());
    // Texts are recorded only for parts that are not hidden, so leftover text in hidden widgets
    // does not change the snapshot.
    if (!ui->wgtUrl->isHidden())
        out << QStringLiteral("urlText ") + ui->labelUrlText->text();
    if (!ui->lblVideoError->isHidden())
        out << QStringLiteral("errorText ") + ui->lblVideoError->text();
    if (!ui->wgtItemDescription->isHidden()) {
        out << QStringLiteral("title ") + ui->labelTitle->text();
        out << QStringLiteral("link ") + ui->lblDescription->text();
        // The badge text is recorded only inside a visible description.
        if (!ui->wgtDownloadPlaylistInItem->isHidden())
            out << QStringLiteral("badge ") + ui->lblDownloadPlaylistInItem->text();
    }
    if (!ui->wgtProgressBar->isHidden()) {
        out << QStringLiteral("status ") + ui->lblStatus->text();
        out << QStringLiteral("bar %1").arg(ui->progressBar->value());
        out << QStringLiteral("barSheet ") + ui->progressBar->styleSheet();
        out << QStringLiteral("remain ") + ui->lblRemain->text();
    }
    if (!ui->wgtItemImage->isHidden()) {
        ThumbnailRenderer* r = row.thumbnailRenderer();
        // The picture is reduced to its width, height and a hash of its raw pixel bytes. A null
        // image hashes to 0, giving "picture 0x0 0".
        const QImage img = r->ui->labelWaiting->pixmap(Qt::ReturnByValue).toImage();
        out << QStringLiteral("picture %1x%2 %3")
                   .arg(img.width())
                   .arg(img.height())
                   .arg(img.isNull() ? 0 : qHash(QByteArray(reinterpret_cast<const char*>(img.constBits()),
                                                           static_cast<int>(img.sizeInBytes()))));
        out << QStringLiteral("duration ") + r->ui->labelDuration->text();
    }
    QStringList entries;
    // Each format action contributes "text=data", joined by commas in the group's own order.
    for (QAction* a : row.formatGroup()->actions())
        entries << a->text() + QLatin1Char('=') + a->data().toString();
    out << QStringLiteral("formats ") + entries.join(QLatin1Char(','));
    return out;
}

} // namespace listtest
