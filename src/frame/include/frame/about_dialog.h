// The application's about box: product name, version, copyright, social pages, OK.
#pragma once

#include <memory>
#include <string>

#include <QDialog>

namespace Ui {
class AboutDialog;
}

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);
    ~AboutDialog() override;

    void connectSignals();
    void setProduct(int productId, const std::string& version);
    // Keeps the interface language for the social links and refreshes every fixed text.
    void setLanguage(const std::string& language);
    void moveToCenter();

private slots:
    void onBtnFacebookClicked();
    void onBtnTwitterClicked();
    void onBtnGPlusClicked();
    void onBtnOkClicked();
    void onBtnCloseClicked();

private:
    void openSocialLink(const std::string& base);
    void fitHeightToTexts();

    static constexpr int kDesignHeight = 459;

    std::unique_ptr<Ui::AboutDialog> ui;
    std::string m_language;
    int m_productId = -1;
    std::string m_version = "0.0.0.0";
};
