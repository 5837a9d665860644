// One running instance per user and data folder: a lock file in the data folder, and a
// user-only local socket in the runtime folder over which a later start hands over its
// command line; the holder writes the socket's path beside the lock, so that a start with
// another runtime folder (or none) still finds it.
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

    // receiver gets every message of a later start (not owned; must outlive this object).
    CSingleInstance(IMessageFromOtherProcess* receiver, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // Takes the lock (a crashed holder's stale lock is taken over) and starts listening.
    // false when a live instance holds the lock.
    bool claim();
    // Sends text to the instance that holds the lock; false when none could be reached
    // within the time-out.
    bool sendToRunning(const QByteArray& text) const;

    // $XDG_RUNTIME_DIR, else the per-user data folder.
    static QString runtimeFolder();
    // A name unique to the user and the per-user data folder.
    static QString instanceKey();
    QString lockPath() const;
    QString serverPath() const;
    // The socket of the instance holding the lock, as it wrote it; else serverPath().
    QString holderServerPath() const;

private slots:
    void onNewConnection();

private:
    void readFrom(QLocalSocket* socket);
    QString whereFilePath() const;

    IMessageFromOtherProcess* m_receiver;
    QString m_base;       // runtime folder + name: the socket
    QString m_dataBase;   // data folder + name: the lock and the socket's path
    QLockFile* m_lock = nullptr;
    QLocalServer* m_server = nullptr;
};
