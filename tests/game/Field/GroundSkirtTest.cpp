// The ground fills the camera's view whatever the screen's shape: an upright
// phone sees far more than the movers' tiles cover.
#include <gtest/gtest.h>

#include <cmath>

#include "Core/GameManager.h"
#include "Field/GroundSkirt.h"
#include "Run/Player.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// Whether every point of a fine grid over the view lies on some ground tile.
bool viewCovered(const engine::Camera& cam, std::string* hole) {
    const engine::Vec2i screen = engine::Application::screenSize();
    const engine::CameraView v = cam.view(screen);
    std::vector<engine::Vec3> tiles;
    for (auto* sr : engine::SceneManager::findComponents<engine::SpriteRenderer>())
        if (sr->sortingOrder() == -100 && sr->isActiveAndEnabled()) tiles.push_back(sr->transform().position());
    const float hx = screen.x * 0.5f / v.pixelsPerUnit, hy = screen.y * 0.5f / v.pixelsPerUnit;
    for (float fx = -1; fx <= 1.001f; fx += 0.1f)
        for (float fy = -1; fy <= 1.001f; fy += 0.05f) {
            const float x = v.center.x + fx * hx, y = v.center.y + fy * hy;
            bool on = false;
            for (const auto& t : tiles) on |= std::fabs(x - t.x) <= 20 && std::fabs(y - t.y) <= 20;
            if (!on) {
                *hole = std::to_string(x) + ", " + std::to_string(y);
                return false;
            }
        }
    return true;
}
}  // namespace

TEST(GameGround, EveryStagesGroundFillsTheViewOnAnyScreen) {
    const engine::Vec2i screens[] = {{1280, 720}, {1081, 2401}, {2401, 1081}, {1024, 768}};
    for (int stage = 0; stage < 4; ++stage)
        for (engine::Vec2i s : screens) {
            engine::LaunchOptions o;
            o.window = s;
            GameRun run("Stage1", o, 0, stage);
            run.gm().player->isInvinsible = true;
            // A walk across several tiles, up and to the left.
            // The start (the player on a tile's edge), then a walk across
            // several tiles, up and to the left.
            for (int f = 0; f < 240; ++f) {
                std::string hole;
                if (f % 20 == 0) {
                    ASSERT_TRUE(viewCovered(*run.gm().m_camera, &hole))
                        << "stage " << stage << " on " << s.x << "x" << s.y << ": bare at " << hole << " frame " << f;
                }
                engine::Vec3 p = run.gm().player->transform().position();
                run.gm().player->transform().setPosition({p.x - 0.4f, p.y + 0.5f, p.z});
                run.frames(1);
            }
        }
}
