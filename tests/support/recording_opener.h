// Takes what the download list would open or reveal, instead of the desktop.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "listview/list_view_form.h"

namespace testfiles {

class RecordingOpener : public CDesktopOpener {
public:
    void openUrl(const QUrl& url) override { opened << url; }
    void revealFile(const QString& path) override { revealed << path; }
    QList<QUrl> opened;
    QStringList revealed;
};

} // namespace testfiles
