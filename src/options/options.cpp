#include "options/options.h"

#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QScreen>

#include "foundation/config_file.h"
#include "frame/event_filters.h"
#include "frame/form_styles.h"
#include "language/translators.h"
#include "ui_options.h"

namespace {

// Labels at least this wide wrap to two lines in their row, which then keeps room for both.
constexpr int kTwoLineLabelWidth = 421;
constexpr int kTwoLineRowHeight = 34;
// The depth of nested layouts from a row of a page to the frame, with room to spare.
constexpr int kLayoutLevels = 12;

// The check-box rows that a click anywhere on the row toggles.
const char* const kClickableRows[] = {
    "EnableDownloadingVP9Video", "LimitDownload3ThreadsAvg", "AutoDownload", "AutoUpdate",
    "AutoPasteUrls", "AlwaysConvertToMp3", "SkipDownloading", "ConvertMaximizeCompability",
    "KeepOriginalFiles", "CreateITunesPlaylist", "SaveCovers", "NumberingInOutFN",
    "OriginalTitleInOutFN", "DownloadDateOutputName", "UploadDateOutputName",
    "AuthorNameOutputName", "ResolutionStandartOutputName", "Sounds",
    "ShutdownComputerWhenDone", "DownloadSubtitles", "AdaptiveAlgoritm"};

} // namespace

// The page pictures and window icons live in a static library: registered by hand.
static void registerOptionsImages()
{
    Q_INIT_RESOURCE(options);
}

Options::SDialogs& Options::dialogs()
{
    static SDialogs d{
        [](QWidget* parent, const QString& caption, const QString& start) {
            return QFileDialog::getExistingDirectory(parent, caption, start,
                                                     QFileDialog::ShowDirsOnly);
        },
        [](QWidget* parent, const QString& text) {
            QMessageBox::warning(parent, parent ? parent->windowTitle() : QString(), text);
        }};
    return d;
}

Options::Options(QWidget* parent) : QWidget(parent), m_pUi(new Ui_options)
{
    static const bool imagesRegistered = (registerOptionsImages(), true);
    (void)imagesRegistered;
    m_pUi->setupUi(this);

    m_pTranslators = new lang::CTranslators(QStringLiteral(":/language"),
                                            {QStringLiteral("brenlo_%1.qm")}, this);

    makeConnections();
    makeRowsClickable();

    m_sSelectedPageStyle = QStringLiteral(
        "{background-color:qlineargradient(spread:pad,x1:0.00568182,y1:1,x2:0,y2:0,"
        "stop:0 #BEBEBE,stop:1 #CECECE);border-top-left-radius:%1;"
        "border-top-right-radius:%2;}").arg(4).arg(4);

    setStyleSheet(getFormStyleSheet(FormKind::Options, 0));
    scaleCheckBoxes(this);
}

Options::~Options()
{
    delete m_pUi;
    disconnectChildren(this);
}

void Options::makeConnections()
{
    Ui_options& ui = *m_pUi;
    using O = Options;
    // The page buttons are plain widgets; a click filter on each makes it a button.
    const std::pair<QWidget*, void (Options::*)()> pages[] = {
        {ui.wgtGeneral, &O::on_btnGeneralClicked},   {ui.wgtOutput, &O::on_btnOutputClicked},
        {ui.wgtNetwork, &O::on_btnProxyClicked},     {ui.wgtAdvanced, &O::on_btnAdvancedClicked},
        {ui.wgtFilename, &O::on_btnFilenameClicked}, {ui.wgtTags, &O::on_btnTagsClicked}};
    for (const auto& [button, slot] : pages) {
        auto* filter = new CClickFilter(this);
        button->installEventFilter(filter);
        connect(filter, &CClickFilter::clicked, this, slot);
    }
    connect(ui.btnBrouseOutFolder, &QPushButton::clicked, this, &O::on_btnBrouseOutFolderClicked);
    connect(ui.lnklHowToFind, &QLabel::linkActivated, this, &O::on_lnklHowToFindLinkActivated);
    connect(ui.ProxyType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { on_ProxyTypeCurrentIndexChanged(m_pUi->ProxyType->itemText(index)); });
    connect(ui.NamePrefix, &QLineEdit::textEdited, this, &O::on_fileNameParamsChanged);
    connect(ui.NamePostfix, &QLineEdit::textEdited, this, &O::on_fileNameParamsChanged);
    connect(ui.SeparatorForOutFN, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &O::on_fileNameParamsChanged);
    connect(ui.DateFormatForOutFN, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &O::on_fileNameParamsChanged);
    for (QCheckBox* box : {ui.NumberingInOutFN, ui.OriginalTitleInOutFN, ui.DownloadDateOutputName,
                           ui.UploadDateOutputName, ui.AuthorNameOutputName,
                           ui.ResolutionStandartOutputName})
        connect(box, &QCheckBox::stateChanged, this, &O::on_fileNameParamsChanged);
    connect(ui.AdaptiveAlgoritm, &QCheckBox::stateChanged, this,
            &O::on_adaptiveAlgoritmStateChanged);

    // A port is a number; the form's other checks happen at write-back.
    ui.ProxyPort->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,5}")), ui.ProxyPort));
}

