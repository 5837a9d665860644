// The options window: six pages of settings bound to the keys of the program settings and
// of "common.cfg". The main window creates it once, gives it a frame and calls init at every
// opening; every hide or close writes the controls back and emits closeOptionsForm.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <QString>
#include <QWidget>

#include "frame/base_frame_decorator.h"

class ConfigFile;
class QCloseEvent;
class QHideEvent;
class QKeyEvent;
class Ui_options;
namespace lang {
class CTranslators;
}

class Options : public QWidget, public CDecorableForm {
    Q_OBJECT
public:
    explicit Options(QWidget* parent);
    ~Options() override;

    void init(ConfigFile* settings, ConfigFile* commonSettings,
              const std::map<std::string, std::string>& viewOptions, const std::string& iconPath,
              lang::CTranslators* translators);

    // The form's texts, the run-time texts for the stored language and the frame title.
    void retranslate();
    void retranslateDynamicTexts(const std::string& language);
    void applyShowFlags();
    void showPage(int index);
    void clearPageButtonStyles();
    // The meta option's value, "0" when it is absent.
    std::string getMetaOption(const std::string& key) const;
    int proxyTypeFromText(const QString& text) const;

    // Whether an optional row is shown: only the value "0" hides it.
    static bool isMetaShown(const std::map<std::string, std::string>& meta, const std::string& key);
    // The process-wide list of cookie sources; a position is what "BrowserSourceForCookies"
    // stores.
    static void fillBrowserList();
    static int browserCodeFromName(const QString& name);
    static QStringList browserNames();
    // The title the file-name sample shows.
    static QString sampleTitle();

    // The folder chooser and the warning box; tests replace them to stay unattended.
    struct SDialogs {
        std::function<QString(QWidget* parent, const QString& caption, const QString& start)> chooseFolder;
        std::function<void(QWidget* parent, const QString& text)> warn;
    };
    static SDialogs& dialogs();

    Ui_options* ui() const { return m_pUi; }

signals:
    int sendLang(QString slang);
    void btnGeneralClicked();
    void closeOptionsForm();

private slots:
    void applyMetaOptions(std::map<std::string, std::string> mapViewOptions);
    void updateControlsUsingDataFromMap();
    void infoUi2Map();
    void on_btnGeneralClicked();
    void on_btnOutputClicked();
    void on_btnProxyClicked();
    void on_btnAdvancedClicked();
    void on_btnFilenameClicked();
    void on_btnTagsClicked();
    void on_btnBrouseOutFolderClicked();
    void on_ProxyTypeCurrentIndexChanged(QString sText);
    void on_lnklHowToFindLinkActivated(QString sUrl);
    void on_LanguageCurrentIndexChanged(QString sLang);
    void on_fileNameParamsChanged();
    void on_adaptiveAlgoritmStateChanged(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Every connection of the form but the language list's, which is made while the window
    // is open only.
    void makeConnections();
    void connectLanguage(bool on);
    void onLanguageIndexChanged(int index);
    void makeRowsClickable();
    void selectPage(int index, const char* button);
    void fitWindow();
    // Centres the window over the main window and notes where that put it.
    void placeOverMainWindow();
    void commitAndNotify();
    void fitPageWordsBelowPictures();

    Ui_options* m_pUi;
    lang::CTranslators* m_pTranslators;
    QString m_sSelectedPageStyle;
    QSize m_pictureMinimum;  // the page pictures' own size limits, for words that need no room
    QSize m_pictureMaximum;
    std::map<std::string, std::string> m_mapViewOptions;
    ConfigFile* m_pSettings = nullptr;
    ConfigFile* m_pCommonSettings = nullptr;
    // Where the window was last placed by the program; a window found elsewhere was moved
    // by the user, and keeps that place until the window is opened again.
    QPoint m_placedAt;
    bool m_movedByUser = false;
};

// Doubles the size limits of every check box under root (hidden ones and other pages too).
void scaleCheckBoxes(QObject* root);
