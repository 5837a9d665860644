#include "net/partial_journal.h"
#include "partial_journal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "foundation/log.h"

namespace net {
namespace detail {

namespace {

constexpr const char* kTag = "Net";
// A process has a handful of downloads at a time; the oldest entries go beyond this.
constexpr size_t kMaxRecords = 256;
constexpr size_t kMaxJournalBytes = 1 << 20;
// Another process holds the lock only for a read and a rewrite of a small file.
constexpr auto kLockWait = std::chrono::seconds(3);

// A file as the journal knows it: device, inode and, where the file system keeps one,
// the birth time, which tells a file apart from a later one that got the same inode.
struct SIdentity {
    unsigned long long dev = 0;
    unsigned long long ino = 0;
    long long bornSec = 0;
    unsigned bornNsec = 0;
    bool hasBirth = false;
};

struct SRecord {
    long pid = 0;
    unsigned long long started = 0;  // the maker's start time, which a reused id does not share
    SIdentity file;
    std::string path;
};

std::mutex g_mutex;
std::string g_journal;  // empty: nothing is recorded

std::string journalPath()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_journal;
}

bool identify(int dirFd, const char* path, int flags, SIdentity& id, struct statx& sx)
{
    if (::statx(dirFd, path, flags | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
        return false;
    id.dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    id.ino = sx.stx_ino;
    id.hasBirth = (sx.stx_mask & STATX_BTIME) != 0;
    id.bornSec = id.hasBirth ? sx.stx_btime.tv_sec : 0;
    id.bornNsec = id.hasBirth ? sx.stx_btime.tv_nsec : 0;
    return true;
}

enum class Owner { Running, Ended, Unknown };

// Whether the process that made an entry still runs: its id with the start time it had
// (field 22 of /proc/<pid>/stat), since an id is given again once its process has ended.
Owner ownerState(long pid, unsigned long long& started)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Owner::Ended : Owner::Unknown;
    char buffer[1024];
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    const std::string text(buffer, n > 0 ? static_cast<size_t>(n) : 0);
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return n < 0 && errno == ESRCH ? Owner::Ended : Owner::Unknown;
    std::istringstream rest(text.substr(close + 1));
    std::string state, field;
    rest >> state;
    for (int i = 4; i <= 22 && rest >> field; ++i) {
    }
    if (state == "Z" || state == "X")
        return Owner::Ended;
    if (!rest)
        return Owner::Unknown;
    started = std::strtoull(field.c_str(), nullptr, 10);
    return Owner::Running;
}

bool ownerEnded(const SRecord& r)
{
    unsigned long long started = 0;
    switch (ownerState(r.pid, started)) {
    case Owner::Running:
        return started != r.started;
    case Owner::Ended:
        return true;
    case Owner::Unknown:
        break;
    }
    // Without a readable /proc the id alone decides, which keeps a live download's entry.
    return ::kill(static_cast<pid_t>(r.pid), 0) != 0 && errno == ESRCH;
}

std::string escaped(const std::string& path)
{
    std::string out;
    for (const char c : path) {
        if (c == '%' || c == '\n' || c == '\r') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

std::string unescaped(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::strtoul(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string lineOf(const SRecord& r)
{
    return std::to_string(r.pid) + ' ' + std::to_string(r.started) + ' ' + std::to_string(r.file.dev) + ' ' +
           std::to_string(r.file.ino) + ' ' + (r.file.hasBirth ? "1 " : "0 ") + std::to_string(r.file.bornSec) +
           ' ' + std::to_string(r.file.bornNsec) + ' ' + escaped(r.path) + '\n';
}

// A line that does not read whole is skipped: it names nothing that could be removed.
bool parseLine(const std::string& line, SRecord& r)
{
    const char* p = line.c_str();
    unsigned long long fields[7] = {};
    for (unsigned long long& field : fields) {
        char* end = nullptr;
        if (*p < '0' || *p > '9')
            return false;
        errno = 0;
        field = std::strtoull(p, &end, 10);
        if (errno != 0 || *end != ' ')
            return false;
        p = end + 1;
    }
    r.pid = static_cast<long>(fields[0]);
    r.started = fields[1];
    r.file.dev = fields[2];
    r.file.ino = fields[3];
    r.file.hasBirth = fields[4] == 1;
    r.file.bornSec = static_cast<long long>(fields[5]);
    r.file.bornNsec = static_cast<unsigned>(fields[6]);
    r.path = unescaped(p);
    return r.pid > 0 && fields[0] <= 0x7fffffff && !r.path.empty() && r.path[0] == '/';
}

// The journal held under its lock file (never replaced, so every process locks the same
// file) for one read and one rewrite.
class CJournal {
public:
    explicit CJournal(std::string path) : m_path(std::move(path))
    {
        const std::string lockPath = m_path + ".lock";
        m_lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        const auto until = std::chrono::steady_clock::now() + kLockWait;
        while (m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > until) {
                ::close(m_lock);
                m_lock = -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (m_lock < 0)
            SAFFREL_LOG(3, kTag) << "partial files | the journal cannot be locked | " << lockPath;
    }
    ~CJournal()
    {
        if (m_lock >= 0)
            ::close(m_lock);
    }
    CJournal(const CJournal&) = delete;
    CJournal& operator=(const CJournal&) = delete;

    bool locked() const { return m_lock >= 0; }

    std::vector<SRecord> read() const
    {
        std::vector<SRecord> records;
        const int fd = ::open(m_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return records;
        struct stat st {};
        std::string text;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            text.resize(kMaxJournalBytes);
            ssize_t n = 0;
            size_t done = 0;
            while (done < text.size() && (n = ::read(fd, &text[done], text.size() - done)) > 0)
                done += static_cast<size_t>(n);
            text.resize(done);
        }
        ::close(fd);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            SRecord r;
            if (parseLine(line, r))
                records.push_back(std::move(r));
        }
        return records;
    }

    // Replaces the journal whole (a crash leaves the old or the new one), or removes it
    // when nothing is left in it.
    bool write(const std::vector<SRecord>& records) const
    {
        const std::string fresh = m_path + ".new";
        if (records.empty()) {
            ::unlink(fresh.c_str());  // what a rewrite cut short by a crash left
            return ::unlink(m_path.c_str()) == 0 || errno == ENOENT;
        }
        std::string text;
        for (const SRecord& r : records)
            text += lineOf(r);
        const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        const bool ok = ::close(fd) == 0 && done == text.size();
        if (!ok || std::rename(fresh.c_str(), m_path.c_str()) != 0) {
            ::unlink(fresh.c_str());
            SAFFREL_LOG(3, kTag) << "partial files | the journal cannot be written | " << m_path;
            return false;
        }
        return true;
    }

private:
    std::string m_path;
    int m_lock = -1;
};

// Removes the partial file of an ended process while it is still that file: a regular file
// of this user with one name, the recorded inode and, where known, birth time.
bool removeIfStillMade(const SRecord& r)
{
    SIdentity now;
    struct statx sx {};
    if (!identify(AT_FDCWD, r.path.c_str(), 0, now, sx))
        return false;
    const bool same = S_ISREG(sx.stx_mode) && sx.stx_uid == ::geteuid() && sx.stx_nlink == 1 &&
                      now.dev == r.file.dev && now.ino == r.file.ino &&
                      (!r.file.hasBirth || !now.hasBirth ||
                       (now.bornSec == r.file.bornSec && now.bornNsec == r.file.bornNsec));
    if (!same) {
        SAFFREL_LOG(4, kTag) << "partial files | another file has the name now; left alone | " << r.path;
        return false;
    }
    if (::unlink(r.path.c_str()) != 0)
        return false;
    SAFFREL_LOG(4, kTag) << "partial files | removed what a download that did not end left | " << r.path;
    return true;
}

// Settles the entries of ended processes: their files that are still theirs go.
int settleEnded(std::vector<SRecord>& records)
{
    int removed = 0;
    std::vector<SRecord> kept;
    std::map<std::pair<long, unsigned long long>, bool> ended;  // one look per process
    for (SRecord& r : records) {
        const auto key = std::make_pair(r.pid, r.started);
        auto it = ended.find(key);
        if (it == ended.end())
            it = ended.emplace(key, ownerEnded(r)).first;
        if (!it->second)
            kept.push_back(std::move(r));
        else if (removeIfStillMade(r))
            ++removed;
    }
    records.swap(kept);
    return removed;
}

SRecord ownRecord()
{
    SRecord r;
    r.pid = ::getpid();
    ownerState(r.pid, r.started);
    return r;
}

std::string absolutePath(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char cwd[4096];
    return ::getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + path : std::string();
}

} // namespace

bool recordPartial(const std::string& path, int fd)
{
    const std::string journalFile = journalPath();
    if (journalFile.empty())
        return true;
    SRecord record = ownRecord();
    record.path = absolutePath(path);
    struct statx sx {};
    if (record.path.empty() || !identify(fd, "", AT_EMPTY_PATH, record.file, sx))
        return false;
    CJournal journal(journalFile);
    if (!journal.locked())
        return false;
    std::vector<SRecord> records = journal.read();
    settleEnded(records);
    if (records.size() >= kMaxRecords) {
        SAFFREL_LOG(4, kTag) << "partial files | the journal is full; its oldest entry goes | "
                             << records.front().path;
        records.erase(records.begin(), records.begin() + static_cast<long>(records.size() - kMaxRecords + 1));
    }
    records.push_back(std::move(record));
    return journal.write(records);
}

void forgetPartial(const std::string& path, dev_t dev, ino_t ino)
{
    const std::string journalFile = journalPath();
    if (journalFile.empty())
        return;
    const std::string full = absolutePath(path);
    const long pid = ::getpid();
    CJournal journal(journalFile);
    if (!journal.locked())
        return;
    std::vector<SRecord> records = journal.read();
    const size_t before = records.size();
    for (auto it = records.begin(); it != records.end();) {
        if (it->pid == pid && it->file.dev == dev && it->file.ino == ino && it->path == full)
            it = records.erase(it);
        else
            ++it;
    }
    if (records.size() != before)
        journal.write(records);
}

} // namespace detail

int startPartialJournal(const std::string& folder)
{
    const std::string path = folder + "/" + kPartialJournalName;
    {
        std::lock_guard<std::mutex> lock(detail::g_mutex);
        detail::g_journal = path;
    }
    detail::CJournal journal(path);
    if (!journal.locked())
        return 0;
    std::vector<detail::SRecord> records = journal.read();
    const size_t before = records.size();
    const int removed = detail::settleEnded(records);
    if (records.size() != before)
        journal.write(records);
    return removed;
}

} // namespace net
