// Finds the texts of a laid-out form that do not fit the room they were given: labels,
// buttons, check boxes, combo boxes, spin boxes and the placeholders of empty line edits.
#pragma once

#include <string>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

namespace cliptest {

// A line edit draws its text inside its frame (2 px at each side), a text margin (2 px at
// each side) and whatever padding its style sheet adds: 12 px in all covers ours.
constexpr int kLineEditRoom = 12;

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
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (considered(button) && !button->text().isEmpty()
            && button->sizeHint().width() > button->width())
            note(button, button->width(), button->sizeHint().width(), button->text());
    for (QComboBox* combo : root->findChildren<QComboBox*>())
        if (considered(combo) && combo->minimumSizeHint().width() > combo->width())
            note(combo, combo->width(), combo->minimumSizeHint().width(), combo->currentText());
    for (QSpinBox* spin : root->findChildren<QSpinBox*>())
        if (considered(spin) && spin->sizeHint().width() > spin->width())
            note(spin, spin->width(), spin->sizeHint().width(), spin->text());
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        if (!considered(edit) || !edit->text().isEmpty() || edit->placeholderText().isEmpty()
            || qobject_cast<QComboBox*>(edit->parentWidget())
            || qobject_cast<QSpinBox*>(edit->parentWidget()))
            continue;
        const int needed =
            QFontMetrics(edit->font()).horizontalAdvance(edit->placeholderText()) + kLineEditRoom;
        if (needed > edit->width())
            note(edit, edit->width(), needed, edit->placeholderText());
    }
    return clipped.join(QLatin1Char('\n')).toStdString();
}

} // namespace cliptest
