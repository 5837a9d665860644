#include "update_failure_note.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace update {

namespace {

// More than any error the installer writes; a longer file is cut, not trusted whole.
constexpr qint64 kMaxNoteBytes = 4096;

QString notePath(const std::string& archive)
{
    return QString::fromStdString(archive + ".install-error");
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

std::string takeInstallFailure(const std::string& archive)
{
    if (archive.empty())
        return std::string();
    QFile file(notePath(archive));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray bytes = file.read(kMaxNoteBytes);
    file.close();
    file.remove();
    return bytes.toStdString();
}

} // namespace update
