// One running instance per user and data folder: a lock file in the data folder, and a
// user-only local socket over which a later start hands over its command line. The socket
// lies only in a folder no one else may enter: $XDG_RUNTIME_DIR, else a private folder made
// for it; the holder writes the socket's path beside the lock, so that a start with another
// runtime folder (or none) still finds it, and a start sends only to a peer of its own user.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class IMessageFromOtherProcess;
class QLocalServer;
class QLocalSocket;
class QLockFile;

class CSingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxMessageBytes = 64 * 1024;
    static constexpr int kMessageTimeoutMs = 2000;

    // What became of a message handed to the holder of the lock.
    enum class EHandOver {
        Taken,      // the holder took it (or has it waiting while it is busy)
        Refused,    // the holder hung up without taking it: it is closing
        NotReached, // no holder of this user could be reached within the time-out
    };

    // receiver gets every message of a later start (not owned; must outlive this object).
    CSingleInstance(IMessageFromOtherProcess* receiver, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // Takes the lock (a crashed holder's stale lock is taken over) and starts listening.
    // false when a live instance holds the lock.
    bool claim();
    // Stops listening, drops the messages not yet taken and lets go of the lock: from here
    // on a later start becomes the instance itself. The destructor does the same.
    void release();
    // Sends text to the instance that holds the lock, once it is sure the peer runs as
    // this user.
    EHandOver sendToRunning(const QByteArray& text) const;

    // $XDG_RUNTIME_DIR when it is a private folder of this user; else empty.
    static QString runtimeFolder();
    // A name unique to the user and the per-user data folder (its resolved path).
    static QString instanceKey();
    QString lockPath() const;
    // Where this holder listens; empty unless it listens.
    QString serverPath() const;
    // The socket the holder of the lock wrote beside it, when it is a socket of this user
    // in a private folder; else empty.
    QString holderServerPath() const;

private slots:
    void onNewConnection();

private:
    void readFrom(QLocalSocket* socket);
    QString whereFilePath() const;
    QString chooseServerPath();
    bool listen();

    IMessageFromOtherProcess* m_receiver;
    QString m_key;
    QString m_dataBase;     // data folder + name: the lock and the socket's path
    QString m_serverPath;   // the socket while this instance listens
    QString m_madeFolder;   // the private folder the socket lies in, when not the runtime folder
    QLockFile* m_lock = nullptr;
    QLocalServer* m_server = nullptr;
};
