// The borderless banner shown while the download-speed test runs.
#pragma once

#include <memory>

#include <QDialog>

namespace Ui {
class OptimizationWait;
}
class QKeyEvent;

class OptimizationWait : public QDialog {
    Q_OBJECT
public:
    explicit OptimizationWait(QWidget* parent);
    ~OptimizationWait() override;

    void setProgress(int value);

public slots:
    // Escape passes on to the parent, every other key is swallowed: the banner cannot be
    // closed from the keyboard.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::OptimizationWait> ui;
};
