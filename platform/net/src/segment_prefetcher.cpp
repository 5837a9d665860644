/*
 * Downloads numbered lists of URL byte segments ahead of a reader on one worker thread driving a
 * curl multi handle, while readers block in read until bytes arrive. Both sides share the segment
 * lists, the pending queue and the memory count under one mutex, and the arrived condition wakes
 * readers as bytes come in. A segment's bytes stay in memory until limits move them to an unlinked
 * temporary file. Opening a segment drops unclaimed earlier ones and asks for it and, with
 * read-ahead, the next ones; a generation counter tells in-flight transfers their segment was
 * dropped.
 */
#include "net/segment_prefetcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "curl_easy.h"
#include "foundation/log.h"
#include "net/error_codes.h"
#include "net/placeholder_guard.h"

namespace net {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int64_t kMemoryPerSegment = 8 << 20;  // a larger segment goes to a file
constexpr int64_t kMemoryTotal = 32 << 20;      // held in memory over all segments
// Beyond 4 GiB both append and checkResponse fail the segment with kSizeMismatch.
constexpr int64_t kMaxSegmentBytes = 4LL << 30;
// A segment fails on its fifth failed attempt in a row that added no bytes.
constexpr int kMaxRetries = 4;                  // reconnects without progress
constexpr long kBufferSize = 256 * 1024;
// The worker's longest wait in curl_multi_poll; an earlier retry shortens it.
constexpr long kPollMs = 100;
// Waiting readers recheck interrupted at least this often.
constexpr auto kReadWait = std::chrono::milliseconds(50);

std::string key(const std::string& url, int64_t offset, int64_t length)
{
    // Offset and length come first and are plain numbers, so a colon inside the URL cannot make
    // two keys equal.
    return std::to_string(offset) + ":" + std::to_string(length) + ":" + url;
}

// A temporary file nobody else can open: removed from its folder at once.
int privateTempFile()
{
    // An unset or empty TMPDIR means /tmp; if creating under TMPDIR fails, /tmp is tried once
    // more.
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir && *dir ? dir : "/tmp") + "/saffrel-segment-XXXXXX";
    int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0 && dir && *dir) {
        path = "/tmp/saffrel-segment-XXXXXX";
        fd = ::mkostemp(path.data(), O_CLOEXEC);
    }
    // After unlinking, the data is reachable only through fd and is freed when fd is closed.
    if (fd >= 0)
        ::unlink(path.c_str());
    return fd;
}

} // namespace

struct CSegmentPrefetcher::Segment {
    // States go Idle, Wanted (queued), Running (a transfer exists), then Done or Failed; a retry
    // goes back to Wanted and drop returns all but Failed to Idle.
    enum class State { Idle, Wanted, Running, Done, Failed };

    SegmentRef ref;
    State state = State::Idle;
    // Set by open and cleared by drop; open never drops a claimed segment it skips past.
    bool claimed = false;
    std::string memory;
    int fd = -1;
    int64_t held = 0;         // bytes received so far
    int64_t total = -1;       // the segment's size once known
    // The reader's offset into the held bytes; open resets it, so a reopened segment is read from
    // its start.
    int64_t readPos = 0;
    int error = 0;
    // Failed attempts in a row without new bytes, checked against kMaxRetries in finish.
    int failures = 0;
    Clock::time_point retryAt {};
    uint64_t generation = 0;  // changes when the bytes are dropped

    ~Segment()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

struct CSegmentPrefetcher::Impl {
    using State = Segment::State;

    // One request of a segment, owned by the worker thread.
    struct Transfer {
        Impl* impl = nullptr;
        Segment* seg = nullptr;
        // A mismatch with the segment's generation later means the segment was dropped and this
        // transfer's bytes are stale.
        uint64_t generation = 0;
        detail::EasyPtr easy;
        detail::SlistPtr headers;
        // Equals held at start, so a retry asks only for the missing bytes.
        int64_t requestedFrom = 0;  // offset in the segment
        // finish compares held with this to tell whether the attempt made progress.
        int64_t heldAtStart = 0;
        int64_t skip = 0;           // body bytes before the wanted ones (a plain 200 answer)
        // The response is checked once, at the first body bytes.
        bool checked = false;
        bool complete = false;      // stopped on purpose at the segment's end
        std::string contentRange;
        // Nonzero when a callback aborted the transfer on purpose; finish turns it into the
        // segment's error.
        int writeError = 0;
    };

