#pragma once
// Painting a few pixels of a widget straight into its window's image and
// showing them, without a round of Qt's repaint. A view that changes a few
// thousand pixels fifteen times a second (the jelly map at rest) spends as
// much on Qt's repaint (the region bookkeeping, every widget under it
// painting its part again) as on its own pixels.
//
// It paints only where Qt's own repaint would give the same pixels: the
// widget is shown in an exposed window whose image is plain 32-bit pixels,
// nothing on the way up applies a graphics effect, no ancestor cuts the
// widget off, and no other widget of the window lies over it. The painter
// must then paint every pixel it is given, the window's image showing what
// lies under the widget there only as far as the painter puts it back.
#include <QImage>
#include <QRegion>
#include <functional>

class QWidget;

namespace sorbeta::DirectPaint {

// Whether `widget` may paint straight into its window now.
bool possible(const QWidget& widget);

// Paints `pixels` (device pixels of `widget`) straight into the window's
// image and shows them. `paint` gets the widget's device pixels in that
// image (pixel (0, 0) at the widget's corner, premultiplied ARGB, whatever
// the window's pixels say of their alpha) and the region to paint, which
// holds `pixels` and may be a little larger at a fractional pixel ratio.
// False where the widget may not paint so: the caller then has Qt repaint
// them (QWidget::update).
bool paint(QWidget& widget, const QRegion& pixels, const std::function<void(QImage&, const QRegion&)>& paint);

// A view of `area` (device pixels) of a window's 32-bit image at `ratio`,
// as premultiplied ARGB: every pixel of a window is opaque, so its RGB32
// pixels read as premultiplied too. `window` must hold all of `area`.
QImage windowPixels(const QImage& window, const QRect& area, double ratio);

}  // namespace sorbeta::DirectPaint
