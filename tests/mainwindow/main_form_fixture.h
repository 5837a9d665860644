// A real main window, started offscreen against the video download library's stand-in,
// with its questions and messages recorded instead of shown, and the helpers the link
// intake and list tests share.
#pragma once

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>

#include "fake_dlhpr.h"
#include "log_text.h"
#include "frame/base_frame_decorator.h"
#include "listview/list_view_sink.h"
#include "mainwindow/app_startup.h"
#include "main_form_widgets.h"
#include "mainwindow_test_env.h"
#include "speed_test_guard.h"
#include "tier0/logger.h"

namespace mwtest {

// Answers the window's Yes/No questions from a queue (then with a default) and keeps every
// question and message.
class RecordedPrompts : public MainForm::IPrompts {
public:
    struct Shown {
        QString title, text;
    };
    bool askYesNo(QWidget*, const QString& title, const QString& text, bool) override
    {
        asked.push_back({title, text});
        if (answers.empty())
            return defaultAnswer;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void inform(QWidget*, const QString& title, const QString& text) override
    {
        informed.push_back({title, text});
    }
    std::vector<Shown> asked, informed;
    std::deque<bool> answers;
    bool defaultAnswer = false;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { fakevs::reset(); }
    void TearDown() override
    {
        if (m_start.window)
            m_start.window->setPrompts(nullptr);
        m_start.frame.reset();
        if (!m_marker.empty())
            std::remove(m_marker.c_str());
    }

    void start(const std::string& app = "", const std::vector<std::string>& args = {})
    {
        m_out = m_home.file("out");
        ::mkdir(m_out.c_str(), 0700);
        m_home.writeAppCfg("OutputFolder=" + m_out + "\n" + app);
        writeFile(m_home.commonCfg(),
                  "Location=DE\nClientGuid=0f0e0d0c-1111-2222-3333-444455556666\n");
        m_start = startApplication(args);
        ASSERT_NE(m_start.window, nullptr);
        window().setPrompts(&m_prompts);
    }

    // Test mode for the command words: the marker beside the program, then a message.
    void commandWords(const std::string& words)
    {
        m_marker = QCoreApplication::applicationDirPath().toStdString() + "quarnex.cc";
        writeFile(m_marker, "@qmvx");
        window().processMessage(QString::fromStdString(words));
    }

    MainForm& window() { return *m_start.window; }

    std::vector<std::string> urls()
    {
        std::vector<std::string> list;
        for (const SpSItem& item : window().items()) {
            auto lock = item->lock();
            list.push_back(item->url);
        }
        return list;
    }

    // The row data map the list shows for the item with that id.
    QVariantMap row(unsigned long long id)
    {
        QVariant data;
        ListViewSink* sink = window().listViewSink();
        if (!sink || !sink->getItemDataById(id, data))
            return {};
        return data.toMap();
    }

    void rowCommand(int command, unsigned long long id, QVariant value = QVariant())
    {
        window().listViewSink()->onItemAction(command, id, value);
    }

    // An item as the engine leaves it: detected, ticked, in the list at the end.
    SpSItem addDetected(uint32_t id, uint32_t state = kItemDetected, uint32_t kind = 0)
    {
        SpSItem item = createSItemWithId(id);
        item->url = "http://a.example/v" + std::to_string(id);
        item->title = QStringLiteral("Video %1").arg(id);
        item->itemType = 2;
        item->itemKind = kind;
        item->state = state;
        window().items().push_back(item);
        window().refreshListView(2);
        return item;
    }

    int hitCount(const std::string& action)
    {
        int n = 0;
        for (const auto& hit : window().sentHits())
            n += hit.kind == 0 && hit.action == action;
        return n;
    }

    int statCount(const std::string& kind)
    {
        int n = 0;
        for (const auto& stat : window().sentStats())
            n += stat.kind == kind;
        return n;
    }

    // Runs a slot of the window as the engine's queued signal would.
    template <typename... Args>
    void deliver(const char* slot, Args... args)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(m_start.window, slot, Qt::DirectConnection, args...))
            << slot;
    }

    TestHome m_home;
    SAppStart m_start;
    RecordedPrompts m_prompts;
    std::string m_out;
    std::string m_marker;
};

// A window test that switches the language: the window goes back to English before it
// closes, and starts with the given lines in the shared settings.
class LanguageWindowTest : public WindowTest {
protected:
    void TearDown() override
    {
        if (m_start.window)
            QMetaObject::invokeMethod(m_start.window, "onSwitchLanguage", Qt::DirectConnection,
                                      Q_ARG(QString, QStringLiteral("en")));
        WindowTest::TearDown();
    }

    void startWithCommon(const std::string& common, const std::string& app = "")
    {
        m_out = m_home.file("out");
        ::mkdir(m_out.c_str(), 0700);
        m_home.writeAppCfg("OutputFolder=" + m_out + "\n" + app);
        writeFile(m_home.commonCfg(),
                  "Location=DE\nClientGuid=0f0e0d0c-1111-2222-3333-444455556666\n" + common);
        m_start = startApplication({});
        ASSERT_NE(m_start.window, nullptr);
        window().setPrompts(&m_prompts);
    }
};

using testlog::logText;

inline void setClipboard(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

} // namespace mwtest
