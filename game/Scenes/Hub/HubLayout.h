#pragma once
#include "engine/core/Math.h"

namespace Quillbrook::Mirelight {

// Where things stand in the home camp, in world units. The camp's ground art
// paints its paths to these places, and the hub scene puts its objects on
// them, so both read them from here.
namespace HubLayout {
// The fence around the clearing.
inline constexpr float kHalfWidth = 18.0f;
inline constexpr float kHalfHeight = 11.0f;
// The ground picture: big enough that the camera never sees past it, on any
// screen (an upright phone sees 32 x 71 units).
inline constexpr int kGroundPixelsW = 1152;
inline constexpr int kGroundPixelsH = 1600;  // 100 units: an upright phone sees 71 of them
inline constexpr float kPixelsPerUnit = 16.0f;

// The four stage gates along the north fence, in stage order; their feet.
inline constexpr float kGateX[4] = {-12.0f, -4.0f, 4.0f, 12.0f};
inline constexpr float kGateY = 7.2f;
// The path that links the gates.
inline constexpr float kGatePathY = 5.0f;

inline constexpr engine::Vec2 kFire{0.0f, -1.6f};
inline constexpr float kPlazaRadius = 4.5f;
inline constexpr engine::Vec2 kShop{-12.5f, -1.5f};
inline constexpr engine::Vec2 kGallery{12.5f, -1.5f};
inline constexpr engine::Vec2 kPlayerStart{0.0f, 2.0f};
// One picker per character, around the fire.
inline constexpr engine::Vec2 kPicker[4] = {{-4.5f, -0.6f}, {4.5f, -0.6f}, {-2.5f, -5.0f}, {2.5f, -5.0f}};
}  // namespace HubLayout

}  // namespace Quillbrook::Mirelight
