// What the options window says: the live sample name, the switch of the interface language
// from inside the window, and every text in every language drawn whole.
#include <cstdlib>
#include <map>
#include <set>

#include <QDate>
#include <QImage>
#include <QPainterPath>
#include <QPushButton>

#include "clipped_texts.h"
#include "language_test_env.h"
#include "options_test_env.h"

namespace {

using namespace optionstest;

// The sample as the file-name page shows it after each naming choice.
TEST(OptionsSample, FollowsTheNamingControls)
{
    CHost host;
    host.load();
    host.show();
    host.open();
    Ui_options& ui = host.ui();
    clickOn(ui.wgtFilename);
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).replace('/', '-');
    const QString iso = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const struct {
        const char* separator;
        bool number, title, downloadDate, uploadDate, author, resolution;
        const char* date;
        const char* prefix;
        const char* postfix;
        QString expected;
    } cases[] = {
        {"_ (underline)", true, true, false, false, false, false, "dd/MM/yyyy", "", "", "001_Original YouTube title"},
        {". (dot)", true, false, false, false, false, true, "dd/MM/yyyy", "", "", "001.720p"},
        {", (comma)", false, true, false, false, false, false, "dd/MM/yyyy", "a", "z", "a,Original YouTube title,z"},
        {"- (dash)", false, false, true, false, false, false, "dd/MM/yyyy", "", "", today},
        {"  (space)", false, true, false, true, false, false, "dd/MM/yyyy", "", "", "Original YouTube title dd-MM-yyyy"},
        {" ()", true, true, false, false, false, false, "dd/MM/yyyy", "a", "", "a001Original YouTube title"},
        {"_ (underline)", false, false, false, false, true, false, "dd/MM/yyyy", "", "", "Author"},
        {"_ (underline)", false, true, true, false, false, true, "yyyy-MM-dd", "", "", "Original YouTube title_" + iso + "_720p"},
        {"_ (underline)", false, false, false, false, false, false, "dd/MM/yyyy", "", "", "Original YouTube title"},
        {"_ (underline)", false, true, false, false, false, false, "dd/MM/yyyy", "  <a>:|?*", " b ", "-a-----_Original YouTube title_ b "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        ui.SeparatorForOutFN->setCurrentIndex(ui.SeparatorForOutFN->findText(QString::fromUtf8(c.separator)));
        ui.DateFormatForOutFN->setCurrentIndex(ui.DateFormatForOutFN->findText(QString::fromUtf8(c.date)));
        ui.NumberingInOutFN->setChecked(c.number);
        ui.OriginalTitleInOutFN->setChecked(c.title);
        ui.DownloadDateOutputName->setChecked(c.downloadDate);
        ui.UploadDateOutputName->setChecked(c.uploadDate);
        ui.AuthorNameOutputName->setChecked(c.author);
        ui.ResolutionStandartOutputName->setChecked(c.resolution);
        for (auto [edit, text] : {std::pair{ui.NamePrefix, c.prefix}, std::pair{ui.NamePostfix, c.postfix}}) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            typeText(edit, QString::fromUtf8(text));
        }
        EXPECT_EQ(ui.lblSampleText->text(), "Sample: #" + c.expected + "#");
    }
}

// The sample shows the stored naming as soon as the page opens, and stays as it is while
// another page shows.
TEST(OptionsSample, CurrentOnceThePageOpens)
{
    CHost host;
    writeFile(host.programPath, "NumberingInOutFN=1\nSeparatorForOutFN=-\nNamePrefix=my\n");
    host.load();
    host.show();
    host.open();
    Ui_options& ui = host.ui();
    EXPECT_EQ(ui.lblSampleText->text(), "Original YouTube title");
    ui.ResolutionStandartOutputName->setChecked(true);
    EXPECT_EQ(ui.lblSampleText->text(), "Original YouTube title");
    clickOn(ui.wgtFilename);
    EXPECT_EQ(ui.lblSampleText->text(), "Sample: #my-001-720p#");
    clickOn(ui.wgtGeneral);
    ui.NumberingInOutFN->setChecked(false);
    EXPECT_EQ(ui.lblSampleText->text(), "Sample: #my-001-720p#");
}

QString tsTranslation(const char* code, const char* context, const char* source)
{
    if (QLatin1String(code) == QLatin1String("en"))
        return QString::fromUtf8(source);
    for (const langtest::STsMessage& m : langtest::readTsFile(langtest::tsPath(code)).messages)
        if (m.context == QLatin1String(context) && m.source == QString::fromUtf8(source))
            return m.translation;
    return QStringLiteral("<missing>");
}

