#include "frontend/opaque_middle.h"

#include <algorithm>

namespace frontend {

namespace {

bool opaque(std::uint32_t pixel) { return (pixel >> 24) == 0xFFu; }

// The run of opaque pixels of `row` around column `middle`, as [left, right); empty when that pixel is not.
struct Run {
    int left = 0;
    int right = 0;
};

Run runAround(const std::uint32_t* row, int width, int middle) {
    if (!opaque(row[middle])) {
        return {middle, middle};
    }
    Run run{middle, middle + 1};
    while (run.left > 0 && opaque(row[run.left - 1])) {
        --run.left;
    }
    while (run.right < width && opaque(row[run.right])) {
        ++run.right;
    }
    return run;
}

}  // namespace

SDL_Rect opaqueMiddle(const std::uint32_t* pixels, int width, int height) {
    if (width <= 0 || height <= 0) {
        return {0, 0, 0, 0};
    }
    const int middleX = width / 2;
    const int middleY = height / 2;
    Run across = runAround(pixels + static_cast<std::ptrdiff_t>(middleY) * width, width, middleX);
    if (across.right <= across.left) {
        return {0, 0, 0, 0};
    }
    int top = middleY;
    int bottom = middleY + 1;
    // Grown a row at a time, up and down in turn, while the rectangle's area does not shrink: a rounded
    // corner narrows the run only in its last rows, which are left to the blended border.
    const auto grown = [&](int row) {
        const Run run = runAround(pixels + static_cast<std::ptrdiff_t>(row) * width, width, middleX);
        const Run both{std::max(run.left, across.left), std::min(run.right, across.right)};
        const long before = static_cast<long>(across.right - across.left) * (bottom - top);
        const long after = static_cast<long>(std::max(0, both.right - both.left)) * (bottom - top + 1);
        if (after < before) {
            return false;
        }
        across = both;
        return true;
    };
    bool up = top > 0;
    bool down = bottom < height;
    while (up || down) {
        if (up && (up = grown(top - 1))) {
            --top;
            up = top > 0;
        }
        if (down && (down = grown(bottom))) {
            ++bottom;
            down = bottom < height;
        }
    }
    return {across.left, top, across.right - across.left, bottom - top};
}

}  // namespace frontend
