// Finds the texts of a laid-out form that do not fit the room they were given, across and
// from top to bottom: labels, buttons, check boxes, combo boxes, spin boxes and line edits.
// A line of text needs its font's line height, or more where the marks of its script (drawn
// by another font than the widget's) reach further; the room is what the widget keeps for
// its text once its frame, padding and margins are taken off.
#pragma once

#include <cmath>
#include <string>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QWidget>

namespace cliptest {

// A line edit draws its text inside its frame (2 px at each side), a text margin (2 px at
// each side) and whatever padding its style sheet adds: 12 px in all covers ours.
constexpr int kLineEditRoom = 12;
// A line edit keeps one pixel above and below the line it draws.
constexpr int kLineEditVerticalMargin = 1;

// The height one line of text needs in the font: the font's line height, or more where the
// text's ink, centred as its line is, reaches further up or down (marks drawn by the font of
// another script).
inline int lineHeight(const QFont& font, const QString& text)
{
    int needed = QFontMetrics(font).height();
    if (text.isEmpty())
        return needed;
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return needed;
    QPainterPath ink;
    ink.addText(0, 0, font, text);
    const QRectF inked = ink.boundingRect();
    const qreal centre = (line.descent() - line.ascent()) / 2;
    const qreal reach = qMax(centre - inked.top(), inked.bottom() - centre);
    // Ink less than half a pixel past an edge is a faint shade of its antialiasing, not a
    // part of a letter.
    return qMax(needed, static_cast<int>(std::ceil(2 * reach - 1)));
}

// The height the text of a label needs: one line, or as many as its line breaks make.
inline int labelTextHeight(const QLabel* label)
{
    QString text = label->text();
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text = text.trimmed();
    if (!text.contains(QLatin1Char('\n')))
        return lineHeight(label->font(), text);
    return QFontMetrics(label->font()).boundingRect(QRect(), 0, text).height();
}

// The room a button keeps for its text: its contents once frame and padding are off.
inline int buttonRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(button))
        return button->contentsRect().height();
    return button->style()->subElementRect(contents, &option, button).height();
}

// The room a combo box keeps for its current text.
inline int comboRoom(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = combo->currentText();
    option.frame = combo->hasFrame();
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .height();
}

// The width a combo box needs for its longest entry (or only the one it shows), measured
// afresh as a box first shown does: the box's own size hint is kept from when it was first
// asked, and stays at the width of the texts it held then after they change their language.
inline int comboNeededWidth(const QComboBox* combo, bool everyEntry = true)
{
    const QFontMetrics metrics(combo->font());
    int text = 0;
    bool icon = false;
    for (int i = 0; i < combo->count(); ++i) {
        if (!everyEntry && i != combo->currentIndex())
            continue;
        const int extra = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
        icon = icon || extra > 0;
        text = qMax(text, metrics.boundingRect(combo->itemText(i)).width() + extra);
    }
    QSize contents(text, qMax(static_cast<int>(std::ceil(QFontMetricsF(combo->font()).height())), 14) + 2);
    if (icon)
        contents.setHeight(qMax(contents.height(), combo->iconSize().height() + 2));
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = combo->currentText();
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width();
}

// The room a line edit keeps for the line it draws.
inline int lineEditRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.height() - margins.top() - margins.bottom() - 2 * kLineEditVerticalMargin;
}

// One line per text cut off below root; skip names objects whose text is shortened on
// purpose (with an ellipsis) or that are drawn elsewhere.
inline std::string clippedTexts(QWidget* root, const QStringList& skip = {})
{
    QStringList clipped;
    auto note = [&](QWidget* w, int room, int needed, const QString& text) {
        clipped << QStringLiteral("%1 (%2 of %3 px): %4")
                       .arg(w->objectName())
                       .arg(room)
                       .arg(needed)
                       .arg(text);
    };
    // Too low for its line: told apart from a text too wide by its "high".
    auto noteHeight = [&](QWidget* w, int room, int needed, const QString& text) {
        if (needed > room)
            note(w, room, needed, QStringLiteral("high: ") + text);
    };
    auto considered = [&](QWidget* w) { return w->isVisible() && !skip.contains(w->objectName()); };
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !considered(label) || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                note(label, label->height(), needed, label->text());
        } else if (label->sizeHint().width() > label->width()) {
            note(label, label->width(), label->sizeHint().width(), label->text());
        }
        const int room = label->contentsRect().height() - 2 * label->margin();
        noteHeight(label, room, labelTextHeight(label), label->text());
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!considered(button) || button->text().isEmpty())
            continue;
        if (button->sizeHint().width() > button->width())
            note(button, button->width(), button->sizeHint().width(), button->text());
        noteHeight(button, buttonRoom(button), lineHeight(button->font(), button->text()),
                   button->text());
    }
    for (QComboBox* combo : root->findChildren<QComboBox*>()) {
        if (!considered(combo))
            continue;
        if (combo->minimumSizeHint().width() > combo->width())
            note(combo, combo->width(), combo->minimumSizeHint().width(), combo->currentText());
        // The box keeps the width it measured when first shown: the text it shows now must
        // still fit the box, measured afresh.
        if (!combo->isEditable() && comboNeededWidth(combo, false) > combo->width())
            note(combo, combo->width(), comboNeededWidth(combo, false), combo->currentText());
        if (!combo->isEditable())
            noteHeight(combo, comboRoom(combo), lineHeight(combo->font(), combo->currentText()),
                       combo->currentText());
    }
    for (QSpinBox* spin : root->findChildren<QSpinBox*>())
        if (considered(spin) && spin->sizeHint().width() > spin->width())
            note(spin, spin->width(), spin->sizeHint().width(), spin->text());
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        // The line edits inside combo and spin boxes are named after their box.
        QWidget* box = edit->parentWidget();
        const bool inner = qobject_cast<QComboBox*>(box) || qobject_cast<QSpinBox*>(box);
        QWidget* named = inner ? box : edit;
        if (!edit->isVisible() || skip.contains(named->objectName()))
            continue;
        // Whatever the user types gets a whole line, also while the edit is empty.
        const QString shown = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        noteHeight(named, lineEditRoom(edit), lineHeight(edit->font(), shown), shown);
        if (inner || !edit->text().isEmpty() || edit->placeholderText().isEmpty())
            continue;
        const int needed =
            QFontMetrics(edit->font()).horizontalAdvance(edit->placeholderText()) + kLineEditRoom;
        if (needed > edit->width())
            note(edit, edit->width(), needed, edit->placeholderText());
    }
    return clipped.join(QLatin1Char('\n')).toStdString();
}

} // namespace cliptest