    SessionOptions session;
    int window = kDefaultWindow;

    mutable std::mutex mutex;
    std::condition_variable arrived;
    // Segments are held by unique_ptr, so the pointers open hands out stay valid as lists grow.
    std::vector<std::vector<std::unique_ptr<Segment>>> lists;
    // Only grows, so open scans each skipped segment once.
    std::vector<size_t> dropFrom;  // per list: segments before this one are dropped
    // Maps key(url, offset, length) to (list, index); emplace keeps the first entry when two refs
    // share a key.
    std::unordered_map<std::string, std::pair<int, size_t>> byKey;
    // Segments awaiting a start; entries whose state left Wanted are removed by run.
    std::vector<Segment*> pending;
    bool readAhead = false;
    bool cancelled = false;
    bool quit = false;
    // Bytes held in memory over all segments, kept within kMemoryTotal by append.
    int64_t memoryHeld = 0;

    // Atomic because connectionsOpened reads it without the mutex.
    std::atomic<long> connections {0};
    detail::MultiPtr multi;
    std::thread worker;
    std::vector<Transfer*> transfers;  // the worker's

    void want(Segment& s)
    {
        // Caller holds mutex; retryAt of now lets run start the segment on its next pass.
        s.state = State::Wanted;
        s.retryAt = Clock::now();
        pending.push_back(&s);
    }
    void drop(Segment& s);
    void fail(Segment& s, int error);
    int append(Segment& s, const char* data, size_t n);

