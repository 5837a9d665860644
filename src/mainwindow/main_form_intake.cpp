// Links in: every road by which a link reaches the download list (paste, automatic paste,
// drag and drop, list files, the test link, command words from another start) meets in
// addItem. The engine's link intake registers the link and builds its record, asking the
// window its questions; addItem hands the record over to detection or to playlist parsing
// and puts it in the list.
#include "mainwindow/main_form.h"

#include <fstream>
#include <iterator>

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include "engine/download_helper.h"
#include "engine/link_intake.h"
#include "engine/playlist_parser.h"
#include "foundation/constants.h"
#include "foundation/log.h"
#include "foundation/text_split.h"
#include "listview/default_format.h"
#include "listview/list_view_mgr.h"
#include "listview/scroll_area_ex.h"
#include "mainwindow/command_switches.h"
#include "window_state.h"

namespace {

// Log tag for this file's lines, such as the entry trace in addItem.
const char* const kTag = "MainForm";

// The link that the test-link action pastes. It is a function-local static, built from
// kTestVideoUrl on first use and overwritten by setTestUrl, so the whole process shares one value.
std::string& testUrlValue()
{
    static std::string url = kTestVideoUrl;
    return url;
}

} // namespace

// Modal Yes/No box; defaultYes picks the button that Enter presses, and any result other than Yes
// gives false.
bool MainForm::IPrompts::askYesNo(QWidget* parent, const QString& title, const QString& text,
                                  bool defaultYes)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Modal box with one Ok button that blocks until it is closed; the fixed-size hint stops it being
// resized on Windows.
void MainForm::IPrompts::inform(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.exec();
}

void MainForm::setTestUrl(const std::string& url)
{
    testUrlValue() = url;
}

std::string MainForm::testUrl()
{
    return testUrlValue();
}

// Lets the engine's link intake ask the user questions: CLinkIntake::take calls these while it
// classifies a link, and each answer comes from the form's prompts with the form as parent. It
// holds a reference to the form, so it lives only on addItem's stack for the duration of take.
class MainForm::CIntakeQuestions : public ILinkQuestions {
public:
    explicit CIntakeQuestions(MainForm& form) : m_form(form) {}

    // Shown for a link that is already in the list. No is the default, so pressing Enter does not
    // add the duplicate.
    bool askDownloadAgain(const std::string& url) override
    {
        const QString text = QString::fromStdString(url) + QLatin1Char(' ')
                             +MainForm::tr("is already in the list. Download it again?");
        return m_form.prompts().askYesNo(&m_form,MainForm::tr("Paste URL"), text, false);
    }

    // Yes is the default: pressing Enter takes the whole playlist.
    bool askWholePlaylist() override
    {
        return m_form.prompts().askYesNo(
            &m_form,MainForm::tr("Information"),
           MainForm::tr("This video may be part of a playlist. Would you like to try to download "
               "the whole playlist?"),
            true);
    }

private:
    MainForm& m_form;
};

