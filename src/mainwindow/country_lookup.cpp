/*
 * Asks a location service for the user's two-letter country code on a worker thread. start
 * launches run once. run downloads the reply into a temporary file, checks it with parseCountry,
 * removes the file and posts finished(code, country) to the object's thread. The destructor sets
 * m_cancel, which both stops the download and suppresses the signal, then joins the thread.
 */
#include "mainwindow/country_lookup.h"

#include <cctype>
#include <fstream>
#include <iterator>

#include <QFile>

#include "foundation/folders.h"
#include "foundation/log.h"
#include "net/error_codes.h"
#include "net/transfer.h"

const char* const kLocationServiceUrl = "http://geo.quarnex.invalid/";

CCountryLookup::CCountryLookup(QObject* parent) : QObject(parent)
{
}

CCountryLookup::~CCountryLookup()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

void CCountryLookup::start(const std::string& serviceUrl)
{
    // The thread stays joinable after run returns, and only the destructor joins it, so each
    // object performs at most one lookup.
    if (m_worker.joinable())
        return;
    m_running = true;
    m_worker = std::thread(&CCountryLookup::run, this, serviceUrl + "?instType=country");
}

// For example, " de\r\n" gives "DE", while "DEU", "d1" or an empty reply give an empty string.
std::string CCountryLookup::parseCountry(const std::string& reply)
{
    size_t begin = 0;
    size_t end = reply.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (begin < end && blank(reply[begin]))
        ++begin;
    while (end > begin && blank(reply[end - 1]))
        --end;
    if (end - begin != 2)
        return std::string();
    std::string code;
    for (size_t i = begin; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(reply[i]);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return std::string();
        code += static_cast<char>(std::toupper(c));
    }
    return code;
}

void CCountryLookup::run(std::string url)
{
    // A file download is the transfer that can be cancelled at once, and it bounds the
    // reply's size; the reply goes to a private temporary file.
    const QString path = makeTempFilePath(".country");
    net::FileDownloadOptions options;
    options.session.totalTimeoutMs = kTimeoutMs;
    options.session.connectTimeoutMs = kTimeoutMs;
    options.maxBytes = static_cast<int64_t>(kMaxReplyBytes);
    options.maxRetries = 0;
    options.session.sameServerRedirectsOnly = true;
    // Without a temporary path no request is made and the result is -1.
    int code = path.isEmpty() ? -1
                              : net::downloadToFile(url, path.toStdString(), options, &m_cancel);
    std::string country;
    if (code == 0) {
        std::ifstream in(path.toStdString(), std::ios::binary);
        std::string reply;
        reply.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        country = reply.size() <= kMaxReplyBytes ? parseCountry(reply) : std::string();
        if (country.empty()) {
            SAFFREL_LOG(3, "MainForm") << "get_user_location | the reply holds no country code";
            // A transfer that succeeded but carried no code is reported as a failure.
            code = -1;
        }
    } else if (code == net::err::kPlaceholderHost) {
        SAFFREL_LOG(6, "MainForm") << "get_user_location | no location service is configured";
    } else {
        SAFFREL_LOG(3, "MainForm") << "get_user_location | dlhpr_downloadToMemory return error!!! "
                                   << code;
    }
    if (!path.isEmpty())
        QFile::remove(path);
    m_running = false;
    // After cancellation the object is being destroyed, so nothing is posted.
    if (m_cancel)
        return;
    const QString answer = QString::fromStdString(country);
    // Queued to this object's thread; the lambda copies code and answer because run's locals end
    // with it.
    QMetaObject::invokeMethod(this, [this, code, answer]() { emit finished(code, answer); },
                              Qt::QueuedConnection);
}
