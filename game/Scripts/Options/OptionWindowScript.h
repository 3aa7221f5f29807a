#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SliderEx;
class UICheckBox;
class UIHolderScript;

namespace engine {
class AudioMixer;
class UIButton;
}  // namespace engine

namespace Quillbrook::Mirelight {

class GameOptionScript;
class PauseMenuScript;

// The options window: a settings list of the three volumes, the frame rate,
// the language, skipping stills already seen, damage numbers, softer
// flashes and pausing when the game loses focus (and, where the platform can
// switch it, full screen). Every change is stored in
// the save store and applied at once. It starts hidden; its owner shows it
// (the run with the menu button, Escape or pad Start, which also pause the
// run) and cancel (its close button, X, Escape, Backspace, pad B, the right
// mouse button) hides it again and gives the run back its own speed.
class OptionWindowScript : public engine::Behaviour {
public:
    UIHolderScript* m_uiHolder = nullptr;
    engine::AudioMixer* m_audioMixer = nullptr;  // the game's mixer when not set
    GameOptionScript* m_option = nullptr;
    engine::UIButton* m_cancelButton = nullptr;
    PauseMenuScript* m_pause = nullptr;  // the way on (resume, give up, quit); may be absent

    // Applies every saved option (the shown rows keep what they show).
    void UpdateAll();
    void _UpdateLaungage();
    void _UpdateFPS();

    // Shows the window and holds the run (time scale 0).
    void Open();
    // Shows it if a run is playing that may be paused now (not in the level-up
    // window, a run wait, the title's run or after the end); true if shown.
    bool OpenForRun();
    // Hides it; the time scale goes back to GameManager.baseTimeScale.
    void Close();
    bool IsOpen() const;
    // Closed in this frame already (so the same key press does not reopen it).
    bool ClosedThisFrame() const;
    // Escape, or Start on a pad, opens the window over a run and again closes
    // it. True when one of them went down this frame (the run then skips the
    // rest of its frame).
    bool ToggleByMenuKey();

    // The window's part of the report's "options" section: shown, the cursor
    // row and every row's name and value (the last ones seen, once it is gone).
    static nlohmann::json ReportWindow();
    // Forgets the last window seen (a new engine start).
    static void ResetReport();

    void update() override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // A volume applied at once; a dragged one is stored when the drag ends,
    // and always before the window goes.
    struct PendingVolume {
        const char* key = nullptr;
        SliderEx* slider = nullptr;
        float value = 0;
        bool dirty = false;
    };
    void _BuildRows();
    void _OnVolume(PendingVolume& p, const char* group, float value);
    void _StoreVolume(PendingVolume& p);
    void _FlushVolumes();
    nlohmann::json _Report() const;

    PendingVolume m_volumes[3];
    UICheckBox* m_fullscreenRow = nullptr;
    int64_t m_openedFrame = -1;
    int64_t m_closedFrame = -1;
    int m_focusListener = 0;
    bool m_holdsTime = false;  // Open() set the time scale to 0 and Close() has not given it back
};

}  // namespace Quillbrook::Mirelight
