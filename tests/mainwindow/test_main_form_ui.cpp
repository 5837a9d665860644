// The main window's form: names, classes and sizes of its widgets, its texts before and
// after retranslation, the combo boxes' empty start and the images the form shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include "fake_dlhpr.h"
#include "frame/base_frame_decorator.h"
#include "mainwindow/app_startup.h"
#include "main_form_widgets.h"
#include "mainwindow_test_env.h"
#include "speed_test_guard.h"
#include "ui_mainform.h"

using namespace mwtest;

namespace {

// Equals Qt's largest widget size, 2^24 − 1, which a widget reports as its maximum when none is
// set; MAX in a row means that side has no limit.
constexpr int MAX = 16777215;

// One row of the widget table: the objectName looked up in the form, the exact class name its
// meta-object must report, and the minimum and maximum sizes it must have right after setupUi.
struct WidgetCase {
    const char* name;
    const char* className;
    QSize minimum;
    QSize maximum;
};

// The form alone, set up on a plain main window.
class Form : public ::testing::Test {
protected:
    // The resources are initialised before setupUi because the form loads its icons and images
    // from resource paths while it is built; each test gets a fresh window and form.
    void SetUp() override
    {
        initMainWindowResources();
        m_ui.setupUi(&m_window);
    }
    // The window owns every widget; m_ui only holds pointers to them, so it must not outlive the
    // window or delete anything itself.
    QMainWindow m_window;
    Ui_MainFormClass m_ui;
};

// Parameterised by WidgetCase, so each table row runs and fails as a test of its own.
class FormWidgets : public Form, public ::testing::WithParamInterface<WidgetCase> {};

TEST_P(FormWidgets, HaveTheirClassAndSizes)
{
    const WidgetCase& c = GetParam();
    // findChild searches all descendants by objectName; a null result means the name is absent,
    // and the ASSERT stops the row before the pointer is used.
    auto* w = m_window.findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr) << c.name;
    // The class name is compared exactly: the scrollArea row passes only if the widget is a
    // CScrollAreaEx itself, and a plain QScrollArea would fail.
    EXPECT_STREQ(w->metaObject()->className(), c.className) << c.name;
    EXPECT_EQ(w->minimumSize(), c.minimum) << c.name;
    EXPECT_EQ(w->maximumSize(), c.maximum) << c.name;
}

// Example row: wgtVeltrano, from {0, 52} to {MAX, 52}, has a fixed height of 52 and any width; a
// row whose minimum and maximum are equal fixes both sides.
INSTANTIATE_TEST_SUITE_P(
    Table, FormWidgets,
    ::testing::Values(
        WidgetCase{"mainWidget", "QWidget", {500, 0}, {MAX, MAX}},
        // At least 26 high, and as high as the menu bar's font needs (Thai lines are taller).
        WidgetCase{"wgtTitle", "QWidget", {0, 26}, {MAX, MAX}},
        WidgetCase{"wgtMenuBar", "QWidget", {0, 26}, {MAX, MAX}},
        WidgetCase{"menuBar", "QMenuBar", {400, 26}, {MAX, MAX}},
        WidgetCase{"wgtSocialBtns", "QWidget", {84, 24}, {MAX, MAX}},
        WidgetCase{"widget_3", "QWidget", {50, 0}, {MAX, MAX}},
        WidgetCase{"lblCompanyUrl", "QLabel", {0, 0}, {MAX, MAX}},
        WidgetCase{"frmMenu", "QFrame", {0, 21}, {MAX, MAX}},
        WidgetCase{"wgtVeltrano", "QWidget", {0, 52}, {MAX, 52}},
        WidgetCase{"addButton", "QWidget", {85, 29}, {MAX, 29}},
        WidgetCase{"toolbarImgPaste", "QWidget", {17, 17}, {17, 17}},
        WidgetCase{"cmbContainers", "QComboBox", {0, 23}, {0, 23}},
        WidgetCase{"cmbPreset", "QComboBox", {0, 24}, {MAX, 24}},
        WidgetCase{"mainActionButton", "QWidget", {0, 29}, {MAX, 29}},
        WidgetCase{"toolbarImgMainAction", "QWidget", {12, 15}, {12, 15}},
        WidgetCase{"wgtNewVersion", "QWidget", {0, 27}, {MAX, MAX}},
        WidgetCase{"lblPleaseWait", "QLabel", {0, 16}, {MAX, MAX}},
        WidgetCase{"wgtPrgBarNewVer", "QWidget", {180, 0}, {MAX, MAX}},
        WidgetCase{"prgBarDownNewVer", "QProgressBar", {0, 4}, {MAX, 4}},
        WidgetCase{"btnCloseNewVer", "QPushButton", {15, 15}, {15, 15}},
        WidgetCase{"wgtBottomLine", "QWidget", {0, 1}, {MAX, MAX}},
        WidgetCase{"scrollArea", "CScrollAreaEx", {0, 0}, {MAX, MAX}},
        WidgetCase{"scrollAreaWidgetContents", "QWidget", {0, 0}, {MAX, 9999}},
        WidgetCase{"dropWidget", "QWidget", {414, 374}, {MAX, MAX}},
        WidgetCase{"frmDrop", "QWidget", {80, 60}, {MAX, MAX}},
        WidgetCase{"widget_7", "QWidget", {0, 40}, {MAX, 40}},
        WidgetCase{"wgtImgCopyLink", "QWidget", {26, 26}, {26, 26}},
        // 27 high, not 25: room for the marks stacked above a Thai line.
        WidgetCase{"lblCopyPasteLinkHere", "QLabel", {0, 27}, {MAX, 27}},
        WidgetCase{"dropFrame", "QFrame", {300, 70}, {MAX, MAX}},
        WidgetCase{"widget_11", "QWidget", {0, 10}, {MAX, 10}},
        WidgetCase{"frmDropHere", "QFrame", {85, 85}, {MAX, MAX}},
        WidgetCase{"widget_6", "QWidget", {0, 17}, {MAX, 17}},
        WidgetCase{"lblDropUrlHere", "QLabel", {200, 30}, {MAX, 30}},
        WidgetCase{"addFromClientArea_Button", "QPushButton", {0, 0}, {MAX, MAX}},
        WidgetCase{"wgtBanner", "QWidget", {764, 0}, {MAX, MAX}},
        WidgetCase{"wgtProgressForm", "QWidget", {0, 0}, {MAX, MAX}}));