std::vector<std::string> allCodes()
{
    std::vector<std::string> codes = {"en"};
    for (const langtest::SLanguage& language : langtest::translationLanguages())
        codes.push_back(language.code);
    return codes;
}

// Opens the window with every language in its list, from the common settings given.
Options* openWithEveryLanguage(CHost& host, const std::string& common)
{
    writeFile(host.commonPath, common);
    host.load();
    host.show();
    auto meta = CHost::defaultMeta();
    meta["Language"] = host.allLanguageNames();
    return host.open(meta);
}

// Each language chosen inside the window: the window and the main window follow, the window
// stays open, and what the user typed so far is kept.
TEST(OptionsLanguage, SwitchInsideTheWindow)
{
    CHost host;
    Options* options =
        openWithEveryLanguage(host, "Language=en\nProxyType=2\nProxyPort=3128\nProxyPw=secret\n");
    Ui_options& ui = host.ui();
    const std::vector<std::string> codes = allCodes();
    // Away from English first, and back to it last.
    std::vector<std::string> order(codes.begin() + 1, codes.end());
    order.push_back("en");
    for (const std::string& code : order) {
        SCOPED_TRACE(code);
        const QString name = host.translators->translate(QString::fromStdString(code));
        clickOn(ui.wgtOutput);
        ui.OutputFolder->setText(QStringLiteral("/srv/") + QString::fromStdString(code));
        ui.NamePrefix->setText(QStringLiteral("pre-") + QString::fromStdString(code));
        ui.Language->setCurrentIndex(ui.Language->findText(name));
        ASSERT_EQ(host.switches.last(), name);
        EXPECT_EQ(host.common.getString("Language", ""), code);
        EXPECT_TRUE(host.frameWidget()->isVisible());
        EXPECT_EQ(ui.lblTextGeneral->text(), tsTranslation(code.c_str(), "options", "General"));
        EXPECT_EQ(ui.lblSounds->text(), tsTranslation(code.c_str(), "options", "Enable sounds"));
        EXPECT_EQ(ui.ProxyType->currentText(), tsTranslation(code.c_str(), "options", "Manual proxy configuration"));
        EXPECT_EQ(ui.BrowserSourceForCookies->itemText(0), tsTranslation(code.c_str(), "Options", "Default browser"));
        EXPECT_EQ(host.frame->title(), tsTranslation(code.c_str(), "options", "Options"));
        EXPECT_EQ(ui.OutputFolder->text(), QStringLiteral("/srv/") + QString::fromStdString(code));
        EXPECT_EQ(ui.NamePrefix->text(), QStringLiteral("pre-") + QString::fromStdString(code));
        EXPECT_EQ(ui.ProxyPort->text(), "3128");
        EXPECT_EQ(ui.ProxyPw->text(), "secret");
        // The separator entries keep what the settings store.
        const char* prefixes[] = {"_ (", ". (", ", (", "- (", "  (", " ()"};
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(ui.SeparatorForOutFN->itemText(i).startsWith(QLatin1String(prefixes[i])))
                << ui.SeparatorForOutFN->itemText(i).toStdString();
    }
    // Closed, a switch from the main window's menu leaves the window alone; the next opening
    // is in the new language.
    host.frame->closeForm();
    host.switchOptionsLanguage(QStringLiteral("Deutsch"));
    EXPECT_EQ(ui.lblTextGeneral->text(), "General");
    auto meta = CHost::defaultMeta();
    meta["Language"] = host.allLanguageNames();
    host.open(meta);
    EXPECT_EQ(ui.lblTextGeneral->text(), "Allgemein");
    EXPECT_EQ(ui.Language->currentText(), "English");  // as the meta options said
    (void)options;
}

// The texts cut inside a window of the options. On a real desktop the window manager applies
// a new size a moment after the window asks for it, so the check first waits for whole texts;
// once such a wait has run out it is not repeated, and a real cut fails at once everywhere else.
class CSettledClipCheck {
public:
    std::string operator()(QWidget* root, const QStringList& skip = {})
    {
        auto whole = [&] { return cliptest::clippedTexts(root, skip).empty(); };
        if (m_patient && !whole())
            m_patient = waitFor(whole);
        return cliptest::clippedTexts(root, skip);
    }

private:
    bool m_patient = true;
};

