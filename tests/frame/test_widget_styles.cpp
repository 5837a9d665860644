// Style helpers, the per-form style sheets and the size text.
#include "frame/form_styles.h"
#include "frame/widget_styles.h"

#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

#include "gui_test_env.h"

namespace {

TEST(MakeFontStyleSheet, ScalesByTheFixedFactorWithoutTrailingDigits)
{
    const struct {
        float points;
        const char* text;
    } cases[] = {{7, "font: 9.31pt;"},   {8, "font: 10.64pt;"},    {9, "font: 11.97pt;"},
                 {10, "font: 13.3pt;"},  {10.5f, "font: 13.965pt;"}, {11, "font: 14.63pt;"},
                 {12, "font: 15.96pt;"}, {13, "font: 17.29pt;"}};
    // Each case is the points times 1.33, printed without trailing zeros: 10 gives 13.3 rather
    // than 13.30, and 10.5 gives 13.965.
    for (const auto& c : cases)
        EXPECT_EQ(makeFontStyleSheet(c.points).toStdString(), c.text) << c.points;
}

TEST(MakeMenuStyleSheet, KindsZeroAndOneShareTheMenuSheet)
{
    const QString menu = makeMenuStyleSheet(0);
    EXPECT_EQ(menu, makeMenuStyleSheet(1));
    EXPECT_TRUE(menu.startsWith("QMenuBar{background-color: rgb(255, 255, 255);color:202020; "
                                "font: 13.3pt; spacing:0px;"));
    EXPECT_TRUE(menu.endsWith("QMenu{ font: 11.97pt;} QMenuBar{ font: 11.97pt;} "));
    // Kind 2 is checked only for its combo arrow image, the same resource that FrameImages loads.
    EXPECT_TRUE(makeMenuStyleSheet(2).contains("url(:/widgets/widgets/combo_down.png)"));
    // Kind 3 and the negative kind both give an empty sheet rather than falling back to kind 0 or
    // 2.
    EXPECT_TRUE(makeMenuStyleSheet(3).isEmpty());
    EXPECT_TRUE(makeMenuStyleSheet(-1).isEmpty());
}

// Qt reports a sheet it cannot parse only as a warning; collect them.
QStringList g_warnings;
// Only warnings are kept. Other messages are dropped while this handler is installed, because it
// does not pass them on to the previous handler.
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

TEST(FormStyleSheet, EveryKindParsesAndCarriesItsFonts)
{
    const struct {
        int kind;
        std::vector<const char*> pieces;
    } cases[] = {
        {0, {"#lblCopyPasteLinkHere { color: #47525d; font: 14.63pt; }", "#cmbPreset { font: 11.97pt; }",
             "#wgtProgressForm { font: 15.96pt; }", "#lblCompanyUrl { font: 10.64pt; }",
             "#mainActionButton[state=\"h\"] { background-color: rgb(91, 174, 255); }",
             "#btnToolbarSettings:hover:pressed { image: "
             "url(:/brenlo/common/dialogs/resources/app_toolbar/toolbar_menu_pressed.png); }",
             "QComboBox::down-arrow"}},
        {1, {"#wgtImgFind { image: url(:/brenlo/search.png); }", "QComboBox { border-radius:0px;"}},
        {2, {"#btnRemove { border:0px; image: url(:/brenlo/close_item.png); }",
             "#btnPause:hover { image: url(:/brenlo/pause_hover.png); }",
             "#lblVideoError { color:#ef3c39; }"}},
        {3, {"#lblImgTags { image: url(:/options/options/general.png); }",
             "#options QWidget { font: 11.97pt; }",
             "#wgtReleaseNotesItems QLabel { font: 13.3pt; padding-right:8px;"}},
        {4, {"#labelDuration { font: 9.31pt; }"}},
    };
    for (const auto& c : cases) {
        const QString sheet = getFormStyleSheet(c.kind, 0);
        for (const char* piece : c.pieces)
            EXPECT_TRUE(sheet.contains(QString::fromUtf8(piece))) << c.kind << ": " << piece;

        g_warnings.clear();
        // The handler is swapped in only around the polish and the grab, where the sheet is
        // applied. The previous handler is restored before the expectation, so later Qt messages
        // reach it again.
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        QWidget widget;
        // The child combo box with one item gives the sheet's QComboBox rules a widget to style.
        auto* combo = new QComboBox(&widget);
        combo->addItem("x");
        widget.setStyleSheet(sheet);
        widget.ensurePolished();
        combo->ensurePolished();
        // Rendering the widget paints it through the sheet. Rules that only take effect when
        // painting are reached too, not just those used by polishing.
        widget.grab();
        qInstallMessageHandler(previous);
        EXPECT_TRUE(g_warnings.isEmpty()) << c.kind << ": " << g_warnings.join('\n').toStdString();
    }
    // The combo rules come after the main window's own rules and before the options' own.
    EXPECT_TRUE(getFormStyleSheet(0, 0).endsWith("QComboBox:focus { border:1px solid #3a9cfb; }\n"));
    EXPECT_TRUE(getFormStyleSheet(3, 0).startsWith("QComboBox QAbstractItemView"));
}

// Sheets exist only for variant 0 and kinds 0 to 4. Kind 0 with variant 1 is empty, as are kind 5
// and kind -1.
TEST(FormStyleSheet, UnknownKindOrVariantIsEmpty)
{
    EXPECT_TRUE(getFormStyleSheet(5, 0).isEmpty());
    EXPECT_TRUE(getFormStyleSheet(-1, 0).isEmpty());
    EXPECT_TRUE(getFormStyleSheet(0, 1).isEmpty());
}

TEST(FormatFileSize, CutsToTenthsAndPicksTheUnit)
{
    // blank puts a space between the number and the unit, so 1572864 gives "1.5 Mb" or "1.5Mb". 0
    // bytes gives an empty text, not "0 b". Worked example: 123456789 divided by 1024 twice is
    // 117.737, which is cut to 117.7 Mb.
    const struct {
        std::uint64_t bytes;
        bool blank;
        const char* text;
    } cases[] = {
        {0, true, ""},
        {1, true, "1 b"},
        {1024, true, "1024 b"},      // division starts only above 1024
        {1025, true, "1 Kb"},
        {2048, true, "2 Kb"},
        {1999, true, "1.9 Kb"},      // 1.952 cut, not rounded
        {1572864, true, "1.5 Mb"},
        {1572864, false, "1.5Mb"},
        {123456789, true, "117.7 Mb"},
        {1048576, true, "1024 Kb"},  // exactly 1024 Kb stays in Kb
        {5ull << 30, true, "5 Gb"},
        {3ull << 40, false, "3Tb"},
        {~0ull, true, "16 Eb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFileSize(c.bytes, c.blank), c.text) << c.bytes;
}

TEST(FrameImages, EveryImageTheSheetsNameIsCompiledIn)
{
    // Touching a sheet registers the images.
    makeMenuStyleSheet(2);
    const struct {
        const char* path;
        int width;
        int height;
    } images[] = {
        {":/widgets/widgets/combo_down.png", 9, 5},
        {":/frame_decorator/frame_decorator/window_cmd_close.png", 12, 12},
        {":/frame_decorator/frame_decorator/window_cmd_maximize_250pct.png", 30, 30},
        {":/frame_decorator/frame_decorator/window_cmd_minimize_125pct.png", 15, 15},
        {":/shutdown_system_dialog/shutdown_system_dialog/warning.png", 48, 48},
        {":/resources/background.png", 450, 221},
        {":/resources/background_250pct.png", 1800, 884},
        {":/resources/cross.png", 10, 10},
        {":/resources/cross_250pct.png", 40, 40},
        {":/resources/facebook.png", 24, 24},
        {":/resources/facebook_250pct.png", 64, 64},
        {":/resources/twitter.png", 24, 24},
        {":/resources/twitter_250pct.png", 64, 64},
        {":/resources/g+.png", 24, 24},
        {":/resources/google_250pct.png", 64, 64},
        {":/optimization_wait/optimization_wait/speed.png", 36, 36},
    };
    for (const auto& image : images) {
        // A null image means the path is missing from the compiled resources or cannot be read as
        // an image. The size check also catches a file swapped for another scale.
        const QImage loaded(QString::fromLatin1(image.path));
        ASSERT_FALSE(loaded.isNull()) << image.path;
        EXPECT_EQ(loaded.size(), QSize(image.width, image.height)) << image.path;
    }
}

} // namespace