void Options::connectLanguage(bool on)
{
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    if (on)
        connect(m_pUi->Language, changed, this, &Options::onLanguageIndexChanged);
    else
        disconnect(m_pUi->Language, changed, this, &Options::onLanguageIndexChanged);
}

void Options::onLanguageIndexChanged(int index)
{
    on_LanguageCurrentIndexChanged(m_pUi->Language->itemText(index));
}

void Options::makeRowsClickable()
{
    for (const char* key : kClickableRows) {
        const QString name = QString::fromLatin1(key);
        auto* row = findChild<QWidget*>(QStringLiteral("wgt") + name);
        auto* box = findChild<QCheckBox*>(name);
        auto* label = findChild<QLabel*>(QStringLiteral("lbl") + name);
        if (!row || !box || !label)
            continue;
        auto* filter = new CClickFilter(this);
        row->installEventFilter(filter);
        // A box the window hides keeps its row's place, but a click there changes nothing.
        connect(filter, &CClickFilter::clicked, box, [box] {
            if (!box->isHidden())
                box->click();
        });
        const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
        if (width >= kTwoLineLabelWidth)
            row->setMinimumHeight(kTwoLineRowHeight);
    }
}

void Options::init(ConfigFile* settings, ConfigFile* commonSettings,
                   const std::map<std::string, std::string>& viewOptions,
                   const std::string& iconPath, lang::CTranslators* translators)
{
    m_pTranslators = translators;
    m_pSettings = settings;
    m_pCommonSettings = commonSettings;
    m_mapViewOptions = viewOptions;
    // Filling the language list must not switch the language, also when the window is
    // opened again without having been hidden.
    connectLanguage(false);

    retranslate();
    applyMetaOptions(m_mapViewOptions);
    updateControlsUsingDataFromMap();
    setWindowIcon(QIcon(QPixmap(QString::fromStdString(iconPath))));

    connectLanguage(true);

    if (m_pSettings && m_pSettings->getString("AdvType", "") == "t06a")
        m_pUi->wgtAutoDownload->hide();

    if (m_decorator) {
        m_decorator->attachForm(this, 2, false, false, false, true, Qt::WindowActive, 1, true,
                                false);
        // The frame is the window the user sees: it carries the form's modality, so the
        // main window takes no input while the options are open.
        if (auto* frame = dynamic_cast<QWidget*>(m_decorator))
            if (!frame->isVisible())
                frame->setWindowModality(windowModality());
        m_decorator->showForm(false);
    }
    // Every opening starts centred over the main window (the frame has just been placed
    // there), whatever the user did last time.
    m_movedByUser = false;
    m_placedAt = window()->geometry().topLeft();
    on_btnGeneralClicked();
    placeOverMainWindow();
}

void Options::placeOverMainWindow()
{
    if (!m_decorator)
        return;
    m_decorator->place(this, false);
    m_placedAt = window()->geometry().topLeft();
}

void Options::showPage(int index)
{
    StackedWidget* stack = m_pUi->tabWidget;
    for (int i = 0; i < stack->count(); ++i) {
        const QSizePolicy::Policy p = i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        stack->widget(i)->setSizePolicy(p, p);
    }
    stack->setCurrentIndex(index);
    clearPageButtonStyles();
    fitWindow();
}

