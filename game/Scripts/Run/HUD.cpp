/*
 * Writes one run value, picked by `type`, into the text or slider on its own object. awake() looks
 * both up, and lateUpdate() uses only the one its type needs, so a missing component simply shows
 * nothing.
 */
#include "Run/HUD.h"

#include "Core/GameManager.h"
#include "Run/GameUI.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

void HUD::awake() {
    myText = object()->getComponent<engine::UIText>();
    mySlider = object()->getComponent<engine::UISlider>();
}

void HUD::lateUpdate() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    switch (type) {
    case InfoType::Exp:
        if (mySlider) mySlider->setValueWithoutNotify(gm->exp / gm->GetNextExp());
        break;
    case InfoType::Level:
        if (myText) myText->setText("Lv." + std::to_string(gm->level + 1));
        break;
    case InfoType::Kill:
        if (myText) myText->setText(std::to_string(gm->kill));
        break;
    case InfoType::Time:
        if (myText) myText->setText(GameUI::TimeText(gm->maxGameTime, gm->gameTime));
        break;
    case InfoType::Health:
        // With a maximum of 0 the gauge keeps its last value, which avoids a division by zero.
        if (mySlider && gm->status.health != 0)
            mySlider->setValueWithoutNotify(gm->health / static_cast<float>(gm->status.health));
        break;
    }
}

}  // namespace Quillbrook::Mirelight
