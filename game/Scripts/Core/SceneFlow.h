#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Quillbrook::Mirelight {

// Loading the game's screens by name, and what the run report says about them.
class SceneFlow {
public:
    // Loads a scene alone. A scene the game does not have yet is one error
    // line, "Scene 'NAME' does not exist yet", and the nearest screen it has
    // on the player's way: the stage intro card stands in for the hub (and,
    // as the hub would, ends title mode), the stage for the intro card, the
    // hub for anything else (event scenes, the gallery, the credits).
    static void Load(const std::string& name);
    // The scene Load would load for that name.
    static std::string Resolve(const std::string& name);

    // The screens between the runs (boot, intro card, continue screen,
    // credits) count time and hold no pause of their own: a time scale of 0
    // left by the screen before (a window open as its scene went) goes back
    // to the base, so none of them can wait forever. Called every frame.
    static void KeepClockRunning();

    // The run report's "flow" section: the active scene's name and the stage
    // intro cards shown (stage number, stage name and tip). Registered at
    // every engine start.
    static void RegisterReport();
    static void NoteIntroCard(int stageNumber, const std::string& stageName, const std::string& tip);
    static nlohmann::json ReportState();
};

}  // namespace Quillbrook::Mirelight