void Options::fitWindow()
{
    if (!m_decorator || !m_decorator->form())
        return;
    QWidget* frame = window();
    const QSize before = frame->size();
    // Each level of the layouts settles in an event pass of its own: the outer ones must
    // count the new texts before the frame asks them for its size.
    for (int pass = 0; pass < kLayoutLevels; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_decorator->adjustWindowSize();
    // The frame's own fit stops at two thirds of the screen: every text still gets its
    // whole width and every line it wraps to.
    if (frame != this && frame->layout()) {
        const QLayout* layout = frame->layout();
        int width = qMax(frame->width(), layout->totalSizeHint().width());
        if (const QScreen* screen = frame->screen())
            width = qMin(width, screen->availableGeometry().width());
        width = qMax(width, layout->totalMinimumSize().width());
        const int height = qMax(frame->height(), layout->hasHeightForWidth()
                                                     ? layout->totalHeightForWidth(width)
                                                     : layout->totalMinimumSize().height());
        // Through the frame, which keeps the size fixed for this page.
        if (width != frame->width() || height != frame->height())
            m_decorator->resizeWindow(QSize(width, height));
    }
    if (frame == this || frame->size() == before)
        return;
    // A window the user has moved somewhere else keeps its top-left corner there, only
    // pulled back onto the screen; otherwise it is centred over the main window again, not
    // left hanging from its old top-left corner.
    if (frame->isVisible() && frame->geometry().topLeft() != m_placedAt)
        m_movedByUser = true;
    if (m_movedByUser)
        keepWindowOnScreen(frame);
    else
        placeOverMainWindow();
}

void Options::clearPageButtonStyles()
{
    for (QWidget* button : {m_pUi->wgtGeneral, m_pUi->wgtOutput, m_pUi->wgtNetwork,
                            m_pUi->wgtAdvanced, m_pUi->wgtFilename, m_pUi->wgtTags})
        button->setStyleSheet(QString());
}

void Options::selectPage(int index, const char* button)
{
    showPage(index);
    m_pUi->wgtReleaseNotesItems->setStyleSheet(QLatin1String(button) + m_sSelectedPageStyle);
}

void Options::on_btnGeneralClicked() { selectPage(0, "#wgtGeneral"); }
void Options::on_btnOutputClicked() { selectPage(1, "#wgtOutput"); }
void Options::on_btnProxyClicked() { selectPage(2, "#wgtNetwork"); }
void Options::on_btnAdvancedClicked() { selectPage(3, "#wgtAdvanced"); }
void Options::on_btnTagsClicked() { selectPage(5, "#wgtTags"); }

void Options::on_btnFilenameClicked()
{
    selectPage(4, "#wgtFilename");
    // The sample follows the stored naming as soon as the page shows.
    on_fileNameParamsChanged();
}

void Options::on_btnBrouseOutFolderClicked()
{
    const QString folder = dialogs().chooseFolder(this, tr("Select Folder"),
                                                  m_pUi->OutputFolder->text());
    if (folder.isEmpty())
        return;
    // One line per setting in the settings file: a line break would cut the value.
    if (folder.contains(QLatin1Char('\n')) || folder.contains(QLatin1Char('\r'))) {
        dialogs().warn(this, tr("The name of this folder holds a line break. Please choose "
                                "another folder."));
        return;
    }
    m_pUi->OutputFolder->setText(folder);
}

void Options::commitAndNotify()
{
    // A frame being destroyed hides the window one last time, when the settings it would
    // write into and the window told may be gone already: nothing is committed then.
    if (m_decorator && dynamic_cast<CBaseFrameDecorator*>(window()) != m_decorator)
        return;
    connectLanguage(false);
    infoUi2Map();
    emit closeOptionsForm();
}

void Options::hideEvent(QHideEvent*)
{
    commitAndNotify();
}

void Options::closeEvent(QCloseEvent*)
{
    commitAndNotify();
}

void Options::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_decorator)
        m_decorator->closeForm();
    event->accept();
}

void scaleCheckBoxes(QObject* root)
{
    if (!root)
        return;
    if (auto* box = qobject_cast<QCheckBox*>(root)) {
        const QSize max = box->maximumSize();
        box->setMaximumSize(qRound(max.width() * 2.0), qRound(max.height() * 2.0));
        const QSize min = box->minimumSize();
        box->setMinimumSize(qRound(min.width() * 2.0), qRound(min.height() * 2.0));
        box->resize(box->minimumSize() * 2);
    }
    for (int i = 0; i < root->children().size(); ++i)
        scaleCheckBoxes(root->children().at(i));
}
