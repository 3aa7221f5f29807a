/*
 * Finds a graphic's rect transform afresh on each call, caching nothing.
 */
#include "engine/ui/UIGraphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIGraphic::rectTransform() const { return object()->getComponent<RectTransform>(); }

}  // namespace engine
