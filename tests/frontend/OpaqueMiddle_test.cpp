/*
 * Turns small pictures drawn as text into pixels and checks which rectangle around the centre is
 * reported as wholly opaque, with an empty one expected when the centre itself is not.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/opaque_middle.h"

namespace {

// A picture drawn as rows of characters: '#' opaque, '+' half see-through, '.' clear.
std::vector<std::uint32_t> Drawn(const std::vector<std::string>& rows) {
    // The colour bits are the same for all three characters, so alpha alone can decide: '#' gives
    // 0xFF336699 and '+' gives 0x80336699.
    std::vector<std::uint32_t> pixels;
    for (const std::string& row : rows) {
        for (const char at : row) {
            pixels.push_back((at == '#' ? 0xFFu : at == '+' ? 0x80u : 0x00u) << 24 | 0x336699u);
        }
    }
    return pixels;
}

struct Case {
    const char* what;
    std::vector<std::string> rows;
    SDL_Rect face;
};

TEST(OpaqueMiddle, FindsTheFaceEveryPixelOfWhichIsOpaque) {
    // With rounded corners, dropping the top and bottom rows keeps 6 x 4 pixels and dropping the
    // side columns would keep as many; the full width is expected. The translucent pixel in column
    // 5 limits the face to columns 0 to 4.
    const std::vector<Case> cases = {
        {"all opaque", {"####", "####", "####"}, {0, 0, 4, 3}},
        {"rounded corners left to the border",
         {".####.", "######", "######", "######", "######", ".####."},
         {0, 1, 6, 4}},
        {"a see-through ring", {"+++++", "+###+", "+###+", "+###+", "+++++"}, {1, 1, 3, 3}},
        {"a translucent pixel beside the middle", {"#######", "#####+#", "#######"}, {0, 0, 5, 3}},
        {"a clear middle", {"###", "#.#", "###"}, {0, 0, 0, 0}},
        {"a translucent middle", {"###", "#+#", "###"}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint32_t> pixels = Drawn(c.rows);
        // The rows of a case must be equally long, as the first one gives the width for all.
        const int width = static_cast<int>(c.rows.front().size());
        const SDL_Rect face = frontend::opaqueMiddle(pixels.data(), width, static_cast<int>(c.rows.size()));
        EXPECT_EQ(std::vector<int>({face.x, face.y, face.w, face.h}),
                  std::vector<int>({c.face.x, c.face.y, c.face.w, c.face.h}))
            << c.what;
    }
}

}  // namespace
