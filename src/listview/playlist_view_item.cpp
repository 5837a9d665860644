/*
 * A playlist row showing a selection check box, a title followed by a red note, a duration, a size
 * and a progress label. The setters fill the labels. setTitle measures the duration and size
 * labels to find the width left for title and note, so those two must be set before the title.
 * Only user changes of the check box emit selectionStatusOfItemChanged, because setChecked blocks
 * its signals. Right clicks are reported with m_index, and the getters read the labels back,
 * titleText without its markup.
 */
#include "listview/playlist_view_item.h"

#include <algorithm>
#include <vector>

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTextDocument>

#include "foundation/item.h"
#include "frame/event_filters.h"
#include "frame/form_styles.h"
#include "frame/widget_styles.h"
#include "listview/format_duration.h"
#include "ui_playlist_view_item.h"

namespace {

// The gap between title and note, used when measuring; setTitle writes the same three spaces in
// its span.
const QString kBlanks = QStringLiteral("   ");

QString measuredText(const QString& title, const QString& note)
{
    return note.isEmpty() ? title : title + kBlanks + note;
}

QString coloured(const char* colour, const QString& text)
{
    return QStringLiteral("<span style=\" color:%1; \">%2</span>").arg(QLatin1String(colour), text);
}

} // namespace

PlaylistViewItem::PlaylistViewItem(bool withBottomLine, QWidget* parent)
    : QFrame(parent), ui(new Ui::PlaylistViewItem)
{
    ui->setupUi(this);
    setHighlighted(withBottomLine);
    connectSignals();
    ui->horizontalWidget->setStyleSheet(makeFontStyleSheet(9));
}

PlaylistViewItem::~PlaylistViewItem()
{
    delete ui;
    disconnectChildren(this);
}

void PlaylistViewItem::connectSignals()
{
    connect(ui->chbItemSelection, &QCheckBox::stateChanged, this,
            &PlaylistViewItem::onCheckBoxStateChanged);
}

void PlaylistViewItem::setHighlighted(bool on)
{
    // The ID selector confines the rule to this frame, so child widgets take neither the
    // background nor the border.
    setStyleSheet(on ? QStringLiteral("#PlaylistViewItem{background-color: #ffffff; "
                                      "border-bottom: 1px solid #e3e3e3;}")
                     : QStringLiteral("#PlaylistViewItem{background-color: #ffffff;}"));
}

void PlaylistViewItem::setCheckBoxEnabled(bool enabled)
{
    ui->chbItemSelection->setEnabled(enabled);
}

bool PlaylistViewItem::isCheckBoxEnabled() const
{
    return ui->chbItemSelection->isEnabled();
}

void PlaylistViewItem::setChecked(bool checked)
{
    // Blocking keeps programmatic checks from emitting the selection signal; only user clicks
    // report.
    const QSignalBlocker quiet(ui->chbItemSelection);
    ui->chbItemSelection->setChecked(checked);
}

bool PlaylistViewItem::isChecked() const
{
    return ui->chbItemSelection->isChecked();
}

void PlaylistViewItem::setDuration(qint64 seconds)
{
    const QString text = ::durationText(seconds);
    // An empty duration clears the label instead of leaving a bare separator.
    ui->labelDuration->setText(text.isEmpty() ? QString() : QStringLiteral(" - ") + text);
}

void PlaylistViewItem::setSize(quint64 bytes)
{
    ui->labelSize->setText(bytes == 0 ? QString()
                                      : QStringLiteral(", ")
                                            + QString::fromStdString(formatFileSize(bytes, true)));
}

