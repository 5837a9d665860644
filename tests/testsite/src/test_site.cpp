// The test site's server: files streamed from a folder with ranges, throttling and faults.
#include "testsite/test_site.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <chrono>
#include <thread>

#include <httplib.h>

namespace testsite {

namespace {

using Clock = std::chrono::steady_clock;

// Caps the request log: once it is full, handle() erases the oldest record before appending, so
// the log keeps the latest 10000 requests.
constexpr size_t kMaxRecords = 10000;
// Text files above 4 MiB (4 << 20 = 4194304 bytes) skip the @BASE_URL@ substitution and are
// streamed like any other file.
constexpr int64_t kMaxTextBytes = 4 << 20;

// Maps a path's suffix to a Content-Type by testing the table in order. The test is
// case-sensitive, so "A.MP4" gets application/octet-stream.
std::string contentTypeOf(const std::string& path)
{
    static const std::pair<const char*, const char*> types[] = {
        {".mp4", "video/mp4"}, {".m4a", "audio/mp4"}, {".m4v", "video/mp4"},
        {".ts", "video/mp2t"}, {".m3u8", "application/vnd.apple.mpegurl"},
        {".mpd", "application/dash+xml"}, {".html", "text/html; charset=utf-8"},
        {".htm", "text/html; charset=utf-8"}, {".rss", "application/rss+xml"},
        {".xml", "application/xml"}, {".vtt", "text/vtt"}, {".srt", "text/plain"},
        {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}, {".png", "image/png"},
        {".json", "application/json"}, {".txt", "text/plain"}, {".mp3", "audio/mpeg"},
        {".webm", "video/webm"}, {".mkv", "video/x-matroska"}};
    for (const auto& [ext, type] : types) {
        const size_t n = std::strlen(ext);
        // The size check keeps compare() from starting before the string. For ".ts" and "x.ts" it
        // compares the last 3 bytes.
        if (path.size() >= n && path.compare(path.size() - n, n, ext) == 0)
            return type;
    }
    return "application/octet-stream";
}

// Decides which files are read whole so their @BASE_URL@ markers can be replaced, rather than
// streamed. It uses the same case-sensitive suffix test as contentTypeOf.
bool isTemplateText(const std::string& path)
{
    static const char* exts[] = {".html", ".htm", ".rss", ".xml", ".m3u8", ".mpd", ".vtt",
                                 ".txt", ".json"};
    for (const char* ext : exts) {
        const size_t n = std::strlen(ext);
        if (path.size() >= n && path.compare(path.size() - n, n, ext) == 0)
            return true;
    }
    return false;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that itself contains the
    // pattern is not expanded again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A path below the root: no "..", no empty or "." steps that lead outside.
bool safeRelative(const std::string& path)
{
    // Splitting on '/' refuses only a whole ".." step. "a..b" and "..." pass as ordinary names.
    std::stringstream steps(path);
    std::string step;
    while (std::getline(steps, step, '/'))
        if (step == "..")
            return false;
    // An embedded NUL would cut the path short once it reaches stat() and open(), which take C
    // strings.
    return path.find('\0') == std::string::npos;
}

// One answer being sent: the open file and the pacing of this connection.
struct Transfer {
    // Owned by the transfer and closed by its destructor; -1 means there is nothing to close.
    int fd = -1;
    // Reference point for pacing: byte n of the answer is due at start + n / rate seconds.
    Clock::time_point start = Clock::now();
    // Bytes of this answer already written to the sink, counted across provider calls. It is not
    // the file offset.
    int64_t sent = 0;
    // Bytes per second; 0 or less sends at full speed.
    int64_t rate = 0;
    // When 0 or more, the provider ends the connection once this many bytes have gone out.
    int64_t dropAfter = -1;
    // Byte count at which the body stops until releaseHeld() is called.
    int64_t holdAfter = -1;               // -1 once the rest may go
    // Release counter as it stood when the answer was set up; only a later change ends a mid-body
    // hold.
    uint64_t heldSince = 0;
    ~Transfer()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// cpp-httplib listens with a backlog of 5. A burst of parallel connections (a download
// over eight connections, several clients at once) overflows it, the kernel drops the
// extra SYNs and the clients resend them only after a second, which distorts timings. A
// second listen() on the socket raises its backlog; the library keeps the socket to
// itself, so it is found among this process's descriptors by its port.
void widenListenBacklog(int port)
{
    // Each entry of /proc/self/fd names one open descriptor of this process.
    DIR* fds = ::opendir("/proc/self/fd");
    if (!fds)
        return;
    while (const dirent* e = ::readdir(fds)) {
        const int fd = std::atoi(e->d_name);
        // atoi gives 0 for "." and "..", so those are skipped along with the standard streams and
        // the directory's own descriptor.
        if (fd <= 2 || fd == ::dirfd(fds))
            continue;
        int listening = 0;
        socklen_t len = sizeof listening;
        sockaddr_in addr {};
        socklen_t addrLen = sizeof addr;
        // Only a listening IPv4 socket bound to the site's port is touched. Calling listen() again
        // on it raises its backlog to SOMAXCONN.
        if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &len) == 0 && listening
            && ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &addrLen) == 0
            && addr.sin_family == AF_INET && ntohs(addr.sin_port) == port)
            ::listen(fd, SOMAXCONN);
    }
    ::closedir(fds);
}

} // namespace

