#pragma once
// How much of a pixel lies on the inner side of a straight edge: the exact
// area of a unit square cut by a line, tabled by the line's direction and its
// distance from the square's centre. Across one pixel a jelly's outline is
// as good as straight, so this is the antialiased coverage of a pixel near it
// without laying the outline into a raster.
#include <algorithm>
#include <cstdint>

namespace sorbeta::EdgeCoverage {

// Directions are told apart in this many steps between 0 and 45 degrees
// (every other direction folds onto one of them).
inline constexpr int kDirections = 32;
// Beyond this distance (device pixels) a pixel lies wholly on one side.
inline constexpr float kReach = 0.75f;
inline constexpr int kStepsPerPixel = 128;
inline constexpr int kSteps = static_cast<int>(2 * kReach * kStepsPerPixel) + 1;

// The direction step of an edge whose outward normal is (nx, ny).
int directionOf(double nx, double ny);

// The coverage table: kSteps values per direction step, for distances from
// −kReach to kReach.
const std::uint8_t* table();

// Reads of the table for one painting.
class Reader {
public:
    Reader() : table_(table()) {}

    // The coverage (0 to 255) of a pixel whose centre lies `distance` device
    // pixels outside an edge of direction step `direction` (negative: inside).
    std::uint8_t at(int direction, float distance) const {
        if (!(distance > -kReach)) return 255;  // also a distance that is not a number
        if (distance >= kReach) return 0;
        const int i = std::min(static_cast<int>((distance + kReach) * kStepsPerPixel + 0.5f), kSteps - 1);
        return table_[direction * kSteps + i];
    }
    // The coverage of a band `halfWidth` either side of the edge (a stroke
    // centred on it).
    int band(int direction, float distance, float halfWidth) const {
        return int(at(direction, distance - halfWidth)) - int(at(direction, distance + halfWidth));
    }

private:
    const std::uint8_t* table_;
};

}  // namespace sorbeta::EdgeCoverage
