// The interface languages: one installed QTranslator per translation-file pattern, the list
// of languages the application knows, each language's own name, and the maps between the
// application's two-letter language codes and locale names.
#pragma once

#include <string>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QTranslator;

namespace lang {

class CTranslators : public QObject {
    Q_OBJECT
public:
    // Each pattern holds "%1" where the language code goes ("brenlo_%1.qm"); the first one
    // also carries the language names. The list must not be empty.
    CTranslators(const QString& folder, const QStringList& qm_list, QObject* parent);
    // The same over the compiled-in translations in ":/language".
    CTranslators(const QStringList& qm_list, QObject* parent);
    ~CTranslators() override;

    // Switches the interface; "en" removes the translators. False when a file of the
    // language is missing: the interface then shows the source texts for that file.
    bool setLanguage(const QString& code);
    bool setLanguage(const std::string& code);

    // The application's interface languages in their fixed order, "en" first.
    QStringList availableLanguages();

    // The language's name written in that language; empty when it has no translation.
    QString translate(const QString& code);
    QString translate(const std::string& code);

    static std::string codeFromLocaleName(const std::string& localeName);
    static QString codeFromLocaleName(const QString& localeName);
    static std::string localeNameFromCode(const std::string& code);
    static QString localeNameFromCode(const QString& code);
    static QString defaultLanguage();

private:
    void installTranslator();
    void removeTranslator();
    bool loadLanguage(const QString& code);

    QVector<QTranslator*> m_vpTrans;
    QString m_sFolder;
    QString m_sPattern;
    QString m_sDefLang;
    QString m_sDefLangName;
    QString m_sNameContext;
    QStringList qm_list_;
    QStringList m_languages;
};

} // namespace lang
