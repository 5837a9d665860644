/*
 * Tests and helpers that keep the single-instance socket in a place only this user controls.
 * Entries are judged with lstat, so a symbolic link is never taken for the folder or socket it
 * points at. New folders come from mkdtemp, peer identities from SO_PEERCRED, and the holder's
 * note is read only when it is a regular file.
 */
#include "instance_socket_path.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace instance_socket {

namespace {

bool isOwnEntry(const QString& path, mode_t type, struct stat& st)
{
    const QByteArray native = QFile::encodeName(path);
    return !native.isEmpty() && lstat(native.constData(), &st) == 0 && (st.st_mode & S_IFMT) == type
           && st.st_uid == getuid();
}

} // namespace

bool fitsSocketAddress(const QString& path)
{
    return QFile::encodeName(path).size() < kMaxPathBytes;
}

bool isPrivateFolder(const QString& folder)
{
    struct stat st {};
    // Any group or other permission bit fails the test: mode 0700 passes, 0750 does not.
    return QDir::isAbsolutePath(folder) && isOwnEntry(folder, S_IFDIR, st) && (st.st_mode & 077) == 0;
}

bool isPrivateSocket(const QString& path)
{
    struct stat st {};
    return fitsSocketAddress(path) && isPrivateFolder(QFileInfo(path).path()) && isOwnEntry(path, S_IFSOCK, st);
}

QString makePrivateFolder(const QStringList& parents, const QString& leaf)
{
    for (const QString& parent : parents) {
        if (parent.isEmpty())
            continue;
        QByteArray name = QFile::encodeName(QDir(parent).filePath(QStringLiteral("saffrel-XXXXXX")));
        // The template name has the same length as the folder mkdtemp makes, so the socket path is
        // known to fit before the folder exists.
        if (!fitsSocketAddress(QFile::decodeName(name) + QLatin1Char('/') + leaf))
            continue;
        // mkdtemp makes it with mode 0700 under a name no one could know beforehand.
        if (mkdtemp(name.data()))
            return QFile::decodeName(name);
    }
    return QString();
}

bool peerOf(qintptr descriptor, uid_t& user, pid_t& process)
{
    struct ucred cred {};
    socklen_t len = sizeof(cred);
    if (descriptor < 0 || getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    user = cred.uid;
    process = cred.pid;
    return true;
}

QByteArray readSmallFile(const QString& path, int maxBytes)
{
    // O_NOFOLLOW refuses a link as the last part of the path, and O_NONBLOCK keeps a FIFO there
    // from blocking the open.
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    QByteArray text;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        text.resize(maxBytes);
        // A single read is made, so at most maxBytes arrive, and an error gives empty text.
        const ssize_t n = read(fd, text.data(), static_cast<size_t>(maxBytes));
        text.resize(n > 0 ? static_cast<int>(n) : 0);
    }
    close(fd);
    return text;
}

} // namespace instance_socket