// Shared state of the server. The atomics are read without the lock; the maps, the log, the
// connection set and the counters below are read and written under `mutex`.
struct CTestSite::Impl {
    httplib::Server server;
    std::thread thread;
    std::string root;
    int port = 0;
    // Set only by stop(). Every wait in the handlers checks it, so a stop wakes held, delayed and
    // paced answers.
    std::atomic<bool> stopping {false};
    // Site-wide pace for answers whose fault sets no bytesPerSecond; 0 means unthrottled.
    std::atomic<int64_t> throttle {0};
    // Streamed answers in progress. enter() raises it before a provider is installed, and the
    // provider's release callback lowers it.
    std::atomic<int> active {0};
    // Highest value `active` has reached since the site was created.
    std::atomic<int> peak {0};

    mutable std::mutex mutex;
    // One condition variable serves the stop, release, delay and pacing waits; stop() and
    // releaseHeld() wake all of them.
    std::condition_variable stopCv;
    // Keyed by path without its leading slash, as handle() derives it.
    std::map<std::string, Fault> faults;
    // Dropped answers still due per path. setFault resets the count to dropCount.
    std::map<std::string, int> dropsLeft;
    // Bodies added with addText, as a pair of body and content type. They are looked up before the
    // folder.
    std::map<std::string, std::pair<std::string, std::string>> texts;
    std::vector<RequestRecord> records;
    std::map<std::string, int> counts;
    std::set<std::pair<std::string, int>> connections;  // client address and port
    uint64_t releases = 0;                // bumped by releaseHeld()
    int heldMidBody = 0;                  // answers stopped part-way now

    std::string host = "127.0.0.1";
    // No trailing slash; callers append "/" and a path.
    std::string baseUrl() const { return "http://" + host + ":" + std::to_string(port); }
    void handle(const httplib::Request& req, httplib::Response& res);
    void serveFile(const httplib::Request& req, httplib::Response& res, const std::string& path,
                   const Fault& fault, bool drop);
    bool pace(Transfer& t);
    bool holdBack(Transfer& t);
    void enter()
    {
        // On failure compare_exchange_weak reloads `seen`, so the loop ends once peak is at least
        // `now`, even if another thread raised it first.
        const int now = ++active;
        int seen = peak.load();
        while (now > seen && !peak.compare_exchange_weak(seen, now)) {
        }
    }
};

