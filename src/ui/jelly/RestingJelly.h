#pragma once
// A jelly at rest, kept ready to be painted again and again. Everything it
// puts into pixels that stays the same while it wobbles (its drop shadow, its
// skin and gloss away from the outline) is kept as one picture; the pixels
// its outline and its selection ring sweep are kept with what they are made
// of and where they lie against the resting outline. A frame then costs only
// the pixels it repaints: no layers to look up and no outline to rasterise.
#include <QImage>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "ui/jelly/JellyBody.h"
#include "ui/jelly/JellyShape.h"
#include "ui/jelly/RestingCurve.h"
#include "ui/kit/Theme.h"

namespace sorbeta {

// What a resting picture is made for.
struct RestingJellySpec {
    QRectF rect;       // the jelly's frame, in the points of the picture it is painted into
    double ratio = 1;  // device pixels per point; the frame stands upright, unscaled
    JellyShape shape;  // its seed, wobble and squareness, at time 0 (the time comes with each frame)
    JellyPalette palette;
    JellyBodyStyle style;       // upright: no tilt
    double bodyOpacity = 1;     // of the body
    double opacity = 1;         // of everything it paints
    bool insideLayers = false;  // layers inside the outline come with each frame (the fizz)

    bool operator==(const RestingJellySpec&) const = default;
};

class RestingJelly {
public:
    explicit RestingJelly(const RestingJellySpec& spec);

    const RestingJellySpec& spec() const { return spec_; }
    // The device pixels it paints.
    QRect area() const { return area_; }
    qint64 bytes() const;

    // Paints the jelly with its outline at `outlineTime` and `inside` (the
    // jelly's own points) over `target` within `clip` (rectangles of its
    // pixels, in a region's order), as paintJellyDirect would paint it
    // there. The target's pixel (0, 0) is device pixel `-offset`.
    void paint(QImage& target, QPoint offset, double outlineTime, const JellyInside* inside,
               std::span<const QRect> clip) const;

private:
    struct Run {
        int from, to;        // device columns [from, to)
        std::uint32_t data;  // index of the first column's data
    };
    // Pixels near one curve, in rows: runs of columns and each pixel's place.
    struct Band {
        std::vector<std::uint32_t> rowStart;  // first run of each row of the area, and one more
        std::vector<Run> runs;
        std::vector<float> distance;
        std::vector<std::uint16_t> slot;
        std::vector<std::uint8_t> direction;
        void add(int from, int to, std::uint32_t data) { runs.push_back(Run{from, to, data}); }
        // Calls piece(k, from, to) for the part of each run of `row` (of the
        // area) within columns [left, right]: columns [from, to), `k` the
        // index of column from's data.
        template <class Piece>
        void eachPiece(int row, int left, int right, Piece piece) const {
            const Run* run = runs.data() + rowStart[std::size_t(row)];
            const Run* end = runs.data() + rowStart[std::size_t(row) + 1];
            for (; run != end; ++run) {
                if (run->to <= left) continue;
                if (run->from > right) break;
                const int from = std::max(run->from, left), to = std::min(run->to, right + 1);
                piece(run->data + std::uint32_t(from - run->from), from, to);
            }
        }
    };
    struct Frame;
    // The outline and ring of one frame.
    struct Moved {
        RestingCurve::Moved outline, ring;
    };

    void build();
    void paintRow(const Frame& frame, QRgb* out, int y, int left, int right) const;
    // The columns [left, right] of row `y` that one painting goes over.
    struct RowSpan {
        int y, left, right;
    };
    // Asks the processor for what painting `span` (columns that show
    // anything) will read, while the rows before it are painted (`out`: that
    // row of the target).
    void fetchAhead(const QRgb* out, const RowSpan& span) const;
    // Rows asked for ahead of painting them. A map at rest repaints a few
    // jellies every fifteenth of a second, and in between the processor's
    // caches have forgotten them: nearly every row painted waits on memory
    // unless it was asked for well before.
    static constexpr std::size_t kRowsAhead = 8;
    void paintStatics(const Frame& frame, QRgb* out, int y, int from, int to) const;
    void paintOutline(const Frame& frame, QRgb* out, int y, const Run& run, int from, int to) const;
    template <bool kGlass, bool kSelected, bool kInside>
    void paintOutlineOf(const Frame& frame, QRgb* out, int y, const Run& run, int from, int to) const;
    void paintRing(const Frame& frame, QRgb* out, int y, int left, int right) const;

    RestingJellySpec spec_;
    QRect area_;
    QPointF origin_;  // device pixel of the frame's top-left corner
    std::optional<RestingCurve> outline_, ring_;
    // Per pixel of the area: what it shows where the outline never comes
    // (premultiplied, to lay over what lies under it) and the body where it
    // does (still_), and, with layers inside, whether it lies inside the
    // outline (inside_, in plain rows).
    // Rows of the still picture go in blocks of four, a column's four pixels
    // side by side: a repaint of a few rows near the outline reads a few
    // blocks, not as many rows far apart. It reads the body of pixels near
    // the outline from the same blocks as the still pixels around them: most
    // of what a repaint costs is fetching the memory it reads.
    static constexpr int kQuad = 4;
    static constexpr std::size_t kLineAlign = 16;  // pixels: the blocks start on a cache line
    std::size_t stillAt(int row, int column) const {
        return stillStart_ + (std::size_t(row / kQuad) * std::size_t(area_.width()) + std::size_t(column)) * kQuad +
               std::size_t(row % kQuad);
    }
    std::vector<QRgb> still_;
    std::size_t stillStart_ = 0;
    std::vector<std::uint8_t> inside_;
    // Per row of the area, the first and last columns that show anything:
    // beyond them the drop shadow has faded to nothing.
    struct Columns {
        int first, last;
    };
    std::vector<Columns> shown_;
    // Per pixel near the outline: the drop shadow there.
    Band near_;
    std::vector<QRgb> shadow_;
    Band ringNear_;

    // The last frame's outline and ring, and its time.
    mutable std::mutex movedLock_;
    mutable std::shared_ptr<const Moved> moved_;
    mutable double movedAt_ = 0;

    uint bodyAlpha_ = 255;
    bool opaqueBody_ = true;
    QRgb glassDash_ = 0, selectionLine_ = 0, ringDash_ = 0;
};

}  // namespace sorbeta
