/*
 * Hands out switched-off scene objects before building new ones, and threads gem records through
 * two linked lists, Active and Free, that share the Next pointer. A gem record moves between these
 * lists and is not deleted while the pool lives; expCount follows the length of Active. Scene
 * objects have no return call: switching one off is what makes it available again. An update moves
 * and queues the gems, then draws them and the damage numbers.
 */
#include "Core/PoolManager.h"

#include "Core/GameManager.h"
#include "Field/Enemy.h"
#include "Run/DamagePop.h"
#include "Run/Player.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void PoolManager::awake() {
    enemyLoop.clear();
    damagePool.clear();
    pools.assign(templates.size(), {});
    m_batch.setSprite(m_mat);
    m_batch2.setSprite(m_mat2);
    m_batch.setScale(m_expScale);
    m_batch2.setScale(m_expScale);
}

int PoolManager::GetIndex(const engine::Prefab* prefab) const {
    for (size_t i = 0; i < templates.size(); ++i)
        if (templates[i] == prefab) return static_cast<int>(i);
    return -1;
}

// The first inactive object in the list wins, and it comes back already active. Null means that
// nothing was free and there was no prefab to build from.
engine::SceneObject* PoolManager::makeOrReuse(std::vector<engine::SceneObject*>& list, const engine::Prefab* prefab) {
    for (engine::SceneObject* o : list)
        if (!o->activeSelf()) {
            o->setActive(true);
            return o;
        }
    if (!prefab) return nullptr;
    engine::SceneObject* o = prefab->instantiateIn(object()->scene());
    o->setActive(true);
    list.push_back(o);
    return o;
}

engine::SceneObject* PoolManager::Get(int index) {
    // An unknown prefab arrives here as -1 from GetIndex, so it is logged and gives null.
    if (index < 0 || index >= static_cast<int>(templates.size())) {
        engine::Log::error("Pool has no kind " + std::to_string(index));
        return nullptr;
    }
    if (pools.size() < templates.size()) pools.resize(templates.size());
    return makeOrReuse(pools[index], templates[index]);
}

Enemy* PoolManager::GetEnemy() {
    // Growth of the object list tells a new enemy from a reused one; without this test a reused
    // enemy would enter enemyLoop twice.
    size_t before = m_enemyObjects.size();
    engine::SceneObject* o = makeOrReuse(m_enemyObjects, m_enemyTemplate);
    if (!o) return nullptr;
    Enemy* e = o->getComponent<Enemy>();
    if (m_enemyObjects.size() > before) enemyLoop.push_back(e);
    return e;
}

DamagePop* PoolManager::GetDamagePop() {
    size_t before = m_popObjects.size();
    engine::SceneObject* o = makeOrReuse(m_popObjects, m_damagePopTemplate);
    if (!o) return nullptr;
    DamagePop* d = o->getComponent<DamagePop>();
    if (m_popObjects.size() > before) damagePool.push_back(d);
    return d;
}

void PoolManager::CreateExp(engine::Vec3 p, int exp) {
    if (expCount >= kMaxGems) {
        // A full field does not lose experience: the newest gem takes it.
        if (Active) Active->AddExp(exp);
        return;
    }
    ExpNode* node = Free;
    if (node) {
        Free = node->Next;
    } else {
        // The list owns pointers, not records, so Active, Free and Next stay valid when the vector
        // reallocates.
        m_nodes.push_back(std::make_unique<ExpNode>());
        node = m_nodes.back().get();
    }
    node->Next = Active;
    Active = node;
    ++expCount;
    node->p = p;
    GameManager* gm = GameManager::instance;
    engine::Vec3 playerPos = gm && gm->player ? gm->player->object()->transform().localPosition() : engine::Vec3{};
    node->Init(playerPos);
    // Init comes first and the rest is added on top: 5 adds 4, while 1 or less adds nothing.
    if (exp >= 2) node->AddExp(exp - 1);
}

void PoolManager::drawDamagePops() {
    for (auto& b : m_digitBatches) b.clear();
    for (DamagePop* pop : damagePool) {
        if (!pop->object()->activeSelf()) continue;
        for (int i = 0; i < 3; ++i) {
            const int digit = pop->ShownDigit(i);
            if (digit < 0 || !pop->m_srs[i]) continue;
            // The batch index is the digit itself, so a first 7 grows an empty list to eight
            // batches. The reference below is taken after the resize, which could move the
            // batches.
            if (digit >= static_cast<int>(m_digitBatches.size())) m_digitBatches.resize(digit + 1);
            engine::InstancedBatch& b = m_digitBatches[digit];
            if (b.size() == 0) b.setSprite(pop->m_srs[i]->sprite());
            b.add(pop->m_srs[i]->transform().position());
        }
    }
    for (const auto& b : m_digitBatches) b.draw();
}

void PoolManager::update() {
    GameManager* gm = GameManager::instance;
    m_batch.clear();
    m_batch2.clear();
    // While the game waits, gem records stay as they are and only damage numbers are drawn.
    if (gm && gm->isWait) {
        drawDamagePops();
        return;
    }
    if (Active) {
        engine::Vec3 playerPos = gm && gm->player ? gm->player->object()->transform().position() : engine::Vec3{};
        ExpNode* prev = nullptr;
        for (ExpNode* node = Active; node;) {
            // Kept before the node can join Free, because that overwrites Next and would lead the
            // walk into the wrong list.
            ExpNode* next = node->Next;
            bool removed = node->Update(playerPos);
            (node->exp > 1 ? m_batch2 : m_batch).add({node->p.x, node->p.y, m_z});
            // A gem removed in this frame has already been queued, so it is drawn one last time.
            // prev stays put on removal, since the node before the gap is still the one to relink.
            if (removed) {
                --expCount;
                node->End();
                if (prev) prev->Next = next;
                else Active = next;
                node->Next = Free;
                Free = node;
            } else {
                prev = node;
            }
            node = next;
        }
    }
    m_batch.draw();
    m_batch2.draw();
    drawDamagePops();  // over the gems
}

}  // namespace Quillbrook::Mirelight
