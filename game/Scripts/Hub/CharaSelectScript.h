#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class UIImage;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

class CharaData;
class CharacterChangeScript;

// The hub's character panel: while the player stands on a character picker
// it shows that character's portrait (sliding in from the left), name and
// description in the current language.
class CharaSelectScript : public engine::Behaviour {
public:
    static CharaSelectScript* s_instance;
    static CharaSelectScript* GetInstance() { return s_instance; }

    std::vector<engine::SceneObject*> m_outer;  // panel frames, switched on before the first frame
    engine::UIImage* m_charaThumb = nullptr;    // its object carries the whole card
    engine::UIText* m_nameText = nullptr;
    engine::UIText* m_descriptText = nullptr;
    std::vector<CharacterChangeScript*> m_charas;

    void SetChara(const CharaData& data);
    // Hides the portrait and the press-to-act button.
    void HideChara();
    // Hides only the portrait (the player may still stand on another hub object).
    void HidePortrait();
    // The character the portrait shows, or null while hidden.
    const CharaData* ShownChara() const { return m_shown; }

protected:
    void awake() override { s_instance = this; }
    // Switches the frames on and hides the portrait.
    void start() override;
    // The slide: the portrait halves its distance to its resting place each frame.
    void update() override;
    void onDestroy() override;

private:
    const CharaData* m_shown = nullptr;
};

}  // namespace Quillbrook::Mirelight
