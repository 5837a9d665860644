/*
 * The widget for one row of a download list. setItemData takes a map of the item's fields plus a
 * progress state and passes them through setState (which buttons, bar and labels show),
 * updateProgress (status text and bar value), the title or error line, the thumbnail, the format
 * menu and the playlist badge, then refits the texts. Button clicks, the context menu and the
 * checkbox become commands sent through the base class with the row's item id. All rows share one
 * placeholder picture and one detection animation, held in a function-local static; a row counts
 * itself as a user while shown and detecting, and the animation runs only while that count is
 * above zero.
 */
#include "listview/list_view_item.h"

#include <algorithm>
#include <cmath>

#include <QActionGroup>
#include <QBoxLayout>
#include <QCache>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMovie>
#include <QPainter>

#include "foundation/item_types.h"
#include "foundation/log.h"
#include "frame/event_filters.h"
#include "frame/form_styles.h"
#include "frame/widget_styles.h"
#include "listview/format_duration.h"
#include "listview/thumbnail_renderer.h"
#include "listview_resources.h"
#include "ui_list_view_item.h"

namespace {

const char* const kLogTag = "ListViewItem";
// The fixed size of the thumbnail box; the placeholder is scaled to cover it.
const QSize kImageBox(80, 45);

// The picture shared by every row without a thumbnail, and the one detection animation.
struct SharedRowImages {
    QPixmap placeholder;
    QMovie* detection = nullptr;
    // Size given to the detection label; falls back to 16x16 when the GIF's first frame cannot be
    // read as a pixmap.
    QSize detectionSize;
    // Number of rows whose m_usesDetection is true; only updateDetectionUse and the destructor
    // change it.
    int detectionUsers = 0;
};

SharedRowImages& shared()
{
    // Built once, on the first call from any row; the resources are initialised before the
    // pictures are loaded from them.
    static SharedRowImages images = [] {
        initListViewResources();
        SharedRowImages s;
        // KeepAspectRatioByExpanding covers the whole box, so one side may end up larger than it.
        s.placeholder = QPixmap(QStringLiteral(":/brenlo/video_no_image.png"))
                            .scaled(kImageBox, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation);
        s.detection = new QMovie(QStringLiteral(":brenlo/detection.gif"));
        s.detectionSize = QPixmap(QStringLiteral(":brenlo/detection.gif")).size();
        if (s.detectionSize.isEmpty())
            s.detectionSize = QSize(16, 16);
        return s;
    }();
    return images;
}

} // namespace

