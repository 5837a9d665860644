// The options window as the main window uses it: a host window that takes the language
// switch, the program and common settings files under the test's HOME, a plain frame made
// once and one Options window opened through init.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QWidget>

#include "foundation/config_file.h"
#include "foundation/folders.h"
#include "frame/base_frame_decorator.h"
#include "language/translators.h"
#include "options/options.h"
#include "qt_app_env.h"
#include "ui_options.h"

#ifndef SAFFREL_TRANSLATIONS_DIR
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
#endif

namespace optionstest {

using qttest::waitFor;

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline unsigned fileMode(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// The value of key in a settings file's text, or "<absent>".
inline std::string valueIn(const std::string& fileText, const std::string& key)
{
    std::istringstream in(fileText);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, key.size() + 1, key + "=") == 0)
            return line.substr(key.size() + 1);
    return "<absent>";
}

// Stands in for the main window: takes the language switch as it does and saves the settings
// when the options close.
class CHost : public QWidget {
    Q_OBJECT
public:
    CHost()
    {
        const std::string folder = getAppFolder(kFolderUserData, 3);
        programPath = joinPath(folder, "Saffrel.cfg");
        commonPath = joinPath(getAppFolder(kFolderUserData, -1), "common.cfg");
        translators = new lang::CTranslators(QStringLiteral(":/language"),
                                             {QStringLiteral("brenlo_%1.qm")}, this);
        resize(800, 600);
        // Every test starts from its own files.
        std::remove(programPath.c_str());
        std::remove(commonPath.c_str());
    }
    ~CHost() override { translators->setLanguage(QStringLiteral("en")); }

    // Loads both files afresh, as the main window does at start.
    void load()
    {
        settings = ConfigFile();
        common = ConfigFile();
        settings.setPath(programPath);
        common.setPath(commonPath);
        settings.load();
        common.load();
    }

    // Opens the options as the main window's Settings action does.
    Options* open(std::map<std::string, std::string> meta = defaultMeta())
    {
        if (!options) {
            options = new Options(this);
            frame = createDummyFrameDecorator(this);
            options->m_decorator = frame;
            connect(options, &Options::closeOptionsForm, this, &CHost::onCloseOptionsForm);
            connect(options, &Options::sendLang, this, &CHost::switchOptionsLanguage);
        }
        options->init(&settings, &common, meta, ":/brenlo/saffrel.ico", translators);
        return options;
    }

    static std::map<std::string, std::string> defaultMeta()
    {
        return {{"DefaultFormat", "1080p HD\t720p HD\t480p\taudio"},
                {"Language", "English=Deutsch=Русский=日本語"},
                {"MaxNameLength", "1024"},
                {"NativeLanguageName", "English"},
                {"MaxValueNumberOfConnections", "30"},
                {"Show_AlwaysConvertToMp3", "0"}};
    }

    // Every language's own name, "=" joined, as the main window builds it.
    std::string allLanguageNames()
    {
        QStringList names;
        for (const QString& code : translators->availableLanguages())
            names << translators->translate(code);
        return names.join(QLatin1Char('=')).toStdString();
    }

    QWidget* frameWidget() const { return dynamic_cast<QWidget*>(frame); }

    Ui_options& ui() { return *options->ui(); }

    ConfigFile settings;
    ConfigFile common;
    std::string programPath;
    std::string commonPath;
    lang::CTranslators* translators;
    Options* options = nullptr;
    CBaseFrameDecorator* frame = nullptr;
    int closeCount = 0;
    QStringList switches;

public slots:
    int switchOptionsLanguage(QString name)
    {
        switches << name;
        QString code = QStringLiteral("en");
        for (const QString& candidate : translators->availableLanguages())
            if (translators->translate(candidate) == name) {
                code = candidate;
                break;
            }
        translators->setLanguage(code);
        common.setString("Language", code.toStdString());
        setWindowTitle(tr("Main window"));
        return 0;
    }

    void onCloseOptionsForm()
    {
        ++closeCount;
        settings.save();
        if (isCfgTextChanged(common))
            common.save();
    }
};

template <class T>
T* child(QWidget* root, const char* name)
{
    auto* w = root->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// A left click as a user makes it, through the widget's event filters.
inline void clickOn(QWidget* w, QPoint at = QPoint(-1, -1))
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.x() < 0 ? w->rect().center() : at);
}

// Types text into w as a keyboard would, one character at a time; any script.
inline void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

} // namespace optionstest
