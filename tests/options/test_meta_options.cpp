// Meta options and the small lookups of the options unit.
#include "options/meta_options.h"
#include "options_test_env.h"

namespace {

using namespace optionstest;

TEST(MetaOptions, KeyValueText)
{
    const struct {
        const char* text;
        const char* key;
        const char* value;
    } cases[] = {{"platform=win32\n", "platform", "win32"},
                 {"platform=win32", "platform", ""},  // the last line needs its line feed
                 {"a=1\nb=2\n", "b", "2"},
                 {"a=1\nb=2\n", "c", ""},
                 {"a=b=c\n", "a", "bc"},
                 {"a= x\r\n", "a", " x\r"},
                 {"", "a", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(parseKeyValueText(c.text, c.key), c.value) << c.text;
    // The dump of the native store exists only on the platform that has one.
    EXPECT_EQ(getSettingsAsText("registr", "platform=linux\n"), "");
    EXPECT_EQ(getSettingsTextForSource("registr", "platform=mac\n"), "");
    EXPECT_EQ(getSettingsTextForSource("file", "platform=win32\n"), "");
}

TEST(MetaOptions, NativeLanguageNames)
{
    const struct {
        const wchar_t* code;
        const wchar_t* name;
    } cases[] = {{L"da", L"Dansk"}, {L"br", L"Português (Brasi)"}, {L"gr", L"Ελληνικά"}, {L"si", L"Slovenščina"},
                 {L"vn", L"Tiếng Việt"}, {L"cn", L"中文 (简体)"}, {L"tw", L"中文 (香港)"}, {L"en", L"en"},
                 {L"xx", L"xx"}, {L"DE", L"DE"}};
    for (const auto& c : cases)
        EXPECT_TRUE(getNativeLanguageName(c.code) == c.name);
}

TEST(MetaOptions, BrowserList)
{
    EXPECT_EQ(Options::browserCodeFromName(QStringLiteral("Firefox")), 1);
    EXPECT_EQ(Options::browserCodeFromName(QStringLiteral("Opera")), 5);
    EXPECT_EQ(Options::browserCodeFromName(QStringLiteral("Most recent cookies")), 6);
    EXPECT_EQ(Options::browserCodeFromName(QStringLiteral("firefox")), 0);
    EXPECT_EQ(Options::browserCodeFromName(QString()), 0);
}

// What the meta options put into the controls, opening after opening.
TEST(MetaOptions, FillTheControls)
{
    const struct {
        const char* name;
        std::map<std::string, std::string> meta;
        QStringList formats;
        QStringList languages;
        const char* language;
        int maxConnections;
        int maxNameLength;
    } cases[] = {
        {"AdjacentTabs", {{"DefaultFormat", "720p\t\taudio\t"}}, {"720p", "", "audio", ""}, {}, "", 30, 128},
        {"NativeName", {{"Language", "Deutsch=Magyar"}, {"NativeLanguageName", "Magyar"}}, {}, {"Deutsch", "Magyar"},
         "Magyar", 30, 128},
        {"NameComparedExactly", {{"Language", "Deutsch=Magyar"}, {"NativeLanguageName", "magyar"}}, {},
         {"Deutsch", "Magyar"}, "Deutsch", 30, 128},
        {"Maxima", {{"MaxValueNumberOfConnections", "12"}, {"MaxNameLength", "1024"}}, {}, {}, "", 12, 1024},
        {"NotANumber", {{"MaxValueNumberOfConnections", "many"}}, {}, {}, "", 0, 128},
        {"EmptyKeepsRange", {{"MaxValueNumberOfConnections", ""}, {"DefaultFormat", ""}}, {}, {}, "", 30, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHost host;
        host.load();
        host.open(c.meta);
        Ui_options& ui = host.ui();
        QStringList formats, languages;
        for (int i = 0; i < ui.DefaultFormat->count(); ++i)
            formats << ui.DefaultFormat->itemText(i);
        for (int i = 0; i < ui.Language->count(); ++i)
            languages << ui.Language->itemText(i);
        EXPECT_EQ(formats, c.formats);
        EXPECT_EQ(languages, c.languages);
        EXPECT_EQ(ui.Language->currentText(), QString::fromUtf8(c.language));
        EXPECT_EQ(ui.NumberOfConnections->maximum(), c.maxConnections);
        EXPECT_EQ(ui.OutFileNameLengthLimit->maximum(), c.maxNameLength);
        EXPECT_EQ(ui.BrowserSourceForCookies->count(), 7);
        EXPECT_EQ(host.options->getMetaOption("Absent"), "0");
        // Filling the language list switched nothing.
        EXPECT_TRUE(host.switches.isEmpty());
    }
}

TEST(MetaOptions, ShownUnlessZero)
{
    const std::map<std::string, std::string> meta = {{"a", "0"}, {"b", "1"}, {"c", ""}, {"d", "00"}};
    EXPECT_FALSE(Options::isMetaShown(meta, "a"));
    EXPECT_TRUE(Options::isMetaShown(meta, "b"));
    EXPECT_TRUE(Options::isMetaShown(meta, "c"));
    EXPECT_TRUE(Options::isMetaShown(meta, "d"));
    EXPECT_TRUE(Options::isMetaShown(meta, "absent"));
}

} // namespace
