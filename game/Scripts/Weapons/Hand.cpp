#include "Weapons/Hand.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void Hand::awake() {
    if (!spriter) spriter = object()->getComponent<engine::SpriteRenderer>();
    // Walking up from the hand, the first renderer found is the hand's own;
    // the second is the body's.
    int seen = 0;
    for (engine::Transform* t = &transform(); t && !player; t = t->parent())
        for (auto* sr : t->object()->getComponents<engine::SpriteRenderer>())
            if (++seen == 2) {
                player = sr;
                break;
            }
}

void Hand::lateUpdate() {
    if (!player || !spriter) return;
    bool flip = player->flipX();
    if (isLeft) {
        transform().setLocalRotation(flip ? leftRotReverse : leftRot);
        spriter->setFlipY(flip);
        spriter->setSortingOrder(flip ? 4 : 6);
    } else {
        transform().setLocalPosition(flip ? rightPosReverse : rightPos);
        spriter->setFlipX(flip);
        spriter->setSortingOrder(flip ? 6 : 4);
    }
}

}  // namespace Quillbrook::Mirelight