bool CTestSite::Impl::pace(Transfer& t)
{
    // With no rate, the only reason to stop is the site shutting down.
    if (t.rate <= 0)
        return !stopping;
    // The time by which everything sent so far is due. With rate 100000 and sent 250000, that is
    // start + 2.5 s.
    const auto due = t.start + std::chrono::microseconds(t.sent * 1000000 / t.rate);
    std::unique_lock<std::mutex> lock(mutex);
    // The lock is taken only so stop() can wake this wait; the predicate ends it early on stop.
    stopCv.wait_until(lock, due, [&] { return stopping.load(); });
    return !stopping;
}

// Keeps the rest of an answer back until the next release; false when the site stops.
bool CTestSite::Impl::holdBack(Transfer& t)
{
    std::unique_lock<std::mutex> lock(mutex);
    // Counted while parked, so a test can see through heldMidBody() that an answer stopped
    // part-way.
    ++heldMidBody;
    stopCv.wait(lock, [&] { return stopping.load() || releases != t.heldSince; });
    --heldMidBody;
    // Clearing the threshold lets later chunks go without stopping again, so one release frees the
    // hold for good.
    t.holdAfter = -1;
    return !stopping;
}

void CTestSite::Impl::handle(const httplib::Request& req, httplib::Response& res)
{
    // Drops the leading slash so the path matches the keys of faults, texts and counts. "/"
    // becomes the empty path, which serveFile turns into the root's index.html.
    std::string path = req.path.size() > 1 ? req.path.substr(1) : std::string();
    Fault fault;
    bool drop = false;
    uint64_t heldSince = 0;  // taken with the record, so a release seen by a test counts
    {
        std::lock_guard<std::mutex> lock(mutex);
        heldSince = releases;
        RequestRecord record;
        record.method = req.method;
        record.path = path;
        // The query comes from the raw target because req.path has it stripped.
        if (const size_t q = req.target.find('?'); q != std::string::npos)
            record.query = req.target.substr(q + 1);
        record.range = req.get_header_value("Range");
        record.remotePort = req.remote_port;
        connections.emplace(req.remote_addr, req.remote_port);
        // Only the first MiB of a body is kept in the log.
        record.body = req.body.substr(0, 1 << 20);
        for (const auto& [name, value] : req.headers) {
            // Header names are stored lower-cased so tests can look them up regardless of the case
            // the client sent.
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            record.headers.emplace(lower, value);
        }
        if (records.size() >= kMaxRecords)
            records.erase(records.begin());
        records.push_back(std::move(record));
        ++counts[path];
        if (auto it = faults.find(path); it != faults.end()) {
            // The fault is copied so the rest of the handler can work without the lock.
            fault = it->second;
            if (fault.dropAfterBytes >= 0) {
                int& left = dropsLeft[path];
                // A negative dropCount drops every answer. Otherwise answers are dropped while the
                // per-path counter is positive: with dropCount 1, the first request drops and sets
                // it to 0, and the second is served whole.
                drop = fault.dropCount < 0 || left > 0;
                if (drop && left > 0)
                    --left;
            }
        }
    }
    if (fault.hold) {
        std::unique_lock<std::mutex> lock(mutex);
        // Waits for a release counted after this request was logged, not one from before. A stop
        // also ends the wait, and the handler then carries on.
        stopCv.wait(lock, [&] { return stopping.load() || releases != heldSince; });
    }
    if (fault.startDelay.count() > 0) {
        std::unique_lock<std::mutex> lock(mutex);
        // Sleeps the full delay unless the site stops first.
        stopCv.wait_for(lock, fault.startDelay, [&] { return stopping.load(); });
    }
    if (!fault.redirectTo.empty()) {
        const bool absolute = fault.redirectTo.find("://") != std::string::npos ||
                              fault.redirectTo.rfind("//", 0) == 0;
        res.set_redirect(absolute ? fault.redirectTo : baseUrl() + "/" + fault.redirectTo);
        return;
    }
    if (!fault.requireHeader.empty()) {
        // The fault reads "Name: value". The value, with leading spaces cut, must be a substring
        // of one of the request's values for that name; without a colon the value is empty and any
        // value matches.
        const size_t colon = fault.requireHeader.find(':');
        const std::string name = fault.requireHeader.substr(0, colon);
        std::string want = colon == std::string::npos ? "" : fault.requireHeader.substr(colon + 1);
        want.erase(0, want.find_first_not_of(' '));
        bool found = false;
        for (size_t i = 0; i < req.get_header_value_count(name) && !found; ++i)
            found = req.get_header_value(name, i).find(want) != std::string::npos;
        if (!found) {
            res.status = 403;
            res.set_content("forbidden", "text/plain");
            return;
        }
    }
    if (fault.status != 0) {
        res.status = fault.status;
        // A status fault replaces the whole answer with a short text body, before POST echo, texts
        // or files are considered.
        res.set_content("error " + std::to_string(fault.status), "text/plain");
        return;
    }
    if (req.method == "POST") {
        // POST answers echo the request body, so faults checked above still apply to them.
        res.set_content(req.body, "text/plain");
        return;
    }
    if (fault.noRanges || fault.noLength) {
        // Answer as a server that knows nothing of ranges (the request object is ours to
        // change: httplib slices answers by it after this handler).
        const_cast<httplib::Request&>(req).ranges.clear();
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The body and type are copied under the lock; the lock is released before the response is
        // filled.
        if (auto it = texts.find(path); it != texts.end()) {
            const auto [body, type] = it->second;
            lock.unlock();
            res.set_content(body, type);
            return;
        }
    }
    // This check comes after the registered texts, so addText entries are served whatever their
    // path.
    if (!safeRelative(path)) {
        res.status = 403;
        return;
    }
    serveFile(req, res, path, fault, drop);
}

