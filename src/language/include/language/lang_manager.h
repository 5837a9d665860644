// The user's interface culture ("de-DE") kept in two per-user settings stores, a store shared
// with the maker's other programs and the program's own one; reading takes the newer entry.
#pragma once

#include <string>

#include <QString>
#include <QStringList>
#include <QVariant>

namespace lang {

class CLangManager {
public:
    // Which store an operation reads or writes.
    enum { kBothStores = 0, kSharedStore = 1, kOwnStore = 2 };

    CLangManager(const QString& ownStore, const QStringList& languages);
    virtual ~CLangManager();

    // The culture's language code is one of the supported languages.
    bool isSupported(const QString& culture) const;
    // One of the cultures the shared store is meant for.
    bool isKnownCulture(const QString& culture) const;

    bool readValue(const QString& store, const QString& key, QVariant& value) const;
    bool writeValue(const QString& store, const QString& key, const QVariant& value) const;

    // source 0 reads both stores and tells which one was taken (1 shared, 2 own);
    // 1 or 2 reads only that store.
    bool getCurrentCulture(QString& culture, int& source) const;
    // The shared store's culture, UTF-8.
    bool getCurrentCulture(std::string& culture) const;
    // target 0 writes the culture and its time to the shared store for a known culture,
    // else to the own store; 1 or 2 writes only the culture to that store.
    bool setCurrentCulture(const QString& culture, int target) const;

private:
    bool readCulture(const QString& store, QString& culture) const;
    bool readTime(const QString& store, qint64& time) const;

    QString m_sSharedStore;
    QString m_sCultureKey;
    QString m_sOwnStore;
    QStringList m_supported;
};

} // namespace lang
