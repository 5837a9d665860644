/*
 * Builds Qt style sheets, one per form kind, from fixed rule text and small helpers that stamp out
 * repeated patterns: toolbar and row buttons with hover images, buttons coloured by a state
 * property, combo boxes and focus tints. getFormStyleSheet picks the sheet by form kind and
 * returns an empty one for any other variant or kind. Font sizes are spliced into rules through
 * makeFontStyleSheet, so its text must be bare declarations that fit between a rule's braces.
 * formatFileSize turns a byte count into a short text with a unit.
 */
#include "frame/form_styles.h"

#include <cmath>
#include <cstdio>

#include "frame_resources.h"
#include "frame/widget_styles.h"

namespace {

// This is a short name for the font declarations spliced into the rules below.
QString font(float points)
{
    return makeFontStyleSheet(points);
}

QString comboRules()
{
    // These rules are shared by the main window, playlist and options sheets, and each of those
    // sheets appends them once.
    return QStringLiteral(
        "QComboBox QAbstractItemView { padding-left:5px; background-color: rgb(255, 255, 255); }\n"
        "QComboBox::down-arrow { padding-right: 6px; image: url(:/widgets/widgets/combo_down.png); }\n"
        "QComboBox::drop-down { border-left-style: solid; }\n"
        "QComboBox { border-radius:0px; border:1px solid #DFDFDF; padding-left:11px;"
        "padding-bottom:1px;padding-right:11px;color:#303140; }\n"
        // The plain border above hides the style's focus frame: the focus gets its own.
        "QComboBox:focus { border:1px solid #3a9cfb; }\n");
}

// The main window's toolbar buttons: plain, hovered and pressed images.
QString toolbarButton(const char* name, const char* image)
{
    const QString base = QStringLiteral(":/brenlo/common/dialogs/resources/app_toolbar/")
                         + QLatin1String(image);
    const QString id = QLatin1String("#") + QLatin1String(name);
    // Image names come without an extension, and each rule adds its own suffix and .png. For
    // "btnToolbarSettings" with "toolbar_menu", the rules use toolbar_menu.png,
    // toolbar_menu_hover.png and toolbar_menu_pressed.png. The pressed image also needs hover, so
    // a press dragged off the button shows the plain image.
    return id + QStringLiteral(" { border:0px; image: url(%1.png); }\n").arg(base) + id
           + QStringLiteral(":hover { image: url(%1_hover.png); }\n").arg(base) + id
           + QStringLiteral(":hover:pressed { image: url(%1_pressed.png); }\n").arg(base);
}

QString coloredButton(const char* name, const char* normal, const char* hover,
                      const char* pressed)
{
    const QString id = QLatin1String("#") + QLatin1String(name);
    // The hover and press colours follow a dynamic property named state, with the values "h" and
    // "p", not the :hover and :pressed states. Qt evaluates property selectors when a widget is
    // polished, so a change of the property shows only after the widget's style is recomputed.
    return id + QStringLiteral(" { background-color: %1; }\n").arg(QLatin1String(normal)) + id
           + QStringLiteral("[state=\"h\"] { background-color: %1; }\n").arg(QLatin1String(hover))
           + id
           + QStringLiteral("[state=\"p\"] { background-color: %1; }\n")
                 .arg(QLatin1String(pressed));
}

QString mainWindowSheet()
{
    // Rules of equal weight for the same widget are resolved by order, with the later one winning.
    // The broad QWidget colour rule near the end still yields to every #name rule.
    return QStringLiteral(
               "#btnCloseNewVer { border:none; background-color: rgba(255, 255, 255, 0); image: "
               "url(:/brenlo/cross.png); }\n"
               "#btnFacebook { border:none; image: url(:/brenlo/facebook.png); }\n"
               "#btnGooglePlus { border:none; image: url(:/brenlo/google.png); }\n"
               "#btnTwitter { border:none; image: url(:/brenlo/twitter.png); }\n"
               "#btnManager { border:none; image: url(:/brenlo/veltrano.png); }\n"
               "#btnManager { padding-right:1px; }\n"
               "#addFromClientArea_Button { border:0px;background-color: rgba(255, 255, 255, 0); "
               "}\n")
           + coloredButton("mainActionButton", "rgb(58, 156, 251)", "rgb(91, 174, 255)",
                           "rgb(26, 130, 230)")
           + coloredButton("addButton", "#00bb7d", "#00d48e", "#00a26c")
           + toolbarButton("btnToolbarOpenFolder", "toolbar_open_folder")
           + toolbarButton("btnToolbarSettings", "toolbar_menu")
           + QStringLiteral(
               "#btnWhatsNewDownNewVer { background-color: #00bb7d;border:none;color: rgb(255, "
               "255, 255); }\n"
               "#frmDropHere { image: url(:/brenlo/drop_here.png); }\n"
               "#verticalLayout_9 { image: url(:/brenlo/drop_here.png); }\n"
               "#frmMenu { background-color: rgb(247, 247, 247); border-top: 1px solid rgb(223,223, "
               "223); border-bottom: 1px solid rgb(223,223, 223); }\n"
               "#lblCopyPasteLinkHere { color: #47525d; ")
           + font(11)
           + QStringLiteral(
               " }\n"
               "#lblPasteItFromClipboard { color: #47525d; border: 0px; }\n"
               "#lblPleaseWait { color:white; }\n"
               "#mainWidget { background-color: rgb(255, 255, 255); }\n"
               "#scrollAreaWidgetContents { background-color: rgb(255, 255, 255); }\n"
               "#scrollAreaWidgetContents QFrame { border:0px; }\n"
               "#wgtVeltrano { background-color: rgb(255, 255, 255); }\n"
               "#wgtBottomLine { background-color: #00bb7d; }\n"
               "#wgtNewVersion { background-color: #00bb7d; }\n"
               "#lblToolbarPaste { color:#ffffff; ")
           + font(9) + QStringLiteral(" }\n#lblMainAction { color:#ffffff; ") + font(9)
           + QStringLiteral(" }\n#cmbPreset { ") + font(9)
           + QStringLiteral(" }\n#wgtImgCopyLink { image: url(:/brenlo/copy_icon.png); }\n"
                            "#wgtProgressForm { ")
           + font(12)
           + QStringLiteral(
               " }\n"
               "#wgtTitle { border-bottom-color:#E3E3E3; background-color: rgb(255, 255, 255); }\n"
               "QProgressBar::chunk { background-color: rgb(255, 255, 255); "
               "border-top-left-radius: 2; border-bottom-left-radius:2; }\n"
               "QProgressBar { border: 0px solid grey; border-radius: 2px; background-color: "
               "rgb(215, 215, 215); }\n"
               "QWidget { color: #4A5561; }\n"
               "#toolbarImgPaste { image: "
               "url(:/brenlo/common/dialogs/resources/app_toolbar/paste_icon.png); }\n"
               "#toolbarImgMainAction { image: "
               "url(:/brenlo/common/dialogs/resources/app_toolbar/download_icon.png); }\n"
               "#lblCompanyUrl { ")
           + font(8)
           + QStringLiteral(
               " }\n"
               // The list's frame shows only while the list has the keyboard focus.
               "#scrollArea { border: 1px solid rgba(255, 255, 255, 0); }\n"
               "#scrollArea:focus { border-color: #3a9cfb; }\n")
           + comboRules();
}

QString playlistSheet()
{
    // This sheet gives the playlist's control strip a grey top line, and the combo rules follow
    // the named rules.
    return QStringLiteral(
               "#controlsWidget { border-top:1px solid rgb(180, 180, 180);background-color:rgb(255, "
               "255, 255); }\n"
               "#leSearchDownloads { border-radius:0px; }\n"
               "#wgtImgFind { image: url(:/brenlo/search.png); }\n"
               "#wgtFilter { border:1px solid #E1E1E1; }\n"
               "#btnPlaylistClose { border:1px solid #BDBDBD; background-color: #E1E1E1; }\n")
           + comboRules();
}

// Where the keyboard focus is in a row: its title, link and buttons have no frame of their
// own to show it, and the progress bar's border is off. A tint behind them changes no size.
QString focusRules()
{
    return QStringLiteral(
        "#labelTitle:focus, #lblDescription:focus, QToolButton:focus { background-color: #c7e0fc; "
        "border-radius: 2px; }\n"
        "#progressBar:focus { border: 1px solid #3a9cfb; }\n");
}

// A row button: its image, and the hover image.
QString rowButton(const char* name, const char* image, bool noBorder)
{
    const QString id = QLatin1String("#") + QLatin1String(name);
    // With noBorder false nothing is added: rowButton("btnPause", "pause", false) gives "#btnPause
    // { image: url(:/brenlo/pause.png); }" plus a hover rule with pause_hover.png.
    const QString border = noBorder ? QStringLiteral(" border:0px;") : QString();
    return id
           + QStringLiteral(" {%1 image: url(:/brenlo/%2.png); }\n")
                 .arg(border, QLatin1String(image))
           + id + QStringLiteral(":hover { image: url(:/brenlo/%1_hover.png); }\n")
                      .arg(QLatin1String(image));
}

QString listRowSheet()
{
    // A row's own background is fully transparent, so only its bottom line separates one row from
    // the next.
    return QStringLiteral(
               "#CListViewItem { background-color:rgba(0,0,0,0); border-bottom:1px solid #e3e3e3; "
               "}\n")
           + rowButton("btnPause", "pause", false) + rowButton("btnDownload", "down", true)
           + rowButton("btnPlay", "play", true)
           + rowButton("btnShowInFolder", "open_in_folder", false)
           + rowButton("btnRemove", "close_item", true)
           + QStringLiteral(
               "#progressBar { border-top-left-radius:2; border-bottom-left-radius:2; }\n"
               "QProgressBar { border: 0px solid grey; border-radius: 3px; background-color: "
               "rgb(215, 215, 215); }\n"
               "QProgressBar::chunk { background-color: #00bb7d;border-top-left-radius: "
               "3;border-bottom-left-radius:3; }\n"
               "QToolButton { border:0px; }\n"
               "QToolButton:hover:pressed { background-color: #f7f7f7; }\n"
               "#lblVideoError { color:#ef3c39; }\n"
               "#wgtItemImage { background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, "
               "y2:1, stop:0 rgba(255, 255, 255, 255), stop:0.480226 rgba(243, 243, 243, 255)); "
               "}\n"
               "#labelTitle { background-color: rgba(255, 255, 255, 0);color: #555555; }\n"
               "#wgtTitle { border:0px;background-color: rgba(255, 255, 255, 0); }\n"
               "#lblDescription { color: #1158ce; }\n"
               "#lblProgressBar { color: #555555; }\n"
               "#graphicsView { background-image: url(:/brenlo/res/doc.png);background-color: "
               "transparent; }\n"
               "#wgtItemDescription { background-color: rgba(255, 255, 255, 0); }\n"
               "#wgtDownloadPlaylistInItem { border:0px solid rgb(0, 187, "
               "125);border-radius:2px; background-color: #00bb7d; }\n"
               "#wgtDownloadPlaylistInItem QLabel { color:white; }\n"
               "#lblAvailableItemsForPlaylist { padding-bottom:1px; }\n")
           + focusRules();
}

QString optionsSheet()
{
    // The sheet starts from the combo rules, then the page images and the remaining options rules
    // are added after them.
    QString sheet = comboRules();
    // Each options page label gets its picture, and the tags page reuses the general one.
    const struct {
        const char* label;
        const char* image;
    } pageImages[] = {{"lblImgGeneral", "general"}, {"lblImgOutput", "output"},
                      {"lblImgFilename", "filename"}, {"lblImgTags", "general"},
                      {"lblImgNetwork", "network"}, {"lblImgAdvanced", "advanced"}};
    // One image rule is appended per table entry, for example "#lblImgNetwork { image:
    // url(:/options/options/network.png); }".
    for (const auto& page : pageImages)
        sheet += QStringLiteral("#%1 { image: url(:/options/options/%2.png); }\n")
                     .arg(QLatin1String(page.label), QLatin1String(page.image));
    return sheet
           + QStringLiteral(
               "#options { background-color: rgb(255, 255, 255); }\n"
               "#wgtTabSum { background-color: rgb(255, 255, 255); }\n"
               "#tabWidget { background-color: rgb(255, 255, 255); }\n"
               "#wgtNameFormat { border:1px solid #828790;background-color: rgb(255, 255, 255); "
               "}\n"
               "#wgtFormHeader { background-color: qlineargradient(spread:pad, x1:0.00568182, "
               "y1:1, x2:0, y2:0, stop:1 #ECECEC, stop:0 #D4D4D4);border-bottom:1px solid "
               "#B4B4B4;color: #B4B4B4; }\n"
               "#wgtReleaseNotesItems QLabel { ")
           + font(10)
           + QStringLiteral(" padding-right:8px;padding-left:8px; }\n"
                            "QFrame[frameShadow] { border:0px; }\n"
                            "#options QWidget { ")
           + font(9)
           + QStringLiteral(" }\n#wgtDownloadPlaylistInItem > QLabel { ") + font(8)
           + QStringLiteral(" color:white;background-color:#00bb7d;border-radius:2px;"
                            "padding-left:8px;padding-right:8px; }\n");
}

} // namespace

