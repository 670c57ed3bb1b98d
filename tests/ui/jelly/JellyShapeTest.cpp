/*
 * Checks the jelly outline (edge midpoints, squareness, wobble, pull), the reduction of large
 * clock angles, the seed and hit shape, the painted body's features and the shared layer cache
 * with its image helpers. Outline tests measure against kRect, and body tests use the render
 * helper below, which paints a strawberry body into a white 300×200 image. The cache test clears
 * the shared cache first, so its miss count depends only on the frames it renders.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <thread>

#include "ui/jelly/JellyBody.h"
#include "ui/jelly/JellyShape.h"
#include "ui/kit/ImageEffects.h"
#include "ui/map/JellyBlob.h"

namespace sorbeta {
namespace {

// Centre (110, 70), half-width 100, half-height 50: every expected coordinate below is derived
// from these.
const QRectF kRect(10, 20, 200, 100);

// Points 0, 9, 18 and 27 fall on the right, bottom, left and top edge midpoints, (210,70),
// (110,120), (10,70) and (110,20) for kRect, with no wobble set whatever the time.
TEST(JellyShapeTest, RestingOutlinePassesEdgeMidpointsAtAnyTime) {
    for (double time : {0.0, 1.3, 77.0}) {
        const auto points = JellyShape{.time = time, .seed = 2.0, .squareness = 4.4}.outline(kRect);
        EXPECT_NEAR(points[0].x(), 210, 1e-9);
        EXPECT_NEAR(points[0].y(), 70, 1e-9);
        EXPECT_NEAR(points[9].x(), 110, 1e-4);
        EXPECT_NEAR(points[9].y(), 120, 1e-9);
        EXPECT_NEAR(points[18].x(), 10, 1e-9);
        EXPECT_NEAR(points[27].y(), 20, 1e-9);
        EXPECT_NEAR(points[27].x(), 110, 1e-4);
    }
    // Squareness 2 is an ellipse; 1 a rhombus; larger is squarer.
    const auto ellipse = JellyShape{.squareness = 2}.outline(kRect);
    for (const QPointF& p : ellipse) {
        // Scaling into unit coordinates, e.g. (210,70) gives u=1, v=0, so an ellipse satisfies
        // u²+v²=1 at every point.
        const double u = (p.x() - 110) / 100, v = (p.y() - 70) / 50;
        EXPECT_NEAR(u * u + v * v, 1.0, 1e-9);
    }
    const auto rhombus = JellyShape{.squareness = 1}.outline(kRect);
    // A rhombus keeps |u|+|v|=1 instead.
    for (const QPointF& p : rhombus) EXPECT_NEAR(std::abs(p.x() - 110) / 100 + std::abs(p.y() - 70) / 50, 1.0, 1e-9);
    const auto square = JellyShape{.squareness = 4.4}.outline(kRect);
    EXPECT_GT(std::abs(square[4].x() - 110), std::abs(ellipse[4].x() - 110));  // 40°: further out
}

// With wobble 6, no point may move more than 6 from its resting place, or farther from the centre
// than it rests.
TEST(JellyShapeTest, WobbleMovesInwardsWithinItsDepth) {
    const auto rest = JellyShape{.squareness = 4.4}.outline(kRect);
    const JellyShape wobbly{.time = 3.0, .seed = 1.0, .wobble = 6.0, .squareness = 4.4};
    const auto moved = wobbly.outline(kRect);
    bool changed = false;
    for (int k = 0; k < JellyShape::kPointCount; ++k) {
        const double d = std::hypot(moved[k].x() - rest[k].x(), moved[k].y() - rest[k].y());
        EXPECT_LE(d, 6.0 + 1e-9);
        const double inner = std::hypot(moved[k].x() - 110, moved[k].y() - 70);
        const double outer = std::hypot(rest[k].x() - 110, rest[k].y() - 70);
        EXPECT_LE(inner, outer + 1e-9);
        // At least one point must move over 0.1, so a wobble that does nothing fails.
        changed |= d > 0.1;
    }
    EXPECT_TRUE(changed);
    JellyShape later = wobbly;
    later.time = 3.5;
    // Half a second later the outline must differ, so the wobble depends on time.
    EXPECT_NE(later.outline(kRect), moved);
}

TEST(JellyShapeTest, AnglesOfTheClockSinceTwoThousandAndOneKeepTheirSines) {
    // The wobble's angles grow with the clock's seconds since 2001; brought
    // within a turn, their sines and cosines stay those of the whole angle.
    double worst = 0;
    for (int i = 0; i < 20000; ++i) {
        // i runs to 19999, so seconds span about 7.5e8 to 1.24e9.
        const double seconds = 7.5e8 + i * 24577.123;  // 2024 to 2040
        for (double angle : {1.7 * seconds + 0.3, 2.3 * 0.3 - 1.1 * seconds, 1.3 * seconds + 7}) {
            const double within = withinTurn(angle);
            // The reduced angle stays within ±4, just past ±π.
            EXPECT_LE(std::abs(within), 4.0);
            worst = std::max(
                {worst, std::abs(std::sin(within) - std::sin(angle)), std::abs(std::cos(within) - std::cos(angle))});
        }
    }
    // Sines and cosines of the reduced angles match those of the whole angles within 1e-15.
    EXPECT_LE(worst, 1e-15);
    // Small angles, and those too large to reduce this way, are left as they are.
    EXPECT_EQ(withinTurn(77.0), 77.0);
    EXPECT_EQ(withinTurn(-1234.5), -1234.5);
    EXPECT_EQ(withinTurn(1e30), 1e30);
    EXPECT_TRUE(std::isnan(withinTurn(std::nan(""))));
}

TEST(JellyShapeTest, PullBulgesTowardsThePoint) {
    const auto rest = JellyShape{.squareness = 4.4}.outline(kRect);
    JellyShape pulled{.squareness = 4.4, .pull = QPointF(0.5, 0.0), .pullAmount = 0.0};
    // A zero amount must reproduce the resting outline exactly, not merely closely.
    EXPECT_EQ(pulled.outline(kRect), rest);  // amount 0 changes nothing
    pulled.pullAmount = 10;
    const auto bulged = pulled.outline(kRect);
    // Pull point (0.5, 0) is the top midpoint, so that point moves out by the full 10.
    EXPECT_NEAR(bulged[27].y(), 20 - 10, 1e-9);  // top midpoint moves up the full amount
    // The bottom midpoint lies 100 below the pull point: 10·exp(−10000/2888) ≈ 0.31 outward.
    EXPECT_NEAR(bulged[9].y() - 120, 10 * std::exp(-10000.0 / (2 * 38.0 * 38.0)), 1e-9);  // σ = 38

    // A tiny rect keeps σ at 20: the bulge reaches the whole blob.
    const QRectF tiny(0, 0, 10, 10);
    JellyShape small{.squareness = 4.4, .pull = QPointF(0.5, 0.0), .pullAmount = 4};
    const auto smallRest = JellyShape{.squareness = 4.4}.outline(tiny);
    const auto smallPulled = small.outline(tiny);
    // Here the points are 10 apart and σ is 20, so the bottom moves at least 4·exp(−100/800) ≈
    // 3.53 of the 4.
    EXPECT_GT(smallPulled[9].y() - smallRest[9].y(), 4 * std::exp(-100.0 / 800.0) - 1e-9);

    // A zero rect collapses to its centre.
    for (const QPointF& p : JellyShape{.wobble = 3, .squareness = 4.4}.outline(QRectF(5, 5, 0, 0)))
        EXPECT_LT(std::hypot(p.x() - 5, p.y() - 5), 3.0 + 1e-9);
    // Two points are too few for a closed smooth curve, which yields an empty path.
    EXPECT_TRUE(JellyShape::smoothClosed(std::vector<QPointF>{{0, 0}, {1, 1}}).isEmpty());
}

TEST(JellyShapeTest, SeedAndHitShape) {
    // The seed is a pure function of the id string, within [0, 6.28).
    const double seed = jellySeed("com.example.id");
    EXPECT_GE(seed, 0.0);
    EXPECT_LT(seed, 6.28);
    EXPECT_EQ(seed, jellySeed("com.example.id"));
    // The hit shape covers the centre and a point 3 inside the right edge, but not the corner at
    // (1,1).
    const QPainterPath hit = jellyHitShape(QRectF(0, 0, 100, 100), seed, jellySquareness(MapNode::Kind::item));
    EXPECT_TRUE(hit.contains(QPointF(50, 50)));
    EXPECT_TRUE(hit.contains(QPointF(97, 50)));
    EXPECT_FALSE(hit.contains(QPointF(1, 1)));  // rounded-off corner
    EXPECT_EQ(jellySquareness(MapNode::Kind::free), 3.4);
}

// The body sits at (50,40) sized 200×120, so its bottom edge is at y=160; no antialiasing hint is
// set.
QImage render(const JellyBodyStyle& style, const JellyShape& shape = {.squareness = 4.4}) {
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintJellyBody(painter, QRectF(50, 40, 200, 120), shape, palette(Flavor::strawberry), style);
    return image;
}

TEST(JellyShapeTest, BodyPaintsFlavourShadowsAndRings) {
    const QImage body = render({});
    // Middle of the body is near the base colour; the top-left is lighter than the bottom-right.
    const QColor middle = body.pixelColor(150, 110);
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 140);
    // (90,100) lies upper left and (230,140) lower right of the body.
    EXPECT_GT(body.pixelColor(90, 100).green(), body.pixelColor(230, 140).green());
    // Drop shadow below the body (offset 8 down), nothing far outside.
    EXPECT_LT(body.pixelColor(150, 166).green(), 245);
    EXPECT_EQ(body.pixelColor(5, 5), QColor(Qt::white));
    // The gloss ellipse brightens the upper left inside.
    const JellyGloss gloss = jellyGloss(QSizeF(200, 120), QSizeF());
    // The gloss ellipse is in body coordinates with no tilt, so it is shifted by the body's origin
    // and up a quarter of its height.
    const QPointF g = gloss.ellipse.center() + QPointF(50, 40 - gloss.ellipse.height() / 4);
    EXPECT_GT(body.pixelColor(g.toPoint()).green(), middle.green() + 40);

    // Selection ring 5 points outside the frame in the deep colour, dashed.
    const QImage selected = render({.selected = true});
    // Row y=35 is 5 above the body's top; counting deep pixels across 180 columns, a dashed ring
    // gives some but not all.
    int deepish = 0;
    for (int x = 60; x < 240; ++x) {
        const QColor c = selected.pixelColor(x, 35);
        if (c.red() > 150 && c.green() < 120) ++deepish;
    }
    EXPECT_GT(deepish, 10);
    EXPECT_LT(deepish, 150);

    // Glass is pale and see-through; glow lightens.
    const QImage glass = render({.glass = true});
    EXPECT_GT(glass.pixelColor(150, 110).green(), 200);
    const QImage glow = render({.glow = 3.0});
    EXPECT_GT(glow.pixelColor(150, 110).green(), middle.green());
    // Zero size draws nothing.
    QImage empty(20, 20, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::white);
    // A zero-width rect must leave the image untouched.
    QPainter painter(&empty);
    paintJellyBody(painter, QRectF(10, 10, 0, 0), {}, palette(Flavor::lime));
    painter.end();
    EXPECT_EQ(empty.pixelColor(10, 10), QColor(Qt::white));
}

TEST(JellyShapeTest, BodiesRenderOffTheMainThreadToo) {
    QImage offThread;
    // The same shape rendered on a worker thread and here must give identical images.
    std::thread worker([&] { offThread = render({}, {.time = 0.5, .wobble = 3, .squareness = 4.4}); });
    const QImage here = render({}, {.time = 0.5, .wobble = 3, .squareness = 4.4});
    worker.join();
    EXPECT_EQ(offThread, here);
}

TEST(JellyShapeTest, ShadowLayersAreCachedAcrossFrames) {
    ImageEffects::LayerCache::shared().clear();
    const qsizetype before = ImageEffects::LayerCache::shared().misses();
    // The ten frames differ only in time, so after the first they reuse every cached layer.
    for (double t = 0; t < 1; t += 0.1) render({}, {.time = t, .wobble = 4, .squareness = 4.4});
    EXPECT_EQ(ImageEffects::LayerCache::shared().misses() - before, 2);  // drop + both inner

    // A layer of another size with the same look can stand in; a different look cannot.
    ImageEffects::LayerCache cache;
    auto make = [] {
        return ImageEffects::Layer{QImage(4, 4, QImage::Format_ARGB32_Premultiplied), QRectF(0, 0, 4, 4), {}};
    };
    // Two entries share effect 1 and colour 7 at widths 100 and 200; the third has colour 8.
    cache.get({.effect = 1, .width = 100, .height = 40, .color = 7}, make);
    cache.get({.effect = 1, .width = 200, .height = 40, .color = 7}, make);
    cache.get({.effect = 1, .width = 120, .height = 40, .color = 8}, make);
    ImageEffects::LayerCache::Key found;
    // Width 112 matches 100, the nearer of the same effect and colour; the colour-8 layer at 120
    // is not taken.
    EXPECT_TRUE(cache.nearest({.effect = 1, .width = 112, .height = 44, .color = 7}, &found).has_value());
    EXPECT_EQ(found.width, 100);
    EXPECT_FALSE(cache.nearest({.effect = 2, .width = 124, .height = 44, .color = 7}, &found).has_value());
    // Width 150 is 50 from both stored widths, which is beyond the allowed distance.
    EXPECT_FALSE(cache.nearest({.effect = 1, .width = 150, .height = 40, .color = 7}, &found).has_value());  // too far

    // Skipping a layer's transparent middle draws the same pixels.
    QPainterPath ring;
    ring.addEllipse(QRectF(20, 20, 160, 100));
    ImageEffects::Layer full = ImageEffects::innerShadow(ring, QColor(200, 0, 0), 10, {0, 6});
    ImageEffects::toFullResolution(full, 1.0);
    ImageEffects::Layer holed = full;
    // Marks the layer's transparent middle so drawing can skip it.
    ImageEffects::findHole(holed);
    EXPECT_FALSE(holed.hole.isEmpty());
    QImage a(240, 180, QImage::Format_ARGB32_Premultiplied), b = a;
    a.fill(Qt::white);
    b.fill(Qt::white);
    {
        QPainter pa(&a), pb(&b);
        // A fractional offset puts the hole's edges between pixels, where skipping it could show.
        pa.translate(3.3, 2.6);
        pb.translate(3.3, 2.6);
        ImageEffects::drawLayer(pa, full);
        ImageEffects::drawLayer(pb, holed);
    }
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, std::abs(qGreen(a.pixel(x, y)) - qGreen(b.pixel(x, y))));
    EXPECT_LE(worst, 2);

    // One full pixel in the centre of a 41×41 mask; blurring spreads it, so the centre drops below
    // 60, ±3 stay equal and the corner stays empty.
    QImage mask(41, 41, QImage::Format_Alpha8);
    mask.fill(0);
    mask.scanLine(20)[20] = 255;
    ImageEffects::blur(mask, 3.0);
    EXPECT_GT(mask.scanLine(20)[20], 0);
    EXPECT_LT(mask.scanLine(20)[20], 60);
    EXPECT_EQ(mask.scanLine(20)[17], mask.scanLine(20)[23]);  // symmetric
    EXPECT_EQ(mask.scanLine(0)[0], 0);
}

}  // namespace
}  // namespace sorbeta
