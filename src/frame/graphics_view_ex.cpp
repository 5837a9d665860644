/*
 * Draws a hint text in a grey box at the bottom right of a graphics view, over the scene.
 */
#include "frame/graphics_view_ex.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

QFont hintFont()
{
    return QFont(QStringLiteral("Tahoma"), 7, 50, false);
}

} // namespace

CGraphicsViewEx::CGraphicsViewEx(QWidget* parent) : QGraphicsView(parent) {}

// Example: a 300×200 view and text 100 px wide give a box from x 192 to 300 and y 184 to 200. When
// the text plus 16 px is wider than the view, the box starts 8 px from the left. Views under 33×17
// get a null rect.
QRect CGraphicsViewEx::hintBox(int textWidth) const
{
    const int viewWidth = width();
    const int viewHeight = height();
    if (viewWidth < 33 || viewHeight < 17)
        return QRect();
    const int left = viewWidth > textWidth + 16 ? viewWidth - textWidth - 8 : 8;
    return QRect(left, viewHeight - 16, viewWidth - left, 16);
}

void CGraphicsViewEx::drawForeground(QPainter* painter, const QRectF& /*rect*/)
{
    if (m_hintText.isEmpty() || !painter)
        return;
    const QFont font = hintFont();
    const int textWidth = QFontMetrics(font).horizontalAdvance(m_hintText);
    const QRect box = hintBox(textWidth);
    if (box.isNull())
        return;
    painter->save();
    // The box is given in view pixels; draw it untransformed by the scene's scroll or zoom.
    painter->resetTransform();
    painter->setFont(font);
    painter->fillRect(box, QColor(113, 113, 113, 187));
    painter->setPen(QColor(255, 255, 255, 255));
    painter->drawText(box, Qt::AlignCenter, m_hintText);
    painter->restore();
}
