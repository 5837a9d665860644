/*
 * Shows a modal dialog announcing a newer version, with its release notes, and returns the user's
 * choice. The constructor builds the form, widens or shrinks texts to fit their fixed places, sets
 * the site link and wires the buttons, the clickable icon and two links. showForProduct records
 * the product and hands over to showReleaseNotes, which fills the notes and blocks in exec(). The
 * two button slots set m_nResult before closing, and that is what the caller gets back. The icon
 * and the program-name link open the product's download page; the site link opens kSiteBase.
 */
#include "online/update_available_form.h"

#include <algorithm>

#include <QFontMetrics>

#include "foundation/constants.h"
#include "foundation/product.h"
#include "frame/event_filters.h"
#include "frame/web_opener.h"
#include "online/advertisement_config.h"
#include "online/update_download.h"
#include "ui_update_available_form.h"

// Turns CRLF into LF and collapses doubled newlines before splitting, so "a\r\n\r\nb" becomes
// ["a","b"]. replace() makes a single pass, so three newlines in a row still leave one empty
// entry.
QStringList releaseNoteLines(const QString& releaseNotes)
{
    QString text = releaseNotes;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n\n"), QLatin1String("\n"));
    return text.split(QLatin1Char('\n'));
}

UpdateAvailableForm::UpdateAvailableForm(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::UpdateAvailableForm>()), m_sDownloadBase(kMacServerBase)
{
    m_ui->setupUi(this);
    // Runs right after setupUi, while the widgets still sit where the form placed them, because
    // each fit reads a neighbour's x position.
    fitTexts();
    // The host name without "www." fits the label's fixed width.
    QString host = QString::fromStdString(kSiteHost);
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    // The href is the escaped kSiteBase and the shown text is the shortened host. A click arrives
    // as linkActivated and opens kSiteBase.
    m_ui->labelURLVeltrano->setText(
        QStringLiteral("<a href=\"%1\"><span style=\"text-decoration: underline; color:#000000;\">%2</span></a>")
            .arg(QString::fromStdString(kSiteBase).toHtmlEscaped(), host.toHtmlEscaped()));
    // Parented to the dialog, so the dialog owns it. Installed on the icon widget, it reports
    // clicks there as clicked().
    m_iconClick = new CClickFilter(this);
    m_ui->wgtIcon->installEventFilter(m_iconClick);
    connectSignals();
}

UpdateAvailableForm::~UpdateAvailableForm() = default;

// Called once from the constructor; calling it again would run each slot twice per signal.
void UpdateAvailableForm::connectSignals()
{
    connect(m_ui->btnAskLater, &QPushButton::clicked, this, &UpdateAvailableForm::on_btnAskLaterClicked);
    connect(m_ui->btnInstallUpdate, &QPushButton::clicked, this, &UpdateAvailableForm::on_btnInstallUpdateClicked);
    connect(m_iconClick, &CClickFilter::clicked, this, &UpdateAvailableForm::on_wgtIconClicked);
    connect(m_ui->labelProgramName, &QLabel::linkActivated, this,
            &UpdateAvailableForm::on_labelProgramNameLinkActivated);
    connect(m_ui->labelURLVeltrano, &QLabel::linkActivated, this,
            &UpdateAvailableForm::on_labelURLVeltranoLinkActivated);
}

namespace {

// Gives a fixed-place widget the width its text needs, up to maxWidth, growing to the
// right (or to the left when keepRight); a text that still does not fit gets a smaller
// font. The form's places were drawn for one font and English texts.
void fitText(QWidget* widget, int maxWidth, int padding, bool keepRight)
{
    // Reading the "text" property lets one routine serve both labels and buttons.
    const QString text = widget->property("text").toString();
    QFont font = widget->font();
    auto needed = [&] { return QFontMetrics(font).horizontalAdvance(text) + padding; };
    // Shrinks in 0.5 pt steps and stops at 7 pt or below, so a long text may still overflow. A
    // pixel-sized font reports -1 and is never shrunk.
    while (needed() > maxWidth && font.pointSizeF() > 7.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != widget->font())
        widget->setFont(font);
    // Never narrower than now, never wider than maxWidth. With current 80 and max 120, a need of
    // 95 gives 95, 150 gives 120, and 60 keeps 80 and returns.
    const int width = std::min(maxWidth, std::max(widget->width(), needed()));
    if (width == widget->width())
        return;
    QRect g = widget->geometry();
    // QRect::right() is left + width - 1, hence the +1 that keeps the right edge where it was.
    if (keepRight)
        g.setLeft(g.right() + 1 - width);
    else
        g.setWidth(width);
    // The form's fixed width is lifted first so setGeometry is not clamped, then fixed again at
    // the new width.
    widget->setMinimumWidth(0);
    widget->setMaximumWidth(QWIDGETSIZE_MAX);
    widget->setGeometry(g);
    widget->setFixedWidth(width);
}

} // namespace