// Returns -1 only when the intake rejects the link, and 0 otherwise, including skipped and
// embedded links. idOut, when given, gets the job id whatever the outcome. duplicateMode goes to
// the intake unchanged; callers pass 0 for paste with dialogs, drops and the test link, 1 for
// automatic paste and playlist or channel adds, and 2 for list files.
int MainForm::addItem(const std::string& url, uint64_t* idOut, bool forceSingle, bool append,
                      const SpSItem& reference, int duplicateMode)
{
    SAFFREL_LOG(7, kTag) << "-->addItem";
    SLinkRequest request;
    request.url = url;
    request.forceSingle = forceSingle;
    request.hasReference = static_cast<bool>(reference);
    request.duplicateMode = duplicateMode;
    CIntakeQuestions questions(*this);
    SLinkIntake intake = CLinkIntake::take(request, m_itemList.items(), questions);
    if (idOut)
        *idOut = intake.jobId;

    switch (intake.outcome) {
    case ELinkOutcome::kRejected:
        return -1;
    case ELinkOutcome::kEmbedded:
        // Each embedded link goes through addItemEx again, appended and with no reference. Their
        // results are ignored, so this call returns 0 even if every one is rejected.
        for (const std::string& link : intake.embeddedLinks) {
            uint64_t id = 0;
            addItemEx(link, &id, false, true, 0);
        }
        return 0;
    case ELinkOutcome::kSkipped:
        return 0;
    case ELinkOutcome::kSingle:
    case ELinkOutcome::kPlaylist:
        break;
    }

    SpSItem& item = intake.item;
    // All three helpers get the current default format before the item reaches any of them, so a
    // default changed since the last link applies to this one.
    getPlaylistDetectHelper()->setDefaultResolution(m_defaultFormat.code());
    getDetectHelper()->setDefaultResolution(m_defaultFormat.code());
    getDownloadHelper()->setDefaultResolution(m_defaultFormat.code());

    // Single video: the detector learns from the settings whether to fetch subtitles, then
    // detection starts; the row is inserted afterwards.
    if (intake.outcome == ELinkOutcome::kSingle) {
        ++m_pastedLinkCount;
        CDownloadHelper* detector = getDetectHelper();
        detector->setCaptionFlag(m_settings.app.getBool("DownloadSubtitles", false));
        detector->detect(item);
        send_stats(statSender(), 1, "&ea=pstlink&el=single", "MainWindow");
    } else {
        ++m_pastedPlaylistCount;
        // The request is stored under the job id cut to 32 bits, the same id the parser task gets
        // below.
        m_playlistWindow->requests.emplace(static_cast<uint32_t>(intake.jobId), intake.link);
        std::string itemUrl;
        {
            // The url is copied under the item's lock, and the lock is released before addTask
            // runs.
            auto lock = item->lock();
            itemUrl = item->url;
        }
        getPlaylistParser()->addTask(static_cast<unsigned>(intake.jobId), itemUrl,
                                     static_cast<unsigned>(item->itemType.load()),
                                     item->playlistParam);
        send_stats(statSender(), 1, "&ea=pstlink&el=plist", "MainWindow");
    }

    // The item is inserted only after detection or parsing has it; onListEmptyChanged then updates
    // the empty-list hint.
    insertItem(item, reference, append);
    onListEmptyChanged();
    return 0;
}

int MainForm::addItemEx(const std::string& url, uint64_t* idOut, bool forceSingle, bool append,
                        int duplicateMode)
{
    return addItem(url, idOut, forceSingle, append, SpSItem(), duplicateMode);
}

int MainForm::addItemFromPlaylist(const std::string& url, bool forceSingle, bool append,
                                  int duplicateMode)
{
    uint64_t id = 0;
    return addItemEx(url, &id, forceSingle, append, duplicateMode);
}

void MainForm::onRedownloadPlItem(std::string url)
{
    uint64_t id = 0;
    addItem(url, &id, false, false, SpSItem(), 0);
}

void MainForm::insertItem(SpSItem item, const SpSItem& reference, bool append)
{
    m_itemList.insertItem(std::move(item), reference, append);
    // After the insertion, so that the new row has its record at once.
    if (m_pListView)
        m_pListView->syncRows();
    refreshListView(1);
}

