// How the row's texts share its width. The status under the progress bar takes the room its
// text needs, down to what the title block's link and badge need; the title is shortened in
// its middle to what is left. A status or error that still cannot fit ends in "…", whole in
// its tooltip, and is never cut inside a letter.
#include "listview/list_view_item.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>

#include "ui_list_view_item.h"

namespace {

// The status block is never narrower than its progress bar.
constexpr int kStatusBlockWidth = 250;

// The width the label asks for to show the whole text on one line, which it then shows.
int wholeWidth(QLabel* label, const QString& text)
{
    label->ensurePolished();
    if (label->text() != text)
        label->setText(text);
    return label->sizeHint().width();
}

// Shows text in the label, or as much of it as a label width px wide shows, ending in "…".
void showFitted(QLabel* label, const QString& text, int width)
{
    const int whole = wholeWidth(label, text);
    QString shown = text;
    if (whole > width) {
        const QFontMetrics metrics(label->font());
        // The label keeps some room around its text, and measures the text on its own.
        int room = width - (whole - metrics.horizontalAdvance(text));
        do {
            shown = metrics.elidedText(text, Qt::ElideRight, room);
            label->setText(shown);
            room -= 2;
        } while (label->sizeHint().width() > width && room > 0);
    }
    const QString tip = shown == text ? QString() : text;
    if (label->toolTip() != tip)
        label->setToolTip(tip);
}

} // namespace

QString CListViewItem::shortenedTitle(const QString& title, int room) const
{
    const QFontMetrics metrics(ui->labelTitle->font());
    QString text = title;
    while (metrics.horizontalAdvance(text) > room) {
        const int at = text.length() / 2 - 2;
        if (at < 0 || at + 6 > text.length())
            break;  // too short to shorten any further
        text.replace(at, 6, QStringLiteral("..."));
    }
    return text;
}

void CListViewItem::adjustTitleWidth()
{
    if (m_fullTitle.isEmpty() || !ui->wgtUrl->isHidden())
        return;
    // The widths the layout gives the blocks once it has run, which may not have happened yet.
    const int room = width() - static_cast<int>(120 * m_scale) -
                     (ui->wgtProgressBar->isHidden() ? 0 : ui->wgtProgressBar->minimumWidth()) -
                     buttonsWidth();
    const QString text = shortenedTitle(m_fullTitle, room);
    if (ui->labelTitle->text() != text)
        ui->labelTitle->setText(text);
}

int CListViewItem::buttonsWidth() const
{
    const QWidget* buttons = ui->wgtButtons;
    if (buttons->isHidden())
        return 0;
    return std::clamp(buttons->sizeHint().width(), buttons->minimumWidth(), buttons->maximumWidth());
}

int CListViewItem::statusRoom() const
{
    const QMargins margins = layout()->contentsMargins();
    int taken = margins.left() + margins.right() + buttonsWidth();
    if (!ui->wgtItemImage->isHidden())
        taken += ui->wgtItemImage->minimumWidth();
    if (!ui->wgtUrl->isHidden())
        taken += ui->wgtUrl->minimumSizeHint().width();
    if (!ui->wgtItemDescription->isHidden()) {
        // The link and the badge keep their whole width; the title only its shortest form.
        const QMargins block = ui->gridLayout->contentsMargins();
        const QMargins titleRow = ui->horizontalLayout_4->contentsMargins();
        const int title = titleRow.left()
                          + QFontMetrics(ui->labelTitle->font())
                                .horizontalAdvance(shortenedTitle(m_fullTitle, 0));
        taken += block.left() + block.right()
                 + std::max(ui->frame->minimumSizeHint().width(), title);
    }
    return width() - taken;
}

void CListViewItem::setStatus(const QString& text)
{
    if (text == m_statusText && ui->lblStatus->text() == text)
        return;
    m_statusText = text;
    fitStatus();
}

void CListViewItem::fitStatus()
{
    // A failed video shows only its remove button: its error line gets the rest of the row.
    // Other rows keep the buttons block at its usual width, so that their bars line up.
    const int usual = ui->lblVideoError->isHidden() ? m_buttonsMinimum : 0;
    if (ui->wgtButtons->minimumWidth() != usual)
        ui->wgtButtons->setMinimumWidth(usual);
    QLabel* label = ui->lblStatus;
    // The remaining time shares the status line.
    const int beside = ui->lblRemain->isHidden() ? 0 : ui->lblRemain->sizeHint().width();
    const int needed = wholeWidth(label, m_statusText) + beside;
    int block = kStatusBlockWidth;
    if (needed > block && !ui->wgtProgressBar->isHidden()) {
        int room = statusRoom();
        // A status that needs it also takes the room the row's hidden buttons leave.
        const int spare = buttonsWidth() - ui->wgtButtons->sizeHint().width();
        if (needed > room && spare > 0) {
            const int given = std::min(needed - room, spare);
            ui->wgtButtons->setMinimumWidth(usual - given);
            room += given;
        }
        block = std::clamp(room, kStatusBlockWidth, needed);
    }
    showFitted(label, m_statusText, block - beside);
    if (ui->wgtProgressBar->minimumWidth() != block)
        ui->wgtProgressBar->setFixedWidth(block);
}

void CListViewItem::fitError()
{
    if (ui->lblVideoError->isHidden() || m_errorText.isEmpty())
        return;
    const QMargins margins = layout()->contentsMargins();
    const QMargins cell = ui->gridLayout_2->contentsMargins();
    const int room = width() - margins.left() - margins.right() - buttonsWidth() - cell.left()
                     - cell.right();
    showFitted(ui->lblVideoError, m_errorText, room);
}

void CListViewItem::fitTexts()
{
    fitStatus();
    fitError();
    adjustTitleWidth();
}
