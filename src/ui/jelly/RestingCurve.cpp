#include "ui/jelly/RestingCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/jelly/EdgeCoverage.h"
#include "ui/jelly/JellyShape.h"

namespace sorbeta {

namespace {

// Device pixels of outline between samples: the wobble bends the outline
// over a few tens of pixels, and across one pixel its move is as good as
// straight.
constexpr double kSampleSpacing = 1.0;
// Device pixels of outline between slots: what a frame's moved outline is
// read at.
constexpr float kSlotLength = 0.25f;
constexpr int kMostSlots = std::numeric_limits<std::uint16_t>::max();

double signedArea(std::span<const QPointF> points) {
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF& a = points[i];
        const QPointF& b = points[(i + 1) % points.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

}  // namespace

RestingCurve::RestingCurve(std::span<const QPointF> rest) : rest_(rest.begin(), rest.end()) {
    const std::size_t n = rest_.size();
    if (n < 3) return;
    // The normal on the outer side of the outline's turning.
    const double turn = signedArea(rest_) >= 0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i < n; ++i) {
        const SplinePiece c = closedSplinePiece(rest_, i);
        const double roughLength = planeLength(c[1] - c[0]) + planeLength(c[2] - c[1]) + planeLength(c[3] - c[2]);
        const int steps = std::clamp(static_cast<int>(std::ceil(roughLength / kSampleSpacing)), 2, 256);
        for (int k = 0; k < steps; ++k) {
            const double u = static_cast<double>(k) / steps, v = 1 - u;
            const QPointF at = splinePieceAt(c, u);
            QPointF d = 3 * (v * v * (c[1] - c[0]) + 2 * u * v * (c[2] - c[1]) + u * u * (c[3] - c[2]));
            if (planeLength(d) < 1e-9) d = c[3] - c[0];
            const double l = std::max(planeLength(d), 1e-12);
            const double tx = d.x() / l, ty = d.y() / l;
            const QPointF dd = 6 * (v * (c[2] - 2 * c[1] + c[0]) + u * (c[3] - 2 * c[2] + c[1]));
            const double bend = turn * (d.x() * dd.y() - d.y() * dd.x()) / (l * l * l);
            // Bernstein weights of the curve's control points, in terms of the
            // spline's own points i − 1 … i + 2 (closedSplinePiece).
            const double b0 = v * v * v, b1 = 3 * u * v * v, b2 = 3 * u * u * v, b3 = u * u * u;
            Sample s{};
            s.x = static_cast<float>(at.x());
            s.y = static_cast<float>(at.y());
            s.tx = static_cast<float>(tx);
            s.ty = static_cast<float>(ty);
            s.nx = static_cast<float>(turn * ty);
            s.ny = static_cast<float>(-turn * tx);
            s.bend = static_cast<float>(bend);
            s.first = static_cast<int>((i + n - 1) % n);
            s.weight[0] = static_cast<float>(-b1 / 6);
            s.weight[1] = static_cast<float>(b0 + b1 + b2 / 6);
            s.weight[2] = static_cast<float>(b1 / 6 + b2 + b3);
            s.weight[3] = static_cast<float>(-b2 / 6);
            samples_.push_back(s);
        }
    }
    double arc = 0;
    double left = samples_[0].x, right = left, top = samples_[0].y, bottom = top;
    for (std::size_t j = 0; j < samples_.size(); ++j) {
        Sample& s = samples_[j];
        s.arc = static_cast<float>(arc);
        const Sample& next = samples_[(j + 1) % samples_.size()];
        arc += std::hypot(double(next.x) - s.x, double(next.y) - s.y);
        left = std::min<double>(left, s.x);
        right = std::max<double>(right, s.x);
        top = std::min<double>(top, s.y);
        bottom = std::max<double>(bottom, s.y);
    }
    length_ = static_cast<float>(arc);
    slotLength_ = std::max(kSlotLength, length_ / (kMostSlots - 1));
    slots_ = std::max(1, static_cast<int>(std::ceil(length_ / slotLength_)));
    bounds_ = QRectF(QPointF(left, top), QPointF(right, bottom));
}

void RestingCurve::move(std::span<const QPointF> moved, Moved& into, bool withLength) const {
    const std::size_t n = rest_.size(), count = samples_.size();
    into.length = length_;  // until the moved outline is measured
    if (n < 3 || moved.size() != n) {
        into.offset.assign(std::size_t(slots_), 0.0f);
        into.across.assign(std::size_t(slots_), 1.0f);
        into.along.assign(std::size_t(slots_), 0.0f);
        return;
    }
    // Every slot is written below.
    into.offset.resize(std::size_t(slots_));
    into.across.resize(std::size_t(slots_));
    if (withLength) into.along.resize(std::size_t(slots_));
    // Each outline point's move, and what it makes of each sample: how far
    // out and how far along the resting outline the moved spline lies there.
    thread_local std::vector<float> dx, dy, places, offsets, lengths;
    dx.resize(n);
    dy.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        dx[k] = static_cast<float>(moved[k].x() - rest_[k].x());
        dy[k] = static_cast<float>(moved[k].y() - rest_[k].y());
    }
    places.resize(count + 1);
    offsets.resize(count + 1);
    lengths.resize(count + 1);
    float lastX = 0, lastY = 0, firstX = 0, firstY = 0, length = 0;
    for (std::size_t j = 0; j < count; ++j) {
        const Sample& s = samples_[j];
        // Ahead of the processor's own fetching, which stops at each page.
        __builtin_prefetch(samples_.data() + std::min(j + 24, count - 1));
        float mx = 0, my = 0;
        for (int w = 0; w < 4; ++w) {
            // Round the closed outline without a division: s.first < n.
            std::size_t k = static_cast<std::size_t>(s.first + w);
            if (k >= n) k -= n;
            mx += s.weight[w] * dx[k];
            my += s.weight[w] * dy[k];
        }
        // A move along the tangent leaves a curved outline: across a bend
        // of radius R, a point moved a along and b out lies
        // √((R + b)² + a²) − R ≈ b + a²/2R out, and a·R/(R + b) along.
        const float a = mx * s.tx + my * s.ty, b = mx * s.nx + my * s.ny;
        places[j] = s.arc + a / std::max(1 + s.bend * b, 0.25f);
        offsets[j] = b + 0.5f * s.bend * a * a;
        if (!withLength) continue;
        const float x = s.x + mx, y = s.y + my;
        if (j > 0) {
            length += std::sqrt((x - lastX) * (x - lastX) + (y - lastY) * (y - lastY));
        } else {
            firstX = x;
            firstY = y;
        }
        lengths[j] = length;
        lastX = x;
        lastY = y;
    }
    places[count] = places[0] + length_;
    offsets[count] = offsets[0];
    if (withLength) {
        // Round to the first sample again.
        length += std::sqrt((firstX - lastX) * (firstX - lastX) + (firstY - lastY) * (firstY - lastY));
        lengths[count] = length;
        into.length = length;
    }

