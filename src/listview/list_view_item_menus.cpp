// The download row's format menus: the formats of the item and the default format.
#include "listview/list_view_item.h"

#include <algorithm>

#include <QActionGroup>
#include <QMenu>

#include "foundation/log.h"
#include "frame/widget_styles.h"
#include "listview/default_format.h"
#include "ui_list_view_item.h"

namespace {

const char* const kLogTag = "ListViewItem";
// Codes offered in the default-format menu, in order; -1 is audio, shown as "audio" and matched
// against kAudioIds.
const int kDefaultFormatCodes[] = {4320, 2160, 1440, 1080, 720, 480, 360, -1};
// Format ids that count as audio when the default code is -1.
const int kAudioIds[] = {127, 128, 139, 140, 141, 171, 172, 251};

QString linkHtml(const QString& escapedText)
{
    return QStringLiteral("<p><a href=\"#format\"><span style=\"text-decoration: underline; "
                          "color:#1158ce; \">%1</span></a></p>")
        .arg(escapedText);
}

// Table lookup of a format id's resolution, e.g. 137 gives 1080; an unlisted id gives 0 and so
// matches no default code.
int resolutionOf(int formatId)
{
    static const struct {
        int resolution;
        std::initializer_list<int> ids;
    } table[] = {{240, {5, 83, 133}},
                 {360, {6, 18, 34, 43, 82, 100, 101, 134}},
                 {480, {35, 44, 135}},
                 {720, {22, 45, 84, 102, 136, 298, 302}},
                 {1080, {37, 46, 85, 137, 299, 303}},
                 {1440, {264, 271, 308}},
                 {2160, {138, 313, 315}},
                 {3072, {38}}};
    for (const auto& row : table)
        if (std::find(row.ids.begin(), row.ids.end(), formatId) != row.ids.end())
            return row.resolution;
    return 0;
}

QString defaultFormatText(int code)
{
    switch (code) {
    case 4320: return QStringLiteral("4320p 8K");
    case 2160: return QStringLiteral("2160p 4K");
    case 1440: return QStringLiteral("1440p HD");
    case 1080: return QStringLiteral("1080p HD");
    case 720: return QStringLiteral("720p HD");
    case 480: return QStringLiteral("480p");
    case 360: return QStringLiteral("360p");
    default: return QStringLiteral("audio");
    }
}

QIcon checkIcon()
{
    return QIcon(QPixmap(QStringLiteral(":/brenlo/check%1.png").arg(QString())));
}
} // namespace

// Unless the row has type 70, shows text as an underlined link; nothing is redone when the same
// text is already shown as rich text.
void CListViewItem::setFormatLink(const QString& text)
{
    if (m_type == 70)
        return;  // the row shows the plain "Default format" label instead
    if (m_linkText == text && ui->lblDescription->textFormat() == Qt::RichText)
        return;
    m_linkText = text;
    ui->lblDescription->setTextFormat(Qt::RichText);
    ui->lblDescription->setText(linkHtml(text.toHtmlEscaped()));
}

// While the menu is open only the latest data is kept; buildDefaultFormatMenu applies it after the
// menu closes.
void CListViewItem::fillFormats(const QVariantMap& data)
{
    if (m_menuOpen) {
        // The open menu keeps its entries; the new ones are built once it closes.
        m_pendingData = data;
        m_formatsPending = true;
        return;
    }
    buildFormatMenu(data.value(QStringLiteral("itemKind")).toUInt(),
                    data.value(QStringLiteral("formats")).value<FormatList>(),
                    data.value(QStringLiteral("selected_format")).toULongLong());
}

// Rebuilds the format group from the data: kind 1 gets one entry, with data 0, from the first
// format; other kinds get an entry per format, and the one whose id equals the selected id gets
// the check icon and becomes the link.
void CListViewItem::buildFormatMenu(uint32_t kind, const FormatList& formats,
                                    unsigned long long selected)
{
    for (QAction* old : m_formatGroup->actions()) {
        m_formatGroup->removeAction(old);
        m_formatMenu->removeAction(old);
        old->deleteLater();  // it may be the action whose signal is being delivered
    }
    // The stream key travels as the low 32 bits of the stored value.
    const int selectedId = static_cast<int>(selected & 0xffffffffULL);
    // A row re-bound to an item without a matching format never keeps the text of the item
    // it showed before.
    bool linked = false;
    if (kind == 1) {
        if (!formats.isEmpty()) {
            auto* entry = new QAction(formats.first().second, this);
            entry->setData(0);
            entry->setCheckable(true);
            entry->setIcon(checkIcon());
            setFormatLink(formats.first().second);
            linked = true;
            m_formatGroup->addAction(entry);
        }
    } else {
        for (const auto& format : formats) {
            QString name = format.second;
            // The entry's text, and so the link text, reads "MP3 audio" in place of "M4A".
            name.replace(QStringLiteral("M4A"), QStringLiteral("MP3 audio"));
            auto* entry = new QAction(name, this);
            entry->setCheckable(true);
            entry->setData(format.first);
            if (format.first == selectedId) {
                entry->setIcon(checkIcon());
                setFormatLink(name);
                linked = true;
            }
            m_formatGroup->addAction(entry);
        }
    }
    if (!linked)
        setFormatLink(tr("Open video on YouTube"));
}

