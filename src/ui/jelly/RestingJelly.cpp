#include "ui/jelly/RestingJelly.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/jelly/EdgeCoverage.h"
#include "ui/jelly/JellyBodyLayers.h"
#include "ui/jelly/JellyOutlineRaster.h"
#include "ui/jelly/JellyPixelRuns.h"
#include "ui/kit/CoverageRaster.h"
#include "ui/kit/ImageEffects.h"

namespace sorbeta {

namespace {

using ImageEffects::byteMul;
using ImageEffects::over;
using namespace jellypixels;

// A spline through moved points strays past them by up to an eighth of the
// move (the Catmull-Rom weights dip below zero); a little more is kept.
constexpr float kOvershoot = 0.15f;
// Room beyond all that, device pixels, so that every pixel whose coverage a
// wobble can change lies near the outline.
constexpr float kSlack = 0.5f;

using Points = std::array<QPointF, JellyShape::kPointCount>;

Points devicePoints(const JellyShape& shape, const QRectF& box, double ratio, QPointF origin) {
    Points points = shape.outline(box);
    for (QPointF& p : points) p = origin + p * ratio;
    return points;
}

// The box the selection ring runs round.
QRectF ringBox(const QRectF& box) {
    const double out = kSelectionRingOffset;
    return box.adjusted(-out, -out, out, out);
}

float overlap(float a0, float a1, float b0, float b1) { return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0)); }

// dashCover near the line's start or end, where the step reaches round onto
// the other.
[[gnu::noinline]] float dashCoverAtEnds(float along, float on, float period, float length) {
    auto cover = [&](float centre) {
        const float from = centre - 0.5f, to = centre + 0.5f;
        if (to <= 0 || from >= length) return 0.0f;
        const float first = std::max(std::floor(from / period), 0.0f);
        float sum = 0;
        for (float k = first; k <= first + 1; ++k) {
            const float start = k * period;
            if (start >= length) break;
            sum += overlap(from, to, start, std::min(start + on, length));
        }
        return sum;
    };
    return std::min(1.0f, cover(along) + cover(along - length) + cover(along + length));
}

// How much of a pixel-wide step along a dashed line, centred `along` device
// pixels from its start, lies on a dash: dashes `on` long every `period`,
// the first at the start, the last cut where the line ends at `length`.
inline float dashCover(float along, float on, float period, float length) {
    if (!(along >= 0.5f && along + 0.5f + period <= length)) return dashCoverAtEnds(along, on, period, length);
    // Away from the ends: the dash the step starts in and the next.
    const float phase = along - std::floor(along / period) * period;
    return std::min(1.0f, overlap(phase - 0.5f, phase + 0.5f, 0, on) +
                              overlap(phase - 0.5f, phase + 0.5f, period, period + on) +
                              overlap(phase - 0.5f, phase + 0.5f, -period, on - period));
}

// dashCover at the slots of a moved curve, each worked out once while the
// pixels of a run ask for the same slot: the pixels across a stroke share
// the place along it.
class DashesAt {
public:
    DashesAt(const float* along, float on, float period, float length)
        : along_(along), on_(on), period_(period), length_(length) {}
    float operator()(std::uint16_t slot) {
        if (slot != slot_) {
            slot_ = slot;
            cover_ = dashCover(along_[slot], on_, period_, length_);
        }
        return cover_;
    }

private:
    const float* along_;
    float on_, period_, length_;
    int slot_ = -1;
    float cover_ = 0;
};

// The largest multiple of `step` not above `value`.
int floorTo(int value, int step) { return value >= 0 ? value / step * step : -((-value + step - 1) / step) * step; }

// Asks the processor to bring the cache lines of bytes [from, to] in.
constexpr int kForReading = 0, kForWriting = 1;
template <int kUse>
void fetchLines(const void* from, const void* to) {
    constexpr std::ptrdiff_t kLine = 64;
    const auto* first = static_cast<const char*>(from);
    const auto* last = static_cast<const char*>(to);
    for (const char* at = first; at < last; at += kLine) __builtin_prefetch(at, kUse);
    __builtin_prefetch(last, kUse);
}

// A colour laid at a coverage over a pixel, as strokes are.
inline void lay(QRgb& out, QRgb color, int coverage) {
    if (coverage <= 0) return;
    const QRgb c = coverage >= 255 ? color : byteMul(color, uint(coverage));
    out = qAlpha(c) == 255 ? c : over(c, out);
}

}  // namespace

