// The real main window against the local test site, with the real video download library,
// yt-dlp and ffmpeg: a home of the test's own, the site serving the test media, the output
// folder inside the home, the window started with the test's settings, and the steps the
// end-to-end tests share (pasting, waiting for detection, throttling, the preset box, and
// ffprobe's view of a result).
#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include "frame/base_frame_decorator.h"
#include "listview/list_view_sink.h"
#include "mainwindow/app_startup.h"
#include "main_form_widgets.h"
#include "mainwindow_test_env.h"
#include "media_probe.h"
#include "media_suite.h"
#include "speed_test_guard.h"
#include "testsite/test_site.h"

namespace mwtest {

// Bounds for the real tools on a busy machine.
constexpr int kSiteDetectMs = 120000;
constexpr int kSiteDownloadMs = 180000;

class SiteWindowTest : public testfiles::MediaSuite {
protected:
    // The settings lines each suite starts its window with, after "OutputFolder".
    virtual std::string settings() const { return "AutoDownload=0\n"; }

    void SetUp() override
    {
        ASSERT_TRUE(m_site.start(s_media));
        m_out = m_home.file("out");
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_out)));
        m_home.writeAppCfg("OutputFolder=" + m_out + "\n" + settings());
        writeFile(m_home.commonCfg(),
                  "Location=DE\nClientGuid=0f0e0d0c-1111-2222-3333-444455556666\n");
        startWindow();
    }
    void TearDown() override { releaseWindow(); }

    // A window on the home as it is now (a second one sees what the first left).
    void startWindow()
    {
        m_start = startApplication({});
        ASSERT_NE(m_start.window, nullptr);
    }
    void releaseWindow()
    {
        m_start.frame.reset();
        m_start.window = nullptr;
    }

    MainForm& window() { return *m_start.window; }

    // Puts the text on the clipboard and presses Add, as a user pastes.
    void paste(const std::string& text)
    {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    }

    // Pastes one link into an empty list and waits until its entry is detected; null (with
    // a failure) when it is not.
    SpSItem pasteDetected(const std::string& link)
    {
        paste(link);
        EXPECT_EQ(window().items().size(), 1u);
        if (window().items().size() != 1u)
            return nullptr;
        const SpSItem item = window().items().front();
        const bool detected = waitFor([&] { return item->state == kItemDetected; }, kSiteDetectMs);
        EXPECT_TRUE(detected) << link << " in state " << item->state;
        return detected ? item : nullptr;
    }

    // A row button pressed for the entry.
    void rowCommand(int command, uint64_t id)
    {
        QVariant none;
        window().listViewSink()->onItemAction(command, id, none);
    }

    // The row data map the list shows for the entry with that id.
    QVariantMap row(uint64_t id)
    {
        QVariant data;
        ListViewSink* sink = window().listViewSink();
        if (!sink || !sink->getItemDataById(id, data))
            return {};
        return data.toMap();
    }

    // Lets the site send one of its media files in about that many seconds per connection.
    void throttle(const char* path, int seconds)
    {
        const qint64 size = QFileInfo(QString::fromStdString(media(path))).size();
        ASSERT_GT(size, 0) << path;
        testsite::Fault slow;
        slow.bytesPerSecond = std::max<qint64>(size / seconds, 1024);
        m_site.setFault(path, slow);
    }

    // Picks the first entry of the preset box whose text starts with prefix.
    bool choosePreset(const QString& prefix)
    {
        QComboBox* presets = window().form().cmbPreset;
        for (int i = 0; i < presets->count(); ++i) {
            if (presets->itemText(i).startsWith(prefix)) {
                presets->setCurrentIndex(i);
                return true;
            }
        }
        return false;
    }

    static std::string downloadedPath(const SpSItem& item)
    {
        auto lock = item->lock();
        return item->downloadedPath;
    }
    static std::string finalPath(const SpSItem& item)
    {
        auto lock = item->lock();
        return item->finalPath;
    }

    testsite::CTestSite m_site;
    TestHome m_home;
    std::string m_out;
    SAppStart m_start;
};

} // namespace mwtest
