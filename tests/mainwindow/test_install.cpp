// Installing into a fresh prefix gives a valid menu entry whose program and icon exist, and
// a list that names everything installed, so such a prefix may update itself.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <QProcess>

#include "mainwindow_test_env.h"
#include "online/update_archive.h"

using namespace mwtest;
namespace fs = std::filesystem;

TEST(Install, AddsAMenuEntryWithItsProgramAndIcon)
{
    testfiles::TempDir dir;
    const std::string prefix = dir.file("prefix");
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(SAFFREL_CMAKE),
                  {"--install", QStringLiteral(SAFFREL_BUILD_DIR), "--prefix",
                   QString::fromStdString(prefix)});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();

    const std::string desktop = prefix + "/share/applications/saffrel.desktop";
    ASSERT_TRUE(fs::is_regular_file(desktop));
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {QString::fromStdString(desktop)});
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
    EXPECT_TRUE(validate.readAll().trimmed().isEmpty());

    std::map<std::string, std::string> entry = readCfg(desktop);
    const std::string exec = entry["Exec"];
    EXPECT_EQ(exec, prefix + "/bin/saffrel");
    EXPECT_TRUE(fs::is_regular_file(exec));
    EXPECT_NE(fs::status(exec).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(entry["Icon"], "saffrel");
    EXPECT_TRUE(fs::is_regular_file(prefix + "/share/icons/hicolor/256x256/apps/saffrel.png"));
    EXPECT_TRUE(fs::is_regular_file(prefix + "/share/icons/hicolor/scalable/apps/saffrel.svg"));

    // The list names every entry; with the marker added by hand the folder is still the
    // program's alone, and another program beside it makes it shared.
    std::string stranger;
    EXPECT_TRUE(update::holdsOnlyListedEntries(prefix, &stranger)) << stranger;
    fs::create_directories(prefix + "/share/saffrel");
    std::ofstream(prefix + "/share/saffrel/self-update").flush();
    EXPECT_TRUE(update::holdsOnlyListedEntries(prefix, &stranger)) << stranger;
    std::ofstream(prefix + "/bin/other-tool") << "x";
    EXPECT_FALSE(update::holdsOnlyListedEntries(prefix, &stranger));
}