// What one painting works with: the outline and ring where the frame puts
// them, and what lies inside the outline.
struct RestingJelly::Frame {
    std::shared_ptr<const Moved> moved;  // kept while this painting reads it
    const RestingCurve::Moved* outline = nullptr;
    const RestingCurve::Moved* ring = nullptr;
    EdgeCoverage::Reader coverage;
    std::optional<InsideLayers> inside;
    uint insideAlpha = 0;
    std::vector<QRect> insideBoxes;  // device pixels the inside layers can reach
    // Columns of the row being painted that the inside layers can reach.
    mutable std::vector<std::pair<int, int>> insideColumns;
    double ratio = 1;
    QPointF origin;

    QPointF localAt(int x, int y) const {
        return QPointF((x + 0.5 - origin.x()) / ratio, (y + 0.5 - origin.y()) / ratio);
    }
    // What the inside layers lay over a pixel of the row at coverage `m`.
    void layInside(QRgb& out, int x, int y, uint m) const {
        if (m == 0) return;
        for (const auto& [from, to] : insideColumns) {
            if (x < from || x > to) continue;
            const QPointF local = localAt(x, y);
            const QRgb q = inside->at(local.x(), local.y());
            if (q) out = over(byteMul(q, (m * insideAlpha + 127) / 255), out);
            return;
        }
    }
};

RestingJelly::RestingJelly(const RestingJellySpec& spec) : spec_(spec) { build(); }

qint64 RestingJelly::bytes() const {
    auto bandBytes = [](const Band& band) {
        return qint64(band.rowStart.size() * sizeof(std::uint32_t) + band.runs.size() * sizeof(Run) +
                      band.distance.size() * (sizeof(float) + sizeof(std::uint16_t) + sizeof(std::uint8_t)));
    };
    // The curve, and a frame's offset, slope and length at each of its slots.
    const auto curveBytes = [](const std::optional<RestingCurve>& curve) {
        return curve ? curve->bytes() + qint64(curve->slotCount()) * 3 * qint64(sizeof(float)) : 0;
    };
    return qint64(still_.size() * sizeof(QRgb) + inside_.size() + shown_.size() * sizeof(Columns) +
                  shadow_.size() * sizeof(QRgb)) +
           bandBytes(near_) + bandBytes(ringNear_) + curveBytes(outline_) + curveBytes(ring_);
}

