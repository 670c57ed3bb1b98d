/*
 * Draws the small pieces layered on a map jelly: rising fizz bubbles, the tick dot of a picked
 * item, the open hint capsule and the label of a title and size lines. Bubble positions depend
 * only on size and time, so each frame recomputes them and keeps no state. The tick dot and the
 * label are rendered once into images. The dot goes through the shared layer cache, and the label
 * through JellyLabelImage, whose update must run before size or paint. When the painter exposes a
 * pixel image, both are blended straight into it with the painter's device transform instead of
 * going through QPainter.
 */
#include "ui/map/JellyLayers.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/jelly/JellyShape.h"
#include "ui/kit/ImageEffects.h"
#include "ui/kit/SymbolIcons.h"
#include "ui/kit/WrapAnywhereLabel.h"

namespace sorbeta {

// --- Fizz bubbles

std::array<FizzBubble, kFizzBubbleCount> fizzBubbles(QSizeF size, double time) {
    std::array<FizzBubble, kFizzBubbleCount> bubbles{};
    const double w = size.width(), h = size.height();
    for (int i = 0; i < kFizzBubbleCount; ++i) {
        // Five speeds repeat by index: i % 5 = 3 gives 0.076, so that bubble rises a full height
        // about every 13 time units.
        const double speed = 0.04 + 0.012 * (i % 5);
        // p is the bubble's share of its rise and wraps back after each one; the 0.137·i offset
        // staggers the bubbles so they do not rise together.
        const double p = std::fmod(0.137 * i + time * speed, 1.0);
        // Columns are spread by the fractional part of 0.618·i and kept within 8%–92% of the
        // width, away from the edges.
        const double column = std::fmod(0.618 * i, 1.0) * 0.84 + 0.08;
        // Adds a sideways sway of at most 6 points.
        const double x = w * column + 6.0 * std::sin(withinTurn(1.3 * time + i));
        // p = 0 puts the bubble at 1.05·h, just below the bottom, and p = 1 at −0.05·h, just above
        // the top, so bubbles enter and leave out of view.
        const double y = h * (1.05 - 1.1 * p);
        // Diameters run from 5 to 17 points by index; for example, i = 2 gives 14 % 13 + 5 = 6.
        bubbles[std::size_t(i)] = {QPointF(x, y), double((7 * i) % 13 + 5)};
    }
    return bubbles;
}

void paintFizzBubbles(QPainter& painter, QSizeF size, double time, const QColor& tint) {
    const QColor fill = withOpacity(Qt::white, 0.5);
    const QColor edge = withOpacity(tint, 0.35);
    // save and restore keep the pen and brush changes from reaching the caller.
    painter.save();
    for (const FizzBubble& bubble : fizzBubbles(size, time)) {
        const double r = bubble.diameter / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(bubble.center, r, r);
        // The outline lies inside the bubble's edge.
        painter.setPen(QPen(edge, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(bubble.center, r - 0.6, r - 0.6);
    }
    painter.restore();
}

// --- Tick dot

namespace {

// Draws the dot with plain QPainter calls: the cached shadow, a white disc whose opacity follows
// on, a white ring, and a checkmark that grows in once on passes 0.001. paintPickDot also uses it
// to render its cached image.
void paintPickDotShapes(QPainter& painter, const QRectF& rect, double on, const JellyPalette& palette) {
    const double ratio = ImageEffects::pixelRatioOf(painter);
    const QRectF circle = rect;
    QPainterPath disc;
    disc.addEllipse(circle);
    // The shadow belongs to the whole dot, so it is cached per flavour and size.
    const auto& shadow = ImageEffects::LayerCache::shared().get(
        {0x7d07, int(rect.width() * 4), int(rect.height() * 4), 0, 12, 0, 8, palette.deep.rgba(), int(ratio * 100)},
        [&] {
            QPainterPath local;
            local.addEllipse(QRectF(QPointF(0, 0), rect.size()));
            // The shadow is built at the origin and moved to rect.topLeft() when drawn, so one
            // cached layer serves every dot with the same key.
            return ImageEffects::dropShadow(local, withOpacity(palette.deep, 0.35), 3, QPointF(0, 2), ratio);
        });
    ImageEffects::drawLayer(painter, {shadow.image, shadow.target.translated(rect.topLeft())});

    painter.save();
    painter.setPen(Qt::NoPen);
    const double clamped = std::clamp(on, 0.0, 1.0);
    // Fill opacity runs from 0.35 unticked to 1.0 ticked; on = 0.5 gives 0.675.
    painter.setBrush(withOpacity(Qt::white, 0.35 + 0.65 * clamped));
    painter.drawEllipse(circle);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
    if (on > 0.001) {
        // Pops in by scale and fade, about the dot's centre.
        const double scale = std::max(on, 0.00001);
        painter.translate(circle.center());
        // The scale has no upper clamp, so an overshoot above 1 briefly enlarges the tick, while
        // its opacity stays clamped.
        painter.scale(scale, scale);
        painter.setOpacity(painter.opacity() * clamped);
        // The 10×10 box is centred on the origin, which the translate placed at the dot's centre.
        paintSymbol(painter, QStringLiteral("checkmark"), QRectF(-5, -5, 10, 10), palette.deep, SymbolWeight::heavy);
    }
    painter.restore();
}

}  // namespace

void paintPickDot(QPainter& painter, const QRectF& rect, double on, const JellyPalette& palette) {
    QImage* pixels = ImageEffects::pixelTarget(painter);
    // Without a pixel target, the dot is drawn shape by shape on every call.
    if (!pixels) return paintPickDotShapes(painter, rect, on, palette);
    // The whole dot drawn once per look (its tick state in steps of 1/32,
    // overshoot included) and copied: a map draws many, and under a tilted
    // jelly Qt's own drawing would take its slow path.
    const double ratio = ImageEffects::pixelRatioOf(painter);
    // Rounds on to steps of 1/32 within [−0.5, 1.5], so an animation reuses a bounded set of
    // images; on = 0.5 gives step 16, and on = 1.2 gives 38.
    const int step = static_cast<int>(std::lround(std::clamp(on, -0.5, 1.5) * 32));
    constexpr double margin = 8;  // room for the shadow
    // The key holds sizes in quarter points and the ratio in hundredths, truncated, so nearby
    // values share one image.
    const ImageEffects::Layer& dot = ImageEffects::LayerCache::shared().get(
        {0x7d08, int(rect.width() * 4), int(rect.height() * 4), step, 0, 0, 0, palette.deep.rgba(), 0, 0,
         palette.base.rgba(), 0, int(ratio * 100)},
        [&] {
            const QRectF local(QPointF(margin, margin), rect.size());
            // The image covers the rect plus the margin on each side, in device pixels: a 20×20
            // dot at ratio 2 gives ceil(36·2) = 72 pixels a side.
            QImage image(int(std::ceil((rect.width() + 2 * margin) * ratio)),
                         int(std::ceil((rect.height() + 2 * margin) * ratio)), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(ratio, ratio);
            // The dot is drawn from the rounded step, not from on, so the image matches its key.
            paintPickDotShapes(p, local, step / 32.0, palette);
            p.end();
            // target keeps the margin offset in points, which places the image below.
            return ImageEffects::Layer{
                image, QRectF(-margin, -margin, image.width() / ratio, image.height() / ratio), {}};
        });
    // Maps image pixels back to points, moves them to the rect's corner less the margin, then
    // through the painter's device transform, passing its opacity and clip.
    ImageEffects::blendImage(*pixels, dot.image,
                             QTransform::fromScale(1 / ratio, 1 / ratio) *
                                 QTransform::fromTranslate(rect.x() + dot.target.x(), rect.y() + dot.target.y()) *
                                 painter.deviceTransform(),
                             painter.opacity(), ImageEffects::deviceClip(painter));
}

// --- Hint

void paintOpenHint(QPainter& painter, QSizeF size, const QColor& ink, double progress) {
    // Nothing is drawn until progress passes 0.001.
    if (progress <= 0.001) return;
    const QFont font = roundedFont(11, QFont::Bold);
    const QString text = jellyOpenHint();
    const QFontMetricsF metrics(font);
    // The capsule is the text plus 16 points across and 6 down.
    const QSizeF capsule(metrics.horizontalAdvance(text) + 16, metrics.height() + 6);
    // It is centred horizontally, with its bottom 12 points above the bottom edge.
    const QRectF box(QPointF(size.width() / 2 - capsule.width() / 2, size.height() - 12 - capsule.height()), capsule);
    painter.save();
    painter.translate(box.center());
    // Scales about the capsule's centre from 0.6 to 1.0; progress 0.5 gives 0.8. Unlike the
    // opacity, the scale is not clamped.
    const double scale = 0.6 + 0.4 * progress;
    painter.scale(scale, scale);
    painter.setOpacity(painter.opacity() * std::clamp(progress, 0.0, 1.0));
    const QRectF local(-capsule.width() / 2, -capsule.height() / 2, capsule.width(), capsule.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(Qt::white, 0.28));
    // A corner radius of half the height makes the ends fully round.
    painter.drawRoundedRect(local, local.height() / 2, local.height() / 2);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(local, Qt::AlignCenter, text);
    painter.restore();
}

// --- Label

LabelLines layOutLabel(const JellyLabelContent& content, double textWidth) {
    LabelLines lines;
    lines.sizeFont = roundedFont(content.sizePixelSize, QFont::DemiBold);
    const QFontMetricsF sizeMetrics(lines.sizeFont);
    // The wrapping width is kept at 1 point or more.
    lines.sizeLines = wrappedLines(content.sizeLine, lines.sizeFont, std::max(textWidth, 1.0));
    // Trimming removes spaces left at the breaks, so they do not shift the centred lines.
    for (QString& line : lines.sizeLines) line = line.trimmed();
    lines.height = sizeMetrics.height() * double(lines.sizeLines.size());
    if (content.title) {
        QFont font = roundedFont(content.titlePixelSize, QFont::Bold);
        const double full = QFontMetricsF(font).horizontalAdvance(*content.title);
        QString title = *content.title;
        if (full > textWidth && full > 0) {
            // Shrink first, to 0.7 of the size at most, then cut the text short.
            const double factor = std::max(textWidth / full, 0.7);
            // For example, a 20 px title 200 wide in a width of 160 gets factor 0.8, so 16 px. In
            // a width of 100 the factor 0.5 is raised to 0.7, giving 14 px, and the text is then
            // elided.
            font.setPixelSize(std::max(1, int(std::floor(content.titlePixelSize * factor))));
            title = QFontMetricsF(font).elidedText(title, Qt::ElideRight, std::max(textWidth, 0.0));
        }
        lines.titleFont = font;
        lines.title = title;
        // The title line and the spacing add to the height of the size lines.
        lines.height += QFontMetricsF(font).height() + content.spacing;
    }
    return lines;
}

// Rebuilds the image only when the key of content, width, ink and ratio changes; otherwise it
// returns at once.
void JellyLabelImage::update(const JellyLabelContent& content, const QColor& ink, double textWidth, qreal pixelRatio) {
    if (!content.visible) {
        // Clearing the key as well forces a rebuild when the label shows again.
        image_ = QImage();
        key_.clear();
        return;
    }
    // Fields are joined with a 0x02 separator, and a missing title gets its own placeholder. The
    // width is rounded to one decimal, so tiny width changes reuse the image.
    const QString key = content.title.value_or(QStringLiteral("\x01")) + QChar(0x02) + content.sizeLine + QChar(0x02) +
                        QString::number(content.titlePixelSize) + QChar(0x02) + QString::number(textWidth, 'f', 1) +
                        QChar(0x02) + QString::number(ink.rgba()) + QChar(0x02) + QString::number(pixelRatio);
    if (key == key_) return;
    key_ = key;

    const LabelLines lines = layOutLabel(content, textWidth);
    constexpr double margin = 4;  // room for the shadow
    // The width is at least 1 point, plus 4 points of margin on each side.
    const QSizeF logical(std::max(textWidth, 1.0) + 2 * margin, lines.height + 2 * margin);
    // Draws the title centred on the top line, then each size line at 85% opacity, all inside the
    // margins. The same lambda draws both the text and its shadow mask.
    auto draw = [&](QImage& target, const QColor& color) {
        QPainter p(&target);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(color);
        double y = margin;
        const QRectF column(margin, 0, logical.width() - 2 * margin, 0);
        if (content.title) {
            p.setFont(lines.titleFont);
            const double lineHeight = QFontMetricsF(lines.titleFont).height();
            p.drawText(QRectF(column.left(), y, column.width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                       lines.title);
            y += lineHeight + content.spacing;
        }
        p.setFont(lines.sizeFont);
        p.setOpacity(0.85);
        const double sizeHeight = QFontMetricsF(lines.sizeFont).height();
        for (const QString& line : lines.sizeLines) {
            p.drawText(QRectF(column.left(), y, column.width(), sizeHeight), Qt::AlignHCenter | Qt::AlignTop, line);
            y += sizeHeight;
        }
    };
    // The pixel size rounds up the logical size times the ratio; with the device pixel ratio set
    // on the image, drawing stays in points.
    const QSize pixels(int(std::ceil(logical.width() * pixelRatio)), int(std::ceil(logical.height() * pixelRatio)));
    QImage text(pixels, QImage::Format_ARGB32_Premultiplied);
    text.setDevicePixelRatio(pixelRatio);
    text.fill(Qt::transparent);
    draw(text, ink);

    image_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(pixelRatio);
    image_.fill(Qt::transparent);
    QPainter out(&image_);
    // White text gets a faint shadow; dark text (lemon) none.
    if (ink == QColor(Qt::white)) {
        QImage mask(pixels, QImage::Format_ARGB32_Premultiplied);
        mask.setDevicePixelRatio(pixelRatio);
        mask.fill(Qt::transparent);
        draw(mask, withOpacity(Qt::black, 0.18));
        // The shadow is the same text in 18% black, blurred by 1.5 and drawn 1 point lower,
        // beneath the text.
        const QImage shadow = ImageEffects::blurred(mask, 1.5, pixelRatio);
        out.drawImage(QPointF(0, 1), shadow);
    }
    out.drawImage(QPointF(0, 0), text);
}

// Size in points, empty until a visible update has made an image.
QSizeF JellyLabelImage::size() const {
    if (image_.isNull()) return {};
    return QSizeF(image_.width() / image_.devicePixelRatio(), image_.height() / image_.devicePixelRatio());
}

void JellyLabelImage::paint(QPainter& painter, QPointF center) const {
    if (image_.isNull()) return;
    const QSizeF s = size();
    // Centres the image on center.
    const QRectF target(center - QPointF(s.width() / 2, s.height() / 2), s);
    if (QImage* pixels = ImageEffects::pixelTarget(painter)) {
        // Our own resampling: under a tilted jelly Qt's would take its slow path.
        const double ratio = image_.devicePixelRatio();
        ImageEffects::blendImage(*pixels, image_,
                                 QTransform::fromScale(1 / ratio, 1 / ratio) *
                                     QTransform::fromTranslate(target.x(), target.y()) * painter.deviceTransform(),
                                 painter.opacity(), ImageEffects::deviceClip(painter));
        return;
    }
    // Otherwise Qt scales the image into target.
    painter.drawImage(target, image_);
}

}  // namespace sorbeta
