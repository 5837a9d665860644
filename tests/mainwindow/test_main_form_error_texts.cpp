// The failure texts a row shows, in every language: a proxy that refuses the user name or
// password is named in words, and a playlist's failed count takes the plural form its
// number needs.
#include <QCoreApplication>

#include "language/translators.h"
#include "main_form_fixture.h"

using namespace mwtest;

namespace {

const char* const kProxyRefused = "The proxy refused the user name or password. Check them in Options.";
constexpr int kProxyRefusedCode = 105407;

class ErrorTexts : public WindowTest {
protected:
    void TearDown() override
    {
        if (m_start.window)
            switchTo(QStringLiteral("en"));
        WindowTest::TearDown();
    }

    void switchTo(const QString& code)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(m_start.window, "onSwitchLanguage", Qt::DirectConnection,
                                              Q_ARG(QString, code)));
    }

    // A started playlist whose ticked entries end failed or finished, in that order; the
    // last one's conversion ends it.
    SpSItem endedPlaylist(uint32_t id, int failed, int total)
    {
        SpSItem list = addDetected(id, kItemDownloading, 1);
        for (int i = 1; i <= total; ++i) {
            SpSItem child = createSItemWithId(id + i);
            child->parentId = id;
            child->state = i <= failed ? kItemFailed : i < total ? kItemFinished : kItemConverting;
            list->children.push_back(child);
        }
        deliver("onConversionComplete", Q_ARG(ulong, id + total));
        return list;
    }
};

// In every language the refusal is a sentence of that language, never "Error 105407".
TEST_F(ErrorTexts, AProxyRefusalIsNamedInEveryLanguage)
{
    start();
    lang::CTranslators names(QStringList{QStringLiteral("brenlo_%1.qm")}, nullptr);
    QStringList codes = names.availableLanguages();
    codes.prepend(QStringLiteral("en"));
    uint32_t id = 10;
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        switchTo(code);
        const QString sentence = QCoreApplication::translate("MainForm", kProxyRefused);
        if (code != QLatin1String("en")) {
            EXPECT_NE(sentence, QLatin1String(kProxyRefused)) << "not translated";
        }
        SpSItem item = addDetected(++id, kItemDownloading);
        deliver("onDownloadError", Q_ARG(qulonglong, id), Q_ARG(qulonglong, id), Q_ARG(int, kProxyRefusedCode));
        EXPECT_EQ(item->state, kItemFailed);
        const QString shown = row(id).value("error").toString();
        EXPECT_EQ(shown, sentence + QStringLiteral(" (105407)"));
        // Not the bare number, in English or in the language's own word for "Error".
        EXPECT_FALSE(shown.contains(QStringLiteral("Error 105407")));
        EXPECT_FALSE(shown.contains(QCoreApplication::translate("MainForm", "Error") + QStringLiteral(" 105407")));
    }
}

// The failed count in the plural forms of a few languages, one form per case.
TEST_F(ErrorTexts, TheFailedCountTakesThePluralFormOfItsNumber)
{
    start();
    const struct {
        const char* code;
        int failed, total;
        const char* text;
    } cases[] = {
        {"en", 1, 3, "1 of 3 videos failed"},
        {"en", 2, 3, "2 of 3 videos failed"},
        {"fr", 1, 3, "1 vidéo sur 3 a échoué"},
        {"fr", 2, 3, "2 vidéos sur 3 ont échoué"},
        {"pl", 1, 3, "1 z 3 filmów nie został pobrany"},
        {"pl", 2, 3, "2 z 3 filmów nie zostały pobrane"},
        {"pl", 5, 6, "5 z 6 filmów nie zostało pobranych"},
        {"ru", 1, 3, "1 из 3 видео не загрузилось"},
        {"ru", 2, 3, "2 из 3 видео не загрузились"},
        {"si", 1, 3, "1 od 3 videoposnetkov se ni prenesel"},
        {"si", 2, 3, "2 od 3 videoposnetkov se nista prenesla"},
        {"si", 3, 4, "3 od 4 videoposnetkov se niso prenesli"},
        {"si", 5, 6, "5 od 6 videoposnetkov se ni preneslo"},
        {"sk", 2, 3, "2 z 3 videí sa nestiahli"},
        {"sk", 5, 6, "5 z 6 videí sa nestiahlo"},
        {"es", 1, 2, "Falló 1 de 2 vídeos"},
        {"ja", 2, 3, "3 本中 2 本の動画が失敗しました"},
    };
    uint32_t id = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.text);
        switchTo(QString::fromLatin1(c.code));
        const SpSItem list = endedPlaylist(id, c.failed, c.total);
        EXPECT_EQ(list->state, kItemFailed);
        EXPECT_EQ(row(id).value("error").toString(), QString::fromUtf8(c.text));
        id += 10;
    }
}

} // namespace
