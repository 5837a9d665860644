// The 22 translation sources and the compiled translations embedded in the program: every
// text of the forms is translated, placeholders survive, each file gives its own name.
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include "language/translators.h"
#include "language_test_env.h"

namespace {

using langtest::readTsFile;
using langtest::STsFile;
using langtest::STsMessage;
using langtest::translationLanguages;

// Words that many languages use as they are; any other text left in English is a copy that
// was never translated.
bool mayStayEnglish(const QString& source)
{
    static const QSet<QString> kBorrowed = {QStringLiteral("OK"), QStringLiteral("Version"),
                                            QStringLiteral("Standby")};
    return kBorrowed.contains(source);
}

// Texts that a native speaker of that language writes as in English; the separator entry
// " ()" holds no word at all.
bool keptInLanguage(const char* code, const QString& source)
{
    static const QSet<QString> kEverywhere = {QStringLiteral(" ()")};
    static const std::map<std::string, QSet<QString>> kKept = {
        {"dk", {QStringLiteral("Output"), QStringLiteral("Tags"), QStringLiteral("Port"),
                QStringLiteral("Downloads")}},
        {"de", {QStringLiteral("Tags"), QStringLiteral("Port"), QStringLiteral("Downloads")}},
        {"es", {QStringLiteral("General"), QStringLiteral("Error")}},
        {"fr", {QStringLiteral("Options"), QStringLiteral("Tags"), QStringLiteral("Port")}},
        {"it", {QStringLiteral("Output"), QStringLiteral("Password"), QStringLiteral("File")}},
        {"hu", {QStringLiteral("Port")}},
        {"nl", {QStringLiteral("Tags"), QStringLiteral("Downloads"), QStringLiteral("Help")}},
        {"pl", {QStringLiteral("Port")}},
        {"br", {QStringLiteral("Tags"), QStringLiteral("Downloads")}},
        {"sk", {QStringLiteral("Port")}},
        {"sv", {QStringLiteral("Port")}}};
    if (kEverywhere.contains(source))
        return true;
    const auto it = kKept.find(code);
    return it != kKept.end() && it->second.contains(source);
}

bool isCurrent(const STsMessage& message)
{
    return message.type != QLatin1String("obsolete") && message.type != QLatin1String("vanished");
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression kPlaceholder(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    auto it = kPlaceholder.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// An accelerator is a single '&' before a character ("&&" is a literal ampersand).
int accelerators(const QString& text)
{
    QString plain = text;
    plain.remove(QStringLiteral("&&"));
    return plain.count(QLatin1Char('&'));
}

TEST(TranslationFiles, EveryTextIsTranslated)
{
    const STsFile reference = readTsFile(langtest::tsPath("de"));
    ASSERT_TRUE(reference.read);
    for (const langtest::SLanguage& language : translationLanguages()) {
        SCOPED_TRACE(language.code);
        const STsFile ts = readTsFile(langtest::tsPath(language.code));
        ASSERT_TRUE(ts.read);
        EXPECT_EQ(ts.language, QString::fromLatin1(language.locale));
        EXPECT_EQ(ts.sourceLanguage, "en_US");

        int current = 0;
        bool hasOwnName = false;
        for (const STsMessage& message : ts.messages) {
            if (!isCurrent(message))
                continue;
            ++current;
            const std::string where =
                (message.context + QLatin1String(" / ") + message.source).toStdString();
            if (message.context == QLatin1String("SupportLanguages")
                && message.source == QLatin1String("English")) {
                hasOwnName = true;
                EXPECT_EQ(message.translation, QString::fromUtf8(language.nativeName));
            }
            EXPECT_TRUE(message.type.isEmpty()) << where << " is unfinished";
            // A plural message: every form is a whole translation.
            const QStringList texts = message.forms.isEmpty() ? QStringList{message.translation} : message.forms;
            for (const QString& text : texts) {
                EXPECT_FALSE(text.trimmed().isEmpty()) << where;
                if (!mayStayEnglish(message.source) && !keptInLanguage(language.code, message.source)) {
                    EXPECT_NE(text, message.source) << where << " is not translated";
                }
                EXPECT_EQ(placeholders(text), placeholders(message.source)) << where;
                EXPECT_EQ(accelerators(text), accelerators(message.source)) << where;
            }
        }
        EXPECT_TRUE(hasOwnName);
        // Every file carries the same texts, so none falls behind after an update.
        int referenceCurrent = 0;
        for (const STsMessage& message : reference.messages)
            referenceCurrent += isCurrent(message) ? 1 : 0;
        EXPECT_EQ(current, referenceCurrent);
    }
}

TEST(TranslationFiles, EmbeddedUnderTheirOwnNamesOnly)
{
    lang::CTranslators registerResources({QStringLiteral("brenlo_%1.qm")}, nullptr);
    QStringList expected;
    for (const langtest::SLanguage& language : translationLanguages())
        expected << QStringLiteral("brenlo_%1.qm").arg(QLatin1String(language.code));
    expected.sort();
    // No English file and no "brenlo.qm" that a missing language could fall back to.
    EXPECT_EQ(QDir(QStringLiteral(":/language")).entryList(QDir::Files, QDir::Name), expected);
}

// The compiled files carry what the sources say, for every translated text.
TEST(TranslationFiles, CompiledFilesMatchTheirSources)
{
    lang::CTranslators registerResources({QStringLiteral("brenlo_%1.qm")}, nullptr);
    for (const langtest::SLanguage& language : translationLanguages()) {
        SCOPED_TRACE(language.code);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("brenlo_%1.qm").arg(QLatin1String(language.code)),
                                    QStringLiteral(":/language")));
        for (const STsMessage& message : readTsFile(langtest::tsPath(language.code)).messages) {
            // Plural messages are looked up by their number (PluralFormsFollowTheLanguage).
            if (!isCurrent(message) || !message.type.isEmpty() || !message.forms.isEmpty())
                continue;
            EXPECT_EQ(translator.translate(message.context.toUtf8().constData(),
                                           message.source.toUtf8().constData()),
                      message.translation)
                << message.source.toStdString();
        }
    }
}

// Every plural message has as many forms as its language has (none beyond one where the
// language has no plural), and the compiled file picks them by number as the language does.
TEST(TranslationFiles, PluralFormsFollowTheLanguage)
{
    lang::CTranslators registerResources({QStringLiteral("brenlo_%1.qm")}, nullptr);
    // The form each language gives 0, 1, 2, 3, 5, 11, 21 and 22.
    static const std::map<std::string, std::vector<int>> kFormFor = {
        {"one form", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"one, other", {1, 0, 1, 1, 1, 1, 1, 1}},
        {"French", {0, 0, 1, 1, 1, 1, 1, 1}},
        {"Polish", {2, 0, 1, 1, 2, 2, 2, 1}},
        {"Russian", {2, 0, 1, 1, 2, 2, 0, 1}},
        {"Slovak", {2, 0, 1, 1, 2, 2, 2, 2}},
        {"Slovenian", {3, 0, 1, 2, 3, 3, 3, 3}},
    };
    static const std::map<std::string, std::string> kRule = {
        {"cn", "one form"}, {"tw", "one form"}, {"ja", "one form"}, {"th", "one form"}, {"vn", "one form"},
        {"tr", "one form"}, {"hu", "one form"}, {"dk", "one, other"}, {"de", "one, other"},
        {"gr", "one, other"}, {"es", "one, other"}, {"it", "one, other"}, {"nl", "one, other"},
        {"pt", "one, other"}, {"fi", "one, other"}, {"sv", "one, other"}, {"fr", "French"},
        {"br", "French"}, {"pl", "Polish"}, {"ru", "Russian"}, {"sk", "Slovak"}, {"si", "Slovenian"}};
    const int numbers[] = {0, 1, 2, 3, 5, 11, 21, 22};
    int plurals = 0;
    for (const langtest::SLanguage& language : translationLanguages()) {
        SCOPED_TRACE(language.code);
        ASSERT_EQ(kRule.count(language.code), 1u);
        const std::vector<int>& formFor = kFormFor.at(kRule.at(language.code));
        const int forms = *std::max_element(formFor.begin(), formFor.end()) + 1;
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("brenlo_%1.qm").arg(QLatin1String(language.code)),
                                    QStringLiteral(":/language")));
        for (const STsMessage& message : readTsFile(langtest::tsPath(language.code)).messages) {
            if (!isCurrent(message) || !message.source.contains(QLatin1String("%n")))
                continue;
            ++plurals;
            SCOPED_TRACE(message.source.toStdString());
            ASSERT_EQ(message.forms.size(), forms);
            for (size_t i = 0; i < std::size(numbers); ++i)
                EXPECT_EQ(translator.translate(message.context.toUtf8().constData(),
                                               message.source.toUtf8().constData(), nullptr, numbers[i]),
                          message.forms[formFor[i]])
                    << numbers[i];
        }
    }
    EXPECT_GT(plurals, 0);
}

} // namespace
