// A thumbnail picture with the video's duration in a dark box at its bottom-right corner.
#pragma once

#include <QWidget>

namespace Ui {
class ThumbnailRenderer;
}

class ThumbnailRenderer : public QWidget {
    Q_OBJECT
public:
    explicit ThumbnailRenderer(QWidget* parent = nullptr);
    ~ThumbnailRenderer() override;

    // A null picture keeps the previous one; an empty text keeps the previous text.
    void setThumbnail(const QPixmap* picture, const QString& durationText);

    Ui::ThumbnailRenderer* ui;

protected:
    void showEvent(QShowEvent* e) override;
};