    void run();
    void start(Segment& s);
    void finish(Transfer* t, CURLcode rc);
    void remove(Transfer* t);
    int checkResponse(Transfer& t);
    static size_t onData(char* data, size_t size, size_t count, void* user);
    static size_t onHeader(char* data, size_t size, size_t count, void* user);
};

void CSegmentPrefetcher::Impl::drop(Segment& s)
{
    // Caller holds mutex. Bumping generation makes a running transfer abort in onData and makes
    // finish ignore its result; Idle lets run discard it from pending.
    memoryHeld -= static_cast<int64_t>(s.memory.size());
    std::string().swap(s.memory);
    if (s.fd >= 0)
        ::close(s.fd);
    s.fd = -1;
    s.held = 0;
    s.total = -1;
    s.readPos = 0;
    s.claimed = false;
    ++s.generation;
    // A failed segment stays failed: the reader asking again gets the error at once.
    if (s.state != State::Failed) {
        s.state = State::Idle;
        s.failures = 0;
    }
}

void CSegmentPrefetcher::Impl::fail(Segment& s, int error)
{
    s.state = State::Failed;
    s.error = error;
    // Readers blocked in read wake and return the error.
    arrived.notify_all();
}

int CSegmentPrefetcher::Impl::append(Segment& s, const char* data, size_t n)
{
    const auto len = static_cast<int64_t>(n);
    if (s.held + len > kMaxSegmentBytes)
        return err::kSizeMismatch;
    // Example: 7.9 MiB held plus a 256 KiB chunk passes 8 MiB, so the held memory is copied to the
    // file's start and this and every later chunk go to the file until the segment is dropped.
    if (s.fd < 0 && (s.held + len > kMemoryPerSegment || memoryHeld + len > kMemoryTotal)) {
        s.fd = privateTempFile();
        if (s.fd < 0)
            return err::fromErrno(errno);
        if (!s.memory.empty() && ::pwrite(s.fd, s.memory.data(), s.memory.size(), 0) != static_cast<ssize_t>(s.memory.size()))
            return err::fromErrno(errno);
        memoryHeld -= static_cast<int64_t>(s.memory.size());
        std::string().swap(s.memory);
    }
    if (s.fd >= 0) {
        // pwrite may write fewer bytes or be interrupted, so the loop runs until all n bytes sit
        // at their offset.
        for (size_t done = 0; done < n;) {
            const ssize_t w = ::pwrite(s.fd, data + done, n - done, static_cast<off_t>(s.held + done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return err::fromErrno(errno);
            }
            done += static_cast<size_t>(w);
        }
    } else {
        s.memory.append(data, n);
        memoryHeld += len;
    }
    s.held += len;
    return err::kOk;
}

size_t CSegmentPrefetcher::Impl::onHeader(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Returning a count other than n makes curl abort the transfer.
    if (detail::refuseRedirect(t->easy.get(), data, n)) {
        t->writeError = err::kPlaceholderHost;
        return 0;
    }
    if (n >= 5 && std::equal(data, data + 5, "HTTP/"))
        t->contentRange.clear();  // a redirect's next response begins
    std::string value;
    // Stored for checkResponse, which reads it at the first body bytes.
    if (detail::headerValue(data, n, "Content-Range", value))
        t->contentRange = value;
    return n;
}

// The first body bytes of an answer: where they start in the segment and how long it is.
int CSegmentPrefetcher::Impl::checkResponse(Transfer& t)
{
    // Called from onData under the mutex, once per transfer.
    Segment& s = *t.seg;
    long status = 0;
    curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Example: a retry after 100 bytes of a segment at offset 1000 wants 1100.
    const int64_t wantFrom = s.ref.offset + t.requestedFrom;
    int64_t resourceSize = -1;
    if (status == 206) {
        // A 206 starting elsewhere would put bytes at the wrong place in the segment.
        if (detail::contentRangeStart(t.contentRange) != wantFrom) {
            SAFFREL_LOG(3, "Net") << "segment | wrong range '" << t.contentRange << "' | " << s.ref.url;
            return err::kSizeMismatch;
        }
        resourceSize = detail::contentRangeTotal(t.contentRange);
    } else if (status == 200 || status == 203) {
        // A whole answer: the server ignores ranges, so skip what is not wanted.
        t.skip = wantFrom;
        // A whole answer's Content-Length is the resource size, or -1 when none was given.
        curl_off_t length = -1;
        curl_easy_getinfo(t.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        resourceSize = length;
    }
    // Settled once: the ref's length wins, else resource size minus offset, so 5000 minus 1000
    // gives 4000. Other statuses leave resourceSize at -1.
    if (s.total < 0) {
        if (s.ref.length >= 0)
            s.total = s.ref.length;
        else if (resourceSize >= 0)
            s.total = resourceSize - s.ref.offset;
    }
    if (s.total > kMaxSegmentBytes)
        return err::kSizeMismatch;
    return err::kOk;
}

size_t CSegmentPrefetcher::Impl::onData(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    Impl& d = *t->impl;
    const size_t n = size * count;
    // Runs on the worker for each body chunk and holds the mutex throughout, so readers never see
    // held change mid-append.
    std::lock_guard<std::mutex> lock(d.mutex);
    Segment& s = *t->seg;
    // Returning 0 aborts the transfer: cancelled, dropped, or no longer running.
    if (d.cancelled || s.generation != t->generation || s.state != State::Running) {
        t->writeError = err::kStopped;
        return 0;
    }
    if (!t->checked) {
        t->checked = true;
        if (const int r = d.checkResponse(*t)) {
            t->writeError = r;
            return 0;
        }
    }
    size_t from = 0;
    // Example: skip 1000 with 600-byte chunks discards the first chunk and the first 400 bytes of
    // the second.
    if (t->skip > 0) {
        from = static_cast<size_t>(std::min<int64_t>(t->skip, static_cast<int64_t>(n)));
        t->skip -= static_cast<int64_t>(from);
    }
    size_t take = n - from;
    // Capped at total, so a longer answer never writes past the segment's end.
    if (s.total >= 0)
        take = static_cast<size_t>(std::max<int64_t>(0, std::min<int64_t>(take, s.total - s.held)));
    if (take > 0) {
        if (const int r = d.append(s, data + from, take)) {
            t->writeError = r;
            return 0;
        }
        d.arrived.notify_all();
    }
    // finish treats complete as success even though curl reports the abort as an error.
    if (from + take < n) {
        t->complete = true;  // the rest of the answer is not this segment's
        return 0;
    }
    return n;
}

void CSegmentPrefetcher::Impl::start(Segment& s)
{
    // Runs on the worker without the mutex; requesting from held lets a retry resume where the
    // last attempt stopped.
    auto t = std::make_unique<Transfer>();
    t->impl = this;
    t->seg = &s;
    t->generation = s.generation;
    t->requestedFrom = s.held;
    t->heldAtStart = s.held;
    t->easy = detail::makeEasy(s.ref.url, session, t->headers);
    if (!t->easy) {
        fail(s, err::fromCurl(CURLE_OUT_OF_MEMORY));
        return;
    }
    CURL* h = t->easy.get();
    const int64_t from = s.ref.offset + s.held;
    // Example: offset 1000, length 500, held 100 gives Range 1100-1499 (inclusive end); offset 0
    // with unknown length and nothing held sends no Range.
    if (from > 0 || s.ref.length >= 0) {
        std::string range = std::to_string(from) + "-";
        if (s.ref.length >= 0)
            range += std::to_string(s.ref.offset + s.ref.length - 1);
        curl_easy_setopt(h, CURLOPT_RANGE, range.c_str());
    }
    // Status 400 and above ends with CURLE_HTTP_RETURNED_ERROR, which finish maps through the
    // status.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, kBufferSize);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Impl::onData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Impl::onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, t.get());
    // Maps the finished easy handle back to its Transfer.
    curl_easy_setopt(h, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(multi.get(), h) != CURLM_OK) {
        fail(s, err::fromCurl(CURLE_OUT_OF_MEMORY));
        return;
    }
    // transfers owns the Transfer from here; remove deletes it.
    transfers.push_back(t.release());
}

void CSegmentPrefetcher::Impl::remove(Transfer* t)
{
    // The handle leaves the multi before the Transfer, and its easy handle, is freed.
    curl_multi_remove_handle(multi.get(), t->easy.get());
    transfers.erase(std::remove(transfers.begin(), transfers.end(), t), transfers.end());
    delete t;
}

void CSegmentPrefetcher::Impl::finish(Transfer* t, CURLcode rc)
{
    // Worker-only: everything needed is read from the Transfer before remove frees it, then the
    // mutex is taken to decide done, failed or retried.
    long opened = 0;
    if (curl_easy_getinfo(t->easy.get(), CURLINFO_NUM_CONNECTS, &opened) == CURLE_OK)
        connections += opened;
    long status = 0;
    curl_easy_getinfo(t->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    Segment& s = *t->seg;
    const uint64_t generation = t->generation;
    const int writeError = t->writeError;
    const bool complete = t->complete;
    const int64_t heldAtStart = t->heldAtStart;
    remove(t);
    std::lock_guard<std::mutex> lock(mutex);
    if (s.generation != generation || s.state != State::Running || cancelled)
        return;  // dropped or stopped meanwhile
    const std::string& url = s.ref.url;
    // An abort by onData becomes the segment's error unless it was the planned stop at the
    // segment's end.
    if (writeError && !complete) {
        fail(s, writeError);
        return;
    }
    if (rc == CURLE_OK || complete) {
        // With no known size, the end of the answer fixes it; held never exceeds a known total
        // since onData caps it.
        if (s.total < 0 || s.held >= s.total) {
            s.total = s.held;
            s.state = State::Done;
            arrived.notify_all();
            return;
        }
        rc = CURLE_PARTIAL_FILE;  // the answer ended before the segment did
    }
    if (rc == CURLE_HTTP_RETURNED_ERROR) {
        SAFFREL_LOG(3, "Net") << "segment | HTTP " << status << " | " << url;
        fail(s, err::fromHttpStatus(status));
        return;
    }
    // New bytes reset the count, so only attempts in a row that add nothing lead to failure.
    if (s.held > heldAtStart)
        s.failures = 0;
    if (!detail::retryable(rc) || ++s.failures > kMaxRetries) {
        SAFFREL_LOG(3, "Net") << "segment | " << curl_easy_strerror(rc) << " | " << url;
        fail(s, err::fromCurl(rc));
        return;
    }
    SAFFREL_LOG(4, "Net") << "segment | connection lost at " << s.held << " (" << curl_easy_strerror(rc)
                          << "), retrying | " << url;
    // Queued again with the retryDelay for this failure count; the next request resumes at held.
    s.state = State::Wanted;
    s.retryAt = Clock::now() + detail::retryDelay(s.failures);
    pending.push_back(&s);
}

void CSegmentPrefetcher::Impl::run()
{
    // Collects abandoned transfers and due segments under the mutex, then removes, starts and
    // drives transfers outside it so onData can take the mutex.
    for (;;) {
        std::vector<Segment*> due;
        std::vector<Transfer*> abandoned;
        long waitMs = kPollMs;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (quit)
                break;
            // A transfer whose segment was dropped, stopped or cancelled is removed without a
            // result.
            for (Transfer* t : transfers) {
                if (cancelled || t->seg->generation != t->generation || t->seg->state != State::Running)
                    abandoned.push_back(t);
            }
            const auto now = Clock::now();
            for (auto it = pending.begin(); it != pending.end();) {
                Segment& s = **it;
                if (cancelled || s.state != State::Wanted) {
                    it = pending.erase(it);
                } else if (s.retryAt <= now) {
                    s.state = State::Running;
                    due.push_back(&s);
                    it = pending.erase(it);
                } else {
                    // A later retry shortens the poll to its due time, at least 1 ms.
                    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(s.retryAt - now);
                    waitMs = std::min<long>(waitMs, std::max<long>(1, left.count()));
                    ++it;
                }
            }
        }
        for (Transfer* t : abandoned)
            remove(t);
        for (Segment* s : due) {
            if (detail::refusePlaceholder(s->ref.url, "segment")) {
                std::lock_guard<std::mutex> lock(mutex);
                fail(*s, err::kPlaceholderHost);
                continue;
            }
            start(*s);
        }
        detail::performMulti<Transfer>(multi.get(), [&](Transfer* t, CURLcode rc) {
            if (t)
                finish(t, rc);
            return true;
        });
        // Sleeps until network activity, a curl_multi_wakeup from another thread, or waitMs.
        curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(waitMs), nullptr);
    }
    // On quit, open transfers are removed without finishing their segments.
    while (!transfers.empty())
        remove(transfers.back());
}

CSegmentPrefetcher::CSegmentPrefetcher(SessionOptions session, int window)
    : m_impl(std::make_unique<Impl>()), m_window(std::clamp(window, 1, kMaxWindow))
{
    detail::ensureCurlInit();
    Impl& d = *m_impl;
    d.session = std::move(session);
    // window is clamped to 1..kMaxWindow.
    d.window = m_window;
    d.multi.reset(curl_multi_init());
    if (d.multi) {
        // One transfer per connection: servers limit each connection, so segments
        // multiplexed over one HTTP/2 connection would share one limit. Connections stay
        // open for the next segments.
        curl_multi_setopt(d.multi.get(), CURLMOPT_PIPELINING, CURLPIPE_NOTHING);
        // Total and kept-open connections both equal the window.
        curl_multi_setopt(d.multi.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(m_window));
        curl_multi_setopt(d.multi.get(), CURLMOPT_MAXCONNECTS, static_cast<long>(m_window));
        // The worker captures the Impl by reference; it is heap-owned, so its address holds while
        // the object lives.
        d.worker = std::thread([&d] { d.run(); });
    } else {
        // Without a multi handle nothing downloads, so reads return kStopped at once.
        d.cancelled = true;
    }
}

CSegmentPrefetcher::~CSegmentPrefetcher()
{
    Impl& d = *m_impl;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        // Readers and the polling worker are woken, and the worker is joined before Impl and its
        // segments are destroyed.
        d.quit = true;
        d.cancelled = true;
    }
    d.arrived.notify_all();
    if (d.worker.joinable()) {
        curl_multi_wakeup(d.multi.get());
        d.worker.join();
    }
}

int CSegmentPrefetcher::addList(std::vector<SegmentRef> segments)
{
    Impl& d = *m_impl;
    std::lock_guard<std::mutex> lock(d.mutex);
    // Lists are numbered from 0; segments are addressed by (list, index) in the given order.
    const int list = static_cast<int>(d.lists.size());
    std::vector<std::unique_ptr<Segment>> entries;
    entries.reserve(segments.size());
    for (size_t i = 0; i < segments.size(); ++i) {
        auto s = std::make_unique<Segment>();
        s->ref = std::move(segments[i]);
        // A duplicate key keeps pointing at its first occurrence.
        d.byKey.emplace(key(s->ref.url, s->ref.offset, s->ref.length), std::make_pair(list, i));
        entries.push_back(std::move(s));
    }
    d.lists.push_back(std::move(entries));
    d.dropFrom.push_back(0);
    return list;
}

bool CSegmentPrefetcher::find(const std::string& url, int64_t offset, int64_t length, int& list,
                              size_t& index) const
{
    const Impl& d = *m_impl;
    std::lock_guard<std::mutex> lock(d.mutex);
    // Matches only the exact url, offset and length given to addList.
    const auto it = d.byKey.find(key(url, offset, length));
    if (it == d.byKey.end())
        return false;
    list = it->second.first;
    index = it->second.second;
    return true;
}

void CSegmentPrefetcher::setReadAhead(bool on)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Takes effect at the next open.
    m_impl->readAhead = on;
}

