#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

// Tells the player when the game could not save: a short notice at the top
// of the screen, in whatever scene plays (it lives on the persistent canvas).
// The stores keep what they could not write and write it with the next save,
// so one notice per run of failures is enough: a write that works again ends
// the trouble, and a later failure is told again. In the browser the files
// are written in the page and then copied to the browser's storage: there
// only a copy that works again ends a copy's trouble.
class SaveNoticeScript : public engine::Behaviour {
public:
    static SaveNoticeScript* instance;

    // Authoring: the panel switched on while the notice shows, and its text.
    engine::SceneObject* m_panel = nullptr;
    engine::UIText* m_text = nullptr;
    // Real seconds: the level-up window holds the time scale at 0.
    float showSeconds = 5;

    int failedWrites = 0;
    int shownCount = 0;
    bool isFailing = false;

    // The notice in the language laungage (0 Japanese, 1 English).
    static const char* NoticeText(int laungage);
    bool IsShowing() const { return m_shownTime >= 0; }
    nlohmann::json reportState() const;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void _OnWrite(const std::string& path, bool ok);
    bool m_filesFailing = false;
    bool m_browserFailing = false;

    int m_listener = 0;
    float m_shownTime = -1;
};

}  // namespace Quillbrook::Mirelight
