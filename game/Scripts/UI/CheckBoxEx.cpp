/*
 * Keeps a tick mark's visibility in step with a bool that a click or a caller changes.
 */
#include "UI/CheckBoxEx.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"

// Does not call onClickFunc, so a stored value can be loaded without being reported as a change.
void CheckBoxEx::isCheck(bool value) {
    m_isCheck = value;
    if (m_checkImage) m_checkImage->object()->setActive(value);
}

void CheckBoxEx::awake() {
    if (m_checkImage) m_checkImage->object()->setActive(m_isCheck);
    if (auto* button = object()->getComponent<engine::UIButton>()) {
        button->addClickListener([this] {
            isCheck(!isCheck());
            if (onClickFunc) onClickFunc(m_isCheck);
        });
    }
}

void CheckBoxEx::remapReferences(const engine::CloneMap& map) { map.remap(m_checkImage); }
