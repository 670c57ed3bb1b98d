#include <gtest/gtest.h>

#include <QBackingStore>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cmath>

#include "Swatch.h"
#include "ui/kit/CapturedBackdrop.h"
#include "ui/kit/DirectPaint.h"

namespace sorbeta {
namespace {

using test::Swatch;

class DirectPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 150);
        target.setGeometry(30, 20, 100, 80);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }

    // The window's pixels, as its image holds them.
    QImage windowPixels() {
        const auto* image = static_cast<const QImage*>(window.backingStore()->paintDevice());
        return image->copy();
    }
    double ratio() const { return target.devicePixelRatioF(); }
    // A device pixel of the window at a point of the target.
    QRgb at(const QImage& pixels, QPoint inTarget) const {
        const QPointF p = QPointF(target.mapTo(&window, inTarget)) * ratio();
        return pixels.pixel(int(std::floor(p.x())), int(std::floor(p.y()))) | 0xff000000u;
    }
    // Paints `pixels` of the target in one colour, straight into the window.
    bool paintRed(const QRegion& pixels) {
        return DirectPaint::paint(target, pixels, [&](QImage& image, const QRegion& region) {
            painted = region;
            for (const QRect& r : region)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x) image.setPixel(x, y, qRgb(255, 0, 0));
        });
    }

    Swatch window{Qt::white, nullptr};
    Swatch target{Qt::blue, &window};
    QRegion painted;
};

// Pixels painted straight into the window land at the widget's place in its
// image, and only there.
TEST_F(DirectPaintTest, PaintsTheWidgetsOwnPixelsInTheWindowsImage) {
    const QRect part = QRectF(QPointF(10, 5) * ratio(), QSizeF(20, 10) * ratio()).toAlignedRect();
    ASSERT_TRUE(DirectPaint::possible(target));
    ASSERT_TRUE(paintRed(QRegion(part)));
    EXPECT_TRUE(QRegion(part).subtracted(painted).isEmpty());  // a little more at a fractional ratio
    const QImage pixels = windowPixels();
    EXPECT_EQ(at(pixels, QPoint(10, 5)), qRgb(255, 0, 0));
    EXPECT_EQ(at(pixels, QPoint(29, 14)), qRgb(255, 0, 0));
    EXPECT_EQ(at(pixels, QPoint(30, 14)), qRgb(0, 0, 255));
    EXPECT_EQ(at(pixels, QPoint(9, 5)), qRgb(0, 0, 255));
    EXPECT_EQ(pixels.pixel(5, 5) | 0xff000000u, qRgb(255, 255, 255));  // the window outside the widget
}

// Anything that Qt would paint over the widget, or paint it through, makes
// the widget leave its pixels to Qt.
TEST_F(DirectPaintTest, LeavesThePixelsToQtWhereAnythingElseShows) {
    const QRegion part(QRect(0, 0, 8, 8));
    const QImage before = windowPixels();

    // A widget stacked over it, however small.
    Swatch above(Qt::green, &window);
    above.setGeometry(125, 95, 10, 10);
    above.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(paintRed(part));
    // Stacked under it, it is painted over by the widget anyway.
    above.lower();
    EXPECT_TRUE(paintRed(part));
    above.hide();

    // A child of its own.
    Swatch child(Qt::green, &target);
    child.setGeometry(50, 50, 5, 5);
    child.show();
    EXPECT_FALSE(paintRed(part));
    child.hide();

    // Cut off by its parent.
    target.move(150, 100);
    EXPECT_FALSE(paintRed(part));
    target.move(30, 20);

    // Painted through a graphics effect on the way up.
    auto* effect = new QGraphicsOpacityEffect;
    window.setGraphicsEffect(effect);
    EXPECT_FALSE(paintRed(part));
    window.setGraphicsEffect(nullptr);

    // Not on the screen.
    window.hide();
    EXPECT_FALSE(DirectPaint::possible(target));
    EXPECT_FALSE(paintRed(part));
}

// What the window painted under a widget is kept as it was painted, and laid
// back exactly; a widget of another size starts again with nothing.
TEST(CapturedBackdropTest, LaysBackExactlyWhatItCopied) {
    QImage window(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) window.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 256));
    CapturedBackdrop backdrop;
    backdrop.capture(window, QRegion(0, 0, 37, 10));
    EXPECT_FALSE(backdrop.whole());
    backdrop.capture(window, QRegion(0, 10, 37, 13));
    EXPECT_TRUE(backdrop.whole());

    QImage onto(window.size(), QImage::Format_ARGB32_Premultiplied);
    onto.fill(0);
    const QRegion odd = QRegion(3, 5, 9, 6) + QRegion(20, 1, 17, 22);
    backdrop.lay(onto, odd);
    for (int y = 0; y < onto.height(); ++y)
        for (int x = 0; x < onto.width(); ++x)
            ASSERT_EQ(onto.pixel(x, y), odd.contains(QPoint(x, y)) ? window.pixel(x, y) : 0u) << x << "," << y;

    backdrop.capture(QImage(40, 23, QImage::Format_RGB32), QRegion(0, 0, 10, 10));
    EXPECT_FALSE(backdrop.whole());
    EXPECT_EQ(backdrop.size(), QSize(40, 23));
}

}  // namespace
}  // namespace sorbeta
