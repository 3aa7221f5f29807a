#pragma once
#include <cstdint>

namespace Quillbrook::Mirelight {

// Object layers of the field and which of them touch (set up once at start-up).
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int Player = 8;
inline constexpr int Enemy = 9;
inline constexpr int Bullet = 10;
inline constexpr int Area = 11;
inline constexpr int HubTrigger = 12;
inline constexpr int Effect = 13;  // pooled effects, chest boxes: no contacts
inline constexpr int Ground = 14;  // field tiles: no contacts

inline constexpr uint32_t mask(int layer) { return 1u << layer; }

// Player-enemy (contact damage), enemy-enemy (the crowd pushes), bullet-enemy
// and bullet-area (bullets end when they leave the field), player-hub trigger;
// and the world's solver settings.
void setUpCollisionMatrix();
}  // namespace Layers

}  // namespace Quillbrook::Mirelight
