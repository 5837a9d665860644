/*
 * Serves the list view's rows and actions from the owner form's item list. Items are read by index
 * or id and packed into a QVariantMap of row values. A single item gets its formats sorted by
 * preference, while a playlist or channel gets a one-entry summary. Row commands come back through
 * onItemAction, which finds the item by id, top-level or a playlist's child, and calls the
 * matching owner method. Without an owner or an item list, every query reports no items.
 */
#include "listview/list_view_sink.h"

#include <algorithm>

#include <QCoreApplication>

#include "engine/item_list.h"
#include "foundation/constants.h"
#include "frame/form_styles.h"
#include "listview/list_view_form.h"

namespace {

// Registered during static initialisation, so a FormatList can travel inside a QVariant under that
// name.
const int kFormatListTypeId = qRegisterMetaType<FormatList>("FormatList");

int preferencePosition(int key)
{
    // Gives the key's index in kFormatPreference, or -1 when the key is not listed. A lower index
    // sorts first in compareFormatIds.
    auto it = std::find(kFormatPreference.begin(), kFormatPreference.end(), key);
    return it == kFormatPreference.end() ? -1 : static_cast<int>(it - kFormatPreference.begin());
}

// The one-entry format list of a playlist or channel: the first child's selected stream and
// a label with the number of entries and their total size.
FormatList playlistFormats(const SItem& item)
{
    // The key is the selected itag, cut to its low 32 bits, of the first child that has streams
    // and a selected stream definition. It stays 0 when no child qualifies. Null children and
    // children without a selected stream are skipped entirely.
    int key = 0;
    bool keyFound = false;
    uint64_t total = 0;
    for (const SpSItem& child : item.children) {
        if (!child)
            continue;
        auto lock = child->lock();
        std::shared_ptr<StreamDef> def;
        if (!getSelectedStreamDef(*child, def) || !def)
            continue;
        if (!keyFound && !child->streams.empty()) {
            key = static_cast<int>(child->selectedItag & 0xffffffff);
            keyFound = true;
        }
        // A negative size counts as 0, so an unknown size never lowers the total.
        total += static_cast<uint64_t>(std::max<int64_t>(def->size, 0));
    }
    const QString count = QString::number(item.children.size());
    const QString playlist = QCoreApplication::translate("QObject", "Playlist");
    const QString videos = QCoreApplication::translate("QObject", "videos");
    QString label = playlist + QStringLiteral(": ");
    // The count is children.size(), including skipped children. Example: 12 entries with no known
    // sizes give Playlist: 12 videos. With a nonzero total the label becomes Playlist: <size> |
    // videos: 12.
    if (total == 0)
        label += count + QLatin1Char(' ') + videos;
    else
        label += QString::fromStdString(formatFileSize(total, false)) + QStringLiteral(" | ") +
                 videos + QStringLiteral(": ") + count;
    return FormatList{qMakePair(key, label)};
}

} // namespace

// Listed keys come first, in preference order, then unlisted keys by ascending value. Example: if
// the preference list were {22, 18}, keys 5, 18 and 22 would sort as 22, 18, 5.
bool compareFormatIds(const QPair<int, QString>& a, const QPair<int, QString>& b)
{
    const int pa = preferencePosition(a.first);
    const int pb = preferencePosition(b.first);
    if (pa >= 0 && pb >= 0)
        return pa < pb;
    // Exactly one of the two keys is listed here, and that one sorts first.
    if (pa >= 0 || pb >= 0)
        return pa >= 0;
    return a.first < b.first;
}

ListViewSink::ListViewSink(IListViewForm* owner, const std::string& language)
    : m_owner(owner), m_language(language)
{
    (void)kFormatListTypeId;
}

QVariant ListViewSink::makeItemData(const SItem& item)
{
    // The item's lock is held while its plain fields are copied into the map.
    auto lock = item.lock();
    QVariantMap map;
    map.insert(QStringLiteral("id"), static_cast<uint>(item.id));
    map.insert(QStringLiteral("url"), QString::fromUtf8(item.url.c_str()));
    map.insert(QStringLiteral("duration"), static_cast<qlonglong>(item.duration.load()));
    map.insert(QStringLiteral("imagePath"), item.imagePath);
    map.insert(QStringLiteral("state"), static_cast<int>(item.state.load()));
    map.insert(QStringLiteral("downloadDuration"), static_cast<qlonglong>(item.downloadDuration.load()));
    map.insert(QStringLiteral("error"), QString::fromUtf8(item.errorText.c_str()));
    map.insert(QStringLiteral("itemKind"), static_cast<int>(item.itemKind.load()));
    map.insert(QStringLiteral("itemType"), static_cast<int>(item.itemType.load()));
    map.insert(QStringLiteral("name"), item.title);
    map.insert(QStringLiteral("channelUrl"), item.channelUrl);
    FormatList formats;
    // itemKind 0 is a single item, which lists its own streams with equal keys kept in their
    // original order. Every other kind gets the playlist summary.
    if (item.itemKind == 0) {
        for (const auto& [key, def] : item.streams) {
            if (def)
                formats.append(qMakePair(key, QString::fromUtf8(def->friendlyName.c_str())));
        }
        std::stable_sort(formats.begin(), formats.end(), compareFormatIds);
    } else {
        formats = playlistFormats(item);
    }
    map.insert(QStringLiteral("formats"), QVariant::fromValue(formats));
    map.insert(QStringLiteral("selected_format"),
               QVariant::fromValue(static_cast<unsigned long>(item.selectedItag.load())));
    return map;
}

