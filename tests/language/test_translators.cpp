// Switching the interface language, the language list, each language's own name and the
// locale-name maps.
#include "language/translators.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "language_test_env.h"

namespace {

using lang::CTranslators;
using langtest::waitFor;

// The %1 is filled with the language code, so "de" names brenlo_de.qm; the tests below load these
// files from the :/language resource folder.
const QStringList kPatterns = {QStringLiteral("brenlo_%1.qm")};

// The lookup goes through every translator installed on the application and falls back to the
// source text, so "Cancel" means that no program translation is active.
QString cancelText()
{
    return QCoreApplication::translate("ShutdownDialog", "Cancel");
}

// Counts the language-change events the application receives.
class LanguageChangeCounter : public QObject {
public:
    // Installed on qApp itself, the filter sees events sent to the application object, which is
    // where LanguageChange arrives.
    LanguageChangeCounter() { qApp->installEventFilter(this); }
    // Removing the filter here keeps the application from calling into a destroyed counter.
    ~LanguageChangeCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    // Returning false lets every event go on to its target, so counting changes nothing for the
    // rest of the test.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

TEST(Translators, LanguageListInItsFixedOrder)
{
    CTranslators translators(kPatterns, nullptr);
    const QStringList expected = {"en", "dk", "de", "gr", "es", "fr", "it", "hu",
                                  "nl", "pl", "pt", "br", "ru", "sk", "si", "fi",
                                  "sv", "vn", "tr", "th", "ja", "cn", "tw"};
    EXPECT_EQ(translators.availableLanguages(), expected);
    // A second call must give the same list, so calling it again does not append or reorder
    // anything.
    EXPECT_EQ(translators.availableLanguages(), expected);
    EXPECT_EQ(CTranslators::defaultLanguage(), "en");
}

// The language is named from its own translation file; "en" has no file but still gets "English".
TEST(Translators, EveryLanguageGivesItsOwnName)
{
    CTranslators translators(kPatterns, nullptr);
    EXPECT_EQ(translators.translate(QStringLiteral("en")), "English");
    for (const langtest::SLanguage& language : langtest::translationLanguages()) {
        EXPECT_EQ(translators.translate(std::string(language.code)),
                  QString::fromUtf8(language.nativeName))
            << language.code;
    }
    // Asking for names leaves the interface alone.
    EXPECT_EQ(cancelText(), "Cancel");
}

TEST(Translators, NoNameWithoutATranslationFile)
{
    CTranslators translators(kPatterns, nullptr);
    // Wrong case, a region or dot suffix, an empty code and a path are all rejected rather than
    // matched to a nearby file.
    for (const char* code : {"mn", "xx", "", "EN", "de_AT", "de.x", "../language/brenlo_de"})
        EXPECT_TRUE(translators.translate(QString::fromLatin1(code)).isEmpty()) << code;
}

TEST(Translators, SwitchingReloadsAndNotifies)
{
    LanguageChangeCounter events;
    CTranslators translators(kPatterns, nullptr);

    EXPECT_TRUE(translators.setLanguage(QStringLiteral("en")));
    // Posted events are delivered first, so a LanguageChange that English did send would be
    // counted before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(events.count, 0) << "English needs no translator";
    EXPECT_EQ(cancelText(), "Cancel");

    const struct {
        const char* code;
        const char* cancel;
    } steps[] = {{"de", "Abbrechen"}, {"fr", "Annuler"}, {"ja", "キャンセル"}, {"en", "Cancel"},
                 {"ru", "Отмена"}, {"en", "Cancel"}};
    // Each step, including the returns to English, must raise the count above its value before
    // that switch. Leaving a language removes its translator and so also notifies.
    for (const auto& step : steps) {
        const int before = events.count;
        EXPECT_TRUE(translators.setLanguage(std::string(step.code))) << step.code;
        // The text changes at once, while the event may be posted; waitFor gives it time to
        // arrive.
        EXPECT_EQ(cancelText(), QString::fromUtf8(step.cancel)) << step.code;
        EXPECT_TRUE(waitFor([&] { return events.count > before; })) << step.code;
    }
}

TEST(Translators, MissingLanguageKeepsSourceTextsAndFails)
{
    CTranslators translators(kPatterns, nullptr);
    ASSERT_TRUE(translators.setLanguage(QStringLiteral("de")));
    ASSERT_EQ(cancelText(), "Abbrechen");
    // "de_AT" and "de.x" would let Qt cut the name back to the German file.
    for (const char* code : {"mn", "xx", "de_AT", "de.x", "../language/brenlo_de"}) {
        // A failed switch drops the previous translation too, so the interface shows source texts
        // instead of German.
        EXPECT_FALSE(translators.setLanguage(QString::fromLatin1(code))) << code;
        EXPECT_EQ(cancelText(), "Cancel") << code;
    }
    // After failures a valid code still loads and reports success.
    EXPECT_TRUE(translators.setLanguage(QStringLiteral("fr")));
    EXPECT_EQ(cancelText(), "Annuler");
    EXPECT_TRUE(translators.setLanguage(QStringLiteral("en")));
}

TEST(Translators, OneTranslatorPerPattern)
{
    // A second pattern whose files are missing: the switch reports failure, while the
    // first pattern's texts still apply.
    CTranslators translators({QStringLiteral("brenlo_%1.qm"), QStringLiteral("absent_%1.qm")},
                             nullptr);
    EXPECT_FALSE(translators.setLanguage(QStringLiteral("de")));
    EXPECT_EQ(cancelText(), "Abbrechen");
    // The name lookup still succeeds from the first pattern's file although the second pattern has
    // none.
    EXPECT_EQ(translators.translate(QStringLiteral("de")), "Deutsch");
    EXPECT_TRUE(translators.setLanguage(QStringLiteral("en")));
    EXPECT_EQ(cancelText(), "Cancel");
}

TEST(Translators, DestroyedTranslatorsLeaveTheApplication)
{
    {
        CTranslators translators(kPatterns, nullptr);
        ASSERT_TRUE(translators.setLanguage(QStringLiteral("pl")));
        ASSERT_EQ(cancelText(), "Anuluj");
    }
    // Leaving the scope must remove the Polish translator from the application, not only free it.
    EXPECT_EQ(cancelText(), "Cancel");
}

TEST(Translators, FilesFromAnotherFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The embedded Swedish file is copied under the folder's own pattern, so only "sv" exists
    // there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/language/brenlo_sv.qm"), dir.filePath("app_sv.qm")));
    CTranslators translators(dir.path(), {QStringLiteral("app_%1.qm")}, nullptr);
    EXPECT_EQ(translators.translate(QStringLiteral("sv")), "Svenska");
    // No German file is in this folder, so the embedded resources are not consulted.
    EXPECT_TRUE(translators.translate(QStringLiteral("de")).isEmpty());
    EXPECT_TRUE(translators.setLanguage(QStringLiteral("sv")));
    EXPECT_EQ(cancelText(), "Avbryt");
    EXPECT_TRUE(translators.setLanguage(QStringLiteral("en")));
}

// Qt's own texts as the file dialog shows them.
QString qtSaveText()
{
    // The accelerator sits in a different place in each language, so the comparison includes the
    // '&'.
    return QCoreApplication::translate("QFileDialog", "&Save");
}

// Each language's file of Qt's texts as Debian 12 ships them (qttranslations5-l10n), under
// Qt's own locale name; none for English, Greek, Vietnamese and Thai.
struct SQtTexts {
    const char* code;
    // The expected file name only, with no folder; empty where no file exists.
    const char* file;
    const char* save;
};
// One row per available language; the test checks that the counts agree.
const SQtTexts kQtTexts[] = {
    {"en", "", "&Save"},
    {"dk", "qtbase_da.qm", "&Gem"},
    {"de", "qtbase_de.qm", "S&peichern"},
    {"gr", "", "&Save"},
    {"es", "qtbase_es.qm", "&Guardar"},
    {"fr", "qtbase_fr.qm", "&Enregistrer"},
    {"it", "qtbase_it.qm", "&Salva"},
    {"hu", "qtbase_hu.qm", "Menté&s"},
    {"nl", "qtbase_nl.qm", "Op&slaan"},
    {"pl", "qtbase_pl.qm", "&Zachowaj"},
    {"pt", "qt_pt_PT.qm", "&Gravar"},
    {"br", "qtbase_pt_BR.qm", "&Salvar"},
    {"ru", "qtbase_ru.qm", "&Сохранить"},
    {"sk", "qtbase_sk.qm", "&Uložiť"},
    {"si", "qt_sl.qm", "&Shrani"},
    {"fi", "qtbase_fi.qm", "&Tallenna"},
    {"sv", "qt_sv.qm", "&Spara"},
    {"vn", "", "&Save"},
    {"tr", "qtbase_tr.qm", "&Kaydet"},
    {"th", "", "&Save"},
    {"ja", "qtbase_ja.qm", "保存(&S)"},
    {"cn", "qtbase_zh_CN.qm", "保存(&S)"},
    {"tw", "qtbase_zh_TW.qm", "儲存(&S)"},
};

TEST(Translators, EveryLanguageFindsQtsOwnTextsWhereDebianShipsThem)
{
    CTranslators translators(kPatterns, nullptr);
    ASSERT_EQ(std::size(kQtTexts), static_cast<size_t>(translators.availableLanguages().size()));
    for (const SQtTexts& c : kQtTexts) {
        // Only the file name is compared, so the check holds wherever Qt's translations are
        // installed; an empty result gives an empty name.
        EXPECT_EQ(QFileInfo(CTranslators::qtTranslationFile(QLatin1String(c.code))).fileName(),
                  QLatin1String(c.file))
            << c.code;
        // Greek, Vietnamese and Thai have no Qt file yet still switch successfully. A missing Qt
        // file does not fail the switch the way a missing program file does.
        EXPECT_TRUE(translators.setLanguage(std::string(c.code))) << c.code;
        EXPECT_EQ(qtSaveText(), QString::fromUtf8(c.save)) << c.code;
    }
    EXPECT_TRUE(translators.setLanguage(QStringLiteral("en")));
    EXPECT_EQ(qtSaveText(), "&Save");
}

// A switch replaces Qt's texts: a language without them shows Qt's English, not the
// previous language's.
TEST(Translators, QtsTextsFollowEverySwitch)
{
    CTranslators translators(kPatterns, nullptr);
    const struct {
        const char* code;
        const char* save;
    } steps[] = {{"de", "S&peichern"}, {"vn", "&Save"}, {"ru", "&Сохранить"}, {"th", "&Save"},
                 {"si", "&Shrani"},    {"de", "S&peichern"}, {"mn", "&Save"}, {"fr", "&Enregistrer"},
                 {"en", "&Save"},      {"ja", "保存(&S)"}};
    for (const auto& step : steps) {
        // The result is ignored because "mn" fails; that failure must still leave Qt's English
        // texts.
        translators.setLanguage(std::string(step.code));
        EXPECT_EQ(qtSaveText(), QString::fromUtf8(step.save)) << step.code;
    }
    // The program's own translation still comes first where both have a text.
    EXPECT_EQ(cancelText(), "キャンセル");
    EXPECT_TRUE(translators.setLanguage(QStringLiteral("en")));
}

TEST(Translators, QtsTextsFromTheWholeCatalogueWhenQtbaseIsMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Empty files are enough because only their names are looked at here.
    for (const char* name : {"qt_sv.qm", "qt_de.qm", "qtbase_de.qm", "qtbase_vi_VN.qm"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Swedish has only the whole catalogue qt_sv.qm, so that file is returned.
    EXPECT_EQ(CTranslators::qtTranslationFile(QStringLiteral("sv"), dir.path()), dir.filePath("qt_sv.qm"));
    // German has both files, and qtbase_de.qm is preferred over qt_de.qm.
    EXPECT_EQ(CTranslators::qtTranslationFile(QStringLiteral("de"), dir.path()),
              dir.filePath("qtbase_de.qm"));
    // Only Qt's own name of the language counts, never the program's code or a longer name.
    for (const char* code : {"vn", "fr", "en", "mn", "", "../de"})
        EXPECT_TRUE(CTranslators::qtTranslationFile(QLatin1String(code), dir.path()).isEmpty()) << code;
}

TEST(TranslatorsDeathTest, EmptyPatternListIsRefused)
{
    // The threadsafe style re-executes the test binary to run the statement instead of forking the
    // current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The expected output is a regular expression, hence the escaped parentheses around the
    // assertion text.
    EXPECT_DEATH(CTranslators(QStringList(), nullptr), "qm_list.size\\(\\) > 0");
}

struct SLocaleCase {
    const char* locale;
    const char* code;
};

// The locales with a translation of their own and their codes; both ways hold.
const std::vector<SLocaleCase> kTranslatedLocales = {
    {"de-DE", "de"}, {"ja-JP", "ja"}, {"fr-FR", "fr"}, {"es-ES", "es"}, {"pt-PT", "pt"},
    {"pt-BR", "br"}, {"ru-RU", "ru"}, {"zh-CN", "cn"}, {"zh-TW", "tw"}, {"it-IT", "it"},
    {"nl-NL", "nl"}, {"pl-PL", "pl"}, {"el-GR", "gr"}, {"tr-TR", "tr"}, {"hu-HU", "hu"},
    {"da-DK", "dk"}, {"sv-SE", "sv"}, {"sl-SI", "si"}, {"fi-FI", "fi"}, {"sk-SK", "sk"},
    {"mn-MN", "mn"}, {"vi-VN", "vn"}, {"th-TH", "th"}};

// The table is copied and the extra cases are appended after it, so each test adds its own cases
// without changing the shared list.
std::vector<SLocaleCase> withTranslatedLocales(std::initializer_list<SLocaleCase> more)
{
    std::vector<SLocaleCase> all = kTranslatedLocales;
    all.insert(all.end(), more);
    return all;
}

TEST(Translators, CodeFromLocaleName)
{
    // Matching is exact: lowercase "de-de", an underscore, a bare language or a leading space all
    // fall back to English.
    const std::vector<SLocaleCase> cases = withTranslatedLocales({
        // Anything else is English, compared exactly.
    {"en-US", "en"}, {"en-GB", "en"}, {"de-AT", "en"}, {"de-de", "en"}, {"pt_BR", "en"},
        {"de", "en"}, {"", "en"}, {" de-DE", "en"}});
    for (const SLocaleCase& c : cases) {
        // Both the std::string and the QString overloads must agree on every case.
        EXPECT_EQ(CTranslators::codeFromLocaleName(std::string(c.locale)), c.code) << c.locale;
        EXPECT_EQ(CTranslators::codeFromLocaleName(QString::fromLatin1(c.locale)),
                  QString::fromLatin1(c.code))
            << c.locale;
    }
}

TEST(Translators, LocaleNameFromCode)
{
    // Unknown, uppercase or empty codes give en-US. So does "el", Greek's locale name, because the
    // program's code for Greek is "gr".
    const std::vector<SLocaleCase> cases = withTranslatedLocales(
        {{"en-US", "en"}, {"en-US", "DE"}, {"en-US", "xx"}, {"en-US", ""}, {"en-US", "el"}});
    for (const SLocaleCase& c : cases) {
        EXPECT_EQ(CTranslators::localeNameFromCode(std::string(c.code)), c.locale) << c.code;
        EXPECT_EQ(CTranslators::localeNameFromCode(QString::fromLatin1(c.code)),
                  QString::fromLatin1(c.locale))
            << c.code;
    }
}

} // namespace
