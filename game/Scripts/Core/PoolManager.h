#pragma once
#include <memory>
#include <vector>

#include "Run/ExpScript.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/render/InstancedBatch.h"
#include "engine/render/Sprite.h"

namespace Quillbrook::Mirelight {

class DamagePop;
class Enemy;

// Recycles the run's scene objects (projectiles, effects, enemies, damage
// numbers, chest boxes) by switching them off and on, and keeps experience
// gems as plain records drawn with at most two batched draws a frame. The
// damage numbers' digits are drawn here too, in one batch per digit sprite.
class PoolManager : public engine::Behaviour {
public:
    static constexpr int kMaxGems = 1024;

    std::vector<const engine::Prefab*> templates;
    std::vector<std::vector<engine::SceneObject*>> pools;
    const engine::Prefab* m_enemyTemplate = nullptr;
    std::vector<Enemy*> enemyLoop;
    const engine::Prefab* m_damagePopTemplate = nullptr;
    std::vector<DamagePop*> damagePool;
    ExpNode* Free = nullptr;
    ExpNode* Active = nullptr;
    int expCount = 0;
    engine::Sprite m_mat;   // a gem worth 1
    engine::Sprite m_mat2;  // a gem worth more
    engine::Vec3 m_expScale{0.5f, 0.5f, 0.5f};
    float m_z = 0.5f;

    int GetIndex(const engine::Prefab* prefab) const;
    engine::SceneObject* Get(int index);
    engine::SceneObject* Get(const engine::Prefab* prefab) { return Get(GetIndex(prefab)); }
    Enemy* GetEnemy();
    DamagePop* GetDamagePop();
    void CreateExp(engine::Vec3 p, int exp);

    // How many gems of each worth were queued for drawing this frame (tests).
    size_t drawnSmall() const { return m_batch.size(); }
    size_t drawnLarge() const { return m_batch2.size(); }

    void awake() override;
    void update() override;

private:
    engine::SceneObject* makeOrReuse(std::vector<engine::SceneObject*>& list, const engine::Prefab* prefab);
    std::vector<std::unique_ptr<ExpNode>> m_nodes;  // owns every gem record ever made
    void drawDamagePops();
    std::vector<engine::SceneObject*> m_enemyObjects, m_popObjects;
    engine::InstancedBatch m_batch, m_batch2;
    std::vector<engine::InstancedBatch> m_digitBatches;  // by DamagePop::ShownDigit
};

}  // namespace Quillbrook::Mirelight
