#pragma once

namespace engine {
class Canvas;
class UIButton;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

// The stage scene's canvas ("Canvas") with what the run core needs of it.
struct StageCanvas {
    engine::Canvas* canvas = nullptr;
    engine::UIText* moneyText = nullptr;
    engine::UIButton* menuButton = nullptr;
};
StageCanvas buildStageCanvas();

}  // namespace Quillbrook::Mirelight
