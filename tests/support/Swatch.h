#pragma once
// A widget filled with one colour, for tests of what windows show.
#include <QColor>
#include <QPainter>
#include <QWidget>

namespace sorbeta::test {

class Swatch final : public QWidget {
public:
    Swatch(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {}
    void setColour(QColor colour) {
        colour_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }

private:
    QColor colour_;
};

}  // namespace sorbeta::test
