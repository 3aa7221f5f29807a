/*
 * Loads screens by name, falling back to another scene when the build lacks the one asked for, and
 * collects data for the run report. Load takes its target from Resolve, which follows standIn from
 * name to name until a scene exists. The intro cards sit in one shared list that NoteIntroCard
 * fills, RegisterReport empties and ReportState reads.
 */
#include "Core/SceneFlow.h"

#include "Core/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Quillbrook::Mirelight {
namespace {
nlohmann::json& introCards() {
    static nlohmann::json cards = nlohmann::json::array();
    return cards;
}
constexpr size_t kCardHistory = 8;

std::string standIn(const std::string& name) {
    if (name == "Stage1") return "";
    if (name == "ending") return "Stage1";
    if (name == "Home") return "ending";
    return "Home";
}
}  // namespace

// A name with no rule of its own needs at most four steps when nothing exists: Home, ending,
// Stage1, then the empty string, which means nothing can be loaded.
std::string SceneFlow::Resolve(const std::string& name) {
    std::string next = name;
    // The chain ends at the stage, which every build has.
    for (int hops = 0; hops < 4 && !next.empty() && !engine::SceneManager::hasScene(next); ++hops) next = standIn(next);
    return next;
}

void SceneFlow::Load(const std::string& name) {
    std::string next = Resolve(name);
    if (next != name) {
        engine::Log::error("Scene '" + name + "' does not exist yet");
        // The hub ends title mode and resumes the clock when it starts; its
        // stand-in must too, or the stage after it would play itself (or,
        // after a result panel stopped time, never come).
        bool passesHome = false;
        // Walks the same chain again but stops before the scene that will load, so an existing
        // Home handles its own start. If Home is missing and ending loads, Home was passed and its
        // work is done here.
        for (std::string s = name; !s.empty() && s != next; s = standIn(s)) passesHome = passesHome || s == "Home";
        if (passesHome) {
            GameSettings::isTitleMode = false;
            engine::Time::setTimeScale(GameSettings::baseTimeScale);
        }
    }
    if (next.empty() || !engine::SceneManager::hasScene(next)) return;
    engine::SceneManager::loadScene(next);
}

void SceneFlow::KeepClockRunning() {
    if (engine::Time::timeScale() > 0) return;
    // A base of 0 or less would leave the clock stopped, so 1 is used then.
    engine::Time::setTimeScale(GameSettings::baseTimeScale > 0 ? GameSettings::baseTimeScale : 1.0f);
}

void SceneFlow::RegisterReport() {
    introCards() = nlohmann::json::array();
    engine::Report::setProvider("flow", [] { return ReportState(); });
}

void SceneFlow::NoteIntroCard(int stageNumber, const std::string& stageName, const std::string& tip) {
    auto& cards = introCards();
    // With eight cards held the oldest goes first, so the ninth card pushes out the first.
    if (cards.size() >= kCardHistory) cards.erase(cards.begin());
    cards.push_back(
        {{"stage", stageNumber}, {"stageName", stageName}, {"tip", tip}, {"frame", engine::Time::frameCount()}});
}

nlohmann::json SceneFlow::ReportState() {
    nlohmann::json j;
    engine::Scene* active = engine::SceneManager::activeScene();
    j["currentScene"] = active ? active->name() : "";
    nlohmann::json loaded = nlohmann::json::array();
    for (engine::Scene* s : engine::SceneManager::loadedScenes())
        if (!s->isPersistent()) loaded.push_back(s->name());
    j["loadedScenes"] = loaded;
    const auto& cards = introCards();
    // Stays JSON null until a card has been noted, since back() needs a non-empty array.
    j["ending"] = cards.empty() ? nlohmann::json() : cards.back();
    j["endings"] = cards;
    return j;
}

}  // namespace Quillbrook::Mirelight
