// The program's fixed places (executable, resources, per-user data, logs, temporary files)
// and the archive and copy helpers.
#pragma once

#include <string>

#include <QString>

// Joins a and b with exactly one "/" between them.
std::string joinPath(const std::string& a, const std::string& b);

// The user's home folder: $HOME, else the user database.
std::string getHomeFolder();

std::string getExecutableDir();

// Where downloads go when no output folder is set: the desktop's videos folder
// (XDG_VIDEOS_DIR, usually ~/Videos), else ~/Movies.
std::string defaultOutputFolder();

enum AppFolderKind { kFolderResources = 0, kFolderUserData = 2, kFolderLogs = 3 };

// Kind 0: the resources folder ("share/saffrel" beside the executable's folder, or
// SAFFREL_SHARE_DIR). Kind 2: "~/.Quarnex", or its product subfolder when productId is
// not -1. Kind 3: "~/.Quarnex/logs". Kinds 2 and 3 are created with every missing level,
// mode 0700. Any other kind: ".".
std::string getAppFolder(int kind, int productId);

// A new empty file in the temporary folder with a time-based name and the suffix,
// created exclusively (mode 0600), so nobody else can have placed it there.
QString makeTempFilePath(const std::string& suffix);
// Removes a file that makeTempFilePath made once nothing needs it; a path outside the
// temporary folder (a user's file) is left alone.
void removeTempFile(const QString& path);

// The text after the last "/" or "\"; empty when there is neither.
std::string getFileNameFromPath(const std::string& path);

// Packs folder into a tar archive (no shell involved).
bool tarFolder(const std::string& folder, const std::string& archive);
// Compresses source into a gzip file at target; false on any read or write error.
bool gzipFile(const std::string& source, const std::string& target);

// Moves a file: a rename when possible, else a verified copy and then removal of the
// source. The source is kept whenever the copy fails; identical paths are refused.
bool copyFile(const std::string& source, const std::string& destination);
