// The dialog that announces a newer version: the product's name as a link, the release
// notes line by line, and "Ask Later" / "Get the New Version". It reports the choice as
// a result code and neither checks nor downloads anything itself.
#pragma once

#include <memory>
#include <string>

#include <QDialog>
#include <QString>

namespace Ui {
class UpdateAvailableForm;
}
class CClickFilter;

class UpdateAvailableForm : public QDialog {
    Q_OBJECT
public:
    enum Result { kClosed = 0, kAskLater = 2, kGetNewVersion = 3 };

    explicit UpdateAvailableForm(QWidget* parent);
    ~UpdateAvailableForm() override;

    // Where the product's download page lies ("DownloadServerBase"); placeholder addresses
    // under ".invalid" are never opened.
    void setDownloadServerBase(const std::string& base) { m_sDownloadBase = base; }

    // Fills the dialog for the product, runs it modally and returns the result code.
    int showForProduct(const QString& releaseNotes, int productId);
    int showReleaseNotes(const QString& releaseNotes, const QString& productName);
    // Fills the dialog without running it (showReleaseNotes runs it afterwards).
    void fillReleaseNotes(const QString& releaseNotes, const QString& productName);

    int result() const { return m_nResult; }
    // The page of the product's download, as opened by the name link and the icon.
    QString productDownloadUrl() const;

protected:
    void showEvent(QShowEvent*) override {}

private slots:
    void on_btnAskLaterClicked();
    void on_btnInstallUpdateClicked();
    void on_labelProgramNameLinkActivated(const QString&);
    void on_labelURLVeltranoLinkActivated(const QString&);
    void on_wgtIconClicked();

private:
    void connectSignals();
    void openProductDownload();
    void fitTexts();

    int m_nResult = kClosed;
    std::unique_ptr<Ui::UpdateAvailableForm> m_ui;
    CClickFilter* m_iconClick = nullptr;  // clicks on the program's icon
    int m_nProductId = -1;
    std::string m_sDownloadBase;
};

// How much of a server's release notes the dialog shows: the first (newest) 64 Ki
// characters and 2,000 lines, then "…".
constexpr int kMaxShownNoteChars = 64 << 10;
constexpr int kMaxShownNoteLines = 2000;

// Splits release notes into the dialog's lines: "\r\n" becomes "\n", then each "\n\n"
// becomes "\n" in one left-to-right pass; empty lines are kept.
QStringList releaseNoteLines(const QString& releaseNotes);

