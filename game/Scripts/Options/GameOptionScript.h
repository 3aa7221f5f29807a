#pragma once
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class UIButton;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

// The status list of the options window: the current run's stat bonuses,
// one row (name, value) each, and a button that ends the game.
class GameOptionScript : public engine::Behaviour {
public:
    using TextPair = std::pair<engine::UIText*, engine::UIText*>;  // name, value

    engine::SceneObject* m_textTemplate = nullptr;  // the first row: two texts, name then value
    engine::UIButton* m_endButton = nullptr;
    int m_cursorIndex = 0;
    std::vector<TextPair> m_textList;
    engine::Color c1 = engine::Color::white();  // rows 1, 3, ...
    engine::Color c2 = engine::Color::white();  // rows 0, 2, ...

    GameOptionScript() = default;
    GameOptionScript(const GameOptionScript& o);
    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const engine::CloneMap& map) override;

    // Rebuilds the list from GameManager.instance's status (nothing without one).
    void UpdateImage();
    // The next row's pair: an existing row, else a copy of the template.
    TextPair CreateText();

protected:
    // Empties the template row, then hides the list until the window shows it.
    void awake() override;

private:
    TextPair _TemplatePair() const;
    engine::SceneObject* _RowOf(engine::UIText* text) const;
    bool m_endWired = false;
};

}  // namespace Quillbrook::Mirelight