TEST_F(Form, WindowAndTreeAreAsDesigned)
{
    EXPECT_EQ(m_window.objectName(), QStringLiteral("MainFormClass"));
    EXPECT_EQ(m_window.minimumSize(), QSize(791, 561));
    // The central widget must be the form's mainWidget, so every other widget checked below hangs
    // under it.
    EXPECT_EQ(m_window.centralWidget(), m_ui.mainWidget);
    EXPECT_EQ(m_window.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(m_window.windowTitle().isEmpty());
    EXPECT_FALSE(m_window.windowIcon().isNull());
    EXPECT_EQ(m_ui.scrollArea->widget(), m_ui.scrollAreaWidgetContents);
    EXPECT_EQ(m_ui.menuLanguage->parent(), m_ui.menuTools);
    EXPECT_EQ(m_ui.menuBar->parent(), m_ui.wgtMenuBar);
    // No menu widget is set on the window, because the menu bar is placed inside wgtMenuBar, as
    // the line above checks.
    EXPECT_EQ(m_window.menuWidget(), nullptr);
    for (QWidget* button : {m_ui.addButton, m_ui.mainActionButton}) {
        EXPECT_EQ(button->property("button").toString(), QStringLiteral("1"));
        EXPECT_EQ(button->property("state").toString(), QStringLiteral("-"));
    }
    EXPECT_EQ(m_ui.prgBarDownNewVer->maximum(), 105);
    EXPECT_EQ(m_ui.prgBarDownNewVer->value(), 2);
    // An index of -1 means no item is selected, which is how both combo boxes start before any
    // code fills them.
    EXPECT_EQ(m_ui.cmbContainers->currentIndex(), -1);
    EXPECT_EQ(m_ui.cmbPreset->currentIndex(), -1);
    // For a QAction, isVisible reads the action's own visible flag, so these entries are hidden
    // even without a shown menu.
    EXPECT_FALSE(m_ui.actionLogReport->isVisible());
    EXPECT_FALSE(m_ui.actionChangeDefaultOutputFolder->isVisible());
    EXPECT_EQ(m_ui.actionLearn_how_to_use->shortcut(), QKeySequence(Qt::Key_F1));
    // Tab order from the update panel's progress bar on.
    auto nextTab = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(nextTab(m_ui.prgBarDownNewVer), m_ui.btnWhatsNewDownNewVer);
    EXPECT_EQ(nextTab(m_ui.btnWhatsNewDownNewVer), m_ui.btnCloseNewVer);
    EXPECT_EQ(nextTab(m_ui.btnCloseNewVer), m_ui.scrollArea);
}

TEST_F(Form, MenusHoldTheirEntriesInOrder)
{
    // Separators become "-", submenu entries show the submenu's objectName and all others the
    // action's objectName; menuTools, for example, ends with "menuLanguage".
    auto names = [](QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-")
                    : a->menu()  ? a->menu()->objectName()
                                 : a->objectName());
        return out;
    };
    EXPECT_EQ(names(m_ui.menuFile),
              (QStringList{"actionPaste_URL", "-", "actionOpenList", "actionSaveList", "-",
                           "actionExit", "actionPasteTestURL", "actionTest"}));
    EXPECT_EQ(names(m_ui.menuDownloads),
              (QStringList{"actionChangeDefaultOutputFolder", "actionOpenOutputFolder", "-",
                           "actionRemoveAll"}));
    EXPECT_EQ(names(m_ui.menuTools),
              (QStringList{"actionChangeAccount", "-", "actionOptions", "-", "actionAutodownload",
                           "menuLanguage"}));
    EXPECT_EQ(names(m_ui.menuHelp),
              (QStringList{"actionMore_free_software", "actionCheck_for_updates",
                           "actionLearn_how_to_use", "actionCollectLogs", "actionLogReport", "-",
                           "actionAbout"}));
}

