#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
class RectTransform;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

// The stage intro card ("ending"): the stage number, its name and a random
// tip for 2.4 seconds, then the stage itself.
class EndingMover : public engine::Behaviour {
public:
    engine::RectTransform* m_t = nullptr;  // the card's panel (it stays put)
    float m_elapsedTime = 0;
    engine::UIText* m_stageIdText = nullptr;
    engine::UIText* m_stageNameText = nullptr;
    engine::UIText* m_tipsText = nullptr;
    std::string m_tipsTextData;  // the tips list
    engine::Camera* m_camera = nullptr;

    static constexpr float kShowSeconds = 2.4f;

    // The stage's name in a language (0 Japanese, 1 English); "" outside 0..3.
    static std::string StageName(int stageId, int laungage);
    // Tip `index` of a tips list in a language, "<br>" turned into line
    // breaks; the index counts the list's pieces as split at "\n".
    static std::string TipAt(const std::string& tipsText, size_t index, int laungage);
    // How many pieces the list splits into at "\n" (the last one, after the
    // final line break, is never chosen unless it is the only one).
    static size_t PieceCount(const std::string& tipsText);

    void start() override;
    void update() override;

private:
    bool m_isLoading = false;
};

}  // namespace Quillbrook::Mirelight
