/*
 * Finds which rows of an evenly spaced list fall inside the viewport, and reads an item id from a
 * map-shaped QVariant.
 */
#include "listview/list_view_base.h"

namespace qel {

VisibleRange computeVisibleRange(int itemCount, int itemHeight, int spacing, int viewportHeight,
                                 int scroll, int contentHeight)
{
    VisibleRange range;
    if (itemCount <= 0)
        return range;
    // Uses 64 bits so that step times itemCount cannot overflow int.
    const long long step = static_cast<long long>(spacing) + itemHeight;
    const long long total = step * itemCount;
    if (step <= 0)
        return range;
    // When all rows fit, count covers every row.
    if (viewportHeight > total || contentHeight <= viewportHeight) {
        range.count = itemCount;
        return range;
    }
    const long long s = std::max(scroll, 0);
    if (s >= total)
        return range;
    const long long first = s / step;
    // For example, step 50, scroll 120 and viewport 200 give first 2, last 319/50 = 6, y 100 and
    // count 5.
    const long long last = std::min<long long>(itemCount - 1, (s + viewportHeight - 1) / step);
    range.first = static_cast<int>(first);
    range.y = static_cast<int>(first * step);
    range.count = static_cast<int>(last - first + 1);
    return range;
}

} // namespace qel

unsigned long long getItemIdFromVariant(const QVariant& v)
{
    // Null, invalid and non-map values, and maps without an id, all give 0.
    if (v.isNull() || !v.isValid())
        return 0;
    const QVariantMap map = v.toMap();
    const QVariant id = map.value(QStringLiteral("id"));
    if (map.isEmpty() || id.isNull() || !id.isValid())
        return 0;
    return id.toULongLong();
}