CListViewItem::CListViewItem(QWidget* parent) : qel::CListViewItemBase(parent), ui(new Ui::CListViewItem)
{
    initListViewResources();
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui->setupUi(this);
    setStyleSheet(getFormStyleSheet(FormKind::ListRow, 0));
    // Starts as the form's own status text, so setStatus's early return compares against what is
    // really on screen.
    m_statusText = ui->lblStatus->text();
    // The form's minimum width for the buttons block; fitStatus restores it after lending room to
    // a long status.
    m_buttonsMinimum = ui->wgtButtons->minimumWidth();
    ui->btnShowInFolder->hide();
    ui->wgtProgressBar->hide();
    ui->btnPause->hide();
    // Plain text, so a title, URL or error holding markup characters is shown literally rather
    // than read as HTML.
    ui->labelTitle->setTextFormat(Qt::PlainText);
    ui->labelUrlText->setTextFormat(Qt::PlainText);
    ui->lblVideoError->setTextFormat(Qt::PlainText);

    m_formatMenu = new QMenu(this);
    m_defaultFormatMenu = new QMenu(this);
    m_formatGroup = new QActionGroup(this);
    // Exclusive, so at most one format entry is checked at a time.
    m_formatGroup->setExclusive(true);
    m_renderer = new ThumbnailRenderer(this);

    m_badgeClick = new CClickFilter(this);
    ui->wgtDownloadPlaylistInItem->installEventFilter(m_badgeClick);
    // Key activations on these widgets reach on_btnFormat through the filter's activated signal.
    m_keyClick = new CKeyClickFilter(this);
    for (QWidget* stop : std::initializer_list<QWidget*>{ui->lblDescription, ui->btnDownload, ui->btnPause,
                                                         ui->btnShowInFolder, ui->btnPlay, ui->btnRemove})
        stop->installEventFilter(m_keyClick);
    // Called only after the filters and menus exist, because it connects their signals.
    connectSignals();

    ui->wgtItemImage->setFixedSize(kImageBox);
    // The form may leave the image box without a layout; one is made so the renderer can be added
    // to it.
    if (!ui->wgtItemImage->layout())
        new QBoxLayout(QBoxLayout::LeftToRight, ui->wgtItemImage);
    ui->wgtItemImage->layout()->addWidget(m_renderer);
    ui->wgtItemImage->layout()->setContentsMargins(0, 0, 0, 0);
    // Loads the shared pictures while the first row is built instead of at its first paint.
    shared();

    setFormatLink(tr("Open video on YouTube"));
    ui->wgtItemSelection->hide();

    const QString small = makeFontStyleSheet(8);
    for (QWidget* label : {static_cast<QWidget*>(ui->labelUrlText), static_cast<QWidget*>(ui->lblVideoError),
                           static_cast<QWidget*>(ui->lblDescription), static_cast<QWidget*>(ui->lblStatus),
                           static_cast<QWidget*>(ui->lblRemain), static_cast<QWidget*>(ui->lblDetection)})
        label->setStyleSheet(small);
    ui->labelTitle->setStyleSheet(makeFontStyleSheet(10));
    // The badge is as high as its line: no padding below it.
    ui->lblDownloadPlaylistInItem->setStyleSheet(
        QStringLiteral("padding-top:0px;padding-bottom:0px;padding-left:8px;padding-right:8px;") + small);
}

// Releases this row's hold on the shared animation, stopping it when no other row holds it.
CListViewItem::~CListViewItem()
{
    if (m_usesDetection) {
        m_usesDetection = false;
        if (--shared().detectionUsers == 0)
            shared().detection->stop();
    }
    delete m_thumbnail;
    delete ui;
    disconnectChildren(this);
}

void CListViewItem::connectSignals()
{
    using C = CListViewItem;
    connect(ui->btnRemove, &QAbstractButton::clicked, this, &C::onUiCloseButtonPressed);
    connect(ui->btnDownload, &QAbstractButton::clicked, this, &C::on_btnDownloadClicked);
    connect(ui->btnPlay, &QAbstractButton::clicked, this, &C::on_btnPlayClicked);
    connect(ui->btnPause, &QAbstractButton::clicked, this, &C::on_btnPauseClicked);
    connect(ui->btnShowInFolder, &QAbstractButton::clicked, this, &C::on_btnShowInFolder);
    connect(this, &QWidget::customContextMenuRequested, this, &C::on_ContextMenuRequested);
    connect(ui->chbItemSelection, &QCheckBox::stateChanged, this,
            &C::on_chbItemSelectionStateChanged);
    connect(ui->lblDescription, &QLabel::linkActivated, this, &C::on_btnFormat);
    connect(m_keyClick, &CKeyClickFilter::activated, this, &C::on_btnFormat);
    connect(m_badgeClick, &CClickFilter::clicked, this, &C::on_wgtDownloadPlaylistInItemClicked);
    connect(m_formatGroup, &QActionGroup::triggered, this, &C::on_formatTriggered);
    connect(m_defaultFormatMenu, &QMenu::triggered, this, &C::on_defaultFormatTriggered);
}

bool CListViewItem::detectionAnimationRunning()
{
    return shared().detection->state() == QMovie::Running;
}

