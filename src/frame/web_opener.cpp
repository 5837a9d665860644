/*
 * Checks the address with the shared web-address rule, logs and refuses any that fail, and
 * otherwise passes it to the desktop's URL handler.
 */
#include "frame/web_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "foundation/log.h"
#include "foundation/web_address.h"

bool openWebAddress(const QString& address)
{
    if (!isOpenableWebAddress(address.toStdString())) {
        SAFFREL_LOG(4, "WebOpener") << "openWebAddress | not opened (a placeholder or not a web page) | "
                                    << address.toStdString();
        return false;
    }
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
    return true;
}
