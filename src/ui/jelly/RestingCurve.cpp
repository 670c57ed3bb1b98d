#include "ui/jelly/RestingCurve.h"

#include <algorithm>
#include <array>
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

// What movePiece() reads of a piece's samples.
struct PieceIn {
    const float *w0, *w1, *w2, *w3;  // the weights of its four points
    const float *tx, *ty, *bend, *arc;
};

// How far out (offset) and how far along (place) the moved spline lies at
// each of `count` samples of one piece, whose four points moved by
// `points` (x0…x3, y0…y3), and its move there (moveX, moveY). A loop of
// its own, its tables apart, so that it goes several samples at a time.
void movePiece(int count, const PieceIn& in, std::array<float, 8> points, float turn, float* __restrict place,
               float* __restrict offset, float* __restrict moveX, float* __restrict moveY) {
    const float* __restrict w0 = in.w0;
    const float* __restrict w1 = in.w1;
    const float* __restrict w2 = in.w2;
    const float* __restrict w3 = in.w3;
    const float* __restrict tx = in.tx;
    const float* __restrict ty = in.ty;
    const float* __restrict bend = in.bend;
    const float* __restrict arc = in.arc;
    const auto [x0, x1, x2, x3, y0, y1, y2, y3] = points;
    for (int k = 0; k < count; ++k) {
        const float mx = 0.0f + w0[k] * x0 + w1[k] * x1 + w2[k] * x2 + w3[k] * x3;
        const float my = 0.0f + w0[k] * y0 + w1[k] * y1 + w2[k] * y2 + w3[k] * y3;
        // A move along the tangent leaves a curved outline: across a bend
        // of radius R, a point moved a along and b out lies
        // √((R + b)² + a²) − R ≈ b + a²/2R out, and a·R/(R + b) along.
        const float nx = turn * ty[k], ny = -turn * tx[k];
        const float a = mx * tx[k] + my * ty[k], b = mx * nx + my * ny;
        const float stretch = 1 + bend[k] * b;
        place[k] = arc[k] + a / (stretch < 0.25f ? 0.25f : stretch);
        offset[k] = b + 0.5f * bend[k] * a * a;
        moveX[k] = mx;
        moveY[k] = my;
    }
}

}  // namespace

