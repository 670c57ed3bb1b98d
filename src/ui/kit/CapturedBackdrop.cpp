/*
 * Keeps a copy of a window image's pixels, stored in blocks of four rows with each column's four
 * pixels adjacent, and writes chosen parts back later. capture() starts over when the image size
 * changes, copies a region, and shrinks missing_ so whole() can report full coverage. lay() writes
 * stored pixels into an image of the same size.
 */
#include "ui/kit/CapturedBackdrop.h"

#include <cstdint>

namespace sorbeta {

void CapturedBackdrop::capture(const QImage& from, const QRegion& region) {
    // Other formats are ignored and the earlier copy stays as it was.
    if (from.format() != QImage::Format_ARGB32_Premultiplied && from.format() != QImage::Format_RGB32) return;
    if (from.size() != size_ || pixels_.empty()) {
        clear();
        size_ = from.size();
        if (size_.isEmpty()) return;
        // Rows are rounded up to whole blocks, so a height of 10 takes 3 blocks; the extra
        // kLineAlign pixels leave room to shift the start.
        pixels_.assign(
            std::size_t((size_.height() + kQuad - 1) / kQuad) * std::size_t(size_.width()) * kQuad + kLineAlign, 0);
        missing_ = QRegion(QRect(QPoint(0, 0), size_));
        // start_ is how many pixels to skip so the first block starts on a multiple of 16 pixels;
        // data at pixel index 5 mod 16 gives a start of 11.
        start_ =
            (kLineAlign - (reinterpret_cast<std::uintptr_t>(pixels_.data()) / sizeof(QRgb)) % kLineAlign) % kLineAlign;
    }
    const QRect all(QPoint(0, 0), size_);
    const QRegion within = region & all;
    for (const QRect& r : within)
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(from.constScanLine(y));
            QRgb* to = pixels_.data() + at(y, r.left());
            // Neighbouring columns of one row sit kQuad pixels apart in the buffer.
            for (int x = r.left(); x <= r.right(); ++x, to += kQuad) *to = row[x];
        }
    // missing_ only shrinks here; only a restart through clear() or a size change refills it.
    if (!missing_.isEmpty()) missing_ -= within;
}

void CapturedBackdrop::lay(QImage& onto, const QRegion& region) const {
    if (onto.size() != size_ || pixels_.empty()) return;
    uchar* bits = const_cast<uchar*>(onto.constBits());  // bits() could detach it from the window's image
    const qsizetype stride = onto.bytesPerLine();
    // Parts of the region outside the stored size are dropped, so nothing is read past the buffer.
    for (const QRect& r : region& QRect(QPoint(0, 0), size_))
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
            const QRgb* from = pixels_.data() + at(y, r.left());
            for (int x = r.left(); x <= r.right(); ++x, from += kQuad) row[x] = *from;
        }
}

void CapturedBackdrop::clear() {
    size_ = QSize();
    pixels_ = std::vector<QRgb>();
    start_ = 0;
    missing_ = QRegion();
}

}  // namespace sorbeta
