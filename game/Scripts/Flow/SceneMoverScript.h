#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

// The continue screen over an event scene reached after a run ("EventUI"):
// it fades the event in, shows its prompt after 2 seconds, and on any
// confirm or cancel (Z, Enter, Space, pad A, the enter pulse, a click or a
// tap; X, Escape, Backspace, pad B, the right mouse button) fades out and
// leads on: to the credits the first time the last stage's victory event is
// left, to the home hub every other time.
class SceneMoverScript : public engine::Behaviour {
public:
    static std::string NextScene;  // unused

    engine::UIImage* m_fadeImage = nullptr;
    engine::UIText* m_text = nullptr;
    float m_elapsedTime = 0;
    bool m_isGo = false;

    // Seconds before the prompt shows and input counts; seconds of fade-out.
    static constexpr float kWaitSeconds = 2.0f;
    static constexpr float kLeaveSeconds = 1.0f;

    void start() override;
    void update() override;

    // A confirm or cancel went down this frame.
    static bool _IsContinuePressed();

private:
    bool m_isLoading = false;
};

}  // namespace Quillbrook::Mirelight
