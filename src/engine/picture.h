#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A picture as the widgets know it: a name (its resource path), a size in
// pixels and, for placeholder art made in code, either one plain colour or its
// RGBA pixels. A picture with neither is drawn by the window from its name.
// Shared, immutable, through Resources as shared_ptr<const Picture>.
class Picture {
  public:
    // Throws std::invalid_argument for a width or height below 1.
    static std::shared_ptr<const Picture> sized(std::string name, int width, int height) {
        checkSize(name, width, height);
        return std::shared_ptr<const Picture>(new Picture(std::move(name), width, height, std::nullopt, {}));
    }
    // Colour components 0..1. Throws std::invalid_argument for a width or height below 1.
    static std::shared_ptr<const Picture> plain(std::string name, int width, int height, glm::vec4 colour) {
        checkSize(name, width, height);
        return std::shared_ptr<const Picture>(new Picture(std::move(name), width, height, colour, {}));
    }
    // Four bytes per pixel (R, G, B, A), rows from the top. Throws
    // std::invalid_argument for a width or height below 1 or a byte count other than width × height × 4.
    static std::shared_ptr<const Picture> fromPixels(std::string name, int width, int height,
                                                     std::vector<std::uint8_t> rgba) {
        checkSize(name, width, height);
        const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
        if (rgba.size() != expected) {
            throw std::invalid_argument(fmt::format("Picture '{}' of {} x {} needs {} bytes of RGBA, not {}",
                                                    name, width, height, expected, rgba.size()));
        }
        return std::shared_ptr<const Picture>(
            new Picture(std::move(name), width, height, std::nullopt, std::move(rgba)));
    }

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::optional<glm::vec4>& plainColour() const { return plainColour_; }
    bool hasPixels() const { return !pixels_.empty(); }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  private:
    Picture(std::string name, int width, int height, std::optional<glm::vec4> colour,
            std::vector<std::uint8_t> pixels)
        : name_(std::move(name)),
          width_(width),
          height_(height),
          plainColour_(colour),
          pixels_(std::move(pixels)) {}

    static void checkSize(const std::string& name, int width, int height) {
        if (width < 1 || height < 1) {
            throw std::invalid_argument(fmt::format(
                "Picture '{}' needs a size of at least 1 x 1 pixels, not {} x {}", name, width, height));
        }
    }

    std::string name_;
    int width_;
    int height_;
    std::optional<glm::vec4> plainColour_;
    std::vector<std::uint8_t> pixels_;
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace engine
