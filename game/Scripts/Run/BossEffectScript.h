#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

// The boss introduction: a band slides in from the upper left with two
// slashes, band and frame shake, the frame opens into a window with the
// boss's picture, name and title line while two warning strips sweep across
// with thunder, then everything fades. About four seconds of scaled time;
// the run waits meanwhile. Its object is inactive while it does not play.
class BossEffectScript : public engine::Behaviour {
public:
    engine::RectTransform* m_maskT = nullptr;     // the frame that opens into the picture window
    engine::RectTransform* m_underT = nullptr;    // the band under it
    engine::RectTransform* m_warning1 = nullptr;  // sweeps to its right
    engine::RectTransform* m_warning2 = nullptr;  // sweeps to its left
    engine::UIImage* m_mainImage = nullptr;
    engine::UIText* m_logoText = nullptr;  // title line
    engine::UIText* m_nameText = nullptr;  // boss name
    int m_fase = 0;
    float m_elapsedTime = 0;
    bool m_isBegin = false;
    bool m_isEnd = false;

    // The spawner passes the boss name first and its title line second.
    void SetData(const std::string& jobName, const std::string& charaName, const engine::Sprite& sprite);
    // What the scene shows when no spawner hands over its boss (same order).
    void SetDefaultData(const std::string& jobName, const std::string& charaName, const engine::Sprite& sprite);
    virtual void Begin();
    bool IsEnd() const { return m_isEnd; }

    // Diagnostics: how often it has begun and ended.
    int beganCount = 0;
    int endedCount = 0;
    nlohmann::json reportState() const;

    void update() override;

private:
    engine::UIImage* _Image(engine::RectTransform* t) const;
    void _Fill(const std::string& name, const std::string& title, const engine::Sprite& sprite);
    // How wide the picture window opens: 500, or its column's width where
    // that is less (an upright phone).
    float _FrameWidth() const;
    bool m_hasData = false;  // a spawner handed over its boss
};

}  // namespace Quillbrook::Mirelight
