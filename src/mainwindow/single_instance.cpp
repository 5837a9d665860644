#include "mainwindow/single_instance.h"

#include <memory>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#include "foundation/folders.h"
#include "foundation/log.h"
#include "mainwindow/interprocess_app.h"

namespace {

// The process id of the peer of a connected local socket; 0 when unknown.
unsigned long peerProcessId(qintptr descriptor)
{
    struct ucred cred {};
    socklen_t len = sizeof(cred);
    if (descriptor < 0
        || getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return 0;
    return static_cast<unsigned long>(cred.pid);
}

QString userDataFolder()
{
    return QString::fromStdString(joinPath(getHomeFolder(), ".Quarnex"));
}

} // namespace

CSingleInstance::CSingleInstance(IMessageFromOtherProcess* receiver, QObject* parent)
    : QObject(parent), m_receiver(receiver),
      m_base(QDir(runtimeFolder()).filePath(QStringLiteral("saffrel-") + instanceKey())),
      m_dataBase(QDir(userDataFolder()).filePath(QStringLiteral("saffrel-") + instanceKey()))
{
}

CSingleInstance::~CSingleInstance()
{
    if (m_server) {
        m_server->close();
        QFile::remove(whereFilePath());
    }
    if (m_lock)
        m_lock->unlock();
    delete m_lock;
}

QString CSingleInstance::runtimeFolder()
{
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime;
    const QString data = userDataFolder();
    QDir().mkpath(data);
    return data;
}

QString CSingleInstance::instanceKey()
{
    const QByteArray identity = QByteArray::number(static_cast<qulonglong>(getuid())) + '\n'
                                + QDir::cleanPath(userDataFolder()).toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(16));
}

QString CSingleInstance::lockPath() const
{
    // In the data folder whatever the runtime folder is: a start with $XDG_RUNTIME_DIR and
    // one without must meet at the same lock.
    QDir().mkpath(userDataFolder());
    return m_dataBase + QStringLiteral(".lock");
}

QString CSingleInstance::whereFilePath() const
{
    return m_dataBase + QStringLiteral(".socket");
}

QString CSingleInstance::holderServerPath() const
{
    // The holder's socket may lie in a runtime folder this start does not know: the holder
    // writes its path beside the lock.
    QFile where(whereFilePath());
    if (where.open(QIODevice::ReadOnly)) {
        const QString path = QString::fromUtf8(where.read(4096)).trimmed();
        if (!path.isEmpty())
            return path;
    }
    return serverPath();
}

QString CSingleInstance::serverPath() const
{
    // A local socket's path has room for about a hundred bytes; a deeper runtime folder
    // falls back to one in /tmp named after it (the socket itself is user-only).
    const QString path = m_base + QStringLiteral(".sock");
    if (path.toLocal8Bit().size() < 100)
        return path;
    const QByteArray hash =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("/tmp/saffrel-") + QString::fromLatin1(hash) + QStringLiteral(".sock");
}

bool CSingleInstance::claim()
{
    if (!m_lock) {
        m_lock = new QLockFile(lockPath());
        // Only a dead holder's lock is taken over, never an old but live one.
        m_lock->setStaleLockTime(0);
    }
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() != QLockFile::LockFailedError) {
            // No lock can be made here at all: run rather than refuse to start.
            SAFFREL_LOG(3, "IPC") << "claim | cannot create " << lockPath().toStdString();
            return true;
        }
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The holder of the lock owns the socket name; a crashed holder may have left it.
    QLocalServer::removeServer(serverPath());
    if (!m_server->listen(serverPath())) {
        SAFFREL_LOG(3, "IPC") << "claim | listen failed: " << m_server->errorString().toStdString();
    } else {
        QSaveFile where(whereFilePath());
        if (!where.open(QIODevice::WriteOnly) || where.write(serverPath().toUtf8()) < 0 || !where.commit())
            SAFFREL_LOG(3, "IPC") << "claim | cannot write " << whereFilePath().toStdString();
    }
    connect(m_server, &QLocalServer::newConnection, this, &CSingleInstance::onNewConnection);
    return true;
}

void CSingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection())
        readFrom(socket);
}

void CSingleInstance::readFrom(QLocalSocket* socket)
{
    const unsigned long pid = peerProcessId(socket->socketDescriptor());
    auto data = std::make_shared<QByteArray>();
    auto done = std::make_shared<bool>(false);
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);

    // One message per connection: everything the peer sent until it hung up.
    auto drop = [socket, done]() {
        *done = true;
        socket->abort();
        socket->deleteLater();
    };
    auto read = [socket, data, done, drop]() {
        if (*done)
            return;
        data->append(socket->read(kMaxMessageBytes + 1 - data->size()));
        if (data->size() > kMaxMessageBytes) {
            SAFFREL_LOG(4, "IPC") << "message too long, dropped";
            drop();
        }
    };
    auto finish = [this, socket, data, done, read, pid]() {
        read();
        if (*done)
            return;
        *done = true;
        socket->deleteLater();
        if (m_receiver)
            m_receiver->message(pid, data->toStdString());
    };
    connect(socket, &QLocalSocket::readyRead, socket, read);
    connect(socket, &QLocalSocket::disconnected, socket, finish);
    connect(timer, &QTimer::timeout, socket, [drop, done]() {
        if (*done)
            return;
        SAFFREL_LOG(4, "IPC") << "message not complete in time, dropped";
        drop();
    });
    timer->start(kMessageTimeoutMs);
    if (socket->bytesAvailable() > 0)
        read();
    if (socket->state() != QLocalSocket::ConnectedState)
        finish();
}

bool CSingleInstance::sendToRunning(const QByteArray& text) const
{
    // The holder may be starting up and not listen yet: retry within the bound.
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(holderServerPath());
        if (socket.waitForConnected(200))
            break;
        if (clock.elapsed() >= kMessageTimeoutMs)
            return false;
        QThread::msleep(50);
    }
    socket.write(text.left(kMaxMessageBytes));
    socket.flush();
    while (socket.bytesToWrite() > 0 && clock.elapsed() < kMessageTimeoutMs)
        socket.waitForBytesWritten(100);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(500);
    return true;
}
