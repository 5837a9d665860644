// Takes the addresses the dialogs open, instead of a browser: those of the given schemes
// (http and https unless told), while it lives.
#pragma once

#include <utility>

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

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

} // namespace frametest
