#include "language/translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "foundation/assert.h"
#include "foundation/log.h"
#include "language_resources.h"

namespace lang {

namespace {

const char kResourceFolder[] = ":/language";
const char kDefaultCode[] = "en";
const char kDefaultName[] = "English";
const char kNameContext[] = "SupportLanguages";

// The interface languages in their fixed order (numbers 1 to 23).
const char* const kLanguageCodes[] = {"en", "dk", "de", "gr", "es", "fr", "it", "hu",
                                      "nl", "pl", "pt", "br", "ru", "sk", "si", "fi",
                                      "sv", "vn", "tr", "th", "ja", "cn", "tw"};

struct SLocaleCode {
    const char* locale;
    const char* code;
};

// Locale name <-> language code; searched in this order, exact comparison.
const SLocaleCode kLocaleCodes[] = {
    {"de-DE", "de"}, {"ja-JP", "ja"}, {"fr-FR", "fr"}, {"es-ES", "es"}, {"pt-PT", "pt"},
    {"pt-BR", "br"}, {"ru-RU", "ru"}, {"zh-CN", "cn"}, {"zh-TW", "tw"}, {"it-IT", "it"},
    {"nl-NL", "nl"}, {"pl-PL", "pl"}, {"el-GR", "gr"}, {"tr-TR", "tr"}, {"hu-HU", "hu"},
    {"da-DK", "dk"}, {"sv-SE", "sv"}, {"sl-SI", "si"}, {"fi-FI", "fi"}, {"sk-SK", "sk"},
    {"mn-MN", "mn"}, {"vi-VN", "vn"}, {"th-TH", "th"}};

// Qt's name of each translated language, for Qt's own texts (the file dialog's labels and
// buttons, the standard buttons). The codes are the program's own: "vn" is Qt's "vi",
// "si" its "sl", "dk" its "da". Debian ships Qt's texts for most of them as
// "qtbase_<name>.qm"; for Swedish, Slovenian and Portuguese only the older whole catalogue
// "qt_<name>.qm"; for Greek, Vietnamese and Thai nothing, and Qt's texts stay English.
const SLocaleCode kQtNames[] = {
    {"da", "dk"}, {"de", "de"}, {"el", "gr"}, {"es", "es"}, {"fr", "fr"}, {"it", "it"},
    {"hu", "hu"}, {"nl", "nl"}, {"pl", "pl"}, {"pt_PT", "pt"}, {"pt_BR", "br"}, {"ru", "ru"},
    {"sk", "sk"}, {"sl", "si"}, {"fi", "fi"}, {"sv", "sv"}, {"vi", "vn"}, {"tr", "tr"},
    {"th", "th"}, {"ja", "ja"}, {"zh_CN", "cn"}, {"zh_TW", "tw"}};

// The source of every language's own name; each translation file carries it.
//: Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).
[[maybe_unused]] const char* const kLanguageNameSource = QT_TRANSLATE_NOOP("SupportLanguages", "English");

// The code comes from a settings file and goes into a file name, so only a short code of
// letters, digits and '-' is accepted: no path separators, and no '_' or '.' at which
// QTranslator would cut the name and fall back to another language's file.
bool isPlainCode(const QString& code)
{
    if (code.isEmpty() || code.size() > 16)
        return false;
    for (const QChar c : code) {
        const ushort u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
                           || u == '-';
        if (!plain)
            return false;
    }
    return true;
}

} // namespace

CTranslators::CTranslators(const QString& folder, const QStringList& qm_list, QObject* parent)
    : QObject(parent), m_sFolder(folder), m_sDefLang(QLatin1String(kDefaultCode)),
      m_sDefLangName(QLatin1String(kDefaultName)), m_sNameContext(QLatin1String(kNameContext)),
      qm_list_(qm_list)
{
    SAFFREL_ASSERT(qm_list.size() > 0);
    m_sPattern = qm_list_.first();
    initLanguageResources();
}

CTranslators::CTranslators(const QStringList& qm_list, QObject* parent)
    : CTranslators(QLatin1String(kResourceFolder), qm_list, parent)
{
}

CTranslators::~CTranslators() = default;

bool CTranslators::setLanguage(const QString& code)
{
    if (code == m_sDefLang) {
        if (!m_vpTrans.isEmpty())
            removeTranslator();
        return true;
    }
    if (m_vpTrans.isEmpty())
        installTranslator();
    loadQtTexts(code);
    return loadLanguage(code);
}

bool CTranslators::setLanguage(const std::string& code)
{
    return setLanguage(QString::fromLatin1(code.c_str()));
}

QStringList CTranslators::availableLanguages()
{
    if (m_languages.isEmpty()) {
        for (const char* code : kLanguageCodes)
            m_languages << QLatin1String(code);
    }
    return m_languages;
}

QString CTranslators::translate(const QString& code)
{
    if (code == m_sDefLang)
        return m_sDefLangName;
    if (!isPlainCode(code))
        return QString();
    QTranslator translator;
    if (!translator.load(m_sPattern.arg(code), m_sFolder))
        return QString();
    return translator.translate(m_sNameContext.toUtf8().constData(),
                                m_sDefLangName.toUtf8().constData());
}

QString CTranslators::translate(const std::string& code)
{
    return translate(QString::fromLatin1(code.c_str()));
}

std::string CTranslators::codeFromLocaleName(const std::string& localeName)
{
    for (const SLocaleCode& entry : kLocaleCodes) {
        if (localeName == entry.locale)
            return entry.code;
    }
    return kDefaultCode;
}

QString CTranslators::codeFromLocaleName(const QString& localeName)
{
    return QString::fromLatin1(codeFromLocaleName(localeName.toLatin1().toStdString()).c_str());
}

std::string CTranslators::localeNameFromCode(const std::string& code)
{
    for (const SLocaleCode& entry : kLocaleCodes) {
        if (code == entry.code)
            return entry.locale;
    }
    return "en-US";
}

QString CTranslators::localeNameFromCode(const QString& code)
{
    return QString::fromLatin1(localeNameFromCode(code.toLatin1().toStdString()).c_str());
}

QString CTranslators::defaultLanguage()
{
    return QLatin1String(kDefaultCode);
}

QString CTranslators::qtTranslationFile(const QString& code)
{
    return qtTranslationFile(code, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}

QString CTranslators::qtTranslationFile(const QString& code, const QString& folder)
{
    const QByteArray latin = code.toLatin1();
    for (const SLocaleCode& entry : kQtNames) {
        if (latin != entry.code)
            continue;
        const QDir dir(folder);
        for (const char* prefix : {"qtbase_", "qt_"}) {
            const QString path =
                dir.filePath(QLatin1String(prefix) + QLatin1String(entry.locale) + QLatin1String(".qm"));
            if (QFileInfo(path).isFile())
                return path;
        }
        return QString();
    }
    return QString();
}

// The translators are installed empty and filled afterwards: each load of an installed
// translator makes Qt send the application a language-change event. Qt's own texts go in
// first, so that the application's translations are asked before them.
void CTranslators::installTranslator()
{
    if (!m_vpTrans.isEmpty()) {
        SAFFREL_ASSERT(m_vpTrans.size() == qm_list_.size());
        return;
    }
    m_pQtTrans = new QTranslator(this);
    QCoreApplication::installTranslator(m_pQtTrans);
    for (int i = 0; i < qm_list_.size(); ++i) {
        auto* translator = new QTranslator(this);
        QCoreApplication::installTranslator(translator);
        m_vpTrans.append(translator);
    }
}

// The removed translators stay children of this object until it is destroyed.
void CTranslators::removeTranslator()
{
    for (QTranslator* translator : qAsConst(m_vpTrans))
        QCoreApplication::removeTranslator(translator);
    m_vpTrans.clear();
    // Qt's texts are a large file: they go at once (the destructor removes the translator).
    delete m_pQtTrans;
    m_pQtTrans = nullptr;
}

// Every switch reloads Qt's texts, which empties the translator first: a language without
// them shows Qt's English, never the previous language's.
void CTranslators::loadQtTexts(const QString& code)
{
    SAFFREL_ASSERT(m_pQtTrans != nullptr);
    const QString file = isPlainCode(code) ? qtTranslationFile(code) : QString();
    if (file.isEmpty()) {
        m_pQtTrans->load(QString());
        SAFFREL_LOG(7, "Lang") << "loadQtTexts | no Qt translation for " << code.toStdString()
                               << ", Qt's texts stay English";
        return;
    }
    if (!m_pQtTrans->load(file))
        SAFFREL_LOG(4, "Lang") << "loadQtTexts | cannot read " << file.toStdString();
}

bool CTranslators::loadLanguage(const QString& code)
{
    SAFFREL_ASSERT(m_vpTrans.size() == qm_list_.size());
    const bool plain = isPlainCode(code);
    if (!plain)
        SAFFREL_LOG(4, "Lang") << "loadLanguage | refused code " << code.toStdString();
    bool all = true;
    for (int i = 0; i < m_vpTrans.size(); ++i) {
        // An empty name empties the translator and fails, as a missing file does.
        const QString fileName = plain ? qm_list_.at(i).arg(code) : QString();
        if (!m_vpTrans.at(i)->load(fileName, m_sFolder)) {
            SAFFREL_LOG(7, "Lang") << "loadLanguage | no " << fileName.toStdString() << " in "
                                   << m_sFolder.toStdString();
            all = false;
        }
    }
    return all;
}

} // namespace lang