QString getFormStyleSheet(int formKind, int variant)
{
    // The rules name ':/' resource images, so the frame resources are set up before any sheet is
    // handed out.
    initFrameResources();
    // Only variant 0 has sheets; any other variant gets an empty sheet whatever the kind.
    if (variant != 0)
        return QString();
    switch (formKind) {
    case FormKind::MainWindow:
        return mainWindowSheet();
    case FormKind::Playlist:
        return playlistSheet();
    case FormKind::ListRow:
        return listRowSheet();
    case FormKind::Options:
        return optionsSheet();
    case FormKind::DurationOverlay:
        // The duration overlay needs only its label's font size.
        return QStringLiteral("#labelDuration { ") + font(7) + QStringLiteral(" }\n");
    default:
        return QString();
    }
}

std::string formatFileSize(std::uint64_t bytes, bool blankBeforeUnit)
{
    // There are seven units, one for each power of 1024 from bytes up to the sixth power.
    static const char* const kUnits[] = {"b", "Kb", "Mb", "Gb", "Tb", "Pb", "Eb"};
    // Zero bytes give an empty text, not "0 b".
    if (bytes == 0)
        return std::string();
    double x = static_cast<double>(bytes);
    int unit = 0;
    // The loop divides only while the value is above 1024, so exactly 1024 bytes stay "1024 b",
    // and 1048576 bytes stop after one step at "1024 Kb". The unit index stops at 6, the last
    // entry of kUnits, so the largest 64-bit count ends near "16 Eb".
    while (x > 1024.0 && unit < 6) {
        // Multiplying by 1/1024, a power of two, is exact and gives the same value as dividing.
        x *= 1.0 / 1024.0;
        ++unit;
    }
    // Cut down to tenths, never rounded up: 1999 bytes are "1.9 Kb", not "2 Kb".
    x = std::floor(x * 10.0) / 10.0;
    char number[32];
    // %g drops trailing zeros: 2048 bytes give 2.0, which prints as "2", so the text is "2 Kb".
    std::snprintf(number, sizeof number, "%g", x);
    std::string text = number;
    // Without the blank, 1536 bytes read "1.5Kb".
    if (blankBeforeUnit)
        text += ' ';
    return text + kUnits[unit];
}
