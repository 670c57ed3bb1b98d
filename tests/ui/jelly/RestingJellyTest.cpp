// A resting jelly painted from its kept picture must look like the same jelly
// painted afresh, in every frame of its wobble and in any part of it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "ImageDifference.h"
#include "ui/jelly/EdgeCoverage.h"
#include "ui/jelly/JellyOutlineRaster.h"
#include "ui/jelly/RestingCurve.h"
#include "ui/jelly/RestingJelly.h"
#include "ui/map/JellyBlob.h"

namespace sorbeta {
namespace {

// The part of the unit square around the origin on the inner side of an edge
// with outward normal (nx, ny) passing `distance` outside its centre, by
// counting a fine grid of points.
double sampledCoverage(double nx, double ny, double distance) {
    constexpr int n = 256;
    int inside = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double x = (i + 0.5) / n - 0.5, y = (j + 0.5) / n - 0.5;
            if (x * nx + y * ny < -distance) ++inside;
        }
    return double(inside) / (n * n);
}

TEST(EdgeCoverageTest, TableHoldsTheAreaOnTheInnerSide) {
    const EdgeCoverage::Reader reader;
    for (const int direction : {0, 5, 16, 31}) {
        const double angle = (direction + 0.5) / EdgeCoverage::kDirections * std::numbers::pi / 4;
        // Every fold of the direction reads the same step.
        for (const auto& [nx, ny] :
             {std::pair(std::cos(angle), std::sin(angle)), std::pair(-std::sin(angle), std::cos(angle)),
              std::pair(-std::cos(angle), -std::sin(angle))})
            EXPECT_EQ(EdgeCoverage::directionOf(nx, ny), direction);
        int last = 256;
        for (double distance = -0.8; distance <= 0.8; distance += 0.05) {
            const int got = reader.at(direction, float(distance));
            const double want = 255 * sampledCoverage(std::cos(angle), std::sin(angle), distance);
            EXPECT_NEAR(got, want, 2.5) << direction << " at " << distance;
            EXPECT_LE(got, last);  // further out, less covered
            last = got;
        }
        EXPECT_EQ(reader.at(direction, -EdgeCoverage::kReach - 0.01f), 255);
        EXPECT_EQ(reader.at(direction, EdgeCoverage::kReach), 0);
        EXPECT_EQ(reader.at(direction, std::nanf("")), 255);
        // A stroke 1 px wide on the edge covers about one pixel's width of it.
        EXPECT_NEAR(reader.band(direction, 0, 0.5f), 255 * (direction == 0 ? 1.0 : 0.9), 30);
    }
}

// Signed distance of a point from a closed polygon: negative inside.
double signedDistance(const QPolygonF& polygon, QPointF p) {
    double best = 1e9;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const QPointF e = b - a;
        const double t = std::clamp(QPointF::dotProduct(p - a, e) / QPointF::dotProduct(e, e), 0.0, 1.0);
        best = std::min(best, planeLength(p - (a + t * e)));
    }
    return polygon.containsPoint(p, Qt::OddEvenFill) ? -best : best;
}

TEST(RestingCurveTest, PlacesFollowTheWobblingOutline) {
    JellyShape shape{.time = 0, .seed = 1.7, .wobble = 0, .squareness = 4.4};
    const double ratio = 2;
    const QRectF box(0, 0, 90, 60);
    auto devicePoints = [&](const JellyShape& s) {
        auto points = s.outline(box);
        for (QPointF& p : points) p = QPointF(13.5, 7) + p * ratio;
        return points;
    };
    const auto rest = devicePoints(shape);
    const RestingCurve curve(rest);
    const QRect area = curve.bounds().toAlignedRect().adjusted(-12, -12, 12, 12);
    const std::vector<RestingCurve::Place> places = curve.places(area, 10, 4);
    EXPECT_NEAR(curve.slotLength(), 0.25, 1e-6);

    shape.wobble = 3.6;  // points: 7.2 device pixels
    RestingCurve::Moved moved;
    for (const double time : {0.4, 2.9, 11.3}) {
        shape.time = time;
        const auto points = devicePoints(shape);
        curve.move(points, moved, true);
        const std::vector<QPointF> flat = flattenClosedSpline(points, 0.01);
        const QPolygonF polygon(QList<QPointF>(flat.begin(), flat.end()));
        double length = 0;
        for (int i = 0; i < polygon.size(); ++i) length += planeLength(polygon[(i + 1) % polygon.size()] - polygon[i]);
        EXPECT_NEAR(moved.length, length, 0.01 * length);
        int checked = 0;
        for (int y = area.top(); y <= area.bottom(); y += 3)
            for (int x = area.left(); x <= area.right(); ++x) {
                const RestingCurve::Place& place =
                    places[std::size_t(y - area.top()) * std::size_t(area.width()) + std::size_t(x - area.left())];
                if (std::isnan(place.distance)) continue;
                const double want = signedDistance(polygon, QPointF(x + 0.5, y + 0.5));
                if (std::abs(want) > 1.5) continue;
                // The outline near a pixel has moved along its normal: the
                // pixel's distance from it is its resting distance less the
                // move, across the moved outline's slope.
                const double got = (place.distance - moved.offset[place.slot]) * moved.across[place.slot];
                EXPECT_NEAR(got, want, 0.05 + 0.05 * std::abs(want)) << x << "," << y << " at " << time;
                ++checked;
            }
        EXPECT_GT(checked, 300);
    }
}

