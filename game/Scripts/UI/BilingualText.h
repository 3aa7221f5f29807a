#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"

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

protected:
    void awake() override { Apply(); }
};