void CTestSite::Impl::serveFile(const httplib::Request& req, httplib::Response& res,
                                const std::string& path, const Fault& fault, bool drop)
{
    std::string file = root + "/" + path;
    struct stat st {};
    // A folder is served through its index.html; a folder without one answers 404 below.
    if (::stat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        file += "/index.html";
        if (::stat(file.c_str(), &st) != 0)
            st.st_mode = 0;
    }
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
    }
    const std::string type = contentTypeOf(file);
    const int64_t size = st.st_size;
    // Accept-Ranges is advertised only when the site will honour ranges for this path.
    if (!fault.noRanges && !fault.noLength)
        res.set_header("Accept-Ranges", "bytes");
    // Small text files are read whole with @BASE_URL@ replaced, but only when no fault or throttle
    // needs the streaming path below. Drops, per-path or site-wide rates, and chunked answers all
    // stream the file as it is on disk.
    if (isTemplateText(file) && size <= kMaxTextBytes && fault.dropAfterBytes < 0 &&
        fault.bytesPerSecond == 0 && throttle == 0 && !fault.noLength) {
        std::ifstream in(file, std::ios::binary);
        std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        replaceAll(body, "@BASE_URL@", baseUrl());
        res.set_content(body, type);
        return;
    }
    // Only a single range is checked here; httplib slices the answer by the request's ranges after
    // the handler.
    if (req.ranges.size() == 1) {
        const auto [first, last] = req.ranges[0];
        // Refused cases are a start at or past the end (such as "200000-" on a 100000-byte file)
        // and a suffix range of zero length (first < 0, last 0).
        if ((first >= 0 && first >= size) || (first < 0 && last == 0)) {
            res.status = 416;
            res.set_header("Content-Range", "bytes */" + std::to_string(size));
            // Clearing the ranges keeps httplib from trying to slice this empty answer itself.
            const_cast<httplib::Request&>(req).ranges.clear();
            return;
        }
    }
    // Shared because the send lambda is copied into the response, and for chunked answers into a
    // second lambda. All copies use one transfer, and the descriptor closes when the last copy
    // goes.
    auto t = std::make_shared<Transfer>();
    t->fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (t->fd < 0) {
        res.status = 500;
        return;
    }
    // A per-path rate overrides the site throttle. The value is taken once, so a later setThrottle
    // does not change an answer already running.
    t->rate = fault.bytesPerSecond > 0 ? fault.bytesPerSecond : throttle.load();
    // The drop threshold is armed only when handle() chose this request to be dropped.
    t->dropAfter = drop ? fault.dropAfterBytes : -1;
    t->holdAfter = fault.holdAfterBytes;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Taken now, so only a release after the answer began frees a mid-body hold.
        t->heldSince = releases;
    }
    // enter() runs before a provider is installed. The release callback lowers `active` once
    // httplib is done with the provider, and ignores its bool argument.
    enter();
    auto release = [this](bool) { --active; };
    auto send = [this, t](size_t offset, size_t length, httplib::DataSink& sink) {
        // Small chunks when throttled keep the pace smooth; large ones otherwise.
        size_t chunk = t->rate > 0 ? std::clamp<size_t>(t->rate / 50, 4096, 65536) : 256 * 1024;
        // Throttled chunks are rate/50, clamped: 1000000 B/s gives 20000-byte chunks, and 100000
        // B/s gives 2000, raised to 4096.
        chunk = std::min(chunk, length);
        if (t->dropAfter >= 0) {
            // Returning false from a provider makes httplib abort the answer.
            if (t->sent >= t->dropAfter)
                return false;  // ends the connection mid-body
            // The last chunk before the drop is shortened so that exactly dropAfter bytes go out.
            // With dropAfter 1000, one 1000-byte write is made, and the next call ends the
            // connection.
            chunk = std::min<size_t>(chunk, t->dropAfter - t->sent);
        }
        if (t->holdAfter >= 0) {
            // At the hold point the provider blocks in holdBack. Before it, chunks are cut to end
            // exactly there.
            if (t->sent >= t->holdAfter && !holdBack(*t))
                return false;
            if (t->holdAfter > t->sent)
                chunk = std::min<size_t>(chunk, t->holdAfter - t->sent);
        }
        std::vector<char> buf(chunk);
        // pread at the offset httplib asks for, so range answers read from the right place without
        // a shared file position.
        const ssize_t n = ::pread(t->fd, buf.data(), chunk, static_cast<off_t>(offset));
        // A short read or end of file ends the answer. pace() delays this chunk until every byte
        // sent before it is due.
        if (n <= 0 || !pace(*t))
            return false;
        if (!sink.write(buf.data(), static_cast<size_t>(n)))
            return false;
        // Thresholds count bytes of this answer. A range starting at 500 still begins at sent 0.
        t->sent += n;
        return true;
    };
    // With noLength the answer is chunked and carries no Content-Length. Here offset counts bytes
    // already sent, and done() ends the stream at the file size.
    if (fault.noLength) {
        res.set_chunked_content_provider(
            type,
            [send, size](size_t offset, httplib::DataSink& sink) {
                if (static_cast<int64_t>(offset) >= size) {
                    sink.done();
                    return true;
                }
                return send(offset, static_cast<size_t>(size) - offset, sink);
            },
            release);
    } else {
        // Fixed-length answer: httplib calls send with offsets inside the requested range, or
        // across the whole file.
        res.set_content_provider(static_cast<size_t>(size), type, send, release);
    }
}

