#include "ui/kit/DirectPaint.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "platform/WindowSystemFence.h"
#include "ui/kit/DeviceRects.h"

namespace sorbeta::DirectPaint {

namespace {

QRect inWindow(const QWidget& widget) { return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()); }

// Whether a visible widget among `children` lies over `area` (window
// points). Only those after `after` in `children` (stacked above it) count
// when it is given.
bool coveredBy(const QObjectList& children, const QObject* after, const QRect& area) {
    bool above = after == nullptr;
    for (const QObject* child : children) {
        if (child == after) {
            above = true;
            continue;
        }
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (!above || !widget || widget->isWindow() || !widget->isVisible()) continue;
        if (inWindow(*widget).intersects(area)) return true;
    }
    return false;
}

// The window's image, when its pixels are plain 32-bit ones at `ratio`
// holding all of `area` (device pixels).
QImage* windowImage(QBackingStore& store, double ratio, const QRect& area) {
    QPaintDevice* device = store.paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    if (std::abs(image->devicePixelRatio() - ratio) > 1e-9 || !image->rect().contains(area)) return nullptr;
    return image;
}

// Before painting into the window's image, Qt makes sure the X server has
// read what the last frames showed from it (a round trip to the server)
// wherever the new frame paints over them. A frame painted here sends a
// request right after showing itself whose answer comes back once the
// server has read that frame; when the answer is in by the next frame, as
// it nearly always is a fifteenth of a second later, that frame paints
// without the round trip. Anything Qt shows of the window itself in
// between drops the request.
class Fence : public QObject {
public:
    // The fence of `window`'s frames; none off X11.
    static Fence* of(QWindow* window) {
        static QPointer<Fence> current;
        if (current && current->window_ == window) return current;
        delete current.data();
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection()) return nullptr;
        current = new Fence(window, x11->connection());
        return current;
    }
    // Whether the server has read every frame shown since, so that this one
    // may paint without Qt's round trip. Qt's own wait comes every so
    // often all the same: it also lets go of its record of where the
    // server may still be reading, which would otherwise only grow.
    bool passed() {
        if (++frames_ % kFramesBetweenWaits == 0) return false;
        return fence_.passed();
    }
    void raise() { fence_.raise(); }

private:
    static constexpr int kFramesBetweenWaits = 16;

    Fence(QWindow* window, xcb_connection_t* connection) : QObject(window), window_(window), fence_(connection) {
        window->installEventFilter(this);
    }
    // Watches only the window: Qt is about to paint and show it (or part of it) itself.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose) fence_.drop();
        return false;
    }

    QWindow* window_;
    platform::WindowSystemFence fence_;
    int frames_ = 0;
};

}  // namespace

bool possible(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QWindow* handle = window->windowHandle();
    if (!widget.isVisible() || !widget.updatesEnabled() || !handle || !handle->isExposed() || !window->backingStore())
        return false;
    const QRect area = inWindow(widget);
    // Its own children paint over it.
    if (coveredBy(widget.children(), nullptr, area)) return false;
    for (const QWidget* at = &widget; at; at = at->parentWidget()) {
        // A graphics effect paints the widget into a picture of its own.
        if (at->graphicsEffect()) return false;
        if (at == window) break;
        const QWidget* parent = at->parentWidget();
        // Cut off by an ancestor, or under a widget stacked above.
        if (!inWindow(*parent).contains(area) || coveredBy(parent->children(), at, area)) return false;
    }
    return true;
}

bool paint(QWidget& widget, const QRegion& pixels, const std::function<void(QImage&, const QRegion&)>& paint) {
    if (pixels.isEmpty() || !possible(widget)) return false;
    QWidget* window = widget.window();
    QBackingStore* store = window->backingStore();
    const double ratio = widget.devicePixelRatioF();
    const QPoint corner = inWindow(widget).topLeft();
    const QPointF cornerPixels = QPointF(corner) * ratio;
    const QPoint offset = cornerPixels.toPoint();
    // A widget whose corner lies between device pixels is painted by Qt's
    // own rounding.
    if (QPointF(offset) != cornerPixels) return false;
    const QRect widgetPixels(0, 0, int(std::ceil(widget.width() * ratio)), int(std::ceil(widget.height() * ratio)));
    // The window system and the window's image are told of points: every
    // device pixel of those points is painted.
    const QRegion points = DeviceRects::toPoints(pixels & widgetPixels, ratio) & widget.rect();
    if (points.isEmpty()) return false;
    const QRegion region = DeviceRects::toPixels(points, ratio) & widgetPixels;
    if (!windowImage(*store, ratio, widgetPixels.translated(offset))) return false;
    const QRegion windowPoints = points.translated(corner);
    Fence* fence = Fence::of(window->windowHandle());
    store->beginPaint(fence && fence->passed() ? QRegion() : windowPoints);
    // Some window systems hand over another image once painting begins.
    QImage* image = windowImage(*store, ratio, widgetPixels.translated(offset));
    if (image) {
        QImage view = windowPixels(*image, widgetPixels.translated(offset), ratio);
        paint(view, region);
    }
    store->endPaint();
    // Beginning may have cleared them: the caller has Qt paint them again.
    if (!image) return false;
    store->flush(windowPoints, window->windowHandle());
    if (fence) fence->raise();
    return true;
}

QImage windowPixels(const QImage& window, const QRect& area, double ratio) {
    // constBits(): bits() could detach the image from the window's own.
    QImage view(const_cast<uchar*>(window.constBits()) + area.y() * window.bytesPerLine() + area.x() * 4, area.width(),
                area.height(), window.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
    view.setDevicePixelRatio(ratio);
    return view;
}

}  // namespace sorbeta::DirectPaint
