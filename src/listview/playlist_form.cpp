#include "listview/playlist_form.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "frame/event_filters.h"
#include "frame/form_styles.h"
#include "frame/widget_styles.h"
#include "listview/playlist_view.h"
#include "ui_playlist_form.h"

namespace {

constexpr int kCloseButtonWidth = 58;
constexpr int kCloseButtonPadding = 12;
constexpr int kSearchBoxWidth = 150;
// Inside the search box: its frame, text margins and style-sheet padding at both sides.
constexpr int kSearchTextRoom = 12;

} // namespace

PlaylistForm::PlaylistForm(IListViewActionImplementer* actions, QWidget* parent)
    : QDialog(parent),
      ui(new Ui::Dialog),
      m_actions(actions),
      m_shown(std::make_unique<std::vector<SpSItem>>())
{
    ui->setupUi(this);
    connectForm(true);
    ui->lblPlaylistHeader->setStyleSheet(makeFontStyleSheet(8));
    ui->lblDesirableQuality->setStyleSheet(makeFontStyleSheet(8));
    ui->controlsWidget->setStyleSheet(makeFontStyleSheet(9));
    m_countersFormat = makeCountersFormat();
    ui->cmbQuality->hide();
    ui->lblDesirableQuality->hide();
    fitCloseButton();
    fitSearchBox();
}

void PlaylistForm::fitSearchBox()
{
    // The box is as wide as the form says, or as its placeholder needs in the font the
    // form's style gives it (larger than the form's) and in a longer language.
    QLineEdit* edit = ui->leSearchDownloads;
    edit->ensurePolished();
    const QMargins margins = ui->wgtFilter->layout()->contentsMargins();
    const int needed = margins.left() + ui->widget->sizeHint().width()
                       + ui->wgtFilter->layout()->spacing() + margins.right()
                       + QFontMetrics(edit->font()).horizontalAdvance(edit->placeholderText())
                       + kSearchTextRoom;
    ui->wgtFilter->setFixedWidth(std::max(kSearchBoxWidth, needed));
}

void PlaylistForm::fitCloseButton()
{
    // The button is as wide as the form says, or as its text needs in a longer language.
    QPushButton* button = ui->btnPlaylistClose;
    button->ensurePolished();
    const int textWidth = QFontMetrics(button->font()).horizontalAdvance(button->text());
    button->setFixedWidth(std::max(kCloseButtonWidth, textWidth + kCloseButtonPadding));
}

QString PlaylistForm::makeCountersFormat()
{
    return QStringLiteral("%1 ") + tr("of") + QStringLiteral(" %2 ") + tr("videos")
           + QStringLiteral(" %3 (") + tr("disk space") + QStringLiteral(": %4)");
}

PlaylistForm::~PlaylistForm()
{
    // The view keeps a pointer to the shown entries, which go with this object.
    ui->scrollAreaWidget->setItems(nullptr, false);
    delete ui;
    disconnectChildren(this);
}

void PlaylistForm::connectForm(bool on)
{
    // One table for both directions, so a close undoes exactly what the constructor made.
    const auto link = [this, on](auto* sender, auto signal, auto slot) {
        if (on)
            connect(sender, signal, this, slot);
        else
            disconnect(sender, signal, this, slot);
    };
    using F = PlaylistForm;
    link(ui->leSearchDownloads, &QLineEdit::textChanged, &F::on_leSearchDownloadsTextChanged);
    link(ui->btnPlaylistClose, &QPushButton::clicked, &F::on_closed);
    link(this, &F::updateView, &F::onUpdateView);
    link(ui->chbSelectAll, &QCheckBox::clicked, &F::on_chbSelectAllClicked);
    link(ui->scrollAreaWidget, &PlayListView::mouseRightButtonClicked, &F::onMouseRightButtonClicked);
    link(ui->scrollAreaWidget, &PlayListView::selectionStatusOfItemChanged,
         &F::onSelectionStatusOfItemChanged);
}