void UpdateAvailableForm::fitTexts()
{
    fitText(m_ui->labelWorldsFreeware, m_ui->labelURLVeltrano->x() - m_ui->labelWorldsFreeware->x() - 4, 2, false);
    fitText(m_ui->label_3, m_ui->wgtIcon->x() - m_ui->label_3->x() - 4, 2, false);
    // The Ask Later button is fitted first because the Install button gets whatever room is left.
    // With room 300, Ask Later may take up to 116; if it takes 110, Install may take up to 182,
    // growing leftwards.
    const int room = m_ui->btnInstallUpdate->geometry().right() - m_ui->btnAskLater->x() + 1;
    fitText(m_ui->btnAskLater, room * 2 / 5 - 4, 16, false);
    fitText(m_ui->btnInstallUpdate, room - m_ui->btnAskLater->width() - 8, 16, true);
}

int UpdateAvailableForm::showForProduct(const QString& releaseNotes, int productId)
{
    // Stored before showing, so clicks during exec() build the download URL for this product.
    m_nProductId = productId;
    return showReleaseNotes(releaseNotes, QString::fromUtf8(getProductDisplayName(productId).c_str()));
}

void UpdateAvailableForm::fillReleaseNotes(const QString& releaseNotes, const QString& productName)
{
    // The form's label text is a template. After the first fill no %1 remains, so a later call
    // keeps the first name.
    const QString link = m_ui->labelProgramName->text();
    if (link.contains(QLatin1String("%1")))
        m_ui->labelProgramName->setText(link.arg(productName.toHtmlEscaped()));
    // The notes are plain text: each line is escaped, so markup shows as written. The
    // server decides their length: only the newest part is shown, and the text is built
    // and laid out once.
    QStringList lines = releaseNoteLines(releaseNotes.left(kMaxShownNoteChars));
    // Computed before trimming. A cut at kMaxShownNoteChars may leave the last line partial, and
    // lines beyond kMaxShownNoteLines are dropped; either way one ellipsis line is added.
    const bool cut = releaseNotes.size() > kMaxShownNoteChars || lines.size() > kMaxShownNoteLines;
    if (lines.size() > kMaxShownNoteLines)
        lines.erase(lines.begin() + kMaxShownNoteLines, lines.end());
    if (cut)
        lines << QStringLiteral("\u2026");
    // Starts from the browser's current HTML, so text set in the form stays ahead of the notes; a
    // second call adds the notes again.
    QString html = m_ui->browsWhatsNew->toHtml();
    for (const QString& line : lines) {
        html += QStringLiteral("<p style=\"margin-top:0px; margin-bottom:0px; margin-left:0px; "
                               "margin-right:0px; -qt-block-indent:0; text-indent:0px; "
                               "line-height:120%;\"><span style=\"font-size:12pt;\">");
        html += line.toHtmlEscaped();
        html += QStringLiteral("</span></p>");
    }
    m_ui->browsWhatsNew->setHtml(html);
}

int UpdateAvailableForm::showReleaseNotes(const QString& releaseNotes, const QString& productName)
{
    fillReleaseNotes(releaseNotes, productName);
    // Blocks in a local event loop until a button calls close(); only those two slots set
    // m_nResult here.
    exec();
    return m_nResult;
}

QString UpdateAvailableForm::productDownloadUrl() const
{
    return QString::fromStdString(update::downloadPageUrl(m_nProductId, m_sDownloadBase));
}

void UpdateAvailableForm::on_btnAskLaterClicked()
{
    m_nResult = kAskLater;
    close();
}

void UpdateAvailableForm::on_btnInstallUpdateClicked()
{
    m_nResult = kGetNewVersion;
    close();
}

void UpdateAvailableForm::on_labelProgramNameLinkActivated(const QString&)
{
    openProductDownload();
}

void UpdateAvailableForm::on_labelURLVeltranoLinkActivated(const QString&)
{
    openWebAddress(QString::fromStdString(kSiteBase));
}

void UpdateAvailableForm::on_wgtIconClicked()
{
    openProductDownload();
}

void UpdateAvailableForm::openProductDownload()
{
    openWebAddress(productDownloadUrl());
}
