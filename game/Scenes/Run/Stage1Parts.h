#pragma once

namespace engine {
class Camera;
class Canvas;
class SceneObject;
}  // namespace engine

namespace Quillbrook::Mirelight {

class GameManager;
class Player;
class PoolManager;

// What the stage scene's builder has made, for the parts that add to it.
struct Stage1Parts {
    GameManager* gm = nullptr;
    Player* player = nullptr;
    PoolManager* pool = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Camera* camera = nullptr;
};

// The enemy template, enemy list and the spawners' place in the scene.
void addEnemyParts(Stage1Parts& parts);
// The projectile templates (pool kinds, the chest box at kind 9), the play
// area and the player's targeting and hands.
void addWeaponParts(Stage1Parts& parts);
// The run display, level-up window, roulette, result panel, boss cut-in,
// enter button and on-screen stick.
void addRunUiParts(Stage1Parts& parts);
// Behind the title: the character walks by itself and the run display stays
// hidden under the title's menu.
void makeTitleRun(Stage1Parts& parts);

}  // namespace Quillbrook::Mirelight
