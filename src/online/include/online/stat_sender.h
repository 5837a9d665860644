// An analytics sender: kind 0 reports the main window's use, kind 1 the program's first
// start. refreshSettings fetches the statistics parameters on the sender's worker; the
// due test, storing, the sending decision and the parameter text happen on the GUI thread
// when the fetch ends, one sender after the other in the order their refreshes were
// asked for. Hits given before the decision wait, then go out in order or are dropped.
// Every hit is sent on the worker; nothing here waits for the network.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include <QObject>

#include "foundation/config_file.h"
#include "online/service_addresses.h"
#include "online/stat_params.h"

namespace online {
class CServiceWorker;
}

class StatSender : public QObject {
    Q_OBJECT

public:
    // version: the program version text; addresses: where the parameters and hits go.
    StatSender(int productId, int kind, std::string version,
               online::ServiceAddresses addresses = online::ServiceAddresses(),
               QObject* parent = nullptr);
    ~StatSender() override;

    // Starts the refresh; refreshFinished follows, always from the event loop.
    void refreshSettings();
    // The sending decision and, when sending, buildParams.
    void prepare();
    void buildParams();
    void setCd4(int value) { m_customDimension4 = value; }
    void enableSending() { m_sending = true; }

    // Queues one hit. mode 0 marks the start of the window's use ("&sc=start"), 1 a plain
    // event, 2 the end ("&sc=end"). action and category are already in query form.
    // Returns 0; a failed request is logged by the worker and reported by hitFinished.
    int send_stats(int mode, const std::string& action, const std::string& category);

    // The address a hit would go to now.
    std::string hitUrl(int mode, const std::string& action, const std::string& category) const;

    int kind() const { return m_kind; }
    bool isRefreshed() const { return m_refreshed; }
    bool isSending() const { return m_sending; }
    const std::string& params() const { return m_params; }
    ConfigFile& config() { return m_config; }

    // Hits that wait for the decision at most; older ones are dropped.
    static constexpr size_t kMaxWaitingHits = 256;

signals:
    void refreshFinished();
    // One hit's request ended with this result (0 or a net/error_codes.h number). Emitted
    // on the worker thread: connect with the automatic type, which queues it.
    void hitFinished(int result);
    // The worker's fetch ended; its record waits in m_fetched.
    void fetchEnded(int result);

private:
    struct Hit {
        int mode;
        std::string action;
        std::string category;
    };

    void startRefresh();
    // Starts the senders that wait for their turn until one of them holds it.
    static void startWaitingRefreshes();
    void onFetched(int result);
    void finishRefresh();
    void dispatch(const Hit& hit);

    const int m_productId;
    const int m_kind;
    const std::string m_version;
    const online::ServiceAddresses m_addresses;
    ConfigFile m_config;
    std::string m_params;
    bool m_sending = false;
    bool m_refreshed = false;
    int m_customDimension4 = 0;
    std::deque<Hit> m_waiting;
    std::mutex m_fetchedMutex;          // hands the fetched record from the worker over
    StatParams m_fetched;
    std::unique_ptr<online::CServiceWorker> m_worker;  // last: joined before the rest goes
};

// sender->send_stats(...); 0 for a null sender.
int send_stats(StatSender* sender, int mode, const std::string& action,
               const std::string& category);