TEST(OptionsLanguage, NoTextIsCutOff)
{
    CSettledClipCheck clippedTexts;
    for (const std::string& code : allCodes()) {
        SCOPED_TRACE(code);
        CHost host;
        host.translators->setLanguage(code);
        host.load();
        host.common.setString("Language", code);
        host.show();
        host.open();
        Ui_options& ui = host.ui();
        for (QWidget* button : {ui.wgtGeneral, ui.wgtOutput, ui.wgtFilename, ui.wgtNetwork, ui.wgtAdvanced}) {
            clickOn(button);
            QApplication::processEvents();
            EXPECT_EQ(clippedTexts(ui.tabWidget->currentWidget(), {"lnklHowToFind"}), "") << button->objectName().toStdString();
            EXPECT_EQ(clippedTexts(ui.wgtFormHeader), "");
        }
    }
}

// Chosen inside the window, a language gives every combo box the width of its new longest
// entry, as a fresh start in that language does: none keeps the width of its old texts.
TEST(OptionsLanguage, ComboBoxesTakeTheirNewTextsWidthAfterASwitch)
{
    auto comboWidths = [](Ui_options& ui) {
        std::map<std::string, int> widths;
        for (QComboBox* combo : ui.tabWidget->findChildren<QComboBox*>())
            widths[combo->objectName().toStdString()] = combo->sizeHint().width();
        return widths;
    };
    std::map<std::string, int> fresh;
    {
        CHost host;
        host.translators->setLanguage(std::string("vn"));
        host.load();
        host.common.setString("Language", "vn");
        host.show();
        auto meta = CHost::defaultMeta();
        meta["Language"] = host.allLanguageNames();
        meta["NativeLanguageName"] = host.translators->translate(QStringLiteral("vn")).toStdString();
        host.open(meta);
        fresh = comboWidths(host.ui());
    }
    CHost host;
    openWithEveryLanguage(host, "Language=en\n");
    Ui_options& ui = host.ui();
    // Every page once, so that every box has been shown and measured in English.
    for (QWidget* button : {ui.wgtOutput, ui.wgtFilename, ui.wgtNetwork, ui.wgtAdvanced, ui.wgtGeneral})
        clickOn(button);
    for (const char* code : {"de", "vn"}) {
        clickOn(ui.wgtGeneral);
        ui.Language->setCurrentIndex(ui.Language->findText(host.translators->translate(QString::fromLatin1(code))));
        ASSERT_EQ(host.common.getString("Language", ""), code);
    }
    EXPECT_EQ(comboWidths(ui), fresh);
    for (QWidget* button : {ui.wgtOutput, ui.wgtFilename, ui.wgtNetwork, ui.wgtAdvanced, ui.wgtGeneral}) {
        clickOn(button);
        QApplication::processEvents();
        for (QComboBox* combo : ui.tabWidget->currentWidget()->findChildren<QComboBox*>()) {
            if (!combo->isVisible())
                continue;
            waitFor([&] { return combo->width() >= cliptest::comboNeededWidth(combo); });
            EXPECT_GE(combo->width(), cliptest::comboNeededWidth(combo))
                << combo->objectName().toStdString() << ": " << combo->currentText().toStdString();
        }
    }
}

// Where a page button's picture is drawn: the image its label's style sheet names, scaled
// down to its label's contents and centred there.
QRect pictureRect(QLabel* picture, const QString& file)
{
    QSize size = QImage(file).size();
    const QRect room = picture->contentsRect();
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room.size(), Qt::KeepAspectRatio);
    QRect drawn(QPoint(0, 0), size);
    drawn.moveCenter(room.center());
    return drawn.translated(picture->mapTo(picture->parentWidget(), QPoint(0, 0)));
}

// Where the ink of a page button's word reaches, marks above and below its letters included.
QRectF wordInk(QLabel* word)
{
    const QFontMetrics metrics(word->font());
    const QRect room = word->contentsRect();
    const qreal baseline = room.top() + (room.height() - metrics.height()) / 2.0 + metrics.ascent();
    QPainterPath ink;
    ink.addText(0, baseline, word->font(), word->text());
    return ink.boundingRect().translated(word->mapTo(word->parentWidget(), QPoint(0, 0)));
}

