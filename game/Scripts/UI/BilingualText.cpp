#include "UI/BilingualText.h"

#include "Core/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIText.h"

void BilingualText::Apply() {
    if (auto* t = object()->getComponent<engine::UIText>())
        t->setText(m_texts[Quillbrook::Mirelight::GameManager::laungage == 1 ? 1 : 0]);
}

void BilingualText::ApplyAll(engine::SceneObject& root) {
    for (BilingualText* b : root.getComponentsInChildren<BilingualText>(true)) b->Apply();
}