    // Read both at every slot, in the order of the moved places, from the
    // slot at the first sample's place on round the outline once. A pixel's
    // distance from the moved outline is its distance along the resting
    // normal times the cosine of the slope between the two.
    const int first = static_cast<int>(std::ceil(places[0] / slotLength_));
    int slot = ((first % slots_) + slots_) % slots_;
    std::size_t j = 0;
    float from = 0, inverse = 0, offsetFrom = 0, rise = 0, lengthFrom = 0, lengthRise = 0, across = 1;
    for (int k = first; k < first + slots_; ++k) {
        const float at = static_cast<float>(k) * slotLength_;
        if (k == first || (j + 1 < count && places[j + 1] < at)) {
            while (j + 1 < count && places[j + 1] < at) ++j;
            from = places[j];
            const float span = places[j + 1] - from;
            inverse = span > 1e-6f ? 1.0f / span : 0.0f;
            offsetFrom = offsets[j];
            rise = offsets[j + 1] - offsetFrom;
            const float slope = rise * inverse;
            across = 1.0f / std::sqrt(1.0f + slope * slope);
            if (withLength) {
                lengthFrom = lengths[j];
                lengthRise = lengths[j + 1] - lengthFrom;
            }
        }
        const float t = std::clamp((at - from) * inverse, 0.0f, 1.0f);
        const auto i = static_cast<std::size_t>(slot);
        into.offset[i] = offsetFrom + rise * t;
        into.across[i] = across;
        if (withLength) into.along[i] = lengthFrom + lengthRise * t;
        if (++slot == slots_) slot = 0;
    }
}

std::vector<RestingCurve::Place> RestingCurve::places(const QRect& area, float inside, float outside) const {
    const float none = std::numeric_limits<float>::quiet_NaN();
    const std::size_t width = std::size_t(std::max(area.width(), 0)), height = std::size_t(std::max(area.height(), 0));
    std::vector<Place> found(width * height, Place{none, 0, 0});
    if (found.empty() || samples_.size() < 2) return found;
    // Each pixel's nearest point of the outline: the chord it lies on and
    // how far along it.
    struct Nearest {
        float d2 = std::numeric_limits<float>::infinity();
        std::uint32_t chord = 0;
        float t = 0;
    };
    std::vector<Nearest> nearest(found.size());
    const float reach = std::max(inside, outside) + 1.0f;
    const std::size_t count = samples_.size();
    for (std::size_t j = 0; j < count; ++j) {
        const Sample& a = samples_[j];
        const Sample& b = samples_[(j + 1) % count];
        const float ex = b.x - a.x, ey = b.y - a.y, e2 = ex * ex + ey * ey;
        const float inverse = e2 > 0 ? 1.0f / e2 : 0.0f;
        const int x0 = std::max(area.left(), static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
        const int x1 = std::min(area.right(), static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)));
        const int y0 = std::max(area.top(), static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
        const int y1 = std::min(area.bottom(), static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
        for (int y = y0; y <= y1; ++y) {
            const float py = static_cast<float>(y) + 0.5f - a.y;
            Nearest* row = nearest.data() + std::size_t(y - area.top()) * width - area.left();
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f - a.x;
                const float t = std::clamp((px * ex + py * ey) * inverse, 0.0f, 1.0f);
                const float dx = px - t * ex, dy = py - t * ey;
                const float d2 = dx * dx + dy * dy;
                Nearest& n = row[x];
                if (d2 < n.d2) n = Nearest{d2, std::uint32_t(j), t};
            }
        }
    }
    const float reach2 = reach * reach;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Nearest& n = nearest[i];
        if (!(n.d2 <= reach2)) continue;
        const Sample& a = samples_[n.chord];
        const Sample& b = samples_[(n.chord + 1) % count];
        const float px = static_cast<float>(area.left() + int(i % width)) + 0.5f;
        const float py = static_cast<float>(area.top() + int(i / width)) + 0.5f;
        const float qx = a.x + n.t * (b.x - a.x), qy = a.y + n.t * (b.y - a.y);
        float nx = a.nx + (b.nx - a.nx) * n.t, ny = a.ny + (b.ny - a.ny) * n.t;
        const float nl = std::sqrt(nx * nx + ny * ny);
        if (nl > 0) {
            nx /= nl;
            ny /= nl;
        }
        const float distance = (px - qx) * nx + (py - qy) * ny;
        if (!(distance >= -inside && distance <= outside)) continue;
        const float arc = a.arc + n.t * std::hypot(b.x - a.x, b.y - a.y);
        const int slot = static_cast<int>(arc / slotLength_ + 0.5f) % slots_;
        found[i] = Place{distance, static_cast<std::uint16_t>(slot),
                         static_cast<std::uint8_t>(EdgeCoverage::directionOf(nx, ny))};
    }
    return found;
}

}  // namespace sorbeta