// The marks above a Thai page word stay below its picture, on a fresh start in Thai and
// after Thai is chosen inside the window; back in English the buttons look as before.
TEST(OptionsLanguage, PageWordsStayBelowTheirPictures)
{
    auto expectApart = [](Ui_options& ui) {
        const struct {
            QLabel* picture;
            QLabel* word;
            const char* image;
        } buttons[] = {{ui.lblImgGeneral, ui.lblTextGeneral, "general"},
                       {ui.lblImgOutput, ui.lblTextOutput, "output"},
                       {ui.lblImgFilename, ui.lblTextFilename, "filename"},
                       {ui.lblImgNetwork, ui.lblTextNetwork, "network"},
                       {ui.lblImgAdvanced, ui.lblTextAdvanced, "advanced"}};
        QApplication::processEvents();
        for (const auto& b : buttons) {
            const QRect picture =
                pictureRect(b.picture, QStringLiteral(":/options/options/%1.png").arg(b.image));
            const QRectF ink = wordInk(b.word);
            // Ink less than half a pixel into the picture is a shade of its antialiasing.
            EXPECT_GE(ink.top() + 0.5, picture.bottom() + 1)
                << b.word->text().toStdString() << ": ink from " << ink.top() << ", picture to "
                << picture.bottom();
        }
    };
    {
        SCOPED_TRACE("fresh start");
        CHost host;
        host.translators->setLanguage(std::string("th"));
        host.load();
        host.common.setString("Language", "th");
        host.show();
        host.open();
        expectApart(host.ui());
    }
    SCOPED_TRACE("chosen inside");
    CHost host;
    writeFile(host.commonPath, "Language=en\n");
    host.load();
    host.show();
    auto meta = CHost::defaultMeta();
    meta["Language"] = host.allLanguageNames();
    host.open(meta);
    Ui_options& ui = host.ui();
    QApplication::processEvents();
    const QImage english = ui.wgtReleaseNotesItems->grab().toImage();
    ui.Language->setCurrentIndex(ui.Language->findText(host.translators->translate(QStringLiteral("th"))));
    ASSERT_EQ(host.common.getString("Language", ""), "th");
    expectApart(ui);

    SCOPED_TRACE("back to English");
    ui.Language->setCurrentIndex(ui.Language->findText(host.translators->translate(QStringLiteral("en"))));
    ASSERT_EQ(host.common.getString("Language", ""), "en");
    QApplication::processEvents();
    EXPECT_EQ(ui.wgtReleaseNotesItems->grab().toImage(), english);
}

// After every change of its size, by a page or by a language chosen inside it, the window
// fits its texts and is centred over the main window again.
TEST(OptionsLanguage, FitsAndStaysCentredOnEveryPageAndLanguage)
{
    CHost host;
    writeFile(host.commonPath, "Language=en\n");
    host.load();
    host.setGeometry(0, 0, 780, 590);
    host.show();
    auto meta = CHost::defaultMeta();
    meta["Language"] = host.allLanguageNames();
    host.open(meta);
    Ui_options& ui = host.ui();
    QWidget* frame = host.frameWidget();
    auto offset = [&] { return frame->frameGeometry().center() - host.frameGeometry().center(); };
    CSettledClipCheck clippedTexts;
    auto expectFittedAndCentred = [&](const std::string& when) {
        // A window manager moves the window a moment later.
        waitFor([&] { return std::abs(offset().x()) <= 2 && std::abs(offset().y()) <= 2; });
        EXPECT_EQ(clippedTexts(ui.tabWidget->currentWidget(), {"lnklHowToFind"}), "") << when;
        EXPECT_LE(std::abs(offset().x()), 2) << when << " " << frame->width() << "x" << frame->height();
        EXPECT_LE(std::abs(offset().y()), 2) << when << " " << frame->width() << "x" << frame->height();
    };
    std::set<int> heights;
    for (const char* code : {"de", "vn", "th", "ja", "ru", "en"}) {
        SCOPED_TRACE(code);
        for (QWidget* button : {ui.wgtOutput, ui.wgtFilename, ui.wgtNetwork, ui.wgtAdvanced, ui.wgtGeneral}) {
            clickOn(button);
            heights.insert(frame->height());
            expectFittedAndCentred(button->objectName().toStdString());
        }
        // Chosen on the General page, where the list is.
        ui.Language->setCurrentIndex(ui.Language->findText(host.translators->translate(QString::fromLatin1(code))));
        ASSERT_EQ(host.common.getString("Language", ""), code);
        expectFittedAndCentred("after the switch");
        // The size a fresh look at the page gives.
        const QSize switched = frame->size();
        clickOn(ui.wgtGeneral);
        EXPECT_EQ(frame->size(), switched);
    }
    // The pages differ in size: a window that never moved could not pass.
    EXPECT_GT(heights.size(), 1u);
}

} // namespace