CSegmentPrefetcher::Segment* CSegmentPrefetcher::open(int list, size_t index)
{
    Impl& d = *m_impl;
    std::unique_lock<std::mutex> lock(d.mutex);
    // An out-of-range list or index gives nullptr.
    if (list < 0 || static_cast<size_t>(list) >= d.lists.size() || index >= d.lists[list].size())
        return nullptr;
    auto& entries = d.lists[list];
    // Earlier segments the reader skipped lose their bytes and any transfer unless claimed;
    // dropFrom keeps each from being scanned twice.
    for (size_t j = d.dropFrom[list]; j < index; ++j) {
        Segment& earlier = *entries[j];
        if (!earlier.claimed && earlier.state != Impl::State::Idle)
            d.drop(earlier);
    }
    d.dropFrom[list] = std::max(d.dropFrom[list], index);
    Segment& s = *entries[index];
    s.claimed = true;
    // Reading restarts at the first byte, even for a segment opened before.
    s.readPos = 0;
    if (s.state == Impl::State::Idle)
        d.want(s);
    // Example: with read-ahead and a window of 4, opening index 10 also wants 11, 12 and 13;
    // without it, ahead is 1 and none.
    const size_t ahead = d.readAhead ? static_cast<size_t>(m_window) : 1;
    for (size_t j = index + 1; j < std::min(entries.size(), index + ahead); ++j) {
        if (entries[j]->state == Impl::State::Idle)
            d.want(*entries[j]);
    }
    // The worker is woken after unlocking so it can take the mutex and see the new pending
    // segments.
    lock.unlock();
    if (d.multi)
        curl_multi_wakeup(d.multi.get());
    return &s;
}