RestingCurve::RestingCurve(std::span<const QPointF> rest) : rest_(rest.begin(), rest.end()) {
    const std::size_t n = rest_.size();
    if (n < 3) return;
    // The normal on the outer side of the outline's turning.
    const double turn = signedArea(rest_) >= 0 ? 1.0 : -1.0;
    turn_ = static_cast<float>(turn);
    // Where the weights of a curve cut into so many steps start in weights_.
    std::array<int, 257> weightsAt;
    weightsAt.fill(-1);
    Samples& out = samples_;
    for (std::size_t i = 0; i < n; ++i) {
        const SplinePiece c = closedSplinePiece(rest_, i);
        const double roughLength = planeLength(c[1] - c[0]) + planeLength(c[2] - c[1]) + planeLength(c[3] - c[2]);
        const int steps = std::clamp(static_cast<int>(std::ceil(roughLength / kSampleSpacing)), 2, 256);
        const bool newSteps = weightsAt[std::size_t(steps)] < 0;
        if (newSteps) weightsAt[std::size_t(steps)] = static_cast<int>(weights_.size());
        pieces_.push_back(Piece{static_cast<int>(out.size()), steps, weightsAt[std::size_t(steps)]});
        for (int k = 0; k < steps; ++k) {
            const double u = static_cast<double>(k) / steps, v = 1 - u;
            const QPointF at = splinePieceAt(c, u);
            QPointF d = 3 * (v * v * (c[1] - c[0]) + 2 * u * v * (c[2] - c[1]) + u * u * (c[3] - c[2]));
            if (planeLength(d) < 1e-9) d = c[3] - c[0];
            const double l = std::max(planeLength(d), 1e-12);
            const double tx = d.x() / l, ty = d.y() / l;
            const QPointF dd = 6 * (v * (c[2] - 2 * c[1] + c[0]) + u * (c[3] - 2 * c[2] + c[1]));
            const double bend = turn * (d.x() * dd.y() - d.y() * dd.x()) / (l * l * l);
            if (newSteps) {
                // Bernstein weights of the curve's control points, in terms
                // of the spline's own points i − 1 … i + 2 (closedSplinePiece).
                const double b0 = v * v * v, b1 = 3 * u * v * v, b2 = 3 * u * u * v, b3 = u * u * u;
                weights_.w0.push_back(static_cast<float>(-b1 / 6));
                weights_.w1.push_back(static_cast<float>(b0 + b1 + b2 / 6));
                weights_.w2.push_back(static_cast<float>(b1 / 6 + b2 + b3));
                weights_.w3.push_back(static_cast<float>(-b2 / 6));
            }
            out.x.push_back(static_cast<float>(at.x()));
            out.y.push_back(static_cast<float>(at.y()));
            out.tx.push_back(static_cast<float>(tx));
            out.ty.push_back(static_cast<float>(ty));
            out.bend.push_back(static_cast<float>(bend));
        }
    }
    double arc = 0;
    double left = out.x[0], right = left, top = out.y[0], bottom = top;
    out.arc.resize(out.size());
    for (std::size_t j = 0; j < out.size(); ++j) {
        out.arc[j] = static_cast<float>(arc);
        const std::size_t next = (j + 1) % out.size();
        arc += std::hypot(double(out.x[next]) - out.x[j], double(out.y[next]) - out.y[j]);
        left = std::min<double>(left, out.x[j]);
        right = std::max<double>(right, out.x[j]);
        top = std::min<double>(top, out.y[j]);
        bottom = std::max<double>(bottom, out.y[j]);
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
    thread_local std::vector<float> dx, dy, places, offsets, lengths, movedX, movedY;
    dx.resize(n);
    dy.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        dx[k] = static_cast<float>(moved[k].x() - rest_[k].x());
        dy[k] = static_cast<float>(moved[k].y() - rest_[k].y());
    }
    places.resize(count + 1);
    offsets.resize(count + 1);
    lengths.resize(count + 1);
    movedX.resize(count);
    movedY.resize(count);
    const Samples& in = samples_;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        // Piece i of the closed spline takes outline points i − 1 … i + 2.
        const Piece& piece = pieces_[i];
        const std::size_t first = i + n - 1;
        const float x0 = dx[first % n], x1 = dx[(first + 1) % n], x2 = dx[(first + 2) % n], x3 = dx[(first + 3) % n];
        const float y0 = dy[first % n], y1 = dy[(first + 1) % n], y2 = dy[(first + 2) % n], y3 = dy[(first + 3) % n];
        const std::size_t start = std::size_t(piece.start), weights = std::size_t(piece.weights);
        movePiece(piece.count,
                  PieceIn{weights_.w0.data() + weights, weights_.w1.data() + weights, weights_.w2.data() + weights,
                          weights_.w3.data() + weights, in.tx.data() + start, in.ty.data() + start,
                          in.bend.data() + start, in.arc.data() + start},
                  std::array<float, 8>{x0, x1, x2, x3, y0, y1, y2, y3}, turn_, places.data() + start,
                  offsets.data() + start, movedX.data() + start, movedY.data() + start);
    }
    places[count] = places[0] + length_;
    offsets[count] = offsets[0];
    if (withLength) {
        // The moved outline's length from its first sample to each, and
        // round to the first again.
        float lastX = in.x[0] + movedX[0], lastY = in.y[0] + movedY[0], length = 0;
        lengths[0] = 0;
        for (std::size_t j = 1; j <= count; ++j) {
            const std::size_t at = j < count ? j : 0;
            const float x = in.x[at] + movedX[at], y = in.y[at] + movedY[at];
            length += std::sqrt((x - lastX) * (x - lastX) + (y - lastY) * (y - lastY));
            lengths[j] = length;
            lastX = x;
            lastY = y;
        }
        into.length = length;
    }

    // Read both at every slot, in the order of the moved places, from the
    // slot at the first sample's place on round the outline once. A pixel's
    // distance from the moved outline is its distance along the resting
    // normal times the cosine of the slope between the two.
    const int first = static_cast<int>(std::ceil(places[0] / slotLength_));
    // Written through plain pointers, once with the lengths and once
    // without: the compiler cannot tell the tables from the vectors that
    // own them, and would read every table's address again at every slot.
    const float* place = places.data();
    const float* offset = offsets.data();
    const float* lengthAt = lengths.data();
    float* offsetOut = into.offset.data();
    float* acrossOut = into.across.data();
    float* alongOut = withLength ? into.along.data() : nullptr;
    const int slotCount = slots_;
    const float slotLength = slotLength_;
    auto readSlots = [&]<bool kLength>() {
        int slot = ((first % slotCount) + slotCount) % slotCount;
        std::size_t j = 0;
        float from = 0, inverse = 0, offsetFrom = 0, rise = 0, lengthFrom = 0, lengthRise = 0, across = 1;
        for (int k = first; k < first + slotCount; ++k) {
            const float at = static_cast<float>(k) * slotLength;
            if (k == first || (j + 1 < count && place[j + 1] < at)) {
                while (j + 1 < count && place[j + 1] < at) ++j;
                from = place[j];
                const float span = place[j + 1] - from;
                inverse = span > 1e-6f ? 1.0f / span : 0.0f;
                offsetFrom = offset[j];
                rise = offset[j + 1] - offsetFrom;
                const float slope = rise * inverse;
                across = 1.0f / std::sqrt(1.0f + slope * slope);
                if constexpr (kLength) {
                    lengthFrom = lengthAt[j];
                    lengthRise = lengthAt[j + 1] - lengthFrom;
                }
            }
            const float t = std::clamp((at - from) * inverse, 0.0f, 1.0f);
            offsetOut[slot] = offsetFrom + rise * t;
            acrossOut[slot] = across;
            if constexpr (kLength) alongOut[slot] = lengthFrom + lengthRise * t;
            if (++slot == slotCount) slot = 0;
        }
    };
    if (withLength)
        readSlots.operator()<true>();
    else
        readSlots.operator()<false>();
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
    struct At {
        float x, y;
    };
    auto at = [this](std::size_t j) { return At{samples_.x[j], samples_.y[j]}; };
    for (std::size_t j = 0; j < count; ++j) {
        const At a = at(j), b = at((j + 1) % count);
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
        const std::size_t j = n.chord, next = (j + 1) % count;
        const At a = at(j), b = at(next);
        const float px = static_cast<float>(area.left() + int(i % width)) + 0.5f;
        const float py = static_cast<float>(area.top() + int(i / width)) + 0.5f;
        const float qx = a.x + n.t * (b.x - a.x), qy = a.y + n.t * (b.y - a.y);
        // The normals at both ends, (turn ty, −turn tx), between them.
        const float anx = turn_ * samples_.ty[j], any = -turn_ * samples_.tx[j];
        const float bnx = turn_ * samples_.ty[next], bny = -turn_ * samples_.tx[next];
        float nx = anx + (bnx - anx) * n.t, ny = any + (bny - any) * n.t;
        const float nl = std::sqrt(nx * nx + ny * ny);
        if (nl > 0) {
            nx /= nl;
            ny /= nl;
        }
        const float distance = (px - qx) * nx + (py - qy) * ny;
        if (!(distance >= -inside && distance <= outside)) continue;
        const float arc = samples_.arc[j] + n.t * std::hypot(b.x - a.x, b.y - a.y);
        const int slot = static_cast<int>(arc / slotLength_ + 0.5f) % slots_;
        found[i] = Place{distance, static_cast<std::uint16_t>(slot),
                         static_cast<std::uint8_t>(EdgeCoverage::directionOf(nx, ny))};
    }
    return found;
}

}  // namespace sorbeta
