#include "mainwindow/single_instance.h"

#include <unistd.h>

#include <memory>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#include "foundation/folders.h"
#include "foundation/log.h"
#include "instance_socket_path.h"
#include "mainwindow/interprocess_app.h"

using namespace instance_socket;

namespace {

// A message ends with this byte, which no command-line word holds; the holder answers
// kTakenReply once it has taken the message. An earlier sender that only hangs up is
// still understood.
constexpr char kMessageEnd = '\0';
constexpr char kTakenReply = '\x06';
// The socket's name in a private folder made for it.
const QString kSocketLeaf = QStringLiteral("socket");
constexpr int kMaxWhereBytes = 4096;

QString userDataFolder()
{
    return QString::fromStdString(joinPath(getHomeFolder(), ".Quarnex"));
}

} // namespace

CSingleInstance::CSingleInstance(IMessageFromOtherProcess* receiver, QObject* parent)
    : QObject(parent), m_receiver(receiver), m_key(instanceKey()),
      m_dataBase(QDir(userDataFolder()).filePath(QStringLiteral("saffrel-") + m_key))
{
}

CSingleInstance::~CSingleInstance()
{
    release();
    delete m_lock;
}

QString CSingleInstance::runtimeFolder()
{
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    return isPrivateFolder(runtime) ? runtime : QString();
}