PlayListView* PlaylistForm::view() const
{
    return ui->scrollAreaWidget;
}

std::vector<SpSItem> PlaylistForm::children() const
{
    if (!m_item)
        return {};
    const auto guard = m_item->lock();
    return m_item->children;
}

bool PlaylistForm::ticksEditable(uint32_t state)
{
    // Once the playlist has been started its ticks are what its download works through.
    switch (state) {
    case kItemLinkAdded:
    case kItemDownloading:
    case kItemStopped:
    case kItemConverting:
    case kItemPlaylistInProgress:
    case kItemFailed:
    case kItemFinished:
        return false;
    default:
        return true;
    }
}

void PlaylistForm::setPlaylist(const SpSItem& item, qint64 freeBytes)
{
    if (item) {
        const auto guard = item->lock();
        setWindowTitle(item->title);
    }
    m_freeBytes = freeBytes;
    if (item && item->itemKind != 0) {
        m_item = item;
        setStyleSheet(getFormStyleSheet(FormKind::Playlist, 0));
        fitSearchBox();
        m_checkBoxesEnabled = ticksEditable(item->state);
        ui->chbSelectAll->setEnabled(m_checkBoxesEnabled);
        *m_shown = children();
        // The bars above and below the list have fixed heights in the form; reading them
        // there also holds before the window has been laid out.
        const int bars = ui->widget_2->minimumHeight() + ui->controlsWidget->minimumHeight();
        PlayListView* list = ui->scrollAreaWidget;
        list->resize(width(), height() - bars);
        list->setItems(m_shown.get(), m_checkBoxesEnabled);
        resize(width(), bars + list->height());
        updateSelectAllCheckBox();
        updateCounters();
        list->updateView(0);
    }
    if (m_decorator)
        m_decorator->attachForm(this, 2, true, true, true, true, Qt::WindowActive, 0, true,
                                false);
}

void PlaylistForm::updateItem(unsigned id)
{
    ui->scrollAreaWidget->updateItem(id);
}

void PlaylistForm::refreshList()
{
    ui->scrollAreaWidget->updateView(0);
}

void PlaylistForm::applySearchFilter()
{
    on_leSearchDownloadsTextChanged();
}

void PlaylistForm::onUpdateView()
{
    updateCounters();
    ui->scrollAreaWidget->updateView(0);
}

void PlaylistForm::on_cmbPresetCurrentIndexChanged(int /*index*/) {}

void PlaylistForm::onMouseRightButtonClicked(SpSItem& item)
{
    showItemContextMenu(item);
}

void PlaylistForm::onSelectionStatusOfItemChanged()
{
    updateSelectAllCheckBox();
}

void PlaylistForm::showItemContextMenu(SpSItem& item)
{
    if (m_contextMenuRunner)
        m_contextMenuRunner(this, m_actions, item, !m_shown->empty(), this);
}

bool PlaylistForm::isOptionChecked(const int& option)
{
    return option == 0 && m_option0;
}

void PlaylistForm::setOptionChecked(const int& option, const int& value)
{
    if (option == 0)
        m_option0 = value != 0;
}

void PlaylistForm::on_closed()
{
    if (m_decorator)
        m_decorator->closeForm();
    else
        close();
}

void PlaylistForm::keyPressEvent(QKeyEvent* event)
{
    // Neither a default button nor the dialog's own Escape handling: Escape closes the
    // frame, every other key ends here.
    if (event->key() == Qt::Key_Escape)
        on_closed();
    event->accept();
}

void PlaylistForm::closeEvent(QCloseEvent* event)
{
    if (emit on_close())
        connectForm(false);
    QDialog::closeEvent(event);
}

void PlaylistForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void PlaylistForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QString title = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(title);
        m_countersFormat = makeCountersFormat();
        fitCloseButton();
        fitSearchBox();
        updateCounters();
    }
    QDialog::changeEvent(event);
}
