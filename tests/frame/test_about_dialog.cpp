// The about dialog: texts, placement and the social links.
#include "frame/about_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include "foundation/constants.h"
#include "foundation/product.h"
#include "gui_test_env.h"
#include "url_catcher.h"

namespace {

// findChild looks through all descendants by object name; a missing label yields "<missing>", so
// the comparison fails with a readable value instead of dereferencing null.
QString labelText(AboutDialog& dialog, const char* name)
{
    auto* label = dialog.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<missing>");
}

TEST(AboutDialog, VersionAndProductName)
{
    QWidget window;
    AboutDialog dialog(&window);
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.size(), QSize(448, 459));
    dialog.setLanguage("");
    EXPECT_EQ(labelText(dialog, "lblVersion"), "Version 0.0.0.0");
    dialog.setProduct(kThisProductId, "4.1.50");
    EXPECT_EQ(labelText(dialog, "lblAppName"),
              QString::fromStdString(getProductDisplayName(kThisProductId)));
    // No German translation is installed, so "de" leaves the source texts, now with the version
    // filled in.
    dialog.setLanguage("de");
    EXPECT_EQ(labelText(dialog, "lblVersion"), "Version 4.1.50");
    EXPECT_EQ(labelText(dialog, "lblFollowUs"), "Follow us on social media:");
    EXPECT_FALSE(labelText(dialog, "lblCopyright").isEmpty());
    EXPECT_EQ(dialog.findChild<QLabel*>("lblAppName")->styleSheet(), "font: 14.63pt;");
}

// Stands in for an installed translation.
class UpperTranslator : public QTranslator {
public:
    // Only the AboutDialog context is translated; an empty result elsewhere leaves those texts
    // untranslated, and upper-casing makes translated labels easy to tell from source ones.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "AboutDialog") != 0)
            return QString();
        return QString::fromUtf8(source).toUpper();
    }
    // Reports content, as a loaded translation file would.
    bool isEmpty() const override { return false; }
};

TEST(AboutDialog, SetLanguageFollowsTheInstalledTranslation)
{
    QWidget window;
    AboutDialog dialog(&window);
    dialog.setProduct(kThisProductId, "1.2");
    UpperTranslator upper;
    QCoreApplication::installTranslator(&upper);
    dialog.setLanguage("fr");
    // The translator is removed right after setLanguage, yet the labels stay upper-case: the texts
    // are fixed when setLanguage runs.
    QCoreApplication::removeTranslator(&upper);
    EXPECT_EQ(labelText(dialog, "lblVersion"), "VERSION 1.2");
    EXPECT_EQ(labelText(dialog, "lblFollowUs"), "FOLLOW US ON SOCIAL MEDIA:");
    // Without the translator, a further setLanguage brings back the source texts.
    dialog.setLanguage("en");
    EXPECT_EQ(labelText(dialog, "lblVersion"), "Version 1.2");
}

TEST(AboutDialog, MovesOverTheMiddleOfItsTopWindow)
{
    QWidget window;
    window.setGeometry(100, 50, 800, 600);
    auto* inner = new QWidget(&window);
    AboutDialog dialog(inner);
    dialog.moveToCenter();
    // The position is taken from the top-level window's geometry, not from the inner widget the
    // dialog is parented to.
    EXPECT_EQ(dialog.pos(), QPoint(274, 119));
}

TEST(AboutDialog, SocialButtonsOpenTheirPagesWithTheEscapedLanguage)
{
    frametest::UrlCatcher catcher;
    QWidget window;
    AboutDialog dialog(&window);
    dialog.connectSignals();
    const struct {
        const char* button;
        // A reference to the url constant, so the table holds no copies of the urls.
        const std::string& base;
    } buttons[] = {{"btnFacebook", kFacebookUrl}, {"btnTwitter", kTwitterUrl},
                   {"btnGPlus", kGooglePlusUrl}};
    const struct {
        const char* language;
        const char* suffix;
    } languages[] = {{"", ""}, {"de", "de"}, {"x&y=1#z", "x%26y%3D1%23z"}};
    for (const auto& language : languages) {
        dialog.setLanguage(language.language);
        for (const auto& b : buttons) {
            catcher.urls.clear();
            // refusalsOf counts the guard's refusals for the exact url, so each click must add one
            // for the base plus the escaped language.
            const int before = frametest::refusalsOf(b.base + language.suffix);
            dialog.findChild<QPushButton*>(b.button)->click();
            // The pages are placeholders: nothing is opened, and the guard names the page.
            EXPECT_TRUE(catcher.urls.isEmpty()) << b.button;
            EXPECT_EQ(frametest::refusalsOf(b.base + language.suffix), before + 1) << b.button;
        }
    }
}

TEST(AboutDialog, OkAndCrossClose)
{
    // Each button gets a fresh window and dialog, so one button's close cannot hide a failure of
    // the other.
    for (const char* name : {"btnOk", "btnClose"}) {
        QWidget window;
        AboutDialog dialog(&window);
        dialog.connectSignals();
        dialog.show();
        dialog.findChild<QPushButton*>(name)->click();
        EXPECT_FALSE(dialog.isVisible()) << name;
    }
}

} // namespace
