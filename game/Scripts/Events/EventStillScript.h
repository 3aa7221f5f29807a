#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
class UIImage;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

// Steps through an event scene's stills, one picture and caption at a time.
// After a run: confirm (Z, Enter, Space, pad A, the enter pulse) or a tap
// turns to the next still, cancel jumps to the last one; the last still is
// left to the continue screen. In the gallery: a tap on the picture or right
// turns on, left turns back, round and round, while the gallery's own
// controls keep the confirm key.
class EventStillScript : public engine::Behaviour {
public:
    std::vector<engine::SceneObject*> m_stills;  // one root a still, switched on one at a time
    std::vector<engine::Color> m_skies;
    std::vector<std::string> m_captionJp, m_captionEn;
    engine::Camera* m_camera = nullptr;
    engine::RectTransform* m_captionBox = nullptr;
    engine::UIText* m_caption = nullptr;
    engine::UIText* m_page = nullptr;
    engine::UIText* m_hint = nullptr;
    engine::UIImage* m_fade = nullptr;
    int m_index = -1;
    float m_elapsed = 0;  // real seconds on the current still
    bool m_isGallery = false;

    // UI units at the left of the screen that the gallery's panel covers;
    // the caption and the picture keep to the rest. The gallery sets it.
    static float s_reservedLeft;
    // Likewise along the bottom (the gallery's list on an upright phone).
    static float s_reservedBottom;
    // A still shows at least this long before input turns it (a quick double
    // tap must not skip one unseen).
    static constexpr float kMinShowSeconds = 0.45f;
    static constexpr float kCaptionWidth = 620;
    static constexpr float kCaptionBottom = 16;
    static constexpr float kContinueBarHeight = 52;

    void ShowStill(int index);
    bool IsLast() const { return m_index >= static_cast<int>(m_stills.size()) - 1; }
    int Count() const { return static_cast<int>(m_stills.size()); }

    void start() override;
    void update() override;

private:
    void readInput();
    void layout();
};

}  // namespace Quillbrook::Mirelight
