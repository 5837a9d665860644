/*
 * Turns seconds into duration text by formatting a QTime, prefixing whole days, then stripping
 * leading zero fields; durationText leaves unknown durations blank.
 */
#include "listview/format_duration.h"

#include <QTime>

// Whole seconds always take two figures ("0:05"), as minutes do once hours are shown.
QString formatDuration(int64_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    const int64_t days = seconds / 86400;
    const int rest = static_cast<int>(seconds % 86400);
    QString text = QTime(rest / 3600, rest / 60 % 60, rest % 60).toString(Qt::TextDate);
    if (days != 0)
        text = QString::number(days) + QLatin1Char(':') + text;
    // For 5 seconds, "00:00:05" loses both "00:" and then gains "0:"; 3725 gives "01:02:05", then
    // "1:02:05".
    while (text.startsWith(QLatin1String("00:")))
        text.remove(0, 3);
    if (!text.contains(QLatin1Char(':')))
        text.prepend(QStringLiteral("0:"));
    else if (text.startsWith(QLatin1Char('0')))
        text.remove(0, 1);
    return text;
}

QString durationText(int64_t seconds)
{
    return seconds > 0 ? formatDuration(seconds) : QString();
}
