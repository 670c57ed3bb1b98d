/*
 * Helpers for lists of device rectangles in a QRegion's order: clipping them to a box, testing
 * whether any meets a box, moving them, finding their bounds, and converting regions between
 * points and device pixels. within() and meets() rely on that order to skip rectangles above the
 * box and stop after the last one that can reach it.
 */
#include "ui/kit/DeviceRects.h"

#include <algorithm>

namespace sorbeta::DeviceRects {

namespace {

// Bottoms never fall from one rectangle to the next: the first one that
// reaches the box's top row starts the rows to look at.
auto firstReaching(std::span<const QRect> rects, int top) {
    // lower_bound needs every rectangle with bottom < top to come first; with bottoms 3, 7, 9 and
    // top 5, the search lands on the one ending at 7.
    return std::lower_bound(rects.begin(), rects.end(), top, [](const QRect& r, int row) { return r.bottom() < row; });
}

}  // namespace

std::vector<QRect> within(std::span<const QRect> rects, const QRect& box) {
    std::vector<QRect> cut;
    if (box.isEmpty()) return cut;
    // The loop stops at the first rectangle starting below the box, which works only because tops
    // do not decrease in this order.
    for (auto it = firstReaching(rects, box.top()); it != rects.end() && it->top() <= box.bottom(); ++it) {
        const QRect part = *it & box;
        if (!part.isEmpty()) cut.push_back(part);
    }
    return cut;
}

bool meets(std::span<const QRect> rects, const QRect& box) {
    if (box.isEmpty()) return false;
    for (auto it = firstReaching(rects, box.top()); it != rects.end() && it->top() <= box.bottom(); ++it)
        if (it->intersects(box)) return true;
    return false;
}

void translate(std::vector<QRect>& rects, const QPoint& offset) {
    for (QRect& r : rects) r.translate(offset);
}

QRect bounds(std::span<const QRect> rects) {
    // A default QRect is empty, and |= with it yields the other rectangle, so an empty list gives
    // an empty result.
    QRect all;
    for (const QRect& r : rects) all |= r;
    return all;
}

QRegion toPixels(const QRegion& points, double ratio) {
    if (ratio == 1.0) return points;
    QRegion pixels;
    for (const QRect& r : points)
        pixels += QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toAlignedRect();
    return pixels;
}

QRegion toPoints(const QRegion& pixels, double ratio) {
    if (ratio == 1.0) return pixels;
    QRegion points;
    for (const QRect& r : pixels)
        points += QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio).toAlignedRect();
    return points;
}

}  // namespace sorbeta::DeviceRects