CTestSite::CTestSite() : m_impl(std::make_unique<Impl>()) {}

CTestSite::~CTestSite()
{
    // Stopping here joins the listen thread before Impl, which its handlers use, is destroyed.
    stop();
}

bool CTestSite::start(const std::string& rootFolder, int threads, const std::string& host)
{
    Impl& d = *m_impl;
    // A running site refuses a second start.
    if (d.thread.joinable())
        return false;
    d.root = rootFolder;
    // Trailing slashes are trimmed so root + "/" + path does not double them.
    while (!d.root.empty() && d.root.back() == '/')
        d.root.pop_back();
    // At least two workers, so one held or delayed handler still leaves a worker for other
    // requests.
    const size_t n = static_cast<size_t>(std::max(threads, 2));
    d.server.new_task_queue = [n] { return new httplib::ThreadPool(n); };
    d.server.set_keep_alive_max_count(100);
    d.server.set_read_timeout(10);
    d.server.set_write_timeout(10);
    d.server.set_tcp_nodelay(true);
    // GET and POST share handle(). The test file also expects HEAD requests to be logged, answered
    // through the GET route.
    d.server.Get(R"(/.*)", [&d](const httplib::Request& req, httplib::Response& res) {
        d.handle(req, res);
    });
    d.server.Post(R"(/.*)", [&d](const httplib::Request& req, httplib::Response& res) {
        d.handle(req, res);
    });
    d.host = host;
    // bind_to_any_port lets the system choose a free port and gives a value of 0 or less on
    // failure.
    d.port = d.server.bind_to_any_port(d.host);
    if (d.port <= 0)
        return false;
    widenListenBacklog(d.port);
    // The socket listens from here on; connections wait in its queue until accepted.
    d.thread = std::thread([&d] { d.server.listen_after_bind(); });
    return true;
}