int CSegmentPrefetcher::read(Segment* segment, char* buffer, int size, const std::function<bool()>& interrupted,
                             int* error)
{
    // Returns bytes copied, 0 once a Done segment is fully read, -1 with *error set, or -2 when
    // interrupted reports true.
    Impl& d = *m_impl;
    Segment& s = *segment;
    std::unique_lock<std::mutex> lock(d.mutex);
    for (;;) {
        // Held bytes come first, so bytes that arrived before a failure are still read before the
        // error.
        if (s.readPos < s.held) {
            const auto n = static_cast<size_t>(std::min<int64_t>(size, s.held - s.readPos));
            if (s.fd >= 0) {
                const ssize_t r = ::pread(s.fd, buffer, n, static_cast<off_t>(s.readPos));
                if (r <= 0) {
                    *error = err::fromErrno(errno);
                    return -1;
                }
                s.readPos += r;
                return static_cast<int>(r);
            }
            std::memcpy(buffer, s.memory.data() + s.readPos, n);
            s.readPos += static_cast<int64_t>(n);
            return static_cast<int>(n);
        }
        if (s.state == Impl::State::Done)
            return 0;
        if (s.state == Impl::State::Failed) {
            *error = s.error;
            return -1;
        }
        // Idle means the segment was dropped or closed while being read.
        if (d.cancelled || s.state == Impl::State::Idle) {
            *error = err::kStopped;
            return -1;
        }
        if (interrupted && interrupted())
            return -2;
        // Bounded wait, so interrupted is checked again even without new bytes.
        d.arrived.wait_for(lock, kReadWait);
    }
}

int64_t CSegmentPrefetcher::size(Segment* segment) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // -1 until a response or the ref's length fixes the size.
    return segment->total;
}

void CSegmentPrefetcher::close(Segment* segment)
{
    Impl& d = *m_impl;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        // The generation change stops any transfer; opening again downloads anew, except a failed
        // segment, which keeps its error.
        d.drop(*segment);
    }
    if (d.multi)
        curl_multi_wakeup(d.multi.get());
}

void CSegmentPrefetcher::cancel()
{
    Impl& d = *m_impl;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        // Never cleared: reads return kStopped, onData aborts transfers and run discards pending
        // segments.
        d.cancelled = true;
    }
    d.arrived.notify_all();
    if (d.multi)
        curl_multi_wakeup(d.multi.get());
}

long CSegmentPrefetcher::connectionsOpened() const
{
    // Sums new connections over all finished transfers.
    return m_impl->connections.load();
}

} // namespace net
