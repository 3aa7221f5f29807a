/*
 * Shows one of two stored strings, chosen by the global language setting, on the UIText of the
 * same object. The bulk calls repeat that for labels already in place, so a language switch needs
 * no rebuild.
 */
#include "UI/BilingualText.h"

#include "Core/GameSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIText.h"

void BilingualText::Apply() {
    // Only 1 selects the second string; another value falls back to index 0, so the array is never
    // overrun.
    if (auto* t = object()->getComponent<engine::UIText>())
        t->setText(m_texts[Quillbrook::Mirelight::GameSettings::laungage == 1 ? 1 : 0]);
}

void BilingualText::ApplyAll(engine::SceneObject& root) {
    for (BilingualText* b : root.getComponentsInChildren<BilingualText>(true)) b->Apply();
}

void BilingualText::ApplyEverywhere() {
    for (engine::Scene* scene : engine::SceneManager::loadedScenes())
        for (engine::SceneObject* root : scene->roots()) ApplyAll(*root);
}

engine::UIText* BilingualText::Attach(engine::UIText* text, std::string jp, std::string en) {
    if (!text) return nullptr;
    auto* b = text->object()->getComponent<BilingualText>();
    if (!b) b = text->object()->addComponent<BilingualText>();
    b->m_texts = {std::move(jp), std::move(en)};
    // A reused component is already awake, so the new strings have to be applied here.
    b->Apply();
    return text;
}