// Fits title plus note into width by cutting the middle of the title, one character shorter each
// time: "abcdefghij" gives "abc...hij", "ab...hij", "ab...ij" and so on, and the first cut that
// fits is kept.
void PlaylistViewItem::shortenTitle(const QFontMetrics& metrics, int width, QString& title,
                                    QString& note)
{
    auto fits = [&](const QString& t) {
        return metrics.horizontalAdvance(measuredText(t, note)) <= width;
    };
    if (fits(title))
        return;
    // Each cut puts "..." over the four characters at the middle, one character less per
    // cut; the widths shrink with every cut, so the first cut that fits is searched for.
    std::vector<QString> cuts{title};
    // Cutting stops below four characters, and a four-character string always becomes "...". A
    // title under four characters yields no cut at all.
    while (cuts.back().length() >= 4) {
        QString next = cuts.back();
        next.replace(next.length() / 2 - 2, 4, QStringLiteral("..."));
        cuts.push_back(next);
    }
    // Index 0, the whole title, has already failed; low equal to the size afterwards means no cut
    // fits.
    size_t low = 1;
    size_t high = cuts.size();
    while (low < high) {
        const size_t mid = (low + high) / 2;
        if (fits(cuts[mid]))
            high = mid;
        else
            low = mid + 1;
    }
    if (low < cuts.size()) {
        title = cuts[low];
        return;
    }
    // Nothing in the middle is left to cut: what does not fit is elided at the right.
    title = cuts.back();
    // The room left for the note after "..." and the gap; the note is kept, elided at the right,
    // only when some room remains.
    const int rest = width - metrics.horizontalAdvance(title + kBlanks);
    if (!note.isEmpty() && rest > 0) {
        note = metrics.elidedText(note, Qt::ElideRight, rest);
        return;
    }
    note.clear();
    // width is negative when the other labels take more than the row.
    title = metrics.elidedText(title, Qt::ElideRight, std::max(0, width));
}

void PlaylistViewItem::setTitle(const QString& title, const QString& note)
{
    // The font comes from the row's style sheet, which applies only once polished.
    ui->labelTitle->ensurePolished();
    const QFontMetrics metrics(ui->labelTitle->font());
    // The check-box holder keeps its minimum width in the row's layout; taking the minimum
    // also holds before the row has been laid out.
    const int available = width() - ui->widget->minimumWidth() - ui->labelProgress->width()
                          - metrics.horizontalAdvance(ui->labelDuration->text())
                          - metrics.horizontalAdvance(ui->labelSize->text());
    QString shownTitle = title;
    QString shownNote = note;
    shortenTitle(metrics, available, shownTitle, shownNote);
    // Titles and errors come from outside: shown as text, never as markup.
    ui->labelTitle->setText(shownTitle.toHtmlEscaped()
                            + QStringLiteral("<span style=\" color:#ef3c39; \">   ")
                            + shownNote.toHtmlEscaped() + QStringLiteral("</span>"));
}

// States other than these three clear the label; a download at 100 shows "..." in place of a
// percentage.
void PlaylistViewItem::setStatus(int percent, unsigned state)
{
    QString html;
    switch (state) {
    case kItemFinished:
        html = coloured("#00bb7d", QString(QChar(0x2714)));
        break;
    case kItemDownloading:
        html = percent == 100 ? coloured("#FF8300", QStringLiteral("..."))
                              : coloured("#00bb7d", QString::number(percent) + QLatin1Char('%'));
        break;
    case kItemConverting:
        html = coloured("#FF8300", QString::number(percent) + QLatin1Char('%'));
        break;
    default:
        break;
    }
    ui->labelProgress->setText(html);
}

QString PlaylistViewItem::titleText() const
{
    // Parsing the label's HTML strips the span and undoes the escaping.
    QTextDocument doc;
    doc.setHtml(ui->labelTitle->text());
    return doc.toPlainText();
}

QString PlaylistViewItem::durationText() const
{
    return ui->labelDuration->text();
}

QString PlaylistViewItem::sizeText() const
{
    return ui->labelSize->text();
}

QString PlaylistViewItem::statusHtml() const
{
    return ui->labelProgress->text();
}

void PlaylistViewItem::onCheckBoxStateChanged(int nState)
{
    // Any nonzero state, partly checked included, counts as selected.
    emit selectionStatusOfItemChanged(m_index, nState != 0);
}

void PlaylistViewItem::mousePressEvent(QMouseEvent* event)
{
    // Other buttons do nothing, and the press is not passed on to QFrame.
    if (event->button() == Qt::RightButton)
        emit mouseRightButtonClicked(m_index);
}