void CListViewItem::setSheet(QWidget* widget, const QString& sheet)
{
    // Setting a style sheet re-polishes the widget, which costs far more than comparing.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// For commands with no payload: an empty value is sent with the given id.
void CListViewItem::send(int command, unsigned long long id)
{
    QVariant value;
    sendCommand(command, id, value);
}

// Selected rows get a lighter background appended to the base sheet; setSheet skips the unchanged
// case, so repeated hover calls cost only a string compare.
void CListViewItem::setSelectionState(bool selected, bool hovered)
{
    qel::CListViewItemBase::setSelectionState(selected, hovered);
    QString sheet = getFormStyleSheet(FormKind::ListRow, 0);
    if (selected)
        sheet += QStringLiteral("#CListViewItem{background-color:#fcfcfc;}");
    setSheet(this, sheet);
}

// Only values[0] is read; a null state counts as 0, which shows "Enqueued".
void CListViewItem::paintProgress(const ListViewItemState* state, int)
{
    updateProgress(state ? state->values[0] : 0.f);
}

void CListViewItem::setItemData(const QVariant& data, const ListViewItemState* state, int)
{
    const QVariantMap map = data.toMap();
    // Kept so a language change can replay the same item through this method.
    m_lastData = map;
    m_lastState = state ? *state : ListViewItemState();
    const unsigned long long id = map.value(QStringLiteral("id")).toULongLong();
    const QString title = map.value(QStringLiteral("name")).toString();
    const QString url = map.value(QStringLiteral("url")).toString();
    QString error = map.value(QStringLiteral("error")).toString();
    // An empty error falls back to a generic text, so a failed row never shows a blank error line.
    if (error.isEmpty())
        error = tr("Video downloading error");
    const uint32_t itemState = map.value(QStringLiteral("state")).toUInt();
    const QString imagePath = map.value(QStringLiteral("imagePath")).toString();
    const uint32_t kind = map.value(QStringLiteral("itemKind")).toUInt();
    const int type = map.value(QStringLiteral("itemType")).toInt();

    // Another item (or the same one turned into another kind) gets the whole state table,
    // so nothing of the row's previous item stays on screen.
    const bool whole = !m_applied || id != m_appliedId || kind != m_kind || type != m_type;
    // A playlist that ended with failed entries keeps its title and the link to its window;
    // how many failed shows where its progress did, in the error colour.
    const bool playlistFailed = itemState == kItemFailed && kind == 1 && !title.isEmpty();
    // Non-empty only for a failed kind-1 item with a title; updateProgress and showPlaylistFailure
    // then show it in place of the percentage.
    m_failureText = playlistFailed ? error : QString();
    // Cleared so the check mark follows the new data's selected_format, not a choice made on the
    // previous item.
    m_selectedFormatId = -1;
    // Runs before updateProgress because chunkColour and the status wording read m_state.
    setState(itemState, kind, type, whole);
    m_applied = true;
    // Recorded after setState, so the next call compares against this item.
    m_appliedId = id;
    updateProgress(state ? state->values[0] : 0.f);
    // Without an image path the previous item's pixmap is dropped.
    if (imagePath.isEmpty()) {
        delete m_thumbnail;
        m_thumbnail = nullptr;
    }

    if (itemState == kItemFailed && !playlistFailed)
        showUrlWithError(url, error);
    else
        setTitle(title, url);
    showPlaylistFailure();
    // A failed playlist is treated as finished here, so it keeps its thumbnail; a failed single
    // video falls to default and loses it.
    switch (playlistFailed ? kItemFinished : itemState) {
    case kItemDetected:
    case kItemDownloading:
    case kItemStopped:
    case kItemConverting:
    case kItemPlaylistInProgress:
    case kItemFinished:
        updateThumbnail(map, id);
        break;
    default:
        hideThumbnail();
        break;
    }
    // The remaining-time label is used only by kind 1 rows; others are cleared so no earlier text
    // stays.
    if (kind != 1)
        ui->lblRemain->clear();

    fillFormats(map);
    // A non-empty channelUrl lets a non-playlist item offer the channel badge.
    updatePlaylistBadge(kind, type, !map.value(QStringLiteral("channelUrl")).toString().isEmpty());
    ui->lblStatus->show();
    ui->lblRemain->show();
    // The buttons shown or hidden above change the width their block asks for; a row bound
    // while hidden would keep the width of its previous item's buttons.
    ui->wgtButtons->updateGeometry();
    // Last, after every visibility change, because each fit measures which widgets are shown.
    fitTexts();
}

void CListViewItem::setState(uint32_t state, uint32_t kind, int type, bool whole)
{
    // The same state on the same item changes nothing; whole forces a full reset even when the
    // state number matches.
    if (state == m_state && !whole)
        return;
    // Kept so a resume from Stopped on the same item can keep its bar value.
    const uint32_t previous = m_state;
    const bool sameItem = !whole;
    m_state = state;
    m_kind = kind;
    m_type = type;
    if (state == kItemConverting)
        SAFFREL_LOG(7, kLogTag) << "conv color is set";

    // Every state-dependent widget is reset first; each case below then shows only what it needs.
    ui->btnPause->setIcon(QIcon());
    ui->btnPause->hide();
    ui->wgtProgressBar->hide();
    ui->lblVideoError->hide();
    ui->btnDownload->hide();
    ui->btnPlay->hide();
    ui->btnShowInFolder->hide();
    ui->lblDetection->hide();
    ui->btnPause->setEnabled(true);
    ui->wgtButtons->show();
    ui->btnRemove->show();

    auto showDetection = [this] {
        SharedRowImages& s = shared();
        if (ui->lblDetection->movie() != s.detection)
            ui->lblDetection->setMovie(s.detection);
        ui->lblDetection->setFixedSize(s.detectionSize);
        ui->lblDetection->show();
    };
    // Built after m_state is set at the top, because chunkColour reads it.
    const QString entrySheet =
        QStringLiteral("QProgressBar {border: 0px solid grey; border-radius: 3px; background-color: "
                       "rgb(215, 215, 215); } QProgressBar::chunk { background-color: ") +
        chunkColour() + QStringLiteral(";}");
    switch (state) {
    case kItemLinkAdded:
        showDetection();
        break;
    case kItemDetected:
        ui->btnDownload->show();
        showDetection();
        setStatus(QString());
        break;
    case kItemDownloading:
    case kItemPlaylistInProgress:
        if (state == kItemDownloading)
            setStatus(tr("Enqueued"));
        ui->wgtProgressBar->show();
        // Only a resume of this same item from Stopped keeps the bar; any other entry starts at 0.
        if (!(sameItem && previous == kItemStopped))
            ui->progressBar->setValue(0);
        // Pause is shown only for kind 0 and is disabled for type 70.
        ui->btnPause->setVisible(kind == 0);
        ui->btnPause->setEnabled(type != 70);
        ui->progressBar->update();
        setSheet(ui->progressBar, entrySheet);
        break;
    case kItemStopped:
        ui->wgtProgressBar->show();
        ui->btnDownload->show();
        break;
    case kItemConverting:
        ui->wgtProgressBar->show();
        if (!(sameItem && previous == kItemStopped))
            ui->progressBar->setValue(0);
        ui->progressBar->update();
        setSheet(ui->progressBar, entrySheet);
        break;
    case kItemFailed:
        ui->lblVideoError->show();
        break;
    case kItemFinished:
        // Play is offered only for kind 0; every finished row gets Show in folder.
        ui->btnPlay->setVisible(kind == 0);
        ui->btnShowInFolder->show();
        break;
    default:
        break;
    }
    setSheet(ui->wgtUrl, QString());
    // Type 70 shows a plain, disabled "Default format" label; m_linkText is cleared so the next
    // setFormatLink call does not take the old link as current.
    if (type == 70) {
        ui->lblDescription->setEnabled(false);
        ui->lblDescription->setTextFormat(Qt::PlainText);
        ui->lblDescription->setText(tr("Default format"));
        m_linkText.clear();
    } else {
        ui->lblDescription->setEnabled(true);
    }
    // Runs after m_state changes, since whether the row holds the animation depends on it.
    updateDetectionUse();
}

QString CListViewItem::chunkColour() const
{
    // Conversions of non-kind-1 items get the orange gradient; every other state gets green.
    if (m_state == kItemConverting && m_kind != 1)
        return QStringLiteral("qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #FF8900, "
                              "stop:1 #ED7F00);");
    return QStringLiteral("#00bb7d;");
}

void CListViewItem::showPlaylistFailure()
{
    // When m_failureText is set the bar itself hides but its container shows, so the red status
    // line sits where the progress was.
    const bool shown = !m_failureText.isEmpty();
    ui->progressBar->setVisible(!shown);
    QString sheet = makeFontStyleSheet(8);
    if (shown) {
        sheet += QStringLiteral("color:#ef3c39;");
        ui->lblVideoError->hide();
        ui->wgtProgressBar->show();
        setStatus(m_failureText);
    }
    setSheet(ui->lblStatus, sheet);
}

// Worked example of the middle branch: p = 99.996 rounds to 10000 hundredths, giving 1000 tenths,
// which the cap lowers to 999, so it reads 99.9 and never 100.0 below 100.
void CListViewItem::updateProgress(float p)
{
    QString text;
    if (p >= 100.f) {
        text = (m_state == kItemConverting ? tr("Converting") : tr("Downloading")) +
               QStringLiteral(": %1 %").arg(QStringLiteral("100"));
    } else if (p <= 0.f || std::isnan(p)) {
        text = tr("Enqueued");
    } else {
        // Rounded to hundredths first, so 12 reads 12.0, then cut to tenths (99.99 reads 99.9).
        const long long tenths = std::min(std::llround(static_cast<double>(p) * 100.0) / 10, 999LL);
        const QString number = QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
        text = (m_state == kItemConverting ? tr("Converting") : tr("Downloading")) +
               QStringLiteral(": %1 %").arg(number);
    }
    // A failed playlist's message replaces any percentage.
    if (!m_failureText.isEmpty())
        text = m_failureText;
    setStatus(text);
    setSheet(ui->progressBar,
             QStringLiteral("QProgressBar {border: 0px solid grey; border-radius: 3px; "
                            "background-color: rgb(215, 215, 215); }") +
                 QString(41, QLatin1Char(' ')) + QStringLiteral("QProgressBar::chunk { background-color: ") +
                 chunkColour() + QStringLiteral("; border-radius:3; }"));
    // The bar value is the whole part plus 3, capped at 103: p = 50.7 gives 53, p = 100 gives 103;
    // zero, negative or NaN gives 0.
    const int value = p > 0.f && !std::isnan(p) ? std::min(static_cast<int>(p) + 3, 103) : 0;
    if (ui->progressBar->value() != value)
        ui->progressBar->setValue(value);
    // The status width may have changed, which changes the room left for the title.
    adjustTitleWidth();
    update();
}

// An empty title shows the URL block instead of the title block; m_fullTitle keeps the unshortened
// title for adjustTitleWidth.
void CListViewItem::setTitle(const QString& title, const QString& urlText)
{
    const bool empty = title.isEmpty();
    ui->labelUrlText->setVisible(empty);
    ui->wgtUrl->setVisible(empty);
    if (ui->labelUrlText->text() != urlText)
        ui->labelUrlText->setText(urlText);
    ui->wgtItemDescription->setVisible(!empty);
    m_fullTitle = title;
    if (ui->labelTitle->text() != title)
        ui->labelTitle->setText(title);
    ui->labelTitle->update();
}

// The image box is hidden so the error line can use that width; m_errorText changes only for a
// non-empty error.
void CListViewItem::showUrlWithError(const QString& url, const QString& error)
{
    setTitle(QString(), url);
    ui->wgtItemImage->hide();
    if (!error.isEmpty()) {
        m_errorText = error;
        fitError();
    }
}

// Skips the redraw when id, state, path and duration text all match and the box is shown; kind 1
// rows always redraw.
void CListViewItem::updateThumbnail(const QVariantMap& data, unsigned long long id)
{
    const uint32_t state = data.value(QStringLiteral("state")).toUInt();
    const QString path = data.value(QStringLiteral("imagePath")).toString();
    const uint32_t kind = data.value(QStringLiteral("itemKind")).toUInt();
    const QString duration = durationText(data.value(QStringLiteral("duration")).toLongLong());
    if (m_thumbValid && m_thumbId == id && m_thumbState == state && m_thumbPath == path &&
        m_thumbDuration == duration && kind != 1 && !ui->wgtItemImage->isHidden())
        return;
    m_thumbValid = true;
    m_thumbId = id;
    m_thumbState = state;
    m_thumbPath = path;
    m_thumbDuration = duration;
    showThumbnail(path, duration);
}

// The previous pixmap is freed first; with no usable picture the renderer gets the shared
// placeholder.
void CListViewItem::showThumbnail(const QString& path, const QString& durationText)
{
    delete m_thumbnail;
    m_thumbnail = nullptr;
    const QSize box = ui->wgtItemImage->size();
    const QPixmap picture = makeThumbnailPixmap(path, box.width(), box.height());
    if (!picture.isNull())
        m_thumbnail = new QPixmap(picture);
    ui->wgtItemImage->show();
    m_renderer->resize(box);
    m_renderer->setThumbnail(m_thumbnail ? m_thumbnail : &shared().placeholder, durationText);
}

// Clearing m_thumbValid makes the next updateThumbnail draw again even for unchanged data.
void CListViewItem::hideThumbnail()
{
    ui->wgtItemImage->hide();
    m_thumbValid = false;
}

// Returns a w x h pixmap, cropped from the centre: a 640x640 source scales to 80x80 for an 80x45
// box and is drawn from row (80-45)/2 = 17.
QPixmap CListViewItem::makeThumbnailPixmap(const QString& path, int w, int h)
{
    if (path.isEmpty() || w <= 0 || h <= 0)
        return QPixmap();
    // Many items share a few pictures; scaling one costs far more than a look-up.
    static QCache<QString, QPixmap> cache(256);
    const QFileInfo info(path);
    // The key holds the modification time and file size, so a file rewritten in place gets a new
    // entry instead of the old picture.
    const QString key = path + QLatin1Char('|') + QString::number(w) + QLatin1Char('x') +
                        QString::number(h) + QLatin1Char('|') +
                        QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|') +
                        QString::number(info.size());
    if (const QPixmap* hit = cache.object(key))
        return *hit;
    QPixmap source(path);
    if (source.isNull())
        source.load(path, "PNG");
    if (source.isNull())
        return QPixmap();
    const QPixmap scaled =
        source.scaled(w, h, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPixmap result(w, h);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.drawPixmap(0, 0, scaled, (scaled.width() - w) / 2, (scaled.height() - h) / 2, w, h);
    }
    // The cache owns the inserted copy; with each insert costing 1 it holds up to 256 pictures.
    cache.insert(key, new QPixmap(result));
    return result;
}

// The badge offers what a click on it adds: the playlist the video's own link names, or
// the channel the site gave for it. Without either there is nothing to offer.
void CListViewItem::updatePlaylistBadge(uint32_t kind, int type, bool hasChannel)
{
    // Hidden first, so every early return below leaves no badge.
    ui->wgtDownloadPlaylistInItem->hide();
    QString text;
    if (isPlaylistItemType(type)) {
        // Playlist-type items offer the badge only at kind 0.
        if (kind != 0)
            return;
        text = tr("Download entire playlist");
    } else {
        if (!hasChannel)
            return;
        text = tr("Download entire channel");
    }
    if (ui->lblDownloadPlaylistInItem->text() != text)
        ui->lblDownloadPlaylistInItem->setText(text);
    ui->wgtDownloadPlaylistInItem->show();
}

// Each button handler below sends its command with the row's current item id and no payload.
void CListViewItem::onUiCloseButtonPressed()
{
    send(RowCommand::Remove, m_itemId);
}

void CListViewItem::on_btnDownloadClicked()
{
    send(RowCommand::Download, m_itemId);
}

void CListViewItem::on_wgtDownloadPlaylistInItemClicked()
{
    send(RowCommand::AddPlaylist, m_itemId);
}

void CListViewItem::on_btnPlayClicked()
{
    send(RowCommand::Play, m_itemId);
}

void CListViewItem::on_btnPauseClicked()
{
    send(RowCommand::Pause, m_itemId);
}

void CListViewItem::on_btnShowInFolder()
{
    send(RowCommand::ShowInFolder, m_itemId);
}

void CListViewItem::on_ContextMenuRequested(const QPoint&)
{
    send(RowCommand::ContextMenu, m_itemId);
}

// Goes through the base's id-less sendCommand, so the row's own id is used; partly checked counts
// as false.
void CListViewItem::on_chbItemSelectionStateChanged(int state)
{
    QVariant value(state == Qt::Checked);
    sendCommand(RowCommand::CheckChanged, value);
}

// Counts each row once, through m_usesDetection: with two rows detecting the count is 2; one
// hides, 1, still running; the other finishes, 0, stopped.
void CListViewItem::updateDetectionUse()
{
    const bool uses = (m_state == kItemLinkAdded || m_state == kItemDetected) && !isHidden();
    if (uses == m_usesDetection)
        return;
    m_usesDetection = uses;
    SharedRowImages& s = shared();
    s.detectionUsers += uses ? 1 : -1;
    // One animation for every row: it runs while any shown row is detecting.
    if (s.detectionUsers > 0 && s.detection->state() != QMovie::Running)
        s.detection->start();
    else if (s.detectionUsers == 0)
        s.detection->stop();
}

// A row with no title shows "Item ID" and its id; the image box size is set again and the
// animation count follows the new visibility.
void CListViewItem::showEvent(QShowEvent* e)
{
    qel::CListViewItemBase::showEvent(e);
    if (m_fullTitle.isEmpty())
        ui->labelTitle->setText(QStringLiteral("Item ID ") + QString::number(m_itemId));
    fitTexts();
    ui->wgtItemImage->setFixedSize(kImageBox);
    updateDetectionUse();
}

void CListViewItem::hideEvent(QHideEvent* e)
{
    qel::CListViewItemBase::hideEvent(e);
    updateDetectionUse();
}

void CListViewItem::resizeEvent(QResizeEvent* e)
{
    qel::CListViewItemBase::resizeEvent(e);
    fitTexts();
}

void CListViewItem::closeEvent(QCloseEvent*) {}

// Only a language change is handled; the retranslated form has lost the bound item's texts.
void CListViewItem::changeEvent(QEvent* e)
{
    qel::CListViewItemBase::changeEvent(e);
    if (e->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The form's texts are back to their defaults: show the bound item again, in full.
    if (m_applied) {
        // Clearing m_applied makes setItemData rebuild the whole state table.
        m_applied = false;
        m_linkText.clear();
        // Copies, so the arguments do not alias the members setItemData overwrites.
        const QVariantMap data = m_lastData;
        const ListViewItemState state = m_lastState;
        setItemData(data, &state, 1);
    } else {
        setFormatLink(tr("Open video on YouTube"));
    }
}
