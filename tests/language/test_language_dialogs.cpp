// The forms in the interface languages: texts follow a switch when the form's own setter
// runs again, and every translated text can be drawn with the installed fonts.
#include <memory>

#include <QDir>
#include <QGlyphRun>
#include <QLabel>
#include <QTextLayout>

#include "clipped_texts.h"
#include "frame/about_dialog.h"
#include "frame/base_frame_decorator.h"
#include "frame/hint_dialog.h"
#include "frame/shutdown_dialog.h"
#include "language/translators.h"
#include "language_test_env.h"

namespace {

using lang::CTranslators;

// Returns a marker instead of null, so a label missing from the form fails the comparison with
// readable text rather than crashing.
QString labelText(QWidget& form, const char* name)
{
    auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

// One dialog is reused for every step: switching the translators alone is not enough, and the
// texts change only when setLanguage runs again. The last step returns to English to show that
// switching back works too. The version number from setProduct stays in each translated line.
TEST(LanguageDialogs, AboutDialogFollowsTheLanguageAtItsNextShowing)
{
    QWidget window;
    AboutDialog about(&window);
    about.setProduct(0, "4.1.50");
    CTranslators translators({QStringLiteral("brenlo_%1.qm")}, nullptr);
    const struct {
        const char* code;
        const char* version;
        const char* followUs;
        const char* copyright;
    } steps[] = {
        {"en", "Version 4.1.50", "Follow us on social media:",
         "Copyright © Quarnex. All rights reserved."},
        {"de", "Version 4.1.50", "Folgen Sie uns in den sozialen Medien:",
         "Copyright © Quarnex. Alle Rechte vorbehalten."},
        {"fr", "Version 4.1.50", "Suivez-nous sur les réseaux sociaux\u00a0:",
         "Copyright © Quarnex. Tous droits réservés."},
        {"ru", "Версия 4.1.50", "Следите за нами в социальных сетях:",
         "Copyright © Quarnex. Все права защищены."},
        {"ja", "バージョン 4.1.50", "ソーシャルメディアでフォローしてください：",
         "Copyright © Quarnex. 無断転載を禁じます。"},
        {"en", "Version 4.1.50", "Follow us on social media:",
         "Copyright © Quarnex. All rights reserved."},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.code);
        ASSERT_TRUE(translators.setLanguage(std::string(step.code)));
        about.setLanguage(step.code);
        EXPECT_EQ(labelText(about, "lblVersion"), QString::fromUtf8(step.version));
        EXPECT_EQ(labelText(about, "lblFollowUs"), QString::fromUtf8(step.followUs));
        EXPECT_EQ(labelText(about, "lblCopyright"), QString::fromUtf8(step.copyright));
    }
}

TEST(LanguageDialogs, ShutdownAndHintTextsInTheCurrentLanguage)
{
    CTranslators translators({QStringLiteral("brenlo_%1.qm")}, nullptr);
    const struct {
        const char* code;
        const char* title;
        const char* message;
        const char* hintTitle;
    } cases[] = {
        {"en", "Shutdown", "The system will shut down in 60 seconds.", "Paste URL"},
        {"de", "Herunterfahren", "Das System wird in 60 Sek. heruntergefahren.", "URL einfügen"},
        {"ru", "Завершение работы", "Система завершит работу через 60 сек.", "Вставить URL"},
        {"cn", "关机", "系统将在 60 秒后关机。", "粘贴网址"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(translators.setLanguage(std::string(c.code)));
        std::unique_ptr<CBaseFrameDecorator> frame(createDummyFrameDecorator(nullptr));
        // The dialog is created inside a fresh frame for each language, so its texts come from the
        // language set just before it.
        auto* shutdown = new CShutdownDialog(frame.get(), nullptr);
        shutdown->setAction(CShutdownDialog::Shutdown, 60);
        EXPECT_EQ(shutdown->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(labelText(*shutdown, "lblMessageText"), QString::fromUtf8(c.message));
        // The frame's title must equal the dialog's, so the translated title reaches the frame
        // too.
        EXPECT_EQ(frame->title(), QString::fromUtf8(c.title));

        CHintDialog hint(nullptr, nullptr);
        hint.setHint(QStringLiteral("t"), QStringLiteral("x"), 0, c.code);
        EXPECT_EQ(hint.windowTitle(), QString::fromUtf8(c.hintTitle));
    }
    // Ends in English, here through the QString overload of setLanguage.
    EXPECT_TRUE(translators.setLanguage(QStringLiteral("en")));
}

// The characters of text that no installed font can draw (drawn as empty boxes).
QString missingGlyphs(const QString& text, const QFont& font)
{
    // The line is made so wide that the whole text lies on one line. Font fallback may then split
    // it into runs of several fonts, and glyph index 0 is a font's missing-glyph box; each such
    // glyph adds its run's font family in angle brackets, so an empty result means every character
    // can be drawn.
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QString missing;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                missing += QStringLiteral("<") + run.rawFont().familyName() + QStringLiteral(">");
        }
    }
    return missing;
}

TEST(LanguageDialogs, EveryTranslationCanBeDrawn)
{
    const QFont font = QApplication::font();
    // Plain Latin text must pass, otherwise the check below would flag every message.
    ASSERT_TRUE(missingGlyphs(QStringLiteral("Version"), font).isEmpty());
    for (const langtest::SLanguage& language : langtest::translationLanguages()) {
        for (const langtest::STsMessage& message :
             langtest::readTsFile(langtest::tsPath(language.code)).messages) {
            // Only finished messages are checked; for plural messages translation holds all forms
            // joined, so every form is drawn.
            if (!message.type.isEmpty())
                continue;
            EXPECT_TRUE(missingGlyphs(message.translation, font).isEmpty())
                << language.code << ": " << message.translation.toStdString();
        }
    }
}

// The labels of a laid-out form whose text is wider than the room they got.
std::string clippedLabels(QWidget& form)
{
    // Showing the form lays it out, so the labels have their real widths. Word-wrapped labels grow
    // in height instead and hidden ones are not drawn, so both are skipped. Each clipped label
    // adds its name, its width, the width it asked for and its text; an empty string means none is
    // clipped.
    form.show();
    QStringList clipped;
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap() || !label->isVisible())
            continue;
        if (label->width() < label->sizeHint().width())
            clipped << QStringLiteral("%1 (%2 of %3 px): %4")
                           .arg(label->objectName())
                           .arg(label->width())
                           .arg(label->sizeHint().width())
                           .arg(label->text());
    }
    form.hide();
    return clipped.join(QLatin1Char('\n')).toStdString();
}

