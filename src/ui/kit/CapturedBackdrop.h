#pragma once
// A copy of what lies under a widget, taken from its window's image while Qt
// paints the widget (everything under it has just painted its part there),
// to be laid back under the widget's own pixels when it paints straight into
// the window (DirectPaint) and nothing under it painted again.
//
// Rows are kept in blocks of four, a column's four pixels side by side: a
// repaint of a few rows of many small cells reads a block per cell, not as
// many rows far apart.
#include <QImage>
#include <QRegion>
#include <QSize>
#include <vector>

namespace sorbeta {

class CapturedBackdrop {
public:
    // Copies the pixels of `region` from `from` (the widget's device pixels).
    // A widget of another size starts again with nothing.
    void capture(const QImage& from, const QRegion& region);
    // Lays the copied pixels of `region` onto `onto` (of the same size).
    void lay(QImage& onto, const QRegion& region) const;
    // Whether every pixel was copied since it last started again.
    bool whole() const { return !pixels_.empty() && missing_.isEmpty(); }
    QSize size() const { return size_; }
    void clear();

private:
    static constexpr int kQuad = 4;
    static constexpr std::size_t kLineAlign = 16;  // pixels: the blocks start on a cache line
    std::size_t at(int row, int column) const {
        return start_ + (std::size_t(row / kQuad) * std::size_t(size_.width()) + std::size_t(column)) * kQuad +
               std::size_t(row % kQuad);
    }

    QSize size_;
    std::vector<QRgb> pixels_;
    std::size_t start_ = 0;
    QRegion missing_;  // pixels not copied yet
};

}  // namespace sorbeta
