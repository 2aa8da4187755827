#pragma once

// GLM is used with its defaults: no GLM_FORCE_* switch anywhere, so every file
// that includes GLM sees the same types and layouts.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The world is left-handed and Y-up: +X right, +Y up, +Z forward. A heading is
// a yaw in degrees about +Y, clockwise seen from above: 0 faces +Z, 90 faces +X.
inline constexpr glm::vec3 kWorldRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kWorldForward{0.0f, 0.0f, 1.0f};

float clamp01(float t);
float lerpClamped(float a, float b, float t);
glm::vec3 lerpClamped(glm::vec3 a, glm::vec3 b, float t);
// Where value lies between a and b, clamped to 0..1; 0 when a == b.
float inverseLerp(float a, float b, float value);
// A step of at most maxDelta towards target, landing on it rather than passing
// it. A negative maxDelta steps away.
glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);
// Rises from 0 to length and falls back to 0 every 2 × length; 0 for length <= 0.
float pingPong(float t, float length);

// A vector shorter than 1e-5 has no usable direction and gives the zero vector.
glm::vec3 normalizedOrZero(glm::vec3 v);
// The part of v in the ground plane (height dropped).
glm::vec3 horizontal(glm::vec3 v);

// The same angle in [0, 360).
float wrapDegrees(float degrees);
// The shortest turn from one heading to another, in (-180, 180].
float deltaAngle(float from, float to);
// Interpolates the shorter way round; t is clamped to 0..1 and the result is
// not wrapped (350 to 10 at 0.5 gives 360).
float lerpAngle(float a, float b, float t);

glm::quat yawRotation(float degrees);
// The heading of a rotation in [0, 360), whatever its pitch and roll. Looking
// straight up or down, the heading is read from where the object's top points.
float yawDegrees(glm::quat rotation);
// The rotation that turns +Z onto forward and keeps +Y as close to up as it
// can. A forward shorter than 1e-5 gives the identity; a forward along up
// pitches straight up or down with +X kept as the right side where possible.
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = kWorldUp);
// Spherical interpolation the shorter way round, t clamped to 0..1.
glm::quat slerpClamped(glm::quat a, glm::quat b, float t);

glm::vec3 forwardOf(glm::quat rotation);
glm::vec3 rightOf(glm::quat rotation);
glm::vec3 upOf(glm::quat rotation);

// Nearest integer, exact halves to the even neighbour (2.5 -> 2, -3.5 -> -4),
// whatever the floating-point rounding mode. Beyond the int32 range the result
// saturates at its end; NaN gives 0.
int32_t roundHalfToEven(float value);
int32_t roundHalfToEven(double value);
// Toward zero, saturating and NaN -> 0 like roundHalfToEven; a plain cast of an
// out-of-range value is undefined behaviour.
int32_t truncateToInt(float value);
int32_t truncateToInt(double value);

}  // namespace engine
