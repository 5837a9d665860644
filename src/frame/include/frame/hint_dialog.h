// The hint that no usable link was added, with a link to the product's step-by-step guide.
#pragma once

#include <memory>
#include <string>

#include <QDialog>

#include "frame/base_frame_decorator.h"

namespace Ui {
class HintDialog;
}
class QKeyEvent;

class CHintDialog : public QDialog, public CDecorableForm {
    Q_OBJECT
public:
    CHintDialog(CBaseFrameDecorator* host, QWidget* parent);
    ~CHintDialog() override;

    void setHint(const QString& title, const QString& text, int productId,
                 const std::string& siteLanguage);
    void showHint();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_okButtonClicked();
    void on_lblGuideURLClicked();

private:
    void connectSignals();

    std::unique_ptr<Ui::HintDialog> ui;
    QString m_guideLanguage;
    int m_productId = 0;
};
