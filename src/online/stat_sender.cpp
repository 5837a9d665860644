/*
 * Collects analytics hits for one product and sends each as an HTTP GET on a background worker,
 * but only once it knows whether this run sends at all. refreshSettings starts a refresh. When the
 * stored update time is due, the refresh fetches parameters on the worker and saves them on the
 * GUI thread. It then reloads the config, decides on sending and builds the query string that
 * every hit shares. Refreshes of all senders run one at a time through the file-level slot and
 * queue. Hits that arrive before a refresh ends wait in a bounded queue, and finishRefresh then
 * dispatches them or drops them.
 */
#include "online/stat_sender.h"

#include <vector>

#include <QPointer>

#include "foundation/data_buff.h"
#include "foundation/log.h"
#include "foundation/product.h"
#include "net/dlutil.h"
#include "online/service_worker.h"
#include "online/stat_config.h"
#include "online/stat_env.h"
#include "online/stat_escape.h"
#include "online/stat_manager.h"

namespace {

// Refreshes run one at a time, on the GUI thread, so that the second sender's due test
// sees what the first one stored.
StatSender* g_activeRefresh = nullptr;
// Senders that asked to refresh while another held the slot. QPointer turns null if a sender is
// destroyed while it waits, so that entry is skipped.
std::deque<QPointer<StatSender>> g_waitingRefreshes;

} // namespace

StatSender::StatSender(int productId, int kind, std::string version,
                       online::ServiceAddresses addresses, QObject* parent)
    : QObject(parent), m_productId(productId), m_kind(kind), m_version(std::move(version)),
      m_addresses(std::move(addresses)),
      m_worker(std::make_unique<online::CServiceWorker>(kind == 1 ? "First-start analytics"
                                                                  : "Analytics"))
{
    // Queued so that onFetched runs on this object's thread, not on the worker thread that emits
    // fetchEnded.
    connect(this, &StatSender::fetchEnded, this, &StatSender::onFetched, Qt::QueuedConnection);
}

StatSender::~StatSender()
{
    if (!m_waiting.empty())
        SAFFREL_LOG(4, "StatSender") << "closing before the decision: " << m_waiting.size()
                                     << " hit(s) dropped";
    m_worker.reset();
    // A sender destroyed mid-refresh frees the slot and hands it on; otherwise the queued senders
    // would never start.
    if (g_activeRefresh == this) {
        g_activeRefresh = nullptr;
        startWaitingRefreshes();
    }
}

void StatSender::startWaitingRefreshes()
{
    // startRefresh takes the slot at once, so at most one live sender is started per call; null
    // entries are popped and skipped.
    while (!g_waitingRefreshes.empty() && !g_activeRefresh) {
        QPointer<StatSender> next = g_waitingRefreshes.front();
        g_waitingRefreshes.pop_front();
        if (next)
            next->startRefresh();
    }
}

void StatSender::refreshSettings()
{
    m_config.setPath(StatManager::commonConfigPath());
    // Hits that arrive from now on are queued again until this refresh ends.
    m_refreshed = false;
    if (g_activeRefresh && g_activeRefresh != this) {
        g_waitingRefreshes.push_back(this);
        return;
    }
    startRefresh();
}

void StatSender::startRefresh()
{
    g_activeRefresh = this;
    StatManager manager;
    if (!manager.isUpdateTimeDue()) {
        // Queued even when nothing is fetched, so finishRefresh always runs after the caller has
        // returned, as on the fetch path.
        QMetaObject::invokeMethod(this, [this] { finishRefresh(); }, Qt::QueuedConnection);
        return;
    }
    m_worker->post([this, base = m_addresses.toolsServerBase](const std::atomic<bool>& cancel) {
        StatParams params;
        const int r = StatManager::GetStatParams(base, params, &cancel);
        {
            std::lock_guard<std::mutex> lock(m_fetchedMutex);
            // Stored even when the fetch fails; onFetched reads it only when r is 0.
            m_fetched = params;
        }
        emit fetchEnded(r);
    });
}

void StatSender::onFetched(int result)
{
    if (result == 0) {
        StatParams params;
        {
            std::lock_guard<std::mutex> lock(m_fetchedMutex);
            params = m_fetched;
        }
        // Stamps today's day number, so the next isUpdateTimeDue check, by this sender or a queued
        // one, sees this save.
        params.updateTime = statDayNumber(online::statNow());
        StatManager::saveStatParams(params, m_config);
    }
    // Runs whether or not the fetch succeeded; the config then holds whatever was saved last.
    finishRefresh();
}

