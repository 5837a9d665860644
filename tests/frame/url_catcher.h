// Takes the addresses the dialogs open, instead of a browser: those of the given schemes
// (http and https unless told), while it lives.
#pragma once

#include <string>
#include <utility>

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include "log_text.h"

namespace frametest {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(QStringList schemes = {QStringLiteral("http"), QStringLiteral("https")})
        : m_schemes(std::move(schemes))
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    }
    ~UrlCatcher() override
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QStringList urls;

public slots:
    void openUrl(const QUrl& url) { urls << url.toString(QUrl::FullyEncoded); }

private:
    const QStringList m_schemes;
};

// How often the one web-address guard has logged address as not opened (a placeholder or
// no web page) so far: the address the program would have opened.
inline int refusalsOf(const std::string& address)
{
    const std::string log = testlog::logText();
    const std::string line = "openWebAddress | not opened (a placeholder or not a web page) | " + address + "\n";
    int count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++count;
    return count;
}

} // namespace frametest
