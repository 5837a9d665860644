// A plain modal dialog that shows a titled list of text lines, such as a playlist's entries.
#pragma once

#include <QDialog>
#include <QStringList>

namespace Ui {
class SimplePListView;
}
class QShowEvent;

class SimplePListView : public QDialog {
    Q_OBJECT
public:
    explicit SimplePListView(QWidget* parent = nullptr);
    ~SimplePListView() override;

    // Shows the lines under the title and returns when the dialog is closed.
    void setList(const QString& title, const QStringList& lines);

    Ui::SimplePListView* ui;

protected:
    void showEvent(QShowEvent* event) override;
};