int ListViewSink::getItemCount()
{
    const std::vector<SpSItem>* items =
        m_owner && m_owner->m_pItems ? &m_owner->m_pItems->items() : nullptr;
    return items ? static_cast<int>(items->size()) : 0;
}

bool ListViewSink::getItemData(int index, QVariant& out)
{
    // The bounds check through getItemCount also covers a missing owner or list, so the index used
    // below is valid.
    if (index < 0 || index >= getItemCount())
        return false;
    const SpSItem& item = m_owner->m_pItems->items()[static_cast<size_t>(index)];
    if (!item)
        return false;
    out = makeItemData(*item);
    return true;
}

bool ListViewSink::getItemId(int index, unsigned long long& out)
{
    if (index < 0 || index >= getItemCount())
        return false;
    const SpSItem& item = m_owner->m_pItems->items()[static_cast<size_t>(index)];
    if (!item)
        return false;
    out = item->id;
    return true;
}

bool ListViewSink::getItemDataById(unsigned long long id, QVariant& out)
{
    if (getItemCount() == 0)
        return false;
    // Only top-level items are searched here, unlike findItem, which also looks inside playlists.
    for (const SpSItem& item : m_owner->m_pItems->items()) {
        if (item && item->id == id) {
            out = makeItemData(*item);
            return true;
        }
    }
    return false;
}

bool ListViewSink::hasItem(unsigned long long id)
{
    if (getItemCount() == 0)
        return false;
    return std::any_of(m_owner->m_pItems->items().begin(), m_owner->m_pItems->items().end(),
                       [id](const SpSItem& item) { return item && item->id == id; });
}

// Returns the top-level index of the match. For a playlist child it returns the parent's index,
// with out set to the child. It returns -1 and leaves out untouched when nothing matches.
int ListViewSink::findItem(unsigned long long id, SpSItem& out)
{
    const int n = getItemCount();
    for (int i = 0; i < n; ++i) {
        const SpSItem& item = m_owner->m_pItems->items()[static_cast<size_t>(i)];
        if (!item)
            continue;
        if (item->id == id) {
            out = item;
            return i;
        }
        if (item->itemKind == 0)
            continue;
        auto lock = item->lock();
        for (const SpSItem& child : item->children) {
            // An entry gets its id on the detector's worker, under its own lock.
            if (child && child->lockedId() == id) {
                out = child;
                return i;
            }
        }
    }
    return -1;
}

void ListViewSink::onItemAction(int command, unsigned long long id, QVariant& value)
{
    if (!m_owner)
        return;
    // A command without an item id can only change the default format; any other such command is
    // dropped before onListEmptyChanged.
    if (id == kNoItemId) {
        if (command == RowCommand::ChooseFormat)
            m_owner->onDefaultFormatChanged(command, id, value);
        return;
    }
    SpSItem item;
    // An unknown id skips the switch but still reaches onListEmptyChanged.
    if (findItem(id, item) >= 0) {
        switch (command) {
        case RowCommand::Remove:
            m_owner->removeItem(item);
            break;
        case RowCommand::Download:
            m_owner->onItemDownloadClicked(item, 1);
            break;
        case RowCommand::Pause:
            m_owner->stopItem(item);
            break;
        case RowCommand::Play:
            m_owner->openItemFile(item);
            break;
        case RowCommand::ShowInFolder:
            m_owner->showItemInFolder(item);
            break;
        case RowCommand::CheckChanged:
            item->checked = value.toBool() ? 1 : 0;
            m_owner->onItemCheckedChanged();
            break;
        case RowCommand::ChooseFormat:
            // A null or invalid value chooses format 0.
            m_owner->onItemAction(item, value.isNull() || !value.isValid() ? 0 : value.toInt());
            break;
        case RowCommand::FormatClicked: {
            bool hasChildren;
            {
                auto lock = item->lock();
                hasChildren = !item->children.empty();
            }
            // The value is written back so the caller learns whether the item has children. An
            // item without children returns here and skips onListEmptyChanged.
            value = QVariant(hasChildren);
            if (!hasChildren)
                return;
            m_owner->showPlaylistForm(item);
            break;
        }
        case RowCommand::ContextMenu:
            m_owner->showItemContextMenu(item);
            break;
        case RowCommand::AddPlaylist:
            m_owner->onAddPlaylistOrChannel(item);
            break;
        default:
            break;
        }
    }
    m_owner->onListEmptyChanged();
}

void ListViewSink::setLanguage(const std::string& language)
{
    m_language = language;
}