void RestingJelly::build() {
    const double r = spec_.ratio;
    const QSizeF size = spec_.rect.size();
    if (!(size.width() > 0) || !(size.height() > 0) || !(r > 0)) return;
    const QRectF box(QPointF(0, 0), size);
    origin_ = spec_.rect.topLeft() * r;
    JellyShape resting = spec_.shape;
    resting.time = 0;
    resting.wobble = 0;
    const JellyBodyStyle& style = spec_.style;
    const ImageEffects::Layer drop = bodylayers::cachedDropShadow(box, resting, spec_.palette, style, r);
    const ImageEffects::Layer skinLayer = bodylayers::cachedSkin(box, resting, spec_.palette, style, false, r);

    QRectF reach = box.adjusted(-1, -1, 1, 1);
    if (!drop.isNull()) reach |= drop.target;
    if (style.selected)
        reach |= box.adjusted(-kSelectionReach - 1, -kSelectionReach - 1, kSelectionReach + 1, kSelectionReach + 1);
    area_ = QRectF(origin_ + reach.topLeft() * r, reach.size() * r).toAlignedRect();
    // From a corner of the map's repaint grid, so that a cell of it is one
    // block of the still picture (stillAt).
    area_.setTopLeft(QPoint(floorTo(area_.left(), kQuad), floorTo(area_.top(), kQuad)));
    const int width = area_.width(), height = area_.height();

    const Points restPoints = devicePoints(resting, box, r, origin_);
    outline_.emplace(restPoints);
    if (style.selected) ring_.emplace(devicePoints(resting, ringBox(box), r, origin_));

    // How far from its resting outline the wobble takes each curve, with the
    // strokes on it.
    const float wobble = static_cast<float>(spec_.shape.wobble * r);
    const float stroke = static_cast<float>(
        std::max(style.selected ? kSelectionLineWidth / 2 : 0.0, style.glass ? kGlassDashWidth / 2 : 0.0) * r);
    const float ringStroke = static_cast<float>(kSelectionRingLine / 2 * r);
    const float reachIn = (1 + kOvershoot) * wobble + EdgeCoverage::kReach + kSlack;
    const float reachOut = kOvershoot * wobble + EdgeCoverage::kReach + kSlack;
    const std::vector<RestingCurve::Place> places = outline_->places(area_, reachIn + stroke, reachOut + stroke);
    const std::vector<RestingCurve::Place> ringPlaces =
        ring_ ? ring_->places(area_, reachIn + ringStroke, reachOut + ringStroke) : std::vector<RestingCurve::Place>();

    // Which pixels lie inside the resting outline: away from it, they stay so.
    CoverageRaster raster;
    raster.reset(area_);
    addFill(raster, flattenClosedSpline(restPoints, 0.05), QTransform());
    raster.finish();

    const LayerSampler shadow(drop), skin(skinLayer);
    const Gloss gloss(size, style, r);
    const QRgb glow = ImageEffects::whiteAt(alphaOf(0.07 * style.glow));
    bodyAlpha_ = alphaOf(spec_.bodyOpacity * spec_.opacity);
    opaqueBody_ = !style.glass && bodyAlpha_ == 255;
    const double strokeOpacity = spec_.opacity * spec_.bodyOpacity;
    glassDash_ = style.glass ? premultipliedAt(withOpacity(spec_.palette.base, kGlassDashOpacity), strokeOpacity) : 0;
    selectionLine_ = style.selected ? premultipliedAt(Qt::white, strokeOpacity) : 0;
    ringDash_ = style.selected ? premultipliedAt(spec_.palette.deep, strokeOpacity) : 0;

    still_.assign(std::size_t((height + kQuad - 1) / kQuad) * std::size_t(width) * kQuad + kLineAlign, 0);
    stillStart_ =
        std::size_t(kLineAlign - (reinterpret_cast<std::uintptr_t>(still_.data()) / sizeof(QRgb)) % kLineAlign) %
        kLineAlign;
    if (spec_.insideLayers) inside_.assign(std::size_t(width) * std::size_t(height), 0);
    near_.rowStart.reserve(std::size_t(height) + 1);
    ringNear_.rowStart.reserve(std::size_t(height) + 1);
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(width));
    shown_.assign(std::size_t(height), Columns{area_.right() + 1, area_.left() - 1});
    for (int y = area_.top(); y <= area_.bottom(); ++y) {
        const int row = y - area_.top();
        Columns& shown = shown_[std::size_t(row)];
        auto show = [&shown](int x) {
            shown.first = std::min(shown.first, x);
            shown.last = std::max(shown.last, x);
        };
        near_.rowStart.push_back(std::uint32_t(near_.runs.size()));
        ringNear_.rowStart.push_back(std::uint32_t(ringNear_.runs.size()));
        raster.row(y, area_.left(), area_.right(), [&](int x, int count, int coverage) {
            std::fill_n(covered.begin() + (x - area_.left()), count, std::uint8_t(coverage >= 128 ? 255 : 0));
        });
        const double ly = (y + 0.5) / r - spec_.rect.y();
        const bool sheenRow = gloss.sheen.rowNear(ly), dotRow = gloss.dot.rowNear(ly);
        int runFrom = 0, ringFrom = 0;
        bool inRun = false, inRing = false;
        for (int x = area_.left(); x <= area_.right() + 1; ++x) {
            const bool last = x > area_.right();
            const std::size_t i = std::size_t(row) * std::size_t(width) + std::size_t(x - area_.left());
            const bool near = !last && !std::isnan(places[i].distance);
            const bool nearRing = !last && ring_ && !std::isnan(ringPlaces[i].distance);
            if (inRun && !near) near_.add(runFrom, x, std::uint32_t(near_.distance.size() - (x - runFrom)));
            if (inRing && !nearRing)
                ringNear_.add(ringFrom, x, std::uint32_t(ringNear_.distance.size() - (x - ringFrom)));
            if (near && !inRun) runFrom = x;
            if (nearRing && !inRing) ringFrom = x;
            inRun = near;
            inRing = nearRing;
            if (last) break;
            if (nearRing) {
                ringNear_.distance.push_back(ringPlaces[i].distance);
                ringNear_.slot.push_back(ringPlaces[i].slot);
                ringNear_.direction.push_back(ringPlaces[i].direction);
                show(x);
            }

            // The colours paintJellyDirect reads at this pixel.
            const double lx = (x + 0.5) / r - spec_.rect.x();
            QRgb s = shadow.at(lx, ly);
            if (s && bodyAlpha_ != 255) s = byteMul(s, bodyAlpha_);
            QRgb p = skin.clamped(lx, ly);
            if (sheenRow && gloss.sheen.near(lx)) p = over(gloss.sheen.at(lx, ly), p);
            if (dotRow && gloss.dot.near(lx)) p = over(gloss.dot.at(lx, ly), p);
            if (glow) p = over(glow, p);
            if (near) {
                near_.distance.push_back(places[i].distance);
                near_.slot.push_back(places[i].slot);
                near_.direction.push_back(places[i].direction);
                shadow_.push_back(s);
                still_[stillAt(row, x - area_.left())] = p;
                show(x);
                continue;
            }
            const std::uint8_t m = covered[std::size_t(x - area_.left())];
            if (spec_.insideLayers) inside_[i] = m;
            QRgb& still = still_[stillAt(row, x - area_.left())];
            if (m == 0) {
                still = s;
            } else {
                if (bodyAlpha_ != 255) p = byteMul(p, bodyAlpha_);
                still = qAlpha(p) == 255 || opaqueBody_ ? p : over(p, s);
            }
            if (still != 0) show(x);
        }
    }
    near_.rowStart.push_back(std::uint32_t(near_.runs.size()));
    ringNear_.rowStart.push_back(std::uint32_t(ringNear_.runs.size()));
}

