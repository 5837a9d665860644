// Every option key from the settings files to its control and back: the user opens the
// options, sees the stored value, changes it, leaves with Escape, and the files hold what
// the next opening shows.
#include <QClipboard>

#include "options_test_env.h"

namespace {

using namespace optionstest;

enum File { kProgram, kCommon };

struct SSeed {
    File file;
    const char* key;
    const char* value;
};

struct SKeyCase {
    const char* name;
    std::vector<SSeed> seeds;
    const char* control;    // the key and control under test
    const char* shown;      // the control's state once opened
    const char* change;     // what the user does: "", "toggle", "type:…", "pick:…", "paste:…"
    const char* inProgram;  // the key's value in each file after closing ("<absent>": none)
    const char* inCommon;
    const char* reopened;   // the control's state at the next opening
};

std::string stateOf(QWidget* w)
{
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? "1" : "0";
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        return std::to_string(spin->value());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText().toStdString();
    return "?";
}

// Shows the page that holds w, through its page button.
void showPageOf(CHost& host, QWidget* w)
{
    StackedWidget* stack = host.ui().tabWidget;
    QWidget* page = w;
    while (page && page->parentWidget() != stack)
        page = page->parentWidget();
    const char* buttons[] = {"wgtGeneral", "wgtOutput", "wgtNetwork", "wgtAdvanced", "wgtFilename", "wgtTags"};
    clickOn(child<QWidget>(host.options, buttons[stack->indexOf(page)]));
    ASSERT_EQ(stack->currentWidget(), page);
}

void userChange(CHost& host, QWidget* w, const std::string& change)
{
    if (change.empty())
        return;
    showPageOf(host, w);
    const auto arg = [&change] { return QString::fromStdString(change.substr(change.find(':') + 1)); };
    if (change == "toggle") {
        clickOn(child<QWidget>(host.options, ("lbl" + w->objectName().toStdString()).c_str()));
    } else if (change.rfind("type:", 0) == 0) {
        w->setFocus();
        if (auto* spin = qobject_cast<QSpinBox*>(w))
            spin->selectAll();
        else
            static_cast<QLineEdit*>(w)->selectAll();
        typeText(w, arg());
    } else if (change.rfind("paste:", 0) == 0) {
        auto* edit = static_cast<QLineEdit*>(w);
        edit->setFocus();
        edit->selectAll();
        QApplication::clipboard()->setText(arg());
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (change.rfind("pick:", 0) == 0) {
        auto* combo = static_cast<QComboBox*>(w);
        const int index = combo->findText(arg());
        ASSERT_GE(index, 0) << change;
        combo->setCurrentIndex(index);
    }
}

class OptionKeys : public ::testing::TestWithParam<SKeyCase> {};

TEST_P(OptionKeys, RoundTripThroughTheFiles)
{
    const SKeyCase& c = GetParam();
    CHost host;
    std::string program, common;
    for (const SSeed& s : c.seeds)
        (s.file == kProgram ? program : common) += std::string(s.key) + "=" + s.value + "\n";
    writeFile(host.programPath, program);
    writeFile(host.commonPath, common);
    host.load();
    host.show();

    Options* options = host.open();
    QWidget* control = child<QWidget>(options, c.control);
    ASSERT_TRUE(control);
    EXPECT_EQ(stateOf(control), c.shown);

    userChange(host, control, c.change);
    QTest::keyClick(options, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return host.closeCount > 0; }));
    EXPECT_FALSE(host.frameWidget()->isVisible());

    EXPECT_EQ(valueIn(readFile(host.programPath), c.control), c.inProgram);
    EXPECT_EQ(valueIn(readFile(host.commonPath), c.control), c.inCommon);

    host.load();
    host.open();
    EXPECT_EQ(stateOf(control), c.reopened);
}

const char* const kNone = "<absent>";

