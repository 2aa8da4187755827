#include "frontend/ground_fill.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>

#include "engine/camera.h"
#include "engine/ui/canvas.h"

namespace frontend {

namespace {

// Texel places are kept in fixed point with this many fractional bits.
constexpr int kFraction = 16;
constexpr double kOne = 1 << kFraction;
// How far from straight up the screen the plane's slope may lean and still count as one depth a row:
// at this, a row 540 pixels wide drifts less than a hundredth of a texel.
constexpr float kMostLean = 1e-5f;

// The columns c of [first, end) with 0 ≤ start + c · step ≤ length, narrowed in place.
void narrow(double start, double step, double length, int& first, int& end) {
    if (std::abs(step) < 1e-12) {
        if (start < 0.0 || start > length) {
            end = first;
        }
        return;
    }
    double low = -start / step;
    double high = (length - start) / step;
    if (low > high) {
        std::swap(low, high);
    }
    // Clamped before rounding, so a near-parallel row cannot overflow an int.
    low = std::clamp(low, -1.0, static_cast<double>(end) + 1.0);
    high = std::clamp(high, -1.0, static_cast<double>(end) + 1.0);
    first = std::max(first, static_cast<int>(std::ceil(low)));
    end = std::min(end, static_cast<int>(std::floor(high)) + 1);
}

bool isPowerOfTwo(int size) { return size > 0 && (size & (size - 1)) == 0; }

int wrapped(std::int64_t index, int size) {
    const auto rest = static_cast<int>(index % size);
    return rest < 0 ? rest + size : rest;
}

}  // namespace

GroundFill::~GroundFill() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
}

bool GroundFill::fillsByRows(const GroundPlane& plane, const GroundEye& eye) {
    const glm::vec3 normal = glm::cross(plane.alongZ, plane.alongX);
    const glm::vec3 right = eye.fromView * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::abs(glm::dot(normal, right)) <= kMostLean && plane.tile > 0.0f && plane.extent.x > 0.0f &&
           plane.extent.y > 0.0f;
}

bool GroundFill::fitTexture(int width, int height) {
    if (texture_ != nullptr && width == width_ && height == height_) {
        return true;
    }
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    texture_ =
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    width_ = texture_ != nullptr ? width : 0;
    height_ = texture_ != nullptr ? height : 0;
    return texture_ != nullptr;
}

GroundFill::Row GroundFill::rowAt(int row, const GroundPlane& plane, const PicturePixels& picture,
                                  const GroundEye& eye, const CanvasView& view,
                                  const SDL_Rect& canvas) const {
    // The view-space direction through the centre of an output pixel, at depth 1.
    auto directionAt = [&](float x) {
        const glm::vec2 onCanvas = view.toCanvas({x, static_cast<float>(canvas.y + row) + 0.5f});
        const glm::vec2 ndc = onCanvas / engine::ui::Canvas::kReferenceSize * 2.0f - 1.0f;
        return glm::vec3(ndc.x * eye.halfHeight * engine::Camera::kAspect, ndc.y * eye.halfHeight, 1.0f);
    };
    const glm::vec3 first = eye.fromView * directionAt(static_cast<float>(canvas.x) + 0.5f);
    const glm::vec3 step = eye.fromView * directionAt(static_cast<float>(canvas.x) + 1.5f) - first;
    const glm::vec3 normal = glm::cross(plane.alongZ, plane.alongX);
    const double facing = glm::dot(normal, first);
    Row out;
    if (std::abs(facing) < 1e-9) {
        return out;
    }
    // The distance along the view axis where the row meets the plane: its depth, the same for the whole row.
    const double depth = glm::dot(normal, plane.corner - eye.position) / facing;
    if (!(depth > eye.nearClip)) {
        return out;
    }
    const glm::vec3 fromCorner = eye.position + first * static_cast<float>(depth) - plane.corner;
    const double x = glm::dot(fromCorner, plane.alongX);
    const double z = glm::dot(fromCorner, plane.alongZ);
    const double stepX = depth * glm::dot(step, plane.alongX);
    const double stepZ = depth * glm::dot(step, plane.alongZ);
    out.end = canvas.w;
    narrow(x, stepX, plane.extent.x, out.first, out.end);
    narrow(z, stepZ, plane.extent.y, out.first, out.end);
    if (out.first >= out.end) {
        return {};
    }
    const double texelsX = picture.width / static_cast<double>(plane.tile) * kOne;
    const double texelsZ = picture.height / static_cast<double>(plane.tile) * kOne;
    out.u = std::llround((x + stepX * out.first) * texelsX);
    out.v = std::llround((z + stepZ * out.first) * texelsZ);
    out.stepU = std::llround(stepX * texelsX);
    out.stepV = std::llround(stepZ * texelsZ);
    return out;
}

