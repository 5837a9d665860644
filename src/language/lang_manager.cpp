/*
 * Reads and writes the interface culture through native settings stores: a shared store named by a
 * fixed path and an own store given by the caller. Writing to both stores picks the shared store
 * for a known culture and otherwise the own store, and stamps the write with the current time in
 * milliseconds. Reading from both takes the culture whose time stamp is newer. Each read or write
 * opens a fresh settings object, so nothing is kept between calls except the store names and the
 * supported list.
 */
#include "language/lang_manager.h"

#include <QDateTime>

#include "language/translators.h"
#include "native_store.h"

namespace lang {

namespace {

const char kSharedStoreName[] = "HKEY_CURRENT_USER\\Software\\Veltrano\\Orbiset";
const char kCultureKey[] = "CurrentCulture";
const char kCultureTimeKey[] = "TimeModifyCurrentCulture";

// The only cultures a both-store write sends to the shared store; compared exactly, so case and
// separator matter and "de-de" is not known.
const char* const kKnownCultures[] = {
    "en-US", "en-GB", "da-DK", "de-DE", "el-GR", "es-ES", "fr-FR", "it-IT", "hu-HU", "ja-JP",
    "nl-NL", "pl-PL", "pt-BR", "pt-PT", "ru-RU", "zh-CN", "zh-TW", "sv-SE", "tr-TR"};

} // namespace

CLangManager::CLangManager(const QString& ownStore, const QStringList& languages)
    : m_sSharedStore(QLatin1String(kSharedStoreName)), m_sCultureKey(QLatin1String(kCultureKey)),
      m_sOwnStore(ownStore), m_supported(languages)
{
}

CLangManager::~CLangManager() = default;

bool CLangManager::isSupported(const QString& culture) const
{
    // The culture is first mapped to a two-letter code. An unmapped culture becomes "en", so it
    // counts as supported whenever "en" is in the list.
    return m_supported.contains(CTranslators::codeFromLocaleName(culture), Qt::CaseSensitive);
}

bool CLangManager::isKnownCulture(const QString& culture) const
{
    const QByteArray utf8 = culture.toUtf8();
    for (const char* known : kKnownCultures) {
        if (utf8 == known)
            return true;
    }
    return false;
}

bool CLangManager::readValue(const QString& store, const QString& key, QVariant& value) const
{
    value = openNativeStore(store)->value(key);
    // A key absent from the store gives a null variant, which is reported as a failed read.
    return !value.isNull();
}

bool CLangManager::writeValue(const QString& store, const QString& key,
                              const QVariant& value) const
{
    openNativeStore(store)->setValue(key, value);
    // Always returns true; the settings status is not consulted.
    return true;
}

bool CLangManager::readCulture(const QString& store, QString& culture) const
{
    QVariant value;
    if (!readValue(store, m_sCultureKey, value))
        return false;
    culture = value.toString();
    return true;
}

bool CLangManager::readTime(const QString& store, qint64& time) const
{
    QVariant value;
    if (!readValue(store, QLatin1String(kCultureTimeKey), value))
        return false;
    bool ok = false;
    // A stored time that does not convert to a number counts as absent.
    time = value.toLongLong(&ok);
    return ok;
}

bool CLangManager::getCurrentCulture(QString& culture, int& source) const
{
    if (source == kSharedStore)
        return readCulture(m_sSharedStore, culture);
    if (source == kOwnStore)
        return readCulture(m_sOwnStore, culture);
    // Source values other than 0, 1 and 2 leave both outputs unchanged and report success.
    if (source != kBothStores)
        return true;

    qint64 sharedTime = 0;
    qint64 ownTime = 0;
    const bool hasSharedTime = readTime(m_sSharedStore, sharedTime);
    const bool hasOwnTime = readTime(m_sOwnStore, ownTime);
    QString sharedCulture;
    QString ownCulture;
    const bool hasShared = readCulture(m_sSharedStore, sharedCulture);
    const bool hasOwn = readCulture(m_sOwnStore, ownCulture);
    if (!hasShared && !hasOwn)
        return false;

    // The shared entry wins by default. Only when both stores hold both a culture and a time does
    // the newer time decide, and a tie goes to the own store. Example: a shared time of 1000 and
    // an own time of 2000 take the own culture and set source to 2.
    bool takeShared = hasShared;
    if (hasSharedTime && hasOwnTime && hasShared && hasOwn)
        takeShared = sharedTime > ownTime;
    culture = takeShared ? sharedCulture : ownCulture;
    source = takeShared ? kSharedStore : kOwnStore;
    return true;
}

bool CLangManager::getCurrentCulture(std::string& culture) const
{
    QString value;
    if (!readCulture(m_sSharedStore, value))
        return false;
    culture = value.toUtf8().toStdString();
    return true;
}

bool CLangManager::setCurrentCulture(const QString& culture, int target) const
{
    switch (target) {
    case kBothStores: {
        // A both-store write goes to one store only; its time stamp lets a later both-store read
        // prefer this entry over an older one in the other store.
        const QString& store = isKnownCulture(culture) ? m_sSharedStore : m_sOwnStore;
        std::unique_ptr<QSettings> settings = openNativeStore(store);
        settings->setValue(m_sCultureKey, culture);
        settings->setValue(QLatin1String(kCultureTimeKey), QDateTime::currentMSecsSinceEpoch());
        break;
    }
    case kSharedStore:
        // Single-store writes leave the time stamp untouched, so a later both-store read may still
        // prefer the other store's entry.
        writeValue(m_sSharedStore, m_sCultureKey, culture);
        break;
    case kOwnStore:
        writeValue(m_sOwnStore, m_sCultureKey, culture);
        break;
    // An unknown target writes nothing but still returns true.
    default:
        break;
    }
    return true;
}

} // namespace lang
