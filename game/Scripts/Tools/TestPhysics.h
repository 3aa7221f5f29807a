#pragma once
#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillbrook::Mirelight {

// A crowd of circles that all head for the camera's position and are pushed
// apart without the physics engine: a uniform grid of 2-unit cells around
// that point, in which each circle only looks at the 3 x 3 cells around its
// own, four sub-steps a frame. A developer test of the scheme (scene
// "TestPhysics"); the game does not use it.
//
// The solver (Move, SubStep and its three parts) works on List and grid only,
// so it can be stepped without a scene; the scene side makes the circles and
// puts each one's node where the solver leaves it.
class TestPhysics : public engine::Behaviour {
public:
    static constexpr int PHYSICS_COUNT = 4;  // sub-steps per frame
    static constexpr int kGridWidth = 21;    // cells across, x index growing to the left
    static constexpr int kGridHeight = 14;   // cells down, y index growing downward
    static constexpr float kCellSize = 2;
    static constexpr int kCellCapacity = 256;
    static constexpr int kMaxContacts = 16;  // per circle and sub-step
    static constexpr int kCircleCount = 1200;

    struct CollisionData;
    // One recorded contact: the other circle and the squared distance.
    struct CollisionRecieveData {
        CollisionData* collision = nullptr;
        float length = 0;
    };
    struct CollisionData {
        engine::SceneObject* obj = nullptr;
        engine::Transform* t = nullptr;
        engine::SpriteRenderer* sr = nullptr;
        engine::Vec2 pos{};
        engine::Vec2 vec{};     // this frame's move
        engine::Vec2 oldPos{};  // before the current sub-step
        float radius = 0.5f;
        std::vector<CollisionRecieveData> hitList = std::vector<CollisionRecieveData>(kMaxContacts);
        float Scale = 1;
        int hitCount = 0;       // contacts recorded this sub-step
        engine::Color color{};  // kept for the tooling
        float power = 5;        // units per second
        bool isInvers = false;  // reverses the next frame's move once
    };
    struct CollisionGrid {
        std::array<CollisionData*, kCellCapacity> array{};
        int count = 0;
    };

    const engine::Prefab* m_template = nullptr;
    std::vector<CollisionData> List;
    engine::Vec2 m_targetPos{};
    std::vector<CollisionGrid> grid = std::vector<CollisionGrid>(kGridWidth * kGridHeight);
    float maxLength = 0;  // the largest contact distance seen
    // Circles turned away because their cell already held kCellCapacity
    // (they skip that sub-step's contacts with later circles).
    long overflow = 0;
    int circleCount = kCircleCount;

    CollisionGrid& Cell(int x, int y) { return grid[static_cast<size_t>(x * kGridHeight + y)]; }
    // Where a point falls on the grid around target, in cells (not rounded).
    static engine::Vec2 GridPoint(engine::Vec2 pos, engine::Vec2 target);
    static bool InGrid(int x, int y) { return x >= 0 && x < kGridWidth && y >= 0 && y < kGridHeight; }

    // Frame step: each circle's move toward target for a frame of dt seconds.
    void Move(engine::Vec2 target, float dt);
    // One sub-step: a quarter of the move, the grid filled afresh, then each
    // circle in list order examines its neighbourhood and is pushed out.
    void SubStep(engine::Vec2 target);
    void ClearGrid();
    void Insert(CollisionData& c, engine::Vec2 target);
    void Examine(CollisionData& a, engine::Vec2 target);
    void Resolve(CollisionData& a);

    // The deepest overlap between two circles now (every pair is measured:
    // for the report, not for the frame), and the same as a share of the
    // smaller radius; either over all circles or over those on the grid.
    struct Overlap {
        float depth = 0;
        float ratio = 0;
        int pairs = 0;  // pairs overlapping at all
    };
    Overlap LargestOverlap(engine::Vec2 target, bool onGridOnly) const;
    nlohmann::json ReportState() const;

protected:
    // Before the first frame: the grid and the circles.
    void start() override;
    // Every frame: moves toward the main camera in PHYSICS_COUNT sub-steps.
    void update() override;
    void onDestroy() override;

private:
    static void Record(CollisionData& to, CollisionData& other, float q);
};

}  // namespace Quillbrook::Mirelight
