#include "ui/jelly/EdgeCoverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sorbeta::EdgeCoverage {

namespace {

// The part of the unit square around the origin where a·x + b·y < s, for
// a ≥ b ≥ 0 and a > 0: the distribution of a sum of two uniform variables.
double areaBelow(double a, double b, double s) {
    const double t = s + (a + b) / 2;  // from the square's lowest corner
    if (t <= 0) return 0;
    if (t >= a + b) return 1;
    if (b < 1e-12) return std::clamp(t / a, 0.0, 1.0);
    if (t <= b) return t * t / (2 * a * b);
    if (t <= a) return (t - b / 2) / a;
    const double rest = a + b - t;
    return 1 - rest * rest / (2 * a * b);
}

using Table = std::array<std::uint8_t, std::size_t(kSteps) * kDirections>;

}  // namespace

const std::uint8_t* table() {
    static const Table coverage = [] {
        Table t{};
        for (int d = 0; d < kDirections; ++d) {
            const double angle = (d + 0.5) / kDirections * (std::numbers::pi / 4);
            const double a = std::cos(angle), b = std::sin(angle);
            for (int i = 0; i < kSteps; ++i) {
                const double distance = static_cast<double>(i) / kStepsPerPixel - kReach;
                // Inside is where the distance along the normal is below −distance.
                t[std::size_t(d * kSteps + i)] =
                    static_cast<std::uint8_t>(std::lround(255.0 * areaBelow(a, b, -distance)));
            }
        }
        return t;
    }();
    return coverage.data();
}

int directionOf(double nx, double ny) {
    double a = std::abs(nx), b = std::abs(ny);
    if (b > a) std::swap(a, b);
    if (!(a > 0)) return 0;
    const double angle = std::atan2(b, a);
    return std::clamp(static_cast<int>(angle / (std::numbers::pi / 4) * kDirections), 0, kDirections - 1);
}

}  // namespace sorbeta::EdgeCoverage