TEST(LanguageDialogs, NoTextIsCutOff)
{
    CTranslators translators({QStringLiteral("brenlo_%1.qm")}, nullptr);
    QWidget window;
    window.resize(800, 600);
    // English first, then every language of the table, each with a new about dialog.
    std::vector<std::string> codes = {"en"};
    for (const langtest::SLanguage& language : langtest::translationLanguages())
        codes.push_back(language.code);
    for (const std::string& code : codes) {
        ASSERT_TRUE(translators.setLanguage(code));
        AboutDialog about(&window);
        about.setProduct(0, "4.1.50");
        about.setLanguage(code);
        EXPECT_EQ(clippedLabels(about), "") << code;
        // Taller lines make the dialog taller; the texts never slide over the picture or
        // under the button row.
        about.show();
        const QRect top = about.findChild<QWidget*>("wgtTop")->geometry();
        const QRect central = about.findChild<QWidget*>("wgtCentral")->geometry();
        const QRect bottom = about.findChild<QWidget*>("wgtBottom")->geometry();
        // The top area keeps a fixed 221 px height. The central area starts on the row right after
        // it, and the bottom area right after the central one, ending on the dialog's last row. So
        // longer texts can only make the whole dialog taller, never push parts over each other.
        EXPECT_EQ(top.height(), 221) << code;
        EXPECT_EQ(central.top(), top.bottom() + 1) << code;
        EXPECT_EQ(bottom.top(), central.bottom() + 1) << code;
        EXPECT_EQ(bottom.bottom(), about.height() - 1) << code;
        EXPECT_GE(about.height(), 459) << code;
        about.hide();
        // Each of these actions gets a new frame and dialog, checked by label widths and by
        // cliptest's own measure once shown.
        for (int action : {2, 3, 4, 5, 0}) {
            std::unique_ptr<CBaseFrameDecorator> frame(createDummyFrameDecorator(nullptr));
            auto* shutdown = new CShutdownDialog(frame.get(), nullptr);
            shutdown->setAction(action, 60);
            EXPECT_EQ(clippedLabels(*shutdown), "") << code;
            shutdown->show();
            EXPECT_EQ(cliptest::clippedTexts(shutdown), "") << code;
        }
        // Both hints the main window gives, in their frame, buttons included.
        for (const char* title : {"No video link to download", "No video in the download list"}) {
            std::unique_ptr<CBaseFrameDecorator> frame(createDummyFrameDecorator(&window));
            CHintDialog hint(frame.get(), &window);
            hint.setHint(QCoreApplication::translate("MainForm", title),
                         QCoreApplication::translate("MainForm",
                                                     "Copy YouTube link from the browser and click Paste"),
                         0, code);
            hint.showHint();
            // Lets the pending show and layout events run, so the hint has its final size before
            // it is measured.
            QApplication::processEvents();
            EXPECT_EQ(cliptest::clippedTexts(&hint), "") << code;
            // The frame is closed before it and the hint go out of scope at the end of the loop
            // body.
            frame->closeForm();
        }
        // The about dialog was hidden after the layout checks, so it is shown again for cliptest's
        // measure.
        about.show();
        EXPECT_EQ(cliptest::clippedTexts(&about), "") << code;
        about.hide();
    }
}

// With SAFFREL_LANGUAGE_SHOTS set to a folder, leaves pictures of the forms in a Latin, a
// Cyrillic, a CJK and the Thai script there, for a look by eye.
TEST(LanguageDialogs, PicturesForALook)
{
    // Skipped unless the variable names a folder, so normal runs write no pictures.
    const QString folder = qEnvironmentVariable("SAFFREL_LANGUAGE_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "SAFFREL_LANGUAGE_SHOTS not set";
    QDir().mkpath(folder);
    CTranslators translators({QStringLiteral("brenlo_%1.qm")}, nullptr);
    QWidget window;
    window.resize(800, 600);
    // German and Vietnamese for the Latin script, Russian for Cyrillic, Japanese and traditional
    // Chinese for CJK, and Thai.
    for (const char* code : {"de", "ru", "ja", "tw", "th", "vn"}) {
        ASSERT_TRUE(translators.setLanguage(std::string(code)));
        AboutDialog about(&window);
        about.setProduct(0, "4.1.50");
        about.setLanguage(code);
        // QWidget::grab renders the dialog into a picture without it being shown on screen.
        EXPECT_TRUE(about.grab().save(QDir(folder).filePath(QStringLiteral("about_%1.png").arg(code))));
        std::unique_ptr<CBaseFrameDecorator> frame(createDummyFrameDecorator(nullptr));
        auto* shutdown = new CShutdownDialog(frame.get(), nullptr);
        shutdown->setAction(CShutdownDialog::Reboot, 60);
        EXPECT_TRUE(shutdown->grab().save(
            QDir(folder).filePath(QStringLiteral("shutdown_%1.png").arg(code))));
    }
}

} // namespace
