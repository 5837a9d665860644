// A graphics view that draws a short hint text in its bottom-right corner.
#pragma once

#include <QGraphicsView>
#include <QRect>

class CGraphicsViewEx : public QGraphicsView {
    Q_OBJECT
public:
    explicit CGraphicsViewEx(QWidget* parent);
    void setHintText(const QString& text) { m_hintText = text; }
    // The box the hint is drawn in for a view of this size; empty when nothing is drawn.
    QRect hintBox(int textWidth) const;

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    QString m_hintText;
};
