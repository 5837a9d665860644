#include "native_store.h"

#include <QRegularExpression>
#include <QStringList>

namespace lang {

namespace {

const char kDefaultMaker[] = "Quarnex";
const char kDefaultProgram[] = "Saffrel";

// A store name part as a file-name part: letters, digits, space, '.', '-', '_'; no part may
// start with a dot, so "." and ".." cannot climb out of the settings folder.
QString plainPart(const QString& part)
{
    QString out;
    out.reserve(part.size());
    for (const QChar c : part) {
        const bool plain = c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-')
                           || c == QLatin1Char('_') || c == QLatin1Char('.');
        out += plain ? c : QLatin1Char('_');
    }
    out = out.trimmed();
    if (out.startsWith(QLatin1Char('.')))
        out.prepend(QLatin1Char('_'));
    return out.left(64);
}

} // namespace

SStoreLocation storeLocation(const QString& name)
{
    QStringList parts;
    for (const QString& raw : name.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)) {
        const QString part = plainPart(raw);
        if (!part.isEmpty())
            parts << part;
    }
    // The registry-style root says only "this user's settings", which the settings folder is.
    static const char* const kRoots[] = {"HKEY_CURRENT_USER", "HKCU", "Software"};
    for (const char* root : kRoots) {
        if (!parts.isEmpty() && parts.first().compare(QLatin1String(root), Qt::CaseInsensitive) == 0)
            parts.removeFirst();
    }

    SStoreLocation location;
    if (parts.isEmpty()) {
        location.organization = QLatin1String(kDefaultMaker);
        location.application = QLatin1String(kDefaultProgram);
    } else if (parts.size() == 1) {
        location.organization = QLatin1String(kDefaultMaker);
        location.application = parts.first();
    } else {
        location.organization = parts.takeFirst();
        location.application = parts.join(QLatin1Char('/'));
    }
    return location;
}

std::unique_ptr<QSettings> openNativeStore(const QString& name)
{
    const SStoreLocation location = storeLocation(name);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       location.organization, location.application);
}

} // namespace lang
