// The user's country, asked of the location service on a worker thread so that start-up
// never waits for the network. The answer arrives queued on the GUI thread.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include <QObject>
#include <QString>

// The service's address unless the program setting "LocationServiceUrl" names another.
extern const char* const kLocationServiceUrl;

class CCountryLookup : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 10000;
    static constexpr size_t kMaxReplyBytes = 1024;

    explicit CCountryLookup(QObject* parent = nullptr);
    // Cancels a lookup still running and waits for its worker (which ends at once).
    ~CCountryLookup() override;

    // Asks serviceUrl + "?instType=country"; one lookup per object.
    void start(const std::string& serviceUrl);
    bool isRunning() const { return m_running.load(); }

    // The country code in a reply: two ASCII letters, blanks around them allowed, in
    // upper case; empty for anything else.
    static std::string parseCountry(const std::string& reply);

signals:
    // code 0 with a valid country; otherwise the transfer's error, or -1 for a reply that
    // holds no country.
    void finished(int code, const QString& country);

private:
    void run(std::string url);

    std::thread m_worker;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_running{false};
};
