// Leaves a picture of every page of the options window (Tags too) in several scripts, for
// a look by eye; not run by CTest:
//   options_shots [folder]     (default: options-shots in the temporary folder)
#include <cstdio>

#include <QDir>
#include <QPushButton>

#include "language_test_env.h"
#include "options_test_env.h"

namespace {

using namespace optionstest;

QString shotFolder()
{
    const QString chosen = qEnvironmentVariable("SAFFREL_OPTIONS_SHOTS");
    return chosen.isEmpty() ? QDir(QDir::tempPath()).filePath(QStringLiteral("options-shots")) : chosen;
}

TEST(OptionsShots, EveryPageInSeveralScripts)
{
    const QString folder = shotFolder();
    ASSERT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    for (const char* code : {"en", "de", "ru", "ja", "th", "vn"}) {
        CHost host;
        host.translators->setLanguage(std::string(code));
        host.load();
        host.common.setString("Language", code);
        host.settings.setString("NumberingInOutFN", "1");
        host.settings.setString("OriginalTitleInOutFN", "1");
        host.show();
        host.open();
        Ui_options& ui = host.ui();
        const struct {
            QWidget* button;
            const char* name;
        } pages[] = {{ui.wgtGeneral, "general"}, {ui.wgtOutput, "output"}, {ui.wgtFilename, "filename"},
                     {ui.wgtTags, "tags"}, {ui.wgtNetwork, "network"}, {ui.wgtAdvanced, "advanced"}};
        for (const auto& p : pages) {
            // The Tags page has no button of its own that shows.
            if (p.button == ui.wgtTags)
                QMetaObject::invokeMethod(host.options, "on_btnTagsClicked");
            else
                clickOn(p.button);
            QTest::qWait(50);
            const QString file = QDir(folder).filePath(QStringLiteral("options_%1_%2.png").arg(code, p.name));
            EXPECT_TRUE(host.frameWidget()->grab().save(file)) << file.toStdString();
        }
    }
    std::printf("pictures in %s\n", qPrintable(folder));
}

} // namespace