void CTestSite::stop()
{
    Impl& d = *m_impl;
    // Stopping a site that was never started, or is already stopped, does nothing.
    if (!d.thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        // Set under the lock, so a waiter between checking its predicate and sleeping cannot miss
        // the notification.
        d.stopping = true;
    }
    d.stopCv.notify_all();
    // A stop right after start would come before the listen loop runs and be missed.
    for (int i = 0; i < 2000 && !d.server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The stop of the listen loop and the join come after the waiters were woken, so handlers
    // blocked in holds can finish.
    d.server.stop();
    d.thread.join();
}

int CTestSite::port() const
{
    return m_impl->port;
}

std::string CTestSite::baseUrl() const
{
    return m_impl->baseUrl();
}

std::string CTestSite::url(const std::string& path) const
{
    // Accepts paths with or without a leading slash; "/a" and "a" give the same URL.
    return baseUrl() + "/" + (path.rfind('/', 0) == 0 ? path.substr(1) : path);
}

void CTestSite::setThrottle(int64_t bytesPerSecond)
{
    // Only answers that start after this call use the new rate.
    m_impl->throttle = bytesPerSecond;
}

void CTestSite::setFault(const std::string& path, const Fault& fault)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->faults[path] = fault;
    // Setting a fault again restarts its drop counter at dropCount.
    m_impl->dropsLeft[path] = fault.dropCount;
}

void CTestSite::clearFaults()
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->faults.clear();
    m_impl->dropsLeft.clear();
}

void CTestSite::addText(const std::string& path, const std::string& body,
                        const std::string& contentType)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Stored without a leading slash, so it matches the path handle() derives.
    m_impl->texts[path.rfind('/', 0) == 0 ? path.substr(1) : path] = {body, contentType};
}

void CTestSite::releaseHeld()
{
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        // Each waiter compares the counter with the value it saw, so one call frees every answer
        // held at that moment.
        ++m_impl->releases;
    }
    m_impl->stopCv.notify_all();
}

int CTestSite::heldMidBody() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->heldMidBody;
}

std::vector<RequestRecord> CTestSite::requests() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Returns a copy, so the caller reads it without holding the lock.
    return m_impl->records;
}

int CTestSite::requestCount(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    auto it = m_impl->counts.find(path);
    return it == m_impl->counts.end() ? 0 : it->second;
}

int CTestSite::activeConnections() const
{
    return m_impl->active.load();
}

int CTestSite::peakConnections() const
{
    return m_impl->peak.load();
}

int CTestSite::connectionCount() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Distinct client address and port pairs since the last reset; a keep-alive connection
    // carrying several requests counts once.
    return static_cast<int>(m_impl->connections.size());
}

void CTestSite::resetConnectionLog()
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->connections.clear();
}

int unusedPort()
{
    // Bind to port 0, read the port the kernel chose, close: nothing listens there now.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    // 0 when the socket could not be made or bound.
    return port;
}

} // namespace testsite
