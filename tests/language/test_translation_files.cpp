// The 22 translation sources and the compiled translations embedded in the program: every
// text of the forms is translated, placeholders survive, each file gives its own name.
#include <map>
#include <string>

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
    static const QRegularExpression kPlaceholder(QStringLiteral("%L?\\d+"));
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
            EXPECT_FALSE(message.translation.trimmed().isEmpty()) << where;
            if (!mayStayEnglish(message.source) && !keptInLanguage(language.code, message.source)) {
                EXPECT_NE(message.translation, message.source) << where << " is not translated";
            }
            EXPECT_EQ(placeholders(message.translation), placeholders(message.source)) << where;
            EXPECT_EQ(accelerators(message.translation), accelerators(message.source)) << where;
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
            if (!isCurrent(message) || !message.type.isEmpty())
                continue;
            EXPECT_EQ(translator.translate(message.context.toUtf8().constData(),
                                           message.source.toUtf8().constData()),
                      message.translation)
                << message.source.toStdString();
        }
    }
}

} // namespace