void StatSender::finishRefresh()
{
    m_config.load();
    prepare();
    m_refreshed = true;
    // Taken out whole, so the queue is already empty and m_refreshed is true before any hit is
    // handled.
    std::deque<Hit> waiting;
    waiting.swap(m_waiting);
    if (m_sending) {
        for (const Hit& hit : waiting)
            dispatch(hit);
    } else if (!waiting.empty()) {
        SAFFREL_LOG(6, "StatSender") << "not sending in this run: " << waiting.size()
                                     << " hit(s) dropped";
    }
    if (g_activeRefresh == this)
        g_activeRefresh = nullptr;
    emit refreshFinished();
    startWaitingRefreshes();
}

void StatSender::prepare()
{
    // Kind 1 always sends; other kinds ask StatManager, using the product, the version and the
    // loaded config.
    if (m_kind == 1)
        m_sending = true;
    else
        m_sending = StatManager::decideSending(m_productId, m_version, m_config);
    if (m_sending)
        buildParams();
}

void StatSender::buildParams()
{
    const std::string identifier = getProductIdentifier(m_productId);
    const std::string userAgent = identifier + "/" + m_version + " (" + "OS X" + " " + "0" + "." +
                                  "0" + ")";
    std::string p;
    p += "&tid=" + escapeStatString(m_addresses.tid(m_kind));
    p += "&cid=" + escapeStatString(StatManager::getOrCreateClientGuid(m_config));
    p += "&ds=" + escapeStatString("app");
    p += "&an=" + escapeStatString(getProductDisplayName(m_productId));
    p += "&aid=" + escapeStatString(identifier);
    p += "&av=" + escapeStatString(m_version);
    p += "&ua=" + escapeStatString(userAgent);
    p += "&ul=" + escapeStatString(readSetting(m_config, "Language", "en"));
    // Built once per refresh; every hit URL starts from it.
    m_params = p;
}

std::string StatSender::hitUrl(int mode, const std::string& action, const std::string& category) const
{
    std::string start;
    std::string end;
    // Mode 0 puts "&sc=start" before the action, mode 2 puts "&sc=end" after it, and any other
    // mode adds neither.
    if (mode == 2)
        end = "&sc=end";
    else if (mode == 0)
        start = "&sc=start";
    if (!category.empty())
        start += "&t=event&ec=" + category;
    std::string query = m_params;
    if (m_kind == 0)
        query += "&cd4=" + std::to_string(m_customDimension4);
    // Example: kind 0, mode 0, action "&ea=x" and category "c" give m_params +
    // "&cd4=N&sc=start&t=event&ec=c&ea=x".
    query += start + action + end;
    return m_addresses.analyticsCollectUrl + query;
}

int StatSender::send_stats(int mode, const std::string& action, const std::string& category)
{
    if (!m_refreshed) {
        // At kMaxWaitingHits the oldest waiting hit is dropped, so the newest ones are kept.
        if (m_waiting.size() >= kMaxWaitingHits) {
            m_waiting.pop_front();
            SAFFREL_LOG(4, "StatSender") << "too many hits before the decision: the oldest was dropped";
        }
        m_waiting.push_back(Hit{mode, action, category});
        // Always 0: a queued, a skipped and a dispatched hit look the same to the caller.
        return 0;
    }
    if (!m_sending)
        return 0;
    dispatch(Hit{mode, action, category});
    return 0;
}

void StatSender::dispatch(const Hit& hit)
{
    const std::string url = hitUrl(hit.mode, hit.action, hit.category);
    // The URL is captured by value. The request runs on the worker thread, and hitFinished is
    // emitted from there with the download result.
    m_worker->post([this, url](const std::atomic<bool>& cancel) {
        sys::DataBuff body;
        std::vector<char> headers;
        const int r = dlutil_downloadToMemory(url, &body, headers, std::string(),
                                              online::statRequestLimits(&cancel));
        // Failures that noteRefusal does not take are logged here.
        if (r != 0 && !online::noteRefusal("Analytics", r, url))
            SAFFREL_LOG(3, "StatSender") << "send_stats | dlmgr_download return " << r;
        emit hitFinished(r);
    });
}

int send_stats(StatSender* sender, int mode, const std::string& action, const std::string& category)
{
    // A null sender is accepted and returns 0.
    return sender ? sender->send_stats(mode, action, category) : 0;
}
