#include "update_failure_note.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include "foundation/log.h"

namespace update {

namespace {

constexpr const char* kTag = "MainFormUpgrade";
// More than any error the installer writes; a longer file is cut, not trusted whole.
constexpr qint64 kMaxNoteBytes = 4096;

QString notePath(const std::string& archive)
{
    return QString::fromStdString(archive + ".install-error");
}

// Characters that change the order in which the text around them is drawn: in a file name
// they can show "exe.txt" as "txt.exe".
bool changesDirection(char16_t c)
{
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The kept bytes, or empty when nothing that this program could have written lies there.
// Neither a link is followed nor a FIFO waited for; a file with another owner or a second
// name (a hard link to somebody's file) is not read either.
QByteArray readNote(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        if (e != ENOENT)
            SAFFREL_LOG(3, kTag) << "takeInstallFailure | " << std::strerror(e) << " | " << path;
        return QByteArray();
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) {
        ::close(fd);
        SAFFREL_LOG(3, kTag) << "takeInstallFailure | not a note of this program, left alone | " << path;
        return QByteArray();
    }
    QByteArray bytes(static_cast<int>(kMaxNoteBytes), '\0');
    qint64 done = 0;
    while (done < kMaxNoteBytes) {
        const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(kMaxNoteBytes - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    bytes.truncate(static_cast<int>(done));
    // Removed only while the name is still the file just read.
    struct stat now {};
    if (::lstat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino)
        ::unlink(path.c_str());
    return bytes;
}

} // namespace

bool keepInstallFailure(const std::string& archive, const std::string& error)
{
    if (archive.empty())
        return false;
    QSaveFile file(notePath(archive));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QByteArray::fromStdString(error).left(kMaxNoteBytes);
    return file.write(bytes) == bytes.size() && file.commit();
}

std::string shownFailureNote(const std::string& note)
{
    QString clean;
    for (const QChar c : QString::fromUtf8(note.data(), static_cast<int>(note.size()))) {
        const char16_t u = c.unicode();
        if (u == '\n')
            clean += c;
        else if (u == '\t')
            clean += QLatin1Char(' ');
        else if (c.category() != QChar::Other_Control && !changesDirection(u) && u != 0x2028 && u != 0x2029)
            clean += c;
    }
    QStringList lines;
    for (const QString& line : clean.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines += line.trimmed();
    }
    QStringList shown;
    for (const QString& line : lines) {
        if (shown.size() == kShownNoteLines) {
            shown += QStringLiteral("…");
            break;
        }
        shown += line.size() > kShownNoteLineChars ? line.left(kShownNoteLineChars) + QStringLiteral("…")
                                                   : line;
    }
    if (shown != lines) {
        // The box shows the beginning; the whole account stays in the log.
        for (const QString& line : lines)
            SAFFREL_LOG(3, kTag) << "installation failure | " << line.toStdString();
    }
    return shown.join(QLatin1Char('\n')).toStdString();
}

std::string takeInstallFailure(const std::string& archive)
{
    if (archive.empty())
        return std::string();
    const QByteArray bytes = readNote(archive + ".install-error");
    return shownFailureNote(bytes.toStdString());
}

} // namespace update