TEST_F(Form, FixedTextsSurviveRetranslationAndTheRestIsEnglish)
{
    // Texts other code gives the fixed ones stay; translated ones come back.
    m_ui.menuFile->setTitle("Datei");
    // These are set before retranslateUi: the ones below that keep their new text are not
    // translated by the form, while actionPaste_URL, which is translated, gets its English text
    // back.
    m_ui.actionTest->setText("changed");
    m_ui.lblCopyPasteLinkHere->setText("Copy YouTube link and paste it here");
    m_ui.actionPaste_URL->setText("changed");
    m_ui.retranslateUi(&m_window);
    EXPECT_EQ(m_ui.menuFile->title(), QStringLiteral("Datei"));
    EXPECT_EQ(m_ui.actionTest->text(), QStringLiteral("changed"));
    EXPECT_EQ(m_ui.lblCopyPasteLinkHere->text(), QStringLiteral("Copy YouTube link and paste it here"));
    // The expected text includes the literal "(text)" suffix that the form gives this action.
    EXPECT_EQ(m_ui.actionChangeAccount->text(), QStringLiteral("Change account(text)"));

    // Read after retranslateUi, so each pair checks the English text the form itself restores.
    const std::pair<QString, QString> english[] = {
        {m_ui.actionPaste_URL->text(), "Paste URL"},
        {m_ui.actionOpenList->text(), "Open list..."},
        {m_ui.actionRemoveAll->text(), "Remove All"},
        {m_ui.actionAbout->text(), "About..."},
        {m_ui.menuDownloads->title(), "Downloads"},
        {m_ui.menuLanguage->title(), "Language"},
        {m_ui.lblToolbarPaste->text(), "Paste"},
        {m_ui.lblMainAction->text(), "Download"},
        {m_ui.lblDropUrlHere->text(), "Drop URL here"},
        {m_ui.addFromClientArea_Button->text(), "or Paste it from Clipboard"},
        {m_ui.btnWhatsNewDownNewVer->text(), "What's New"},
        {m_ui.cmbPreset->accessibleName(), "Select output preset"},
        {m_ui.btnCloseNewVer->accessibleName(), "Close update"}};
    for (const auto& [actual, expected] : english)
        EXPECT_EQ(actual, expected);
}

// Each image is read from the resource path given; a null image means the file is missing or could
// not be decoded, and the size check catches a file that is present but has the wrong dimensions.
TEST(FormImages, EveryImageLoadsAtItsSize)
{
    initMainWindowResources();
    const std::pair<const char*, QSize> images[] = {
        {":/brenlo/cross.png", {15, 15}},
        {":/brenlo/drop_here.png", {85, 85}},
        {":/brenlo/copy_icon.png", {26, 26}},
        {":/brenlo/check.png", {16, 16}},
        {":/brenlo/common/dialogs/resources/app_toolbar/paste_icon.png", {17, 17}},
        {":/brenlo/common/dialogs/resources/app_toolbar/download_icon.png", {12, 15}},
        {":/brenlo/main_icon.ico", {64, 64}}};
    for (const auto& [path, size] : images) {
        const QImage image(QString::fromLatin1(path));
        EXPECT_FALSE(image.isNull()) << path;
        EXPECT_EQ(image.size(), size) << path;
    }
}

// The preset box is connected only by the initialisation, after setupUi set its index.
TEST(FormWindow, NoIndexChangeReachesTheWindowWhileItIsBuilt)
{
    TestHome home;
    fakevs::reset();
    std::unique_ptr<CBaseFrameDecorator> frame(createDummyFrameDecorator(nullptr));
    // The window is constructed but not yet initialised, so only its constructor and setupUi have
    // run when the first count is taken.
    auto* window = new MainForm({}, frame.get());
    struct Count : QObject {
        // A member pointer through a subclass, used on any QObject: not a downcast.
        __attribute__((no_sanitize("vptr"))) static int of(QObject* o, const char* s)
        {
            // The member pointer's type is that of QObject's protected receivers(), reached here
            // only through the subclass scope; o->*receivers then calls it on the combo box
            // without any cast.
            const auto receivers = &Count::receivers;
            return (o->*receivers)(s);
        }
    };
    // SIGNAL makes the signature string that receivers() expects; 0 here and 1 after init shows
    // that only init connects the preset box, so the index setupUi set earlier reached nothing.
    EXPECT_EQ(Count::of(window->form().cmbPreset, SIGNAL(currentIndexChanged(int))), 0);
    EXPECT_EQ(window->form().cmbPreset->currentIndex(), -1);
    window->init();
    EXPECT_EQ(Count::of(window->form().cmbPreset, SIGNAL(currentIndexChanged(int))), 1);
    // The frame decorator is destroyed explicitly at the end of the test, after the window has
    // been both built and initialised.
    frame.reset();
}

} // namespace
