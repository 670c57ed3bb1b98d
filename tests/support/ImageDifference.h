#pragma once
// How far two pictures of one size lie apart: per pixel, the largest
// difference of any channel.
#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace sorbeta::test {

struct ImageDifference {
    double mean = 0;  // of the per-pixel differences
    int largest = 0;
    double over = 0;  // share of pixels differing by more than the threshold
};

inline ImageDifference imageDifference(const QImage& a, const QImage& b, int threshold) {
    ImageDifference d;
    double sum = 0, over = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int m = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            sum += m;
            d.largest = std::max(d.largest, m);
            if (m > threshold) ++over;
        }
    const double count = double(a.width()) * a.height();
    d.mean = sum / count;
    d.over = over / count;
    return d;
}

}  // namespace sorbeta::test
