/*
 * Builds the canvas a stage starts with, holding the coin counter and the options button, and
 * returns the pointers that the stage builder hands to the run manager. The coin image is not
 * returned; addRunUiParts finds it and the money text under the canvas by name, so renaming either
 * makes their lower position on tall screens silently drop out.
 */
#include "Scenes/Run/StageCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

StageCanvas buildStageCanvas() {
    StageCanvas out;
    engine::Canvas* canvas = engine::UIFactory::canvas("Canvas", 0);
    out.canvas = canvas;
    engine::Transform* root = &canvas->transform();

    // Coins, top right.
    auto* coin = engine::UIFactory::image("Coin", root, {27, 27}, {-150, -24}, engine::Color::white(),
                                          engine::SpriteLibrary::get("icon_coin"));
    // Both anchors sit in the top right corner, so the negative offsets run left and down from
    // there.
    auto* coinRect = coin->object()->getComponent<engine::RectTransform>();
    coinRect->setAnchors({1, 1}, {1, 1});
    out.moneyText =
        engine::UIFactory::text("MoneyText", root, "0", 24, {110, 32}, {-75, -24}, engine::TextAlign::MiddleLeft);
    out.moneyText->object()->getComponent<engine::RectTransform>()->setAnchors({1, 1}, {1, 1});
    out.moneyText->setColor({1.0f, 0.93f, 0.6f, 1});

    // The options button, top left: a big target for a thumb.
    out.menuButton = engine::UIFactory::button("MenuButton", root, "", {56, 48}, {40, -32});
    out.menuButton->object()->getComponent<engine::RectTransform>()->setAnchors({0, 1}, {0, 1});
    if (auto* img = out.menuButton->object()->getComponent<engine::UIImage>()) {
        img->setSprite(engine::SpriteLibrary::get("icon_menu"));
        img->setColor(engine::Color::white());
    }
    return out;
}

}  // namespace Quillbrook::Mirelight
