// The options window at the keyboard: a number box clicked into takes what is typed and
// the value reaches the settings file; every stop of the Tab chain shows where the focus is.
#include <QAbstractSpinBox>
#include <QImage>
#include <QPushButton>

#include "options_test_env.h"

namespace {

using namespace optionstest;

// The window opened as a user finds it, on the given page, with the window active.
void openOn(CHost& host, QWidget* (*page)(Ui_options&))
{
    host.show();
    host.open();
    QWidget* frame = host.frameWidget();
    ASSERT_TRUE(waitFor([&] { return frame->isVisible(); }));
    frame->activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == frame; }));
    clickOn(page(host.ui()));
    QApplication::processEvents();
}

struct NumberBoxCase {
    const char* key;
    QWidget* (*page)(Ui_options&);
    const char* file;  // "program" or "common"
};

class NumberBoxTyping : public ::testing::TestWithParam<NumberBoxCase> {};

// Clicked into, a number box takes digits, Ctrl+A with a digit, Backspace and Up; the value
// reaches the settings, and the box that had the focus before keeps its value.
TEST_P(NumberBoxTyping, AClickThenTheKeyboard)
{
    const NumberBoxCase& c = GetParam();
    CHost host;
    writeFile(host.programPath, "AdaptiveAlgoritm=0\n");
    writeFile(host.commonPath, "ProxyType=2\n");
    host.load();
    openOn(host, c.page);
    auto* box = child<QSpinBox>(host.options, c.key);
    ASSERT_TRUE(box->isVisible()) << c.key;
    QWidget* before = QApplication::focusWidget();
    ASSERT_NE(before, nullptr);
    if (before == box) {
        // Move away first, so the click is what brings the focus here.
        QTest::keyClick(box, Qt::Key_Tab);
        before = QApplication::focusWidget();
    }
    auto* other = qobject_cast<QSpinBox*>(before);
    const int otherValue = other ? other->value() : 0;

    auto* editor = box->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    clickOn(editor);
    EXPECT_EQ(QApplication::focusWidget(), box) << c.key;
    auto press = [](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), mods);
    };
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_2);
    EXPECT_EQ(box->value(), 2) << c.key;
    press(Qt::Key_5);
    EXPECT_EQ(box->value(), 25) << c.key;
    press(Qt::Key_Backspace);
    EXPECT_EQ(box->value(), 2) << c.key;
    press(Qt::Key_Up);
    EXPECT_EQ(box->value(), 3) << c.key;
    if (other && other != box) {
        EXPECT_EQ(other->value(), otherValue) << other->objectName().toStdString();
    }

    host.frame->closeForm();
    const std::string file = readFile(std::string(c.file) == "common" ? host.commonPath : host.programPath);
    EXPECT_EQ(valueIn(file, c.key), "3") << c.key;
}

INSTANTIATE_TEST_SUITE_P(
    EveryNumberBox, NumberBoxTyping,
    ::testing::Values(
        NumberBoxCase{"VideoCountLimitForPlaylists", [](Ui_options& ui) -> QWidget* { return ui.wgtGeneral; }, "program"},
        NumberBoxCase{"NumberOfConnections", [](Ui_options& ui) -> QWidget* { return ui.wgtGeneral; }, "program"},
        NumberBoxCase{"OutFileNameLengthLimit", [](Ui_options& ui) -> QWidget* { return ui.wgtOutput; }, "program"},
        NumberBoxCase{"NumberOfConnectionsThroughProxy", [](Ui_options& ui) -> QWidget* { return ui.wgtNetwork; },
                      "program"}),
    [](const auto& info) { return std::string(info.param.key); });

// Each page's Tab chain, walked from the first stop back to it: every stop is a visible,
// enabled control inside the window, and the window looks different while it has the focus
// (frame, caret or ring) from when the focus has moved on.
TEST(OptionsKeyboard, EveryTabStopShowsWhereTheFocusIs)
{
    CHost host;
    writeFile(host.programPath, "AdaptiveAlgoritm=0\n");
    writeFile(host.commonPath, "ProxyType=2\n");
    host.load();
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);  // a caret that does not blink between two looks
    openOn(host, [](Ui_options& ui) -> QWidget* { return ui.wgtGeneral; });
    QWidget* frame = host.frameWidget();
    Ui_options& ui = host.ui();
    int stops = 0;
    for (QWidget* page : {ui.wgtGeneral, ui.wgtOutput, ui.wgtFilename, ui.wgtNetwork, ui.wgtAdvanced}) {
        SCOPED_TRACE(page->objectName().toStdString());
        clickOn(page);
        QApplication::processEvents();
        QWidget* first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr);
        // A Tab first, so the style draws keyboard focus from here on.
        QTest::keyClick(first, Qt::Key_Tab);
        first = QApplication::focusWidget();
        QWidget* stop = first;
        do {
            const std::string name = stop->objectName().toStdString();
            EXPECT_TRUE(stop->isVisible()) << name;
            EXPECT_TRUE(stop->isEnabled()) << name;
            const QRect area(stop->mapTo(frame, QPoint(0, 0)), stop->size());
            EXPECT_TRUE(frame->rect().contains(area)) << name;
            const QRect around = area.adjusted(-3, -3, 3, 3) & frame->rect();
            QApplication::processEvents();
            const QImage focused = frame->grab(around).toImage();
            QTest::keyClick(stop, Qt::Key_Tab);
            QApplication::processEvents();
            const QImage left = frame->grab(around).toImage();
            EXPECT_NE(focused, left) << name << " looks the same with and without the focus";
            ++stops;
            stop = QApplication::focusWidget();
            ASSERT_NE(stop, nullptr);
        } while (stop != first && stops < 200);
    }
    QApplication::setCursorFlashTime(flashTime);
}

// Enter in a text field is not a click on the folder button: the button is no default
// button of the window, which would also give it a ring while the focus is elsewhere.
TEST(OptionsKeyboard, EnterInTheFolderFieldOpensNothing)
{
    CHost host;
    host.load();
    openOn(host, [](Ui_options& ui) -> QWidget* { return ui.wgtOutput; });
    EXPECT_FALSE(host.ui().btnBrouseOutFolder->isDefault());
    Options::SDialogs saved = Options::dialogs();
    int chooserOpened = 0;
    Options::dialogs().chooseFolder = [&](QWidget*, const QString&, const QString&) {
        ++chooserOpened;
        return QString();
    };
    bool pressed = false;  // a default button is pressed at once, clicked a moment later
    QObject::connect(host.ui().btnBrouseOutFolder, &QPushButton::pressed, [&] { pressed = true; });
    clickOn(host.ui().OutputFolder);
    QTest::keyClick(host.ui().OutputFolder, Qt::Key_Return);
    EXPECT_FALSE(pressed);
    EXPECT_EQ(chooserOpened, 0);
    Options::dialogs() = saved;
}

} // namespace
