// The hint dialog: texts, its frame, keys and the guide link.
#include "frame/hint_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "foundation/constants.h"
#include "foundation/product.h"
#include "frame/frame_decorator.h"
#include "gui_test_env.h"
#include "url_catcher.h"

namespace {

// Emits the label's linkActivated signal with the label text as its argument, as a click on the
// link would, without needing the link's on-screen position.
void clickGuide(CHintDialog& dialog)
{
    auto* label = dialog.findChild<QLabel*>("lblGuideURL");
    ASSERT_NE(label, nullptr);
    QMetaObject::invokeMethod(label, "linkActivated", Q_ARG(QString, label->text()));
}

TEST(HintDialog, FillsTheTextsAndAttachesToAHidingFrame)
{
    QWidget window;
    auto* frame = new CFrameDecorator(&window);
    CHintDialog dialog(frame, &window);
    // The constructor stores the given frame in m_decorator.
    EXPECT_EQ(dialog.m_decorator, frame);
    EXPECT_EQ(dialog.qt_metacast("CDecorableForm"),
              static_cast<void*>(static_cast<CDecorableForm*>(&dialog)));
    // setHint fills the labels and attaches the dialog to the frame. The window title is the same
    // whatever the texts, product id and language are.
    dialog.setHint("No link", "Copy a link first", kThisProductId, "en");
    EXPECT_EQ(dialog.windowTitle(), "Paste URL");
    EXPECT_EQ(frame->title(), "Paste URL");
    EXPECT_EQ(frame->form(), &dialog);
    EXPECT_EQ(dialog.findChild<QLabel*>("lblTextTitle")->text(), "No link");
    EXPECT_EQ(dialog.findChild<QLabel*>("lblText")->text(), "Copy a link first");
    const QString link = dialog.findChild<QLabel*>("lblGuideURL")->text();
    // The guide link's href is the site host, and its visible text is the fixed guide caption.
    EXPECT_TRUE(link.contains(QString::fromStdString("href=\"" + kSiteHost + "\"")));
    EXPECT_TRUE(link.contains(">See step by step guide</span>"));
    EXPECT_TRUE(dialog.findChild<QLabel*>("lblTextTitle")->styleSheet().startsWith("font: 13.965pt;"));

    dialog.showHint();
    EXPECT_TRUE(frame->isVisible());
    // OK hides only the frame. The dialog object stays attached, ready for the next setHint.
    dialog.findChild<QPushButton*>("okButton")->click();
    EXPECT_FALSE(frame->isVisible()); // hidden, the dialog kept for the next hint

    // A second hint with another product id and language replaces the texts but keeps the same
    // window title.
    dialog.setHint("Second", "Other text", 5, "de");
    EXPECT_EQ(dialog.findChild<QLabel*>("lblTextTitle")->text(), "Second");
    EXPECT_EQ(dialog.windowTitle(), "Paste URL");
    dialog.showHint();
    EXPECT_TRUE(frame->isVisible());

    // Return leaves the hint open, and only Escape hides the frame.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(dialog.isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_FALSE(frame->isVisible());
}

TEST(HintDialog, GuideLinkCarriesTheEscapedLanguage)
{
    frametest::UrlCatcher catcher;
    const std::string plain = getGuidePageUrl(kThisProductId);
    // rfind with position 0 is a prefix test, so the plain guide URL must begin with kSiteBase.
    ASSERT_EQ(plain.rfind(kSiteBase, 0), 0u) << plain;
    const std::string rest = plain.substr(kSiteBase.size());
    const struct {
        const char* language;
        std::string expected;
    } cases[] = {
        {"en", plain},
        {"", plain},
        {"ru", kSiteBase + "ru/" + rest},
        {"EN", kSiteBase + "EN/" + rest},
        {"de/../x?y", kSiteBase + "de%2F..%2Fx%3Fy/" + rest},
    };
    for (const auto& c : cases) {
        CHintDialog dialog(nullptr, nullptr);
        dialog.setHint("t", "x", kThisProductId, c.language);
        catcher.urls.clear();
        // Refusals for the expected URL are counted before the click. Each click must add exactly
        // one refusal and open nothing.
        const int before = frametest::refusalsOf(c.expected);
        clickGuide(dialog);
        // The site is a placeholder: nothing is opened, and the guard names the page.
        EXPECT_TRUE(catcher.urls.isEmpty()) << c.language;
        EXPECT_EQ(frametest::refusalsOf(c.expected), before + 1) << c.language;
    }
}

// Without a frame, Escape leaves the dialog shown, and OK hides the dialog itself.
TEST(HintDialog, WithoutFrameActsOnItself)
{
    CHintDialog dialog(nullptr, nullptr);
    dialog.setHint("t", "x", kThisProductId, "en");
    dialog.showHint();
    EXPECT_TRUE(dialog.isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.findChild<QPushButton*>("okButton")->click();
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
