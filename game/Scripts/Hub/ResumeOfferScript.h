#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class UIButton;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

// The camp's offer of a run that ended without its result panel: "Continue
// the run" plays it on from its safe point, "End the run" (tapped twice, it
// cannot be undone) ends it as a lost run, its coins kept. Hidden when the
// save offers no run. While it is offered the stage gates stay shut: a new
// run would replace it, so the player is asked to continue it or end it
// first (AskFirst).
class ResumeOfferScript : public engine::Behaviour {
public:
    engine::SceneObject* m_bar = nullptr;
    engine::UIButton* m_continueButton = nullptr;
    engine::UIButton* m_endButton = nullptr;
    engine::UIText* m_caption = nullptr;   // the stage and the clock of the safe point
    engine::UIText* m_endLabel = nullptr;  // "End the run", then the second tap's question
    float m_confirmSeconds = 3;            // real seconds the second tap may take

    void Continue();
    void End();
    // A gate was confirmed while the run is offered: the caption says what
    // to do first for a few seconds.
    void AskFirst();
    bool IsShown() const;
    nlohmann::json reportState() const;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void _UpdateTexts();
    float m_confirmLeft = 0;
    float m_askLeft = 0;
    int m_textLaungage = -1;
    bool m_isGoing = false;
};

}  // namespace Quillbrook::Mirelight
