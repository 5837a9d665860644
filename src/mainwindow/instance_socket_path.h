// Where the single-instance socket may lie and whom a start may talk to over it: only in a
// folder of this user that no one else may enter, and only with a peer of this user.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace instance_socket {

// The longest socket path used: a local socket's address holds 108 bytes with its end.
constexpr int kMaxPathBytes = 100;

bool fitsSocketAddress(const QString& path);
// A real folder (not a link) of this user that no one else may enter.
bool isPrivateFolder(const QString& folder);
// A socket of this user in such a folder.
bool isPrivateSocket(const QString& path);
// Makes a new private folder "saffrel-XXXXXX" in the first parent where a socket named
// leaf inside it still fits; empty when none can be made.
QString makePrivateFolder(const QStringList& parents, const QString& leaf);
// The user id of the peer of a connected local socket, and its process id.
bool peerOf(qintptr descriptor, uid_t& user, pid_t& process);
// The start of a small file when it is a regular file (a link, a FIFO or a folder there
// gives nothing and never blocks).
QByteArray readSmallFile(const QString& path, int maxBytes);

} // namespace instance_socket
