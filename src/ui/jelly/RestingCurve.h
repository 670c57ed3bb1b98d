#pragma once
// A jelly's outline near its resting place, in device pixels. At rest the
// outline is the closed spline through its 36 points; the wobble moves those
// points by a few pixels, and the spline with them. A pixel near the outline
// is described once, by where along the resting outline it lies and how far
// off it; a frame then needs only how far the outline moved at each place
// along it, which a few hundred samples of the spline give.
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <span>
#include <vector>

namespace sorbeta {

class RestingCurve {
public:
    // A pixel near the outline.
    struct Place {
        float distance = 0;          // of its centre from the resting outline; outwards is positive
        std::uint16_t slot = 0;      // where along the resting outline it lies (see Moved)
        std::uint8_t direction = 0;  // of the outline there (EdgeCoverage)
    };
    // The outline of one frame, at each slot along the resting outline.
    struct Moved {
        std::vector<float> offset;  // how far outside the resting outline it lies there
        // How much of a distance along the resting normal there lies across
        // it: where it slopes against the resting outline, less than all.
        std::vector<float> across;
        std::vector<float> along;  // its own length from its first point to there (when asked for)
        float length = 0;          // its whole length (when asked for)
    };

    // `rest`: the outline's points at rest, device pixels, in JellyShape's order.
    explicit RestingCurve(std::span<const QPointF> rest);

    int slotCount() const { return slots_; }
    // Device pixels of resting outline between two slots.
    float slotLength() const { return slotLength_; }
    QRectF bounds() const { return bounds_; }
    // Bytes it holds.
    qint64 bytes() const {
        return qint64(rest_.size() * sizeof(QPointF) + samples_.size() * 6 * sizeof(float) +
                      pieces_.size() * sizeof(Piece) + weights_.size() * 4 * sizeof(float));
    }

    // The outline whose points moved to `moved` (same order and count as at rest).
    void move(std::span<const QPointF> moved, Moved& into, bool withLength) const;

    // The places of the pixels of `area` whose centres lie at most `inside`
    // device pixels inside the resting outline and `outside` outside it, in
    // rows of `area` (a pixel further off has a place whose distance is not
    // a number).
    std::vector<Place> places(const QRect& area, float inside, float outside) const;

private:
    // The places along the resting outline that a frame reads the moved
    // outline at, about one a pixel, a table for each of their quantities:
    // a frame goes through all of them, several at a time.
    struct Samples {
        std::vector<float> x, y;    // on the resting outline
        std::vector<float> tx, ty;  // unit tangent, along the outline's order
        std::vector<float> bend;    // curvature, positive where the outline turns inwards
        std::vector<float> arc;     // resting outline's length from the first point
        std::size_t size() const { return x.size(); }
    };
    // The samples of the spline's curve from one outline point to the next.
    struct Piece {
        int start, count;  // its samples
        int weights;       // where the weights of its samples' four points start in weights_
    };
    // The spline's weights of its four points at each step of a curve cut
    // into a given count of steps: curves cut alike share them.
    struct Weights {
        std::vector<float> w0, w1, w2, w3;
        std::size_t size() const { return w0.size(); }
    };

    std::vector<QPointF> rest_;
    Samples samples_;
    std::vector<Piece> pieces_;
    Weights weights_;
    float turn_ = 1;  // the outwards normal is (turn ty, −turn tx)
    float length_ = 0;
    float slotLength_ = 1;
    int slots_ = 0;
    QRectF bounds_;
};

}  // namespace sorbeta