INSTANTIATE_TEST_SUITE_P(
    Table, OptionKeys,
    ::testing::Values(
        SKeyCase{"ProgramOverCommon", {{kProgram, "AutoUpdate", "1"}, {kCommon, "AutoUpdate", "0"}},
                 "AutoUpdate", "1", "toggle", "0", "0", "0"},
        SKeyCase{"CheckBoxFromCommonOnly", {{kCommon, "SaveCovers", "1"}}, "SaveCovers", "1", "", "1", "1", "1"},
        SKeyCase{"WordTrueReadsUnchecked", {{kProgram, "AutoUpdate", "true"}}, "AutoUpdate", "0", "", "0", kNone, "0"},
        SKeyCase{"RowLabelTogglesOnce", {{kProgram, "Sounds", "0"}}, "Sounds", "0", "toggle", "1", kNone, "1"},
        SKeyCase{"LettersInSpinBoxClamp", {{kProgram, "NumberOfConnections", "abc"}}, "NumberOfConnections", "1",
                 "type:12", "12", kNone, "12"},
        SKeyCase{"NumberThenLetters", {{kProgram, "NumberOfConnections", "7xyz"}}, "NumberOfConnections", "7", "",
                 "7", kNone, "7"},
        SKeyCase{"SpinBoxTypedLettersIgnored", {{kProgram, "OutFileNameLengthLimit", "64"}}, "OutFileNameLengthLimit",
                 "64", "type:9x0", "90", kNone, "90"},
        SKeyCase{"PlaylistLimitFromCommon", {{kCommon, "VideoCountLimitForPlaylists", "250"}},
                 "VideoCountLimitForPlaylists", "250", "type:999999", "999999", "250", "999999"},
        SKeyCase{"AudioCode", {{kProgram, "DefaultFormat", "-1p"}}, "DefaultFormat", "audio", "", "audio", kNone,
                 "audio"},
        SKeyCase{"ComboKeyInWrongFileIgnored", {{kCommon, "DefaultFormat", "480p"}}, "DefaultFormat", "1080p HD",
                 "pick:720p HD", "720p HD", "480p", "720p HD"},
        SKeyCase{"ProxyTypeInProgramIgnored", {{kProgram, "ProxyType", "2"}}, "ProxyType", "No proxy", "", "2", "0",
                 "No proxy"},
        SKeyCase{"EmptySeparatorBecomesUnderline", {{kProgram, "SeparatorForOutFN", ""}}, "SeparatorForOutFN",
                 "_ (underline)", "", "_", kNone, "_ (underline)"},
        SKeyCase{"EmptyMarker", {{kProgram, "SeparatorForOutFN", "EMPTY"}}, "SeparatorForOutFN", " ()", "", "EMPTY",
                 kNone, " ()"},
        SKeyCase{"BlankSeparator", {{kProgram, "SeparatorForOutFN", "."}}, "SeparatorForOutFN", ". (dot)",
                 "pick:  (space)", " ", kNone, "  (space)"},
        SKeyCase{"NoSeparatorChosen", {{kProgram, "SeparatorForOutFN", "-"}}, "SeparatorForOutFN", "- (dash)",
                 "pick: ()", "EMPTY", kNone, " ()"},
        SKeyCase{"BrowserOutOfRangeHigh", {{kProgram, "BrowserSourceForCookies", "9"}}, "BrowserSourceForCookies", "",
                 "", "0", kNone, "Default browser"},
        SKeyCase{"BrowserNegative", {{kProgram, "BrowserSourceForCookies", "-1"}}, "BrowserSourceForCookies", "", "",
                 "0", kNone, "Default browser"},
        SKeyCase{"BrowserPositionNotCode", {{kProgram, "BrowserSourceForCookies", "4"}}, "BrowserSourceForCookies",
                 "Edge", "pick:Opera", "5", kNone, "Opera"},
        SKeyCase{"DatePattern", {{kProgram, "DateFormatForOutFN", "yyyy-MM-dd"}}, "DateFormatForOutFN", "yyyy-MM-dd",
                 "pick:dd.MM.yyyy", "dd.MM.yyyy", kNone, "dd.MM.yyyy"},
        SKeyCase{"NoProxyKeepsManualValues", {{kCommon, "ProxyType", "0"}, {kCommon, "ProxyAddress", "old.host"}},
                 "ProxyAddress", "old.host", "", kNone, "old.host", "old.host"},
        SKeyCase{"SystemProxyStoresNoUser", {{kCommon, "ProxyType", "1"}, {kCommon, "ProxyUser", "ann"}},
                 "ProxyUser", "ann", "type:bob", kNone, "ann", "ann"},
        SKeyCase{"ManualProxyStoresAll", {{kCommon, "ProxyType", "2"}, {kCommon, "ProxyPw", "secret"}}, "ProxyPw",
                 "secret", "type:s3cret", kNone, "s3cret", "s3cret"},
        SKeyCase{"PortTakesDigitsOnly", {{kCommon, "ProxyType", "2"}, {kCommon, "ProxyPort", "80"}}, "ProxyPort",
                 "80", "type:8a0b8", kNone, "808", "808"},
        SKeyCase{"PastedLineBreakDropped", {{kProgram, "NamePrefix", "old"}}, "NamePrefix", "old",
                 "paste:my\nshow", "myshow", kNone, "myshow"},
        SKeyCase{"LineEditFromCommon", {{kCommon, "OutputFolder", "/srv/videos"}}, "OutputFolder", "/srv/videos", "",
                 "/srv/videos", "/srv/videos", "/srv/videos"},
        SKeyCase{"Utf8Text", {{kProgram, "NamePostfix", "видео"}}, "NamePostfix", "видео", "type:日本", "日本", kNone,
                 "日本"}),
    [](const ::testing::TestParamInfo<SKeyCase>& info) { return std::string(info.param.name); });