QString CSingleInstance::instanceKey()
{
    // The resolved path: a home given through a link is the same home, and one instance.
    const QString data = userDataFolder();
    QDir().mkpath(data);
    QString resolved = QFileInfo(data).canonicalFilePath();
    if (resolved.isEmpty())
        resolved = QDir::cleanPath(data);
    const QByteArray identity =
        QByteArray::number(static_cast<qulonglong>(getuid())) + '\n' + resolved.toUtf8();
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

QString CSingleInstance::serverPath() const
{
    return m_serverPath;
}

QString CSingleInstance::holderServerPath() const
{
    const QString path = QString::fromUtf8(readSmallFile(whereFilePath(), kMaxWhereBytes)).trimmed();
    return isPrivateSocket(path) ? path : QString();
}

QString CSingleInstance::chooseServerPath()
{
    const QString runtime = runtimeFolder();
    const QString inRuntime = QDir(runtime).filePath(QStringLiteral("saffrel-") + m_key + QStringLiteral(".sock"));
    if (!runtime.isEmpty() && fitsSocketAddress(inRuntime))
        return inRuntime;
    // Else a private folder under a name no one can know beforehand: the one a holder
    // before made (it may have crashed), or a new one.
    const QString before = QString::fromUtf8(readSmallFile(whereFilePath(), kMaxWhereBytes)).trimmed();
    const QFileInfo left(before);
    if (left.fileName() == kSocketLeaf && left.dir().dirName().startsWith(QLatin1String("saffrel-"))
        && isPrivateFolder(left.path()) && fitsSocketAddress(before)) {
        m_madeFolder = left.path();
        return before;
    }
    m_madeFolder = makePrivateFolder({userDataFolder(), QDir::tempPath(), QStringLiteral("/tmp")}, kSocketLeaf);
    return m_madeFolder.isEmpty() ? QString() : QDir(m_madeFolder).filePath(kSocketLeaf);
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
    listen();
    return true;
}

bool CSingleInstance::listen()
{
    const QString path = chooseServerPath();
    if (path.isEmpty()) {
        SAFFREL_LOG(3, "IPC") << "claim | no private folder for the socket";
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The holder of the lock owns the socket name; a crashed holder may have left it.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        SAFFREL_LOG(3, "IPC") << "claim | listen failed: " << m_server->errorString().toStdString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    m_serverPath = path;
    connect(m_server, &QLocalServer::newConnection, this, &CSingleInstance::onNewConnection);
    QSaveFile where(whereFilePath());
    if (!where.open(QIODevice::WriteOnly) || where.write(path.toUtf8()) < 0 || !where.commit())
        SAFFREL_LOG(3, "IPC") << "claim | cannot write " << whereFilePath().toStdString();
    return true;
}

void CSingleInstance::release()
{
    if (m_server) {
        QLocalServer* const server = m_server;
        // From here on every connection is dropped unanswered, those in progress with it:
        // their senders see the refusal and start on their own.
        m_server = nullptr;
        for (QLocalSocket* socket : server->findChildren<QLocalSocket*>())
            socket->abort();
        server->close();
        server->deleteLater();
        // Only the path this instance wrote goes: the lock is still held, but be sure.
        if (QString::fromUtf8(readSmallFile(whereFilePath(), kMaxWhereBytes)).trimmed() == m_serverPath)
            QFile::remove(whereFilePath());
        m_serverPath.clear();
    }
    if (!m_madeFolder.isEmpty()) {
        QDir().rmdir(m_madeFolder);
        m_madeFolder.clear();
    }
    if (m_lock)
        m_lock->unlock();
}

void CSingleInstance::onNewConnection()
{
    if (!m_server)
        return;
    while (QLocalSocket* socket = m_server->nextPendingConnection())
        readFrom(socket);
}

void CSingleInstance::readFrom(QLocalSocket* socket)
{
    uid_t user = 0;
    pid_t pid = 0;
    if (!peerOf(socket->socketDescriptor(), user, pid) || user != getuid()) {
        SAFFREL_LOG(4, "IPC") << "a process of another user connected; dropped";
        socket->abort();
        socket->deleteLater();
        return;
    }
    QLocalServer* const server = m_server;
    auto data = std::make_shared<QByteArray>();
    auto done = std::make_shared<bool>(false);
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);

    // One message per connection: up to its end byte, or everything the peer sent until it
    // hung up. Nothing is taken once this instance has let go (release).
    auto released = [this, server]() { return m_server != server; };
    auto drop = [socket, done]() {
        *done = true;
        socket->abort();
        socket->deleteLater();
    };
    auto take = [this, socket, done, pid](const QByteArray& message, bool answer) {
        *done = true;
        // A sender that gave up waiting has hung up already.
        if (answer && socket->state() == QLocalSocket::ConnectedState) {
            socket->write(&kTakenReply, 1);
            socket->disconnectFromServer();
        }
        if (m_receiver)
            m_receiver->message(static_cast<unsigned long>(pid), message.toStdString());
    };
    auto read = [socket, data, done, drop, take, released]() {
        if (*done || released())
            return;
        data->append(socket->read(kMaxMessageBytes + 1 - data->size()));
        const int end = data->indexOf(kMessageEnd);
        if (end >= 0) {
            take(data->left(end), true);
        } else if (data->size() > kMaxMessageBytes) {
            SAFFREL_LOG(4, "IPC") << "message too long, dropped";
            drop();
        }
    };
    auto finish = [socket, data, done, read, take, released]() {
        read();
        if (!*done && !released())
            take(*data, false);
        *done = true;
        socket->deleteLater();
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

CSingleInstance::EHandOver CSingleInstance::sendToRunning(const QByteArray& text) const
{
    // The holder may be starting up and not listen yet: retry within the bound.
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    for (;;) {
        const QString path = holderServerPath();
        if (!path.isEmpty()) {
            socket.connectToServer(path);
            if (socket.waitForConnected(200))
                break;
        }
        if (clock.elapsed() >= kMessageTimeoutMs)
            return EHandOver::NotReached;
        QThread::msleep(50);
    }
    uid_t user = 0;
    pid_t pid = 0;
    if (!peerOf(socket.socketDescriptor(), user, pid) || user != getuid()) {
        SAFFREL_LOG(3, "IPC") << "the instance socket is held by another user; nothing sent";
        socket.abort();
        return EHandOver::NotReached;
    }
    socket.write(text.left(kMaxMessageBytes) + kMessageEnd);
    socket.flush();
    clock.restart();
    while (socket.bytesAvailable() == 0 && socket.state() == QLocalSocket::ConnectedState
           && clock.elapsed() < kMessageTimeoutMs)
        socket.waitForReadyRead(100);
    EHandOver result = EHandOver::Taken;
    if (socket.bytesAvailable() > 0)
        result = socket.read(1) == QByteArray(1, kTakenReply) ? EHandOver::Taken : EHandOver::Refused;
    else if (socket.state() != QLocalSocket::ConnectedState)
        result = EHandOver::Refused;
    else
        // Busy: the message waits in the holder's socket and is taken when it gets to it.
        SAFFREL_LOG(4, "IPC") << "the running instance did not answer in time";
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(500);
    return result;
}
