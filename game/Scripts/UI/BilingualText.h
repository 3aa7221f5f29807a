#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class UIText;
}

// A fixed label in both languages (a window's title, a hint line): Apply()
// shows the one of the current language on the text of its object.
class BilingualText : public engine::Component {
public:
    std::array<std::string, 2> m_texts;  // Japanese, English

    BilingualText() = default;
    explicit BilingualText(std::array<std::string, 2> texts) : m_texts(std::move(texts)) {}
    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }

    void Apply();
    // Every one under `root`, inactive ones included.
    static void ApplyAll(engine::SceneObject& root);
    // Every one in every loaded scene: a language switch relabels the whole
    // screen, not only the window it was made in.
    static void ApplyEverywhere();
    // Gives a text its two languages and shows the current one.
    static engine::UIText* Attach(engine::UIText* text, std::string jp, std::string en);

protected:
    void awake() override { Apply(); }
};
