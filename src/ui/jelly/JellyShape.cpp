/*
 * Builds the 36 outline points of a jelly and the smooth closed path through them. Angle tables
 * are computed once per process, and unit superellipse points are cached per thread for each
 * squareness. outline() scales the unit points into the rect. It then moves each point along its
 * direction from the centre: inwards by a wobble from two sine waves phased by seed and time, and
 * outwards by a Gaussian bulge near the optional pull point. path() joins the points with the
 * closed spline, and jellyHitShape() uses the same path with no wobble.
 */
#include "ui/jelly/JellyShape.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace sorbeta {

namespace {

constexpr int kCount = JellyShape::kPointCount;

// Angle tables of the 36 outline points: cos θ, sin θ and those of 3θ and 5θ
// for the wobble (expanded with the angle-sum identities).
struct AngleTable {
    std::array<double, kCount> cos1, sin1, cos3, sin3, cos5, sin5;
};

const AngleTable& angles() {
    // Built on first call; the static local's initialisation runs once even with several threads.
    static const AngleTable table = [] {
        AngleTable t{};
        for (int k = 0; k < kCount; ++k) {
            const double f = static_cast<double>(k) / kCount;
            // θ = 2πk/36, so k = 9 gives θ = π/2, where cos ≈ 0 and sin = 1.
            const double theta = (f + f) * std::numbers::pi;
            const auto i = static_cast<std::size_t>(k);
            t.cos1[i] = std::cos(theta);
            t.sin1[i] = std::sin(theta);
            t.cos3[i] = std::cos(3.0 * theta);
            t.sin3[i] = std::sin(3.0 * theta);
            t.cos5[i] = std::cos(5.0 * theta);
            t.sin5[i] = std::sin(5.0 * theta);
        }
        return t;
    }();
    return table;
}

// The unit superellipse (sign(c)·|c|^e, sign(s)·|s|^e) for one squareness; the
// last few are kept per thread, since a map uses only two squarenesses.
using UnitPoints = std::array<std::pair<double, double>, kCount>;

const UnitPoints& unitSuperellipse(double squareness) {
    struct Entry {
        double squareness = -1.0;
        UnitPoints points{};
    };
    thread_local std::array<Entry, 4> entries;
    // On a miss, `next` names the entry to overwrite, cycling through the four so the oldest
    // filled one goes.
    thread_local std::size_t next = 0;
    for (const Entry& entry : entries)
        if (entry.squareness == squareness) return entry.points;
    Entry& entry = entries[next];
    next = (next + 1) % entries.size();
    // With the default squareness 4.4, e ≈ 0.4545: at θ = 45°, 0.7071 becomes about 0.854, pushing
    // the point toward the box corner. Squareness 2 gives e = 1, a plain ellipse. copysign keeps
    // each quadrant.
    const double e = 2.0 / squareness;
    const AngleTable& t = angles();
    for (std::size_t k = 0; k < static_cast<std::size_t>(kCount); ++k)
        entry.points[k] = {std::copysign(std::pow(std::abs(t.cos1[k]), e), t.cos1[k]),
                           std::copysign(std::pow(std::abs(t.sin1[k]), e), t.sin1[k])};
    entry.squareness = squareness;
    return entry.points;
}

}  // namespace

std::array<QPointF, JellyShape::kPointCount> JellyShape::outline(const QRectF& rect) const {
    const double cx = rect.center().x();
    const double cy = rect.center().y();
    const double rx = rect.width() / 2.0;
    const double ry = rect.height() / 2.0;
    const UnitPoints& unit = unitSuperellipse(squareness);
    const AngleTable& t = angles();

    const bool pulling = pull.has_value() && pullAmount > 0.0;
    double tx = 0.0, ty = 0.0, twoSigma2 = 1.0;
    if (pulling) {
        tx = rect.left() + pull->x() * rect.width();
        ty = rect.top() + pull->y() * rect.height();
        // For a 100×60 rect, sigma = 0.38·60 = 22.8; it never drops below 20.
        const double sigma = std::max(0.38 * std::min(rect.width(), rect.height()), 20.0);
        twoSigma2 = 2.0 * sigma * sigma;
    }
    // v = 0.6 sin(a + 3θ) + 0.4 sin(b + 5θ), with a = seed + 1.7 t and b = 2.3 seed − 1.1 t.
    const double a = withinTurn(seed + 1.7 * time);
    const double b = withinTurn(2.3 * seed - 1.1 * time);
    // sin(a + 3θ) = sinA·cos3θ + cosA·sin3θ, so the loop only multiplies table entries.
    const double sinA = std::sin(a), cosA = std::cos(a), sinB = std::sin(b), cosB = std::cos(b);

    std::array<QPointF, kCount> points;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kCount); ++k) {
        const double px = cx + rx * unit[k].first;
        const double py = cy + ry * unit[k].second;
        double v = 0.6 * (sinA * t.cos3[k] + cosA * t.sin3[k]) + 0.4 * (sinB * t.cos5[k] + cosB * t.sin5[k]);
        // Maps v from [−1, 1] to [0, 1], so the wobble shift d runs from 0 to −wobble: it only
        // ever pulls inwards.
        v = v * 0.5 + 0.5;
        double d = -v * wobble;
        if (pulling) {
            const double dx = px - tx;
            const double dy = py - ty;
            d += pullAmount * std::exp(-(dx * dx + dy * dy) / twoSigma2);
        }
        // The 0.001 floor keeps the division finite when a point sits on the centre, as in a
        // zero-size rect.
        const double length = std::max(std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)), 0.001);
        points[k] = QPointF(px + (px - cx) / length * d, py + (py - cy) / length * d);
    }
    return points;
}

QPainterPath JellyShape::path(const QRectF& rect) const {
    const auto points = outline(rect);
    return smoothClosed(points);
}

QPainterPath JellyShape::smoothClosed(std::span<const QPointF> points) {
    QPainterPath path;
    const std::size_t n = points.size();
    // Any fewer than three points give an empty path.
    if (n < 3) return path;
    path.moveTo(points[0]);
    for (std::size_t i = 0; i < n; ++i) {
        // Each piece starts where the last ended; the piece from the final point wraps to point 0,
        // closing the loop.
        const SplinePiece c = closedSplinePiece(points, i);
        path.cubicTo(c[1], c[2], c[3]);
    }
    path.closeSubpath();
    return path;
}

double jellySeed(const std::string& id) {
    const auto hash = static_cast<int64_t>(std::hash<std::string>{}(id));
    // The signed remainder can be negative, hence abs. For example, −250 gives 0.25 × 6.28 = 1.57.
    // Results lie in [0, 6.2737].
    return static_cast<double>(std::abs(hash % 1000)) / 1000.0 * 6.28;
}

QPainterPath jellyHitShape(const QRectF& rect, double seed, double squareness) {
    // With wobble 0 and no pull, d is 0 for every point whatever the time, so this is the resting
    // outline.
    return JellyShape{.time = 0.0, .seed = seed, .wobble = 0.0, .squareness = squareness}.path(rect);
}

}  // namespace sorbeta
