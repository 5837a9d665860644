// The playlist window's ticks: the select-all box, the check actions, the counters line and
// the search over the entries' titles.
#include "listview/playlist_form.h"

#include "frame/form_styles.h"
#include "listview/playlist_view.h"
#include "listview/wildcard_filter.h"
#include "ui_playlist_form.h"

void PlaylistForm::updateCounters()
{
    if (!m_item)
        return;
    unsigned chosen = 0;
    m_countNotFailed = 0;
    m_checkedBytes = 0;
    for (const SpSItem& child : children()) {
        // The total leaves failed entries out, the chosen count does not: a ticked failed
        // entry is still one the user chose, so the chosen count can exceed the total.
        if (child->state != kItemFailed)
            ++m_countNotFailed;
        if (child->checked == 0)
            continue;
        ++chosen;
        std::shared_ptr<StreamDef> stream;
        if (getSelectedStreamDef(*child, stream) && stream->size > 0)
            m_checkedBytes += static_cast<uint64_t>(stream->size);
    }
    const uint64_t freeBytes = m_freeBytes > 0 ? static_cast<uint64_t>(m_freeBytes) : 0;
    ui->lblPlaylistHeader->setText(
        m_countersFormat.arg(QString::number(chosen), QString::number(m_countNotFailed),
                             QString::fromStdString(formatFileSize(m_checkedBytes, false)),
                             QString::fromStdString(formatFileSize(freeBytes, false))));
}

void PlaylistForm::updateSelectAllCheckBox()
{
    if (!m_item)
        return;
    const std::vector<SpSItem> all = children();
    size_t sum = 0;
    for (const SpSItem& child : all)
        sum += child->checked != 0 ? 1 : 0;
    if (!all.empty() && sum > 0) {
        if (sum != all.size()) {
            ui->chbSelectAll->setTristate(true);
            ui->chbSelectAll->setCheckState(Qt::PartiallyChecked);
        } else {
            ui->chbSelectAll->setCheckState(Qt::Checked);
        }
        m_item->checked = 1;
    } else {
        ui->chbSelectAll->setCheckState(Qt::Unchecked);
        ui->chbSelectAll->setTristate(false);
        m_item->checked = 0;
    }
    updateCounters();
}

void PlaylistForm::on_chbSelectAllClicked()
{
    if (!m_item)
        return;
    const uint8_t state = ui->chbSelectAll->isChecked() ? 1 : 0;
    m_item->checked = state;
    for (const SpSItem& child : children())
        child->checked = state;
    ui->scrollAreaWidget->updateView(0);
    ui->chbSelectAll->setTristate(false);
    updateCounters();
}

bool PlaylistForm::areTicksEditable()
{
    // The menu's tick actions act only where the tick boxes do; the playlist may have been
    // started while this window was open.
    return m_item && m_checkBoxesEnabled && ticksEditable(m_item->state);
}

void PlaylistForm::checkEach(const std::vector<SpSItem>& entries,
                             const std::function<bool(const SItem&)>& pick)
{
    if (!areTicksEditable())
        return;
    for (const SpSItem& entry : entries)
        entry->checked = pick(*entry) ? 1 : 0;
    updateSelectAllCheckBox();
    ui->scrollAreaWidget->updateView(0);
}

void PlaylistForm::checkAllItems()
{
    checkEach(children(), [](const SItem&) { return true; });
}

void PlaylistForm::checkAllItemsExceptState7()
{
    // "Select undownloaded": a finished entry is in 11 (7 is a playlist's own state); both
    // keep their tick.
    checkEach(children(), [](const SItem& entry) {
        const uint32_t state = entry.state;
        return state == kItemFinished || state == kItemPlaylistInProgress ? entry.checked != 0
                                                                           : true;
    });
}

void PlaylistForm::uncheckAllItems()
{
    checkEach(children(), [](const SItem&) { return false; });
}

void PlaylistForm::invertItemChecks()
{
    checkEach(children(), [](const SItem& entry) { return entry.checked == 0; });
}

void PlaylistForm::checkFilteredItems()
{
    checkEach(*m_shown, [](const SItem&) { return true; });
}

void PlaylistForm::checkHighlightedItems() {}

void PlaylistForm::uncheckHighlightedItems() {}

void PlaylistForm::on_leSearchDownloadsTextChanged()
{
    if (!m_item)
        return;
    const CWildcardFilter filter(ui->leSearchDownloads->text());
    m_shown->clear();
    for (const SpSItem& child : children()) {
        QString title;
        {
            const auto guard = child->lock();
            title = child->title;
        }
        if (filter.matches(title))
            m_shown->push_back(child);
    }
    ui->scrollAreaWidget->updateView(2);
    updateSelectAllCheckBox();
}