bool GroundFill::paint(const GroundPlane& plane, const PicturePixels& picture, const GroundEye& eye,
                       const CanvasView& view) {
    const SDL_Rect canvas = view.canvasRect();
    if (!fillsByRows(plane, eye) || picture.empty() || canvas.w <= 0 || canvas.h <= 0 ||
        !fitTexture(canvas.w, canvas.h)) {
        return false;
    }
    rows_.resize(static_cast<std::size_t>(canvas.h));
    int top = canvas.h;
    int bottom = 0;
    for (int row = 0; row < canvas.h; ++row) {
        const Row& found = rows_[static_cast<std::size_t>(row)] =
            rowAt(row, plane, picture, eye, view, canvas);
        if (found.first < found.end) {
            top = std::min(top, row);
            bottom = row + 1;
        }
    }
    if (top >= bottom) {
        return true;
    }
    const SDL_Rect band{0, top, canvas.w, bottom - top};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &band, &locked, &pitch) != 0) {
        return false;
    }
    for (int row = top; row < bottom; ++row) {
        const Row& span = rows_[static_cast<std::size_t>(row)];
        auto* out =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) + (row - top) * pitch);
        // Beyond the ground's edges stays clear, so the haze drawn before shows through.
        std::fill(out, out + span.first, 0u);
        std::fill(out + std::max(span.first, span.end), out + canvas.w, 0u);
        if (isPowerOfTwo(picture.width) && isPowerOfTwo(picture.height)) {
            fillWrappingByMask(span, picture, out);
        } else {
            fillWrappingByRest(span, picture, out);
        }
    }
    SDL_UnlockTexture(texture_);
    // Rows the ground crosses from edge to edge are copied without blending, several times faster; the
    // others blend, so their clear ends leave what lies beneath.
    int from = top;
    while (from < bottom) {
        auto whole = [&](int row) {
            const Row& span = rows_[static_cast<std::size_t>(row)];
            return span.first == 0 && span.end == canvas.w;
        };
        const bool blended = !whole(from);
        int to = from + 1;
        while (to < bottom && !whole(to) == blended) {
            ++to;
        }
        copyRows(from, to, canvas, blended);
        from = to;
    }
    return true;
}

void GroundFill::fillWrappingByMask(const Row& span, const PicturePixels& picture, std::uint32_t* out) {
    // In 32 bits a place wraps round by itself, and a power-of-two picture repeats evenly within it.
    auto u = static_cast<std::uint32_t>(span.u);
    auto v = static_cast<std::uint32_t>(span.v);
    const auto stepU = static_cast<std::uint32_t>(span.stepU);
    const auto stepV = static_cast<std::uint32_t>(span.stepV);
    const auto maskX = static_cast<std::uint32_t>(picture.width - 1);
    const auto maskZ = static_cast<std::uint32_t>(picture.height - 1);
    const auto width = static_cast<std::uint32_t>(picture.width);
    const std::uint32_t* texels = picture.argb.data();
    for (int column = span.first; column < span.end; ++column) {
        // The ground is opaque, whatever the picture's own alpha says.
        out[column] = texels[((v >> kFraction) & maskZ) * width + ((u >> kFraction) & maskX)] | 0xFF000000u;
        u += stepU;
        v += stepV;
    }
}

void GroundFill::fillWrappingByRest(const Row& span, const PicturePixels& picture, std::uint32_t* out) {
    std::int64_t u = span.u;
    std::int64_t v = span.v;
    for (int column = span.first; column < span.end; ++column) {
        const int texelX = wrapped(u >> kFraction, picture.width);
        const int texelZ = wrapped(v >> kFraction, picture.height);
        out[column] =
            picture.argb[static_cast<std::size_t>(texelZ) * static_cast<std::size_t>(picture.width) +
                         static_cast<std::size_t>(texelX)] |
            0xFF000000u;
        u += span.stepU;
        v += span.stepV;
    }
}

void GroundFill::copyRows(int first, int end, const SDL_Rect& canvas, bool blended) {
    const SDL_Rect source{0, first, canvas.w, end - first};
    const SDL_Rect target{canvas.x, canvas.y + first, canvas.w, end - first};
    SDL_SetTextureBlendMode(texture_, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&renderer_, texture_, &source, &target);
}

}  // namespace frontend