MapNode nodeOf(MapNode::Kind kind, Flavor flavor) {
    MapNode node;
    node.id = "resting";
    node.title = QStringLiteral("resting");
    node.bytes = 123456789;
    node.flavor = flavor;
    node.kind = kind;
    return node;
}

QImage paintBlob(const BlobFrame& frame, double ratio, const std::vector<QRect>* clip = nullptr) {
    QImage image(QSize(320, 220) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(255, 247, 251));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintJellyBlob(painter, frame, clip);
    return image;
}

TEST(RestingJellyTest, PaintsAsTheJellyPaintedAfresh) {
    struct Case {
        const char* name;
        MapNode::Kind kind;
        bool selected = false;
        bool rightToLeft = false;
        double ratio = 1;
    };
    const Case cases[] = {
        {"category", MapNode::Kind::category},
        {"selected item", MapNode::Kind::item, true},
        {"free space, fizzing", MapNode::Kind::free},
        {"remainder", MapNode::Kind::remainder},
        {"right to left, selected", MapNode::Kind::item, true, true},
        {"at 2x", MapNode::Kind::free, false, false, 2},
        {"selected at 2x", MapNode::Kind::category, true, false, 2},
    };
    for (const Case& c : cases) {
        const MapNode node = nodeOf(c.kind, Flavor::grape);
        BlobFrame frame;
        frame.node = &node;
        frame.rect = QRectF(30.5, 25.25, 250, 160);
        frame.selected = c.selected;
        frame.rightToLeft = c.rightToLeft;
        const std::optional<RestingJellySpec> spec = restingSpecOf(frame, c.ratio);
        ASSERT_TRUE(spec) << c.name;
        const auto resting = std::make_shared<const RestingJelly>(*spec);
        // Four bytes a pixel for the still picture, the rest for the band
        // along the outline (and ring) and the curves' samples and slots.
        EXPECT_LT(resting->bytes(), 10 * resting->area().width() * resting->area().height()) << c.name;
        for (const double time : {0.0, 3.31, 7.9}) {
            frame.time = time;
            frame.resting.reset();
            const QImage fresh = paintBlob(frame, c.ratio);
            frame.resting = resting;
            const QImage kept = paintBlob(frame, c.ratio);
            const test::ImageDifference d = test::imageDifference(fresh, kept, 16);
            // Rounding apart, they differ at the ends of dashes, which Qt
            // lays as polygons and the picture as a box along the line.
            EXPECT_LT(d.mean, 0.5) << c.name << " at " << time;
            EXPECT_LT(d.over, 0.0015) << c.name << " at " << time;
            EXPECT_LE(d.largest, 96) << c.name << " at " << time;
        }
    }
}

TEST(RestingJellyTest, APartPaintsAsTheWholeDoesThere) {
    const MapNode node = nodeOf(MapNode::Kind::free, Flavor::mango);
    BlobFrame frame;
    frame.node = &node;
    frame.rect = QRectF(20, 20, 270, 170);
    frame.selected = true;
    frame.time = 5.55;
    frame.resting = std::make_shared<const RestingJelly>(*restingSpecOf(frame, 1));
    const QImage whole = paintBlob(frame, 1);
    std::vector<QRect> parts;
    for (int y = 0; y < 220; y += 23)
        for (int x = (y / 23) % 2 * 31; x < 320; x += 62) parts.emplace_back(x, y, 31, 23);
    const QImage patched = paintBlob(frame, 1, &parts);
    for (const QRect& part : parts) EXPECT_EQ(patched.copy(part), whole.copy(part)) << part.x() << "," << part.y();
    // Outside the parts the jelly leaves the pixels alone.
    const QPoint outside(160, 100);
    EXPECT_FALSE(std::any_of(parts.begin(), parts.end(), [&](const QRect& r) { return r.contains(outside); }));
    EXPECT_EQ(patched.pixel(outside), qRgb(255, 247, 251));
    EXPECT_NE(whole.pixel(outside), qRgb(255, 247, 251));
}

TEST(RestingJellyTest, NoneWhileAnythingButTheWobbleMoves) {
    const MapNode node = nodeOf(MapNode::Kind::category, Flavor::lime);
    BlobFrame frame;
    frame.node = &node;
    frame.rect = QRectF(10, 10, 200, 120);
    EXPECT_TRUE(restingSpecOf(frame, 1));
    BlobFrame touched = frame;
    touched.fx.amount = 0.2;
    EXPECT_FALSE(restingSpecOf(touched, 1));
    BlobFrame squished = frame;
    squished.squish = Squish{1.05, 0.95};
    EXPECT_FALSE(restingSpecOf(squished, 1));
    BlobFrame fading = frame;
    fading.opacity = 0.5;
    EXPECT_FALSE(restingSpecOf(fading, 1));
    BlobFrame glowing = frame;
    glowing.glow = 0.5;
    EXPECT_FALSE(restingSpecOf(glowing, 1));
    BlobFrame empty = frame;
    empty.rect = QRectF(10, 10, 0, 120);
    EXPECT_FALSE(restingSpecOf(empty, 1));
    // A picture is made for one size, pixel ratio and selection.
    BlobFrame selected = frame;
    selected.selected = true;
    EXPECT_FALSE(*restingSpecOf(frame, 1) == *restingSpecOf(selected, 1));
    EXPECT_FALSE(*restingSpecOf(frame, 1) == *restingSpecOf(frame, 2));
    frame.time = 9;
    EXPECT_TRUE(*restingSpecOf(frame, 1) == *restingSpecOf(BlobFrame{.node = &node, .rect = frame.rect}, 1));
}

}  // namespace
}  // namespace sorbeta
