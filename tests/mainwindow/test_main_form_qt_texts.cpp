// Qt's own texts in the real Save list dialog (Qt's file dialog, as the window shows it):
// in the stored language at start, after a switch from the Language menu, and English for a
// language Debian ships no Qt texts for.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>

#include "language/translators.h"
#include "main_form_fixture.h"

using namespace mwtest;

// Shows Qt strings as text in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A button's text without its mnemonic: Qt gives the accept button its file dialog's text
// ("S&peichern") or, once retranslated, the standard button's ("Speichern").
QString withoutMnemonic(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)$"))).remove(QLatin1Char('&'));
}

// What the dialog shows of Qt's texts.
struct SDialogTexts {
    QString lookIn, fileName, accept, reject;
};

class QtTexts : public LanguageWindowTest {
protected:
    void startIn(const std::string& language)
    {
        MainForm::setSaveDialog(nullptr);
        startWithCommon("Language=" + language + "\n");
    }

    // Switches as a user does, through the language's entry in the Language menu.
    void chooseLanguage(const char* code)
    {
        lang::CTranslators names(QStringList{QStringLiteral("brenlo_%1.qm")}, nullptr);
        const QString name = names.translate(QLatin1String(code));
        for (QAction* action : window().form().menuLanguage->actions()) {
            if (action->text() == name) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu entry for " << code;
    }

    // Opens the Save list dialog, reads its texts once it shows, and cancels it.
    SDialogTexts saveDialogTexts()
    {
        SDialogTexts texts;
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        int ticks = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // A dialog that never shows is closed after a bound only a hang can reach.
            if (++ticks > 3000 && QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
            if (!dialog || !dialog->isVisible())
                return;
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel")))
                texts.lookIn = label->text();
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel")))
                texts.fileName = label->text();
            if (auto* box = dialog->findChild<QDialogButtonBox*>()) {
                if (QAbstractButton* b = box->button(QDialogButtonBox::Save))
                    texts.accept = withoutMnemonic(b->text());
                if (QAbstractButton* b = box->button(QDialogButtonBox::Cancel))
                    texts.reject = withoutMnemonic(b->text());
            }
            seen = true;
            poll.stop();
            dialog->reject();
        });
        poll.start();
        window().form().actionSaveList->trigger();
        EXPECT_TRUE(seen) << "no Save list dialog showed";
        return texts;
    }

    // The lines the language code logged at warning level or above.
    static std::string languageComplaints(const std::string& log)
    {
        std::string found;
        std::istringstream lines(log);
        std::string line;
        while (std::getline(lines, line)) {
            for (const char* level : {" L0 Lang ", " L1 Lang ", " L2 Lang ", " L3 Lang ", " L4 Lang "})
                if (line.find(level) != std::string::npos)
                    found += line + "\n";
        }
        return found;
    }
};

TEST_F(QtTexts, SaveListDialogInTheStoredLanguageAndAfterEverySwitch)
{
    startIn("de");
    const struct {
        const char* code; // "" keeps the language the window started in
        const char* lookIn;
        const char* fileName;
        const char* accept;
        const char* reject;
    } steps[] = {
        {"", "Suchen in:", "Datei&name:", "Speichern", "Abbrechen"},
        {"ru", "Перейти к:", "&Имя файла:", "Сохранить", "Отмена"},
        // Debian has no Qt texts in Vietnamese: Qt's texts are English, none left over.
        {"vn", "Look in:", "File &name:", "Save", "Cancel"},
        {"ja", "アドレス:", "ファイル名(&N):", "保存", "キャンセル"},
        {"de", "Suchen in:", "Datei&name:", "Speichern", "Abbrechen"},
        {"en", "Look in:", "File &name:", "Save", "Cancel"},
    };
    const size_t logBefore = logText().size();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.code);
        if (*step.code)
            chooseLanguage(step.code);
        const SDialogTexts texts = saveDialogTexts();
        EXPECT_EQ(texts.lookIn, QString::fromUtf8(step.lookIn));
        EXPECT_EQ(texts.fileName, QString::fromUtf8(step.fileName));
        EXPECT_EQ(texts.accept, QString::fromUtf8(step.accept));
        EXPECT_EQ(texts.reject, QString::fromUtf8(step.reject));
    }
    // A language without Qt's texts is no trouble worth a warning.
    EXPECT_EQ(languageComplaints(logText().substr(logBefore)), "");
}

TEST_F(QtTexts, SaveListDialogInVietnameseAtStartKeepsQtsEnglish)
{
    const size_t logBefore = logText().size();
    startIn("vn");
    const SDialogTexts texts = saveDialogTexts();
    EXPECT_EQ(texts.lookIn, "Look in:");
    EXPECT_EQ(texts.accept, "Save");
    EXPECT_EQ(texts.reject, "Cancel");
    EXPECT_EQ(languageComplaints(logText().substr(logBefore)), "");
}

} // namespace
