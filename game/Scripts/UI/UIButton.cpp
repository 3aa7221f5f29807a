/*
 * Remaps the base row's pointers, then the row's own button.
 */
#include "UI/UIButton.h"

#include "UI/ButtonEx.h"
#include "engine/core/CloneMap.h"

void UIButton::remapReferences(const engine::CloneMap& map) {
    UIComponentBase::remapReferences(map);
    map.remap(m_button);
}