// show_dialog true sends duplicate mode 0; false (the automatic paste from onClipboardChanged)
// sends 1. Every link found in the clipboard is added. The stats and the no-valid-URL message come
// only when none returns 0, that is, when no link is found or all are rejected.
void MainForm::on_addButtonClicked(bool show_dialog)
{
    // If the list's scroll bar was switched off, a paste attempt brings it back as needed.
    if (listScrollArea()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        listScrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QString text = m_clipboard ? m_clipboard->text(QClipboard::Clipboard) : QString();
    if (text.isEmpty()) {
        showHintDialog(tr("No video link to download"),
                       tr("Copy YouTube link from the browser and click Paste"));
        return;
    }

    const std::vector<std::string> links = CLinkIntake::linksInText(text.toStdString());
    bool accepted = false;
    for (const std::string& link : links) {
        uint64_t id = 0;
        if (addItem(link, &id, false, false, SpSItem(), show_dialog ? 0 : 1) == 0)
            accepted = true;
    }
    if (accepted)
        return;
    const auto clipboardText = [this] {
        return m_clipboard ? m_clipboard->text(QClipboard::Clipboard).toStdString() : std::string();
    };
    sendPasteUrlStat(clipboardText(), -1);
    sendParsingErrorStat(clipboardText(), "No valid URL in the Clipboard");
    showNoValidUrlMessage(clipboardText());
}

void MainForm::onClipboardChanged()
{
    // A text copied twice in a row arrives once; a third copy counts again. The window's
    // own copies (copy title, copy URL) count as seen.
    QString& lastText = m_lastClipboardText;
    const QString text = m_clipboard ? m_clipboard->text(QClipboard::Clipboard) : QString();
    if (text.isEmpty())
        return;
    if (text == lastText) {
        lastText.clear();
        return;
    }
    lastText = text;
    // Queued, so the paste and any dialog it opens run from the event loop after this clipboard
    // notification has returned.
    QMetaObject::invokeMethod(
        this, [this] { on_addButtonClicked(false); }, Qt::QueuedConnection);
}

// Accepts a drag that carries URLs or plain text; anything else is refused, so no drop follows.
void MainForm::dragEnterEvent(QDragEnterEvent* e)
{
    const QMimeData* data = e->mimeData();
    if (data && (data->hasUrls() || data->hasText()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void MainForm::dropEvent(QDropEvent* e)
{
    dropHere()->hide();
    const QMimeData* data = e->mimeData();
    // URLs are added one by one. Plain text is handed over whole as a single link, unlike a paste,
    // which linksInText splits first.
    if (data && data->hasUrls()) {
        for (const QUrl& url : data->urls()) {
            uint64_t id = 0;
            addItem(url.toString().toStdString(), &id, false, false, SpSItem(), 0);
        }
    } else if (data) {
        uint64_t id = 0;
        addItem(data->text().toStdString(), &id, false, false, SpSItem(), 0);
    }
    // Nothing taken: the hint comes back.
    onListEmptyChanged();
    e->acceptProposedAction();
}

void MainForm::loadListFile(const std::string& path)
{
    if (path.empty())
        return;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each link the intake finds in the file is appended, keeping the file's order, with duplicate
    // mode 2.
    for (const std::string& line : CLinkIntake::linksInList(text)) {
        uint64_t id = 0;
        addItem(line, &id, false, true, SpSItem(), 2);
    }
}

void MainForm::on_actionOpenListTriggered()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open List"), QString::fromStdString(m_settings.app.getString("OutputFolder", "")),
        QStringLiteral("List files (*.txt *.list);;All files (*.*)"));
    if (!path.isEmpty())
        loadListFile(path.toStdString());
}

void MainForm::on_actionPasteTtestURLTriggered()
{
    uint64_t id = 0;
    addItem(testUrl(), &id, false, false, SpSItem(), 0);
}

void MainForm::showNoValidUrlMessage(const std::string& text)
{
    prompts().inform(this, tr("Download"),
                     tr("No valid URL in the Clipboard:") + QLatin1Char('\n')
                         + QString::fromStdString(text));
}

// A message from another start: its words replace m_arguments, split at single spaces. The marker
// file is read after the split because it turns test mode on only when arguments exist. If the
// file is absent, test mode keeps its earlier value.
void MainForm::processMessage(const QString& text)
{
    m_arguments.clear();
    m_switches->beginMessage();
    splitString(text.toStdString(), " ", m_arguments);
    readTestModeFile();
    processCommandLine();
}

void MainForm::processCommandLine()
{
    if (!m_testMode)
        return;
    m_switches->beginWords();
    // A copy: adding a link may bring another message in.
    const std::vector<std::string> words = m_arguments;
    for (size_t i = 0; i < words.size(); ++i) {
        // take sees each word with its index. Convert picks preset index 5 through the box's own
        // handler, and Link adds the word as a link.
        switch (m_switches->take(i, words[i])) {
        case SCommandSwitches::Word::Convert:
            on_cmbPresetCurrentIndexChanged(5);
            break;
        case SCommandSwitches::Word::Link: {
            uint64_t id = 0;
            addItem(words[i], &id, false, false, SpSItem(), 0);
            break;
        }
        case SCommandSwitches::Word::Switch:
        case SCommandSwitches::Word::Ignored:
            break;
        }
    }
}
