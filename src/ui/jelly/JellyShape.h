#pragma once
// The jelly outline: a superellipse through the rect's edge midpoints whose
// 36 points wobble inwards over time and bulge towards a pull point. Pure
// geometry; the map re-creates it every frame with a new time.
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>

namespace sorbeta {

// The same angle within a turn of zero, for sin and cos. The animation clock
// counts seconds since 2001, and the library reduces angles as large as the
// ones it makes on a slow path, at three times the cost of a sine of a small
// one; this reduction is as exact, to the last bits of the angle as given.
inline double withinTurn(double radians) {
    if (!(std::abs(radians) > 1e5)) return radians;
    // 2π in three parts, the first two of 24 bits: a whole number of turns
    // below 2^29 times either part is exact.
    constexpr double kPart1 = 0x1.921fb4p+2, kPart2 = 0x1.4442dp-22, kPart3 = 0x1.8469898cc517p-46;
    const double turns = std::nearbyint(radians / (kPart1 + kPart2));
    if (std::abs(turns) >= 0x1p29) return radians;
    return ((radians - turns * kPart1) - turns * kPart2) - turns * kPart3;
}

struct JellyShape {
    static constexpr int kPointCount = 36;
    // The most wobble depths a second an outline point moves at: the wobble
    // is half a depth times the sum of two waves of weights 0.6 and 0.4 and
    // speeds 1.7 and 1.1 radians a second (outline()).
    static constexpr double kWobbleSpeed = 0.5 * (0.6 * 1.7 + 0.4 * 1.1);

    double time = 0.0;            // animation clock, seconds
    double seed = 0.0;            // per-jelly phase (radians)
    double wobble = 0.0;          // inward wobble depth, points
    double squareness = 4.4;      // superellipse exponent is 2 / squareness
    std::optional<QPointF> pull;  // unit coordinates of the rect (0…1 from the top-left)
    double pullAmount = 0.0;      // largest outward shift at the pull point, points

    bool operator==(const JellyShape&) const = default;

    std::array<QPointF, kPointCount> outline(const QRectF& rect) const;
    QPainterPath path(const QRectF& rect) const;

    // Closed Catmull-Rom spline through the points as cubic curves; fewer than
    // three points give an empty path.
    static QPainterPath smoothClosed(std::span<const QPointF> points);
};

// The length of a vector in the plane.
inline double planeLength(QPointF v) { return std::sqrt(v.x() * v.x() + v.y() * v.y()); }

// The cubic curve of that closed spline from point `i` to point `i + 1`: its
// start, two control points and end.
using SplinePiece = std::array<QPointF, 4>;
inline SplinePiece closedSplinePiece(std::span<const QPointF> points, std::size_t i) {
    const std::size_t n = points.size();
    const QPointF p0 = points[(i + n - 1) % n], p1 = points[i], p2 = points[(i + 1) % n], p3 = points[(i + 2) % n];
    return {p1, p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2};
}
// A point of a cubic curve at parameter t (0…1).
inline QPointF splinePieceAt(const SplinePiece& c, double t) {
    const double u = 1 - t;
    return u * u * u * c[0] + 3 * u * u * t * c[1] + 3 * u * t * t * c[2] + t * t * t * c[3];
}
// The curve's largest second difference: a chord over a parameter step h
// strays about 3/4 h² of it from the curve.
inline double splinePieceBend(const SplinePiece& c) {
    return std::max(planeLength(c[2] - 2 * c[1] + c[0]), planeLength(c[3] - 2 * c[2] + c[1]));
}

// Per-jelly phase from its id: |hash mod 1000| / 1000 × 6.28. The same within
// one run, so the drawn outline and the hit shape agree.
double jellySeed(const std::string& id);

// The resting outline (time 0, no wobble, no pull): the jelly's hit area.
QPainterPath jellyHitShape(const QRectF& rect, double seed, double squareness);

}  // namespace sorbeta