void RestingJelly::paint(QImage& target, QPoint offset, double outlineTime, const JellyInside* inside,
                         std::span<const QRect> clip) const {
    if (!outline_ || target.isNull() || clip.empty()) return;
    const QRect onTarget = area_.translated(offset) & target.rect();
    if (onTarget.isEmpty()) return;
    const double r = spec_.ratio;
    const QRectF box(QPointF(0, 0), spec_.rect.size());
    thread_local Frame frame;
    frame.ratio = r;
    frame.origin = origin_;
    {
        // The bands of one frame paint at the same time: the first works the
        // outline out, the others wait for it.
        const std::lock_guard lock(movedLock_);
        if (!moved_ || movedAt_ != outlineTime) {
            // The last frame's buffers serve again once no painting holds them.
            std::shared_ptr<Moved> fresh =
                moved_.use_count() == 1 ? std::const_pointer_cast<Moved>(std::move(moved_)) : std::make_shared<Moved>();
            JellyShape moving = spec_.shape;
            moving.time = outlineTime;
            outline_->move(devicePoints(moving, box, r, origin_), fresh->outline, spec_.style.glass);
            if (ring_) ring_->move(devicePoints(moving, ringBox(box), r, origin_), fresh->ring, true);
            moved_ = std::move(fresh);
            movedAt_ = outlineTime;
        }
        frame.moved = moved_;
    }
    frame.outline = &frame.moved->outline;
    frame.ring = &frame.moved->ring;
    frame.inside.reset();
    frame.insideBoxes.clear();
    if (inside && spec_.insideLayers) {
        frame.inside.emplace(*inside, r);
        frame.insideAlpha = alphaOf(inside->opacity * spec_.opacity);
        auto reach = [&](QPointF centre, double radius) {
            const QPointF c = origin_ + centre * r;
            const double d = (radius + 1) * r;
            frame.insideBoxes.push_back(QRectF(c - QPointF(d, d), c + QPointF(d, d)).toAlignedRect());
        };
        for (const JellyInside::Bubble& bubble : inside->bubbles) reach(bubble.center, bubble.diameter / 2);
        if (inside->lightCenter) reach(*inside->lightCenter, inside->lightRadius);
        if (inside->rippleCenter) reach(*inside->rippleCenter, inside->rippleRadius + 2);
    }
    uchar* bits = const_cast<uchar*>(target.constBits());  // bits() could detach it from a painter
    const qsizetype stride = target.bytesPerLine();
    auto rowOf = [&](int y) { return reinterpret_cast<QRgb*>(bits + (y + offset.y()) * stride) + offset.x(); };
    // The rows of every part in one run, each asked for ahead of painting
    // it, also across parts: the parts are small, and a row fetched only as
    // its part begins is waited for.
    thread_local std::vector<RowSpan> spans;
    spans.clear();
    for (const QRect& part : clip) {
        const QRect rows = (part & onTarget).translated(-offset);
        if (rows.isEmpty()) continue;
        for (int y = rows.top(); y <= rows.bottom(); ++y) {
            // Only the columns of the row that show anything.
            const Columns& shown = shown_[std::size_t(y - area_.top())];
            const int left = std::max(rows.left(), shown.first), right = std::min(rows.right(), shown.last);
            if (left <= right) spans.push_back(RowSpan{y, left, right});
        }
    }
    auto fetch = [&](const RowSpan& span) { fetchAhead(rowOf(span.y), span); };
    for (std::size_t i = 0; i < spans.size() && i < kRowsAhead; ++i) fetch(spans[i]);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (i + kRowsAhead < spans.size()) fetch(spans[i + kRowsAhead]);
        const auto [y, left, right] = spans[i];
        frame.insideColumns.clear();
        for (const QRect& reach : frame.insideBoxes)
            if (y >= reach.top() && y <= reach.bottom() && reach.right() >= left && reach.left() <= right)
                frame.insideColumns.emplace_back(reach.left(), reach.right());
        paintRow(frame, rowOf(y), y, left, right);
    }
}

