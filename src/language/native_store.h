// Native settings stores named the way the language store names them
// ("HKEY_CURRENT_USER\Software\<maker>\<program>"), kept as ordinary per-user settings files.
#pragma once

#include <memory>

#include <QSettings>
#include <QString>

namespace lang {

// The organisation and application a store name stands for; "Quarnex" and "Saffrel" stand
// in for missing parts. Every part is a plain name, so the file stays in the per-user
// settings folder whatever the name holds.
struct SStoreLocation {
    QString organization;
    QString application;
};
SStoreLocation storeLocation(const QString& name);

// A fresh QSettings on the store (~/.config/<maker>/<program>.conf on Linux).
std::unique_ptr<QSettings> openNativeStore(const QString& name);

} // namespace lang
