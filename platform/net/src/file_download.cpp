/*
 * Downloads one URL to a file over one or more parallel HTTP range requests driven by a curl multi
 * handle. run() loops: launch() starts connections for spans in m_plan, performMulti passes
 * finished transfers to finishConn, and the loop ends on stop, pause, failure, completion or
 * deadline. The first body bytes, checked once per connection in onData, settle the total size and
 * whether ranges work; only then is the file reserved and the plan split among connections. Each
 * Conn writes its span's bytes at their file offset through m_sink, and a shared token bucket
 * throttles every connection. A server that stops serving ranges triggers a restart from offset
 * zero.
 */
#include "file_download.h"

#include <algorithm>
#include <ctime>

#include "foundation/log.h"
#include "net/error_codes.h"
#include "net/placeholder_guard.h"
#include "net/speed_record.h"

namespace net {
namespace detail {

namespace {

using Clock = std::chrono::steady_clock;

constexpr long kBufferSize = 256 * 1024; // libcurl's receive buffer per connection
constexpr int kMaxConnections = 32;
constexpr long kPollMs = 100;

} // namespace

// One connection: the easy handle and what it has seen of its response.
struct CFileDownload::Conn {
    CFileDownload* owner = nullptr;
    // Index in m_plan of the span this connection fills.
    size_t seg = 0;
    EasyPtr easy;
    SlistPtr headers;
    std::string contentRange;
    int64_t requestedFrom = 0;  // the first offset asked for
    // The span's pos when this connection began. finishConn compares it with the current pos to
    // tell whether the connection made progress.
    int64_t posAtStart = 0;
    bool ranged = false;
    // Makes onData run checkResponse only on the first body bytes.
    bool checked = false;
    bool truncated = false;     // stopped on purpose at the segment's end
    bool throttled = false;     // paused by the speed limit
    // Code set by a callback just before it returns 0 to abort the transfer. finishConn reads it
    // ahead of curl's own result, and kRestart here means starting over.
    int writeError = 0;
};

CFileDownload::CFileDownload(std::string url, std::string path, FileDownloadOptions options)
    : m_url(std::move(url)), m_transferUrl(m_url), m_opt(std::move(options)),
      m_sink(std::move(path)), m_bucket(m_opt.maxBytesPerSecond)
{
}

CFileDownload::~CFileDownload()
{
    // m_conns holds raw owning pointers, so any connections left are freed here.
    for (Conn* c : m_conns)
        delete c;
}

// The learned size, else the caller's expected size as a guess, else -1.
int64_t CFileDownload::total() const
{
    const int64_t known = m_total.load();
    if (known >= 0)
        return known;
    return m_opt.expectedSize > 0 ? m_opt.expectedSize : -1;
}

void CFileDownload::requestStop()
{
    // Called from other threads. curl_multi_wakeup breaks run()'s curl_multi_poll so the flag is
    // seen without waiting out the poll interval; the lock keeps m_multi from being cleared
    // meanwhile.
    m_stop = true;
    std::lock_guard<std::mutex> lock(m_multiMutex);
    if (m_multi)
        curl_multi_wakeup(m_multi);
}

void CFileDownload::requestPause()
{
    m_pause = true;
    std::lock_guard<std::mutex> lock(m_multiMutex);
    if (m_multi)
        curl_multi_wakeup(m_multi);
}

void CFileDownload::abandon()
{
    m_sink.discard();
}

size_t CFileDownload::onHeader(char* data, size_t size, size_t count, void* user)
{
    auto* c = static_cast<Conn*>(user);
    const size_t n = size * count;
    // A nonzero refusal aborts the transfer by returning 0, with the code kept in writeError.
    if (const int refusal = redirectRefusal(c->easy.get(), data, n, c->owner->m_opt.session.sameServerRedirectsOnly)) {
        c->writeError = refusal;
        return 0;
    }
    if (n >= 5 && std::equal(data, data + 5, "HTTP/"))
        c->contentRange.clear();  // a redirect's next response begins
    std::string value;
    if (headerValue(data, n, "Content-Range", value))
        c->contentRange = value;
    return n;
}

size_t CFileDownload::onData(char* data, size_t size, size_t count, void* user)
{
    Conn& c = *static_cast<Conn*>(user);
    CFileDownload& d = *c.owner;
    // Order of steps: check the response once, throttle, clip to the span end, enforce the size
    // cap, then write. A paused write is not counted; curl keeps the bytes and passes them again
    // after resumeThrottled.
    if (!c.checked) {
        c.checked = true;
        if (const int r = d.checkResponse(c)) {
            c.writeError = r;
            return 0;
        }
    }
    if (d.m_bucket.exhausted(Clock::now())) {
        c.throttled = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    Span& s = d.m_plan[c.seg];
    const size_t n = size * count;
    const int64_t offset = s.start + s.pos;
    size_t take = n;
    if (s.end >= 0)
        take = static_cast<size_t>(std::max<int64_t>(0, std::min<int64_t>(n, s.end - offset)));
    // The cap applies to the file offset the write would reach, checked before anything is
    // written.
    if (d.m_opt.maxBytes > 0 && offset + static_cast<int64_t>(take) > d.m_opt.maxBytes) {
        c.writeError = err::kSizeMismatch;
        return 0;
    }
    if (take > 0) {
        if (const int r = d.m_sink.write(offset, data, take)) {
            c.writeError = r;
            return 0;
        }
        s.pos += static_cast<int64_t>(take);
        d.m_received += static_cast<int64_t>(take);
        d.m_bucket.consume(static_cast<int64_t>(take));
    }
    if (take < n) {
        c.truncated = true;  // this part is complete; the rest belongs to another one
        return 0;
    }
    return n;
}

// The first body bytes of a connection: learn the size and whether ranges are served.
int CFileDownload::checkResponse(Conn& c)
{
    const int r = learnFromResponse(c);
    // Checking the cap as soon as the size is known fails early instead of after the download.
    if (r == err::kOk && m_opt.maxBytes > 0 && m_total > m_opt.maxBytes) {
        SAFFREL_LOG(3, "Net") << "download | " << m_total << " bytes is more than allowed | " << m_url;
        return err::kSizeMismatch;
    }
    return r;
}

int CFileDownload::learnFromResponse(Conn& c)
{
    CURL* h = c.easy.get();
    m_everAnswered = true;
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // first means the size is still unknown and ranges are not ruled out. The effective URL after
    // redirects is stored so later connections go straight there.
    const bool first = m_total < 0 && m_ranges != Ranges::No;
    if (first) {
        const char* effective = nullptr;
        if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
            m_transferUrl = effective;
    }
    // A 206 must begin at the offset that was asked for, and its total must match any total
    // learned earlier. The plan is split only once, when the first total arrives, into a
    // connection count clamped to 1..32.
    if (c.ranged && status == 206) {
        const int64_t total = contentRangeTotal(c.contentRange);
        if (contentRangeStart(c.contentRange) != c.requestedFrom)
            return err::kSizeMismatch;
        if (m_total >= 0 && total >= 0 && total != m_total) {
            SAFFREL_LOG(3, "Net") << "download | the file changed size: " << m_total << " -> "
                                  << total << " | " << m_url;
            return err::kSizeMismatch;
        }
        m_ranges = Ranges::Yes;
        if (m_total < 0 && total >= 0) {
            m_total = total;
            if (const int r = m_sink.reserve(total))
                return r;
            m_plan.split(total, std::clamp(m_opt.connections, 1, kMaxConnections));
        }
        return err::kOk;
    }
    if (status != 200 && status != 203 && status != 206)
        return err::kOk;  // other successes carry no body we can place; taken as they come
    // A whole answer: the server ignores ranges.
    if (c.requestedFrom > 0 || m_plan.size() > 1) {
        SAFFREL_LOG(4, "Net") << "download | the server stopped serving ranges | " << m_url;
        return kRestart;  // finishConn begins again from the start
    }
    m_ranges = Ranges::No;
    // With a known length the single span ends there. Without one its end stays open, and
    // finishConn sets it when the answer ends.
    if (length >= 0) {
        m_total = length;
        m_plan[c.seg].end = length;
        if (const int r = m_sink.reserve(length))
            return r;
    }
    return err::kOk;
}

// Returns false if the handle cannot be made or added; the unique_ptr then frees the Conn and the
// span stays inactive.
bool CFileDownload::startConn(CURLM* multi, size_t part)
{
    Span& s = m_plan[part];
    auto c = std::make_unique<Conn>();
    c->owner = this;
    c->seg = part;
    c->easy = makeEasy(m_transferUrl, m_opt.session, c->headers);
    if (!c->easy)
        return false;
    CURL* h = c->easy.get();
    c->requestedFrom = s.start + s.pos;
    c->posAtStart = s.pos;
    if (m_ranges != Ranges::No) {
        c->ranged = true;
        // The range is open-ended unless the plan has several spans and this one has an end, and
        // HTTP ranges include their last byte. Example: a span from 1000 to 2000 with pos 200 asks
        // for "1200-1999".
        std::string range = std::to_string(c->requestedFrom) + "-";
        if (s.end >= 0 && m_plan.size() > 1)
            range += std::to_string(s.end - 1);
        curl_easy_setopt(h, CURLOPT_RANGE, range.c_str());
    }
    // Turns HTTP statuses of 400 and up into CURLE_HTTP_RETURNED_ERROR, which finishConn then
    // inspects through the response code.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, kBufferSize);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, c.get());
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, c.get());
    // Lets performMulti map a finished handle back to its Conn.
    curl_easy_setopt(h, CURLOPT_PRIVATE, c.get());
    if (curl_multi_add_handle(multi, h) != CURLM_OK)
        return false;
    s.active = true;
    // m_conns takes ownership only once the handle is in the multi.
    m_conns.push_back(c.release());
    return true;
}

void CFileDownload::launch(CURLM* multi)
{
    const auto now = Clock::now();
    if (m_total < 0) {
        // Until the size is known only the first connection runs.
        Span& s = m_plan[0];
        if (!s.active && !s.done && s.retryAt <= now && !startConn(multi, 0))
            m_failure = err::fromCurl(CURLE_OUT_OF_MEMORY);
        return;
    }
    // Ranged downloads use up to the configured connections. Spans that are idle, unfinished and
    // due for retry start first; then new spans are carved by halving the largest remaining one.
    // Any start failure counts as out of memory.
    const int want = m_ranges == Ranges::Yes ? std::clamp(m_opt.connections, 1, kMaxConnections) : 1;
    int active = static_cast<int>(m_conns.size());
    for (size_t i = 0; i < m_plan.size() && active < want; ++i) {
        const Span& s = m_plan[i];
        if (s.active || s.done || s.retryAt > now)
            continue;
        if (!startConn(multi, i)) {
            m_failure = err::fromCurl(CURLE_OUT_OF_MEMORY);
            return;
        }
        ++active;
    }
    while (m_ranges == Ranges::Yes && active < want && m_plan.stealHalfOfLargest()) {
        if (!startConn(multi, m_plan.size() - 1)) {
            m_failure = err::fromCurl(CURLE_OUT_OF_MEMORY);
            return;
        }
        ++active;
    }
}

void CFileDownload::finishConn(CURLM* multi, Conn* c, CURLcode rc)
{
    curl_multi_remove_handle(multi, c->easy.get());
    m_conns.erase(std::remove(m_conns.begin(), m_conns.end(), c), m_conns.end());
    // From here the Conn is freed on every return. Checks run in order: restart request, callback
    // error, clean or deliberate end, HTTP error, non-retryable error, then retry.
    std::unique_ptr<Conn> owner(c);
    Span& s = m_plan[c->seg];
    s.active = false;
    long status = 0;
    curl_easy_getinfo(c->easy.get(), CURLINFO_RESPONSE_CODE, &status);

    if (c->writeError == kRestart) {
        restartFromScratch(multi);
        return;
    }
    if (c->writeError) {
        m_failure = c->writeError;
        return;
    }
    // truncated counts as success, since the span's own bytes are complete.
    if (rc == CURLE_OK || c->truncated) {
        if (s.end < 0) {
            s.end = s.start + s.pos;  // no length: the part ends where the answer ended
            s.done = true;
            if (m_total < 0)
                m_total = s.end;
            return;
        }
        if (s.start + s.pos >= s.end) {
            s.done = true;
            return;
        }
        rc = CURLE_PARTIAL_FILE;  // the answer ended before the part did
    }
    if (rc == CURLE_HTTP_RETURNED_ERROR) {
        // Example: a 416 on the very first ranged request with no bytes yet. Ranges become No, and
        // launch starts the span again without a Range header.
        if (status == 416 && m_total < 0 && s.pos == 0 && m_ranges == Ranges::Unknown) {
            m_ranges = Ranges::No;  // e.g. an empty file: ask once more without a range
            return;
        }
        SAFFREL_LOG(3, "Net") << "download | HTTP " << status << " | " << m_url;
        m_failure = err::fromHttpStatus(status);
        return;
    }
    // Nothing ever answered: the server is unreachable, do not wear out retries on it.
    if (!retryable(rc) || (!m_everAnswered && rc != CURLE_PARTIAL_FILE && rc != CURLE_GOT_NOTHING)) {
        SAFFREL_LOG(3, "Net") << "download | " << curl_easy_strerror(rc) << " | " << m_url;
        m_failure = err::fromCurl(rc);
        return;
    }
    // Progress resets the count, so maxRetries limits consecutive failures without new bytes.
    // Example: with 3 allowed retries, the fourth such failure in a row gives up.
    if (s.pos > c->posAtStart)
        s.failures = 0;
    if (++s.failures > m_opt.maxRetries) {
        SAFFREL_LOG(3, "Net") << "download | giving up after " << m_opt.maxRetries
                              << " retries | " << curl_easy_strerror(rc) << " | " << m_url;
        m_failure = err::fromCurl(rc);
        return;
    }
    SAFFREL_LOG(4, "Net") << "download | connection lost at " << (s.start + s.pos) << " ("
                          << curl_easy_strerror(rc) << "), retrying | " << m_url;
    // Without ranges a partial body cannot continue, so the download starts over. With pos 0 the
    // span is simply retried after a delay.
    if (m_ranges == Ranges::No && s.pos > 0) {
        restartFromScratch(multi);
        return;
    }
    s.retryAt = Clock::now() + retryDelay(s.failures);
}

void CFileDownload::removeAll(CURLM* multi)
{
    // Spans keep their pos, so a later ranged connection continues where each one stopped.
    for (Conn* c : m_conns) {
        curl_multi_remove_handle(multi, c->easy.get());
        m_plan[c->seg].active = false;
        delete c;
    }
    m_conns.clear();
}

// The server does not serve ranges (any more): begin again with one plain request.
void CFileDownload::restartFromScratch(CURLM* multi)
{
    removeAll(multi);
    // Restarts are counted apart from span failures but share the maxRetries limit. The delay
    // grows 250 ms per restart, so the second waits 500 ms.
    if (++m_restarts > m_opt.maxRetries) {
        m_failure = err::kPartialTransfer;
        return;
    }
    m_ranges = Ranges::No;
    m_plan.reset(m_total);
    m_plan[0].retryAt = Clock::now() + std::chrono::milliseconds(250 * m_restarts);
    // The byte count starts from zero, and the sink is reopened the same way as on a first run.
    m_received = 0;
    if (const int r = m_sink.open(true))
        m_failure = r;
}

void CFileDownload::resumeThrottled(Clock::time_point now)
{
    m_bucket.forgetIdleCredit(now);
    // Connections stay paused while the bucket is still exhausted.
    if (m_bucket.exhausted(now))
        return;
    for (Conn* c : m_conns) {
        if (c->throttled) {
            c->throttled = false;
            // curl then passes the held bytes to onData again.
            curl_easy_pause(c->easy.get(), CURLPAUSE_CONT);
        }
    }
}

void CFileDownload::writeSpeedRecord()
{
    m_meter.sample(Clock::now(), m_received.load(), true);
    const std::string line = speedRecordLine(
        std::time(nullptr), static_cast<uint64_t>(m_meter.bestRate()), m_url, 0);
    // The best rate sampled during the transfer is what gets recorded.
    if (!appendSpeedRecord(m_opt.speedRecordFile, line))
        SAFFREL_LOG(4, "Net") << "download | cannot write the speed record | "
                              << m_opt.speedRecordFile;
}

int CFileDownload::complete()
{
    const int64_t end = m_plan.furthestEnd();
    // A download whose total stayed unknown skips this check and commits with -1.
    if (m_total >= 0 && end != m_total) {
        SAFFREL_LOG(3, "Net") << "download | received " << end << " of " << m_total
                              << " bytes | " << m_url;
        return err::kSizeMismatch;
    }
    return m_sink.commit(m_total);
}

int CFileDownload::run()
{
    // May be called again after it returns kPaused; m_started tells a first run from a resumed
    // one. A resumed ranged download keeps each span's progress.
    if (!isHttpUrl(m_url)) {
        SAFFREL_LOG(3, "Net") << "download | not an http(s) link | " << m_url;
        return err::kUnsupportedUrl;
    }
    if (refusePlaceholder(m_url, "download"))
        return err::kPlaceholderHost;
    ensureCurlInit();
    int r = m_sink.open(!m_started);
    if (r != err::kOk)
        return r;
    if (!m_started) {
        m_started = true;
        m_plan.reset(-1);
    } else if (m_ranges == Ranges::No && m_received > 0) {
        // Without ranges a paused download can only begin again.
        m_plan.reset(m_total);
        m_received = 0;
        if ((r = m_sink.open(true)) != err::kOk)
            return r;
    }
    // Every call starts with fresh retry counts and no retry delays.
    for (size_t i = 0; i < m_plan.size(); ++i) {
        m_plan[i].failures = 0;
        m_plan[i].retryAt = {};
    }
    MultiPtr multi(curl_multi_init());
    if (!multi)
        return err::fromCurl(CURLE_OUT_OF_MEMORY);
    // One TCP connection per range: servers limit each connection, so streams multiplexed
    // over one HTTP/2 connection would share one limit.
    curl_multi_setopt(multi.get(), CURLMOPT_PIPELINING, CURLPIPE_NOTHING);
    {
        std::lock_guard<std::mutex> lock(m_multiMutex);
        // Published under the lock so requestStop and requestPause on other threads can wake the
        // poll. It is cleared before the handle is destroyed.
        m_multi = multi.get();
    }
    // The deadline counts from this call, so time spent paused between calls does not count.
    const auto begin = Clock::now();
    m_bucket.restart(begin);
    m_meter.restart(begin, m_received.load());
    auto lastProgress = begin;
    m_failure = 0;

    int result = err::kOk;
    for (;;) {
        if (m_stop || (m_cancel && m_cancel->load())) {
            result = err::kStopped;
            break;
        }
        if (m_pause) {
            result = kPaused;
            break;
        }
        launch(multi.get());
        performMulti<Conn>(multi.get(), [&](Conn* c, CURLcode rc) {
            if (c)
                finishConn(multi.get(), c, rc);
            // Returning false stops further finished transfers from being handled after a failure.
            return !m_failure;
        });
        if (m_failure) {
            result = m_failure;
            break;
        }
        if (m_plan.allDone()) {
            result = complete();
            break;
        }
        const auto now = Clock::now();
        if (m_opt.deadlineMs > 0 && now - begin >= std::chrono::milliseconds(m_opt.deadlineMs)) {
            SAFFREL_LOG(3, "Net") << "download | not done within " << m_opt.deadlineMs << " ms | " << m_url;
            result = err::kTimedOut;
            break;
        }
        m_meter.sample(now, m_received.load());
        m_rate = m_meter.recentRate();
        if (m_onProgress && now - lastProgress >= std::chrono::milliseconds(kPollMs)) {
            lastProgress = now;
            m_onProgress(DownloadProgress{m_received.load(), total()});
        }
        long waitMs = kPollMs;
        if (m_bucket.limited()) {
            resumeThrottled(now);
            // The wait is taken from the bucket only while some connection is still throttled.
            if (std::any_of(m_conns.begin(), m_conns.end(), [](const Conn* c) { return c->throttled; }))
                waitMs = m_bucket.waitMs(now, kPollMs);
        }
        if (m_conns.empty())
            waitMs = std::min(waitMs, 20L);  // a retry is due soon
        curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(waitMs), nullptr);
    }
    removeAll(multi.get());
    {
        std::lock_guard<std::mutex> lock(m_multiMutex);
        m_multi = nullptr;
    }
    m_meter.stop(Clock::now(), m_received.load());
    if (result == kPaused) {
        m_rate = 0.0;
        // A pause closes the file and keeps its bytes for the next run; any failure or stop
        // discards them.
        m_sink.close();
        return kPaused;
    }
    if (result != err::kOk) {
        m_sink.discard();
        return result;
    }
    // A final report, so listeners see the completed counts.
    if (m_onProgress)
        m_onProgress(DownloadProgress{m_received.load(), total()});
    if (!m_opt.speedRecordFile.empty())
        writeSpeedRecord();
    return err::kOk;
}

} // namespace detail
} // namespace net