void RestingJelly::fetchAhead(const QRgb* out, const RowSpan& span) const {
    // A repaint goes over a few pixels of many rows, each row's pixels far
    // from the last row's in every table: fetched only as painting reaches
    // them, each table costs a wait on memory.
    const int row = span.y - area_.top(), left = span.left, right = span.right;
    fetchLines<kForWriting>(out + left, out + right);
    fetchLines<kForReading>(still_.data() + stillAt(row, left - area_.left()),
                            still_.data() + stillAt(row, right - area_.left()));
    // A band's tables, and the colours kept beside them (when given).
    auto fetchBand = [&](const Band& band, const std::vector<QRgb>* colours) {
        band.eachPiece(row, left, right, [&](std::uint32_t first, int from, int to) {
            const std::uint32_t last = first + std::uint32_t(to - 1 - from);
            fetchLines<kForReading>(band.distance.data() + first, band.distance.data() + last);
            fetchLines<kForReading>(band.slot.data() + first, band.slot.data() + last);
            fetchLines<kForReading>(band.direction.data() + first, band.direction.data() + last);
            if (colours) fetchLines<kForReading>(colours->data() + first, colours->data() + last);
        });
    };
    fetchBand(near_, &shadow_);
    if (ring_) fetchBand(ringNear_, nullptr);
}

void RestingJelly::paintRow(const Frame& frame, QRgb* out, int y, int left, int right) const {
    const int row = y - area_.top();
    int x = left;
    const Run* run = near_.runs.data() + near_.rowStart[std::size_t(row)];
    const Run* end = near_.runs.data() + near_.rowStart[std::size_t(row) + 1];
    for (; run != end && x <= right; ++run) {
        if (run->to <= x) continue;
        if (run->from > right) break;
        if (run->from > x) {
            paintStatics(frame, out, y, x, run->from);
            x = run->from;
        }
        const int to = std::min(run->to, right + 1);
        paintOutline(frame, out, y, *run, x, to);
        x = to;
    }
    if (x <= right) paintStatics(frame, out, y, x, right + 1);
    if (ring_) paintRing(frame, out, y, left, right);
}

void RestingJelly::paintStatics(const Frame& frame, QRgb* out, int y, int from, int to) const {
    const int row = y - area_.top();
    const QRgb* still = still_.data() + stillAt(row, from - area_.left());
    for (int x = from; x < to; ++x, still += kQuad) {
        const QRgb s = *still;
        if (s) out[x] = qAlpha(s) == 255 ? s : over(s, out[x]);
    }
    if (frame.insideColumns.empty()) return;
    const std::size_t rowStart = std::size_t(row) * std::size_t(area_.width());
    const std::uint8_t* inside = inside_.data() + rowStart - area_.left();
    for (int x = from; x < to; ++x) frame.layInside(out[x], x, y, inside[x]);
}