void CListViewItem::buildDefaultFormatMenu()
{
    for (QAction* old : m_defaultFormatMenu->actions()) {
        m_defaultFormatMenu->removeAction(old);
        // Only actions owned by the submenu, the ones addAction(text) made, are deleted.
        if (old->parent() == m_defaultFormatMenu)
            old->deleteLater();
    }
    m_defaultFormatMenu->clear();
    m_formatMenu->clear();
    // The group's actions are owned by the row, so clearing the menu only detaches them; they are
    // added back here on each opening.
    for (QAction* entry : m_formatGroup->actions()) {
        m_formatMenu->addAction(entry);
        if (m_selectedFormatId != -1 && entry->data().toInt() == m_selectedFormatId)
            entry->setIcon(checkIcon());
    }
    m_defaultFormatMenu->setTitle(tr("Set default format"));
    const QString menuSheet = makeMenuStyleSheet(1);
    setSheet(m_formatMenu, menuSheet);
    setSheet(m_defaultFormatMenu, menuSheet);
    // Without m_defaultFormat the value is 0, which matches no code, so no entry is checked.
    const int defaultFormat = m_defaultFormat ? m_defaultFormat->code() : 0;
    for (int code : kDefaultFormatCodes) {
        QAction* entry = m_defaultFormatMenu->addAction(defaultFormatText(code));
        entry->setCheckable(true);
        entry->setData(code);
        if (code == defaultFormat) {
            entry->setChecked(true);
            entry->setIcon(checkIcon());
        }
    }
    m_formatMenu->addMenu(m_defaultFormatMenu);
    m_formatMenu->addSeparator();
    m_formatMenu->setContextMenuPolicy(Qt::ActionsContextMenu);

    m_menuOpen = true;
    // Remembers the item, so a choice made after the row is re-bound still goes to the item the
    // menu opened for.
    m_menuItemId = m_itemId;
    QPointer<CListViewItem> self(this);
    m_formatMenu->exec(ui->lblDescription->mapToGlobal(ui->lblDescription->rect().bottomLeft()));
    // exec blocks while the menu is open; the row may be deleted in that time, and then no member
    // is touched.
    if (!self)
        return;
    m_menuOpen = false;
    if (m_formatsPending) {
        m_formatsPending = false;
        fillFormats(m_pendingData);
        m_pendingData.clear();
    }
}

// The handler can set the value to true to take the click over; then no menu opens.
void CListViewItem::on_btnFormat()
{
    QVariant value;
    sendCommand(RowCommand::FormatClicked, value);
    if (value.toBool())
        return;
    buildDefaultFormatMenu();
}

void CListViewItem::on_formatTriggered(QAction* action)
{
    for (QAction* entry : m_formatMenu->actions())
        entry->setIcon(QIcon());
    for (QAction* entry : m_formatGroup->actions())
        entry->setIcon(QIcon());
    // Entries without data are ignored after their icons are cleared.
    if (!action || action->data().isNull() || !action->data().isValid())
        return;
    setFormatLink(action->text());
    m_selectedFormatId = action->data().toInt();
    // A command from an open menu belongs to the item the menu was opened for.
    QVariant value(m_selectedFormatId);
    sendCommand(RowCommand::ChooseFormat, m_menuOpen ? m_menuItemId : m_itemId, value);
}

void CListViewItem::on_defaultFormatTriggered(QAction* action)
{
    if (!action)
        return;
    // Worked example: default 720 with entries 18, 22, 137 picks 22; default -1 with 18, 140 picks
    // 140; when none matches, the first entry is used.
    const int defaultFormat = action->data().toInt();
    if (m_defaultFormat)
        m_defaultFormat->setCode(defaultFormat);
    const QList<QAction*> entries = m_formatGroup->actions();
    if (entries.isEmpty()) {
        SAFFREL_LOG(3, kLogTag) << "onDefaultFormatTriggered | actions is empty";
        return;
    }
    QAction* picked = nullptr;
    for (QAction* entry : entries) {
        entry->setChecked(false);
        const int id = entry->data().toInt();
        const bool match = defaultFormat == -1
                               ? std::find(std::begin(kAudioIds), std::end(kAudioIds), id) != std::end(kAudioIds)
                               : resolutionOf(id) == defaultFormat;
        if (match && !picked)
            picked = entry;
    }
    if (!picked)
        picked = entries.first();
    const int pickedId = picked->data().toInt();
    // Emitting the group's signal runs on_formatTriggered, which updates the link and sends
    // ChooseFormat for the item; the send below then repeats it with kNoItemId.
    emit m_formatGroup->triggered(picked);
    QVariant value(pickedId);
    sendCommand(RowCommand::ChooseFormat, kNoItemId, value);
}
