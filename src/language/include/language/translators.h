// The interface languages: one installed QTranslator per translation-file pattern and one for
// Qt's own texts (the file dialog, the standard buttons), the list of languages the
// application knows, each language's own name, and the maps between the application's
// two-letter language codes and locale names.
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

    // Switches the interface and Qt's own texts; "en" removes the translators. False when a
    // file of the language is missing: the interface then shows the source texts for that
    // file. Qt's texts missing for a language is no failure: they stay English.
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

    // The file of Qt's own texts in the language (in Qt's translations folder, or the one
    // given); empty when there is none and Qt's texts stay English.
    static QString qtTranslationFile(const QString& code);
    static QString qtTranslationFile(const QString& code, const QString& folder);

private:
    void installTranslator();
    void removeTranslator();
    bool loadLanguage(const QString& code);
    void loadQtTexts(const QString& code);

    QVector<QTranslator*> m_vpTrans;
    QTranslator* m_pQtTrans = nullptr;
    QString m_sFolder;
    QString m_sPattern;
    QString m_sDefLang;
    QString m_sDefLangName;
    QString m_sNameContext;
    QStringList qm_list_;
    QStringList m_languages;
};

} // namespace lang
