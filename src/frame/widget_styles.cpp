/*
 * Builds style-sheet text: a font size scaled by 1.33 from a point value, and fixed sheets for
 * menu bars with their menus or for combo boxes, which embed those font pieces.
 */
#include "frame/widget_styles.h"

#include "frame_resources.h"

QString makeFontStyleSheet(float points)
{
    // The product is taken in single precision on purpose: 10 gives 13.3, not 13.300000001.
    const float scaled = points * 1.33f;
    // Six significant digits print the float in its short form: 8 gives "font: 10.64pt;" and 9
    // gives "font: 11.97pt;".
    return QStringLiteral("font: ") + QString::number(static_cast<double>(scaled), 'g', 6)
           + QStringLiteral("pt;");
}

QString makeMenuStyleSheet(int kind)
{
    // Registers the frame resources first; the combo-box sheet below loads its arrow image from a
    // resource path.
    initFrameResources();
    switch (kind) {
    case 0:
    case 1:
        // The trailing QMenu and QMenuBar rules set 9 points; because later declarations win in a
        // style sheet, they override the 10-point font given to QMenuBar at the start.
        return QStringLiteral("QMenuBar{background-color: rgb(255, 255, 255);color:202020; ")
               + makeFontStyleSheet(10)
               + QStringLiteral(
                   " spacing:0px; padding:0px; min-height:26px;}"
                   "QMenuBar::item{background-color: rgb(255, 255, 255);padding-left:13px;"
                   "padding-right:13px;} "
                   "QMenuBar::item:pressed{background-color: rgb(80, 179, 255);} "
                   "QMenu{background-color: white;  margin: 2px;color:202020; } "
                   "QMenu::item{padding: 2px 25px 2px 20px; border: 1px solid transparent; "
                   "height:22px;} "
                   "QMenu::item:selected{border-color: darkblue;background-color: rgb(80, 179, "
                   "255);} "
                   "QMenuBar::item:selected{background-color: rgb(80, 179, 255);} "
                   "QMenu::separator{background: rgb(223,223,223); height: 1px;} QMenu{ ")
               + makeFontStyleSheet(9) + QStringLiteral("} QMenuBar{ ") + makeFontStyleSheet(9)
               + QStringLiteral("} ");
    case 2:
        return QStringLiteral(
            " QComboBox QAbstractItemView{padding-left:5px; background-color: rgb(255, 255, "
            "255);} QComboBox::down-arrow{padding-right: 6px; image: "
            "url(:/widgets/widgets/combo_down.png);} QComboBox::drop-down{border-left-style: "
            "solid;} QComboBox{border-radius:0px; border:1px solid #DFDFDF; "
            "padding-left:11px;padding-bottom:1px;padding-right:11px;color:#303140;} ");
    // Unknown kinds give an empty sheet, which adds nothing when appended to a form's own sheet.
    default:
        return QString();
    }
}