// Loading adds no key to either map, but for the empty separator's "_".
TEST(OptionKeys, LoadingAddsNothingButTheSeparator)
{
    CHost host;
    writeFile(host.programPath, "SeparatorForOutFN=\nAutoUpdate=1\n");
    writeFile(host.commonPath, "Language=en\n");
    host.load();
    const ConfigFile::Map program = host.settings.snapshot();
    const ConfigFile::Map common = host.common.snapshot();
    host.open();
    ConfigFile::Map expected = program;
    expected["SeparatorForOutFN"] = "_";
    expected["AdvType"] = "";          // read with an empty default, never saved
    expected["AdaptiveAlgoritm"] = "0";  // the connections row asks for it
    EXPECT_EQ(host.settings.snapshot(), expected);
    EXPECT_EQ(host.common.snapshot(), common);
}

// Every key of the table is written at every close, into its own file.
TEST(OptionKeys, CloseWritesEveryKey)
{
    CHost host;
    writeFile(host.programPath, "");
    writeFile(host.commonPath, "ProxyType=2\n");
    host.load();
    host.open();
    host.ui().ProxyAddress->setText(QStringLiteral("proxy.example"));
    host.frame->closeForm();
    const std::string program = readFile(host.programPath);
    const std::string common = readFile(host.commonPath);
    for (const char* key :
         {"AlwaysConvertToMp3", "ConvertMaximizeCompability", "LimitDownload3ThreadsAvg", "SkipDownloading",
          "KeepOriginalFiles", "EnableDownloadingVP9Video", "AutoDownload", "AutoUpdate", "AutoPasteUrls",
          "CreateITunesPlaylist", "SaveCovers", "NumberingInOutFN", "OriginalTitleInOutFN", "DownloadDateOutputName",
          "UploadDateOutputName", "AuthorNameOutputName", "ResolutionStandartOutputName", "Sounds",
          "ShutdownComputerWhenDone", "DownloadSubtitles", "AdaptiveAlgoritm", "VideoCountLimitForPlaylists",
          "OutFileNameLengthLimit", "NumberOfConnections", "NumberOfConnectionsThroughProxy", "DefaultFormat",
          "BrowserSourceForCookies", "SeparatorForOutFN", "DateFormatForOutFN"})
        EXPECT_NE(valueIn(program, key), "<absent>") << key;
    EXPECT_EQ(valueIn(common, "ProxyType"), "2");
    EXPECT_EQ(valueIn(common, "ProxyAddress"), "proxy.example");
    // Empty texts are not saved as lines.
    EXPECT_EQ(valueIn(program, "OutputFolder"), "<absent>");
}

// Close and then hide: both write back and both tell the main window.
TEST(OptionKeys, CloseThenHideCommitsTwice)
{
    CHost host;
    host.load();
    Options* options = host.open();
    options->close();
    options->hide();
    EXPECT_EQ(host.closeCount, 2);
}

// The folder chooser: a chosen folder replaces the text, a cancel keeps it, and a folder
// whose name holds a line break is refused with a message.
TEST(OptionKeys, FolderChooser)
{
    CHost host;
    writeFile(host.programPath, "OutputFolder=/srv/old\n");
    host.load();
    host.open();
    QString answer;
    QString startedAt, warning;
    Options::SDialogs saved = Options::dialogs();
    Options::dialogs().chooseFolder = [&](QWidget*, const QString&, const QString& start) {
        startedAt = start;
        return answer;
    };
    Options::dialogs().warn = [&](QWidget*, const QString& text) { warning = text; };
    clickOn(host.ui().wgtOutput);

    answer = QString();
    clickOn(host.ui().btnBrouseOutFolder);
    EXPECT_EQ(startedAt, "/srv/old");
    EXPECT_EQ(host.ui().OutputFolder->text(), "/srv/old");

    answer = QStringLiteral("/srv/bad\nname");
    clickOn(host.ui().btnBrouseOutFolder);
    EXPECT_EQ(host.ui().OutputFolder->text(), "/srv/old");
    EXPECT_FALSE(warning.isEmpty());

    answer = QStringLiteral("/srv/new folder");
    clickOn(host.ui().btnBrouseOutFolder);
    EXPECT_EQ(host.ui().OutputFolder->text(), "/srv/new folder");
    // Nothing is stored before the window closes.
    EXPECT_EQ(host.settings.getString("OutputFolder", ""), "/srv/old");
    Options::dialogs() = saved;
}

} // namespace
