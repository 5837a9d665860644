/*
 * Accepts only http or https addresses whose host, after QUrl's tolerant parse, is non-empty and
 * not under "invalid".
 */
#include "foundation/web_address.h"

#include <QString>
#include <QUrl>

bool isOpenableWebAddress(const std::string& address)
{
    const QUrl url(QString::fromUtf8(address.c_str(), static_cast<int>(address.size())), QUrl::TolerantMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    QString host = url.host().toLower();
    // Trailing dots are dropped so "host.invalid." is judged like "host.invalid".
    while (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    return !host.isEmpty() && host != QLatin1String("invalid") && !host.endsWith(QLatin1String(".invalid"));
}