void RestingJelly::paintOutline(const Frame& frame, QRgb* out, int y, const Run& run, int from, int to) const {
    // One loop for each kind of jelly: the strokes and the fizz it does
    // not have cost it nothing, and leave the processor its registers.
    const int kind =
        (spec_.style.glass ? 4 : 0) | (spec_.style.selected ? 2 : 0) | (frame.insideColumns.empty() ? 0 : 1);
    switch (kind) {
        case 0: return paintOutlineOf<false, false, false>(frame, out, y, run, from, to);
        case 1: return paintOutlineOf<false, false, true>(frame, out, y, run, from, to);
        case 2: return paintOutlineOf<false, true, false>(frame, out, y, run, from, to);
        case 3: return paintOutlineOf<false, true, true>(frame, out, y, run, from, to);
        case 4: return paintOutlineOf<true, false, false>(frame, out, y, run, from, to);
        case 5: return paintOutlineOf<true, false, true>(frame, out, y, run, from, to);
        case 6: return paintOutlineOf<true, true, false>(frame, out, y, run, from, to);
        default: return paintOutlineOf<true, true, true>(frame, out, y, run, from, to);
    }
}

template <bool kGlass, bool kSelected, bool kInside>
void RestingJelly::paintOutlineOf(const Frame& frame, QRgb* out, int y, const Run& run, int from, int to) const {
    const float* offsets = frame.outline->offset.data();
    const float* across = frame.outline->across.data();
    const EdgeCoverage::Reader coverage = frame.coverage;
    const float r = static_cast<float>(spec_.ratio);
    const float glassHalf = static_cast<float>(kGlassDashWidth / 2) * r;
    const float lineHalf = static_cast<float>(kSelectionLineWidth / 2) * r;
    const float dashOn = static_cast<float>(kGlassDashOn) * r;
    const float dashPeriod = static_cast<float>(kGlassDashOn + kGlassDashOff) * r;
    DashesAt dashes(frame.outline->along.data(), dashOn, dashPeriod, frame.outline->length);
    const uint bodyAlpha = bodyAlpha_;
    const bool opaque = opaqueBody_;
    const QRgb glassDash = glassDash_, selectionLine = selectionLine_;
    const std::uint16_t* slotOf = near_.slot.data();
    const std::uint8_t* directions = near_.direction.data();
    const float* distances = near_.distance.data();
    const QRgb* shadows = shadow_.data();
    std::uint32_t k = run.data + std::uint32_t(from - run.from);
    const QRgb* body = still_.data() + stillAt(y - area_.top(), from - area_.left());
    for (int x = from; x < to; ++x, ++k, body += kQuad) {
        const std::uint16_t slot = slotOf[k];
        const int direction = directions[k];
        const float e = (distances[k] - offsets[slot]) * across[slot];
        const uint m = coverage.at(direction, e);
        QRgb o = out[x];
        if (!(m == 255 && opaque)) {
            const QRgb s = shadows[k];
            if (s) o = over(s, o);
        }
        if (m) {
            const uint a = (m * bodyAlpha + 127) / 255;
            QRgb p = *body;
            if (a != 255) p = byteMul(p, a);
            o = qAlpha(p) == 255 ? p : over(p, o);
        }
        if constexpr (kInside) frame.layInside(o, x, y, m);
        if constexpr (kGlass) {
            const int band = coverage.band(direction, e, glassHalf);
            if (band > 0) lay(o, glassDash, static_cast<int>(float(band) * dashes(slot) + 0.5f));
        }
        if constexpr (kSelected) lay(o, selectionLine, coverage.band(direction, e, lineHalf));
        out[x] = o;
    }
}

void RestingJelly::paintRing(const Frame& frame, QRgb* out, int y, int left, int right) const {
    const float r = static_cast<float>(spec_.ratio);
    const float half = static_cast<float>(kSelectionRingLine / 2) * r;
    const float dashOn = static_cast<float>(kSelectionDashOn) * r;
    const float dashPeriod = static_cast<float>(kSelectionDashOn + kSelectionDashOff) * r;
    const float* offsets = frame.ring->offset.data();
    const float* slopes = frame.ring->across.data();
    DashesAt dashes(frame.ring->along.data(), dashOn, dashPeriod, frame.ring->length);
    ringNear_.eachPiece(y - area_.top(), left, right, [&](std::uint32_t k, int from, int to) {
        for (int x = from; x < to; ++x, ++k) {
            const std::uint16_t slot = ringNear_.slot[k];
            const float e = (ringNear_.distance[k] - offsets[slot]) * slopes[slot];
            const int across = frame.coverage.band(ringNear_.direction[k], e, half);
            if (across <= 0) continue;
            lay(out[x], ringDash_, static_cast<int>(float(across) * dashes(slot) + 0.5f));
        }
    });
}

}  // namespace sorbeta
