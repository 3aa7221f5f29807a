#include "GameStartup.h"

#include <cmath>
#include <cstdlib>

#include "Art/GameSpriteGenerators.h"
#include "ArtCodeVersion.h"
#include "Data/AnimationAssets.h"
#include "Data/AssetLookup.h"
#include "Data/AssetManifest.h"
#include "Data/CharaData.h"
#include "Data/EnemyData.h"
#include "Data/EventListData.h"
#include "Data/EventStoryData.h"
#include "Data/FlowAssets.h"
#include "Data/ItemData.h"
#include "Items/StartItemGiver.h"
#include "Prefabs/Field/FieldPrefabs.h"
#include "Prefabs/Layers.h"
#include "Prefabs/Options/OptionWindowPrefab.h"
#include "Prefabs/Tools/OverlayPrefabs.h"
#include "Scenes/Events/EventScenes.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"

namespace Quillbrook::Mirelight {
namespace {
engine::AudioLibrary& audio() {
    static engine::AudioLibrary lib;
    return lib;
}
}  // namespace

const engine::AudioLibrary& gameAudio() { return audio(); }

bool loadGameAssets(std::string* error) {
    // Everything the game was built with is there before anything is read.
    if (!AssetManifest::check(assetsRoot(), error)) return false;
    registerGameSpriteGenerators();
#ifndef __EMSCRIPTEN__
    // Drawing the art takes most of a start: it is kept in the data folder
    // and read back while neither the art nor the code that draws it changed.
    // (The browser's storage is no place for megabytes of pixels.)
    // MIRELIGHT_ART_CACHE names another file (the tests share one; empty: none).
    std::string cache =
        engine::DataFolder::path().empty() ? std::string() : engine::DataFolder::path() + "/art-cache.bin";
    if (const char* env = std::getenv("MIRELIGHT_ART_CACHE")) cache = env;
    engine::SpriteLibrary::setCache(cache, MIRELIGHT_ART_CODE_VERSION);
#endif
    engine::Renderer::install();
    // The art is baked once per process, and again only when something else
    // was baked in the meantime (tests bake parts of it on their own).
    if (!engine::Renderer::loadAssets(error)) return false;
    std::string root = assetsRoot();
    // Before the tables: enemy records name their sprite sets.
    if (!AnimationAssets::loadMain(root, error)) return false;
    if (!CharaDataList::loadMain(root, error)) return false;
    if (!ItemDataList::loadMain(root, error)) return false;
    if (!StartItemGiver::CheckGiveItems(static_cast<int>(ItemDataList::main().List.size()), error)) return false;
    if (!EnemyDataList::loadMain(root, error)) return false;
    if (!EventStoryData::loadMain(root, error)) return false;
    if (!FlowAssets::loadMain(root, error)) return false;
    // The gallery reads its list when it opens: a bad one is found now.
    if (EventListData events = EventListData::readMain(root); !events.errors.empty()) {
        if (error) *error = events.errors.front();
        return false;
    }
    // The sounds are the game's own library, made once per process: nothing
    // else changes it, so a second start reuses it. The music is made in the
    // background: nothing plays it before the first scene asks, and the
    // start-up need not wait for a second of synthesis.
    static bool soundsMade = false;
    if (!soundsMade && !audio().load(root, 48000, 0, true)) {
        if (error) *error = "some sounds under " + root + "/audio could not be made (see the log)";
        return false;
    }
    soundsMade = true;
    engine::Report::section("timings")["audioSynthesisMs"] = audio().loadSeconds() * 1000.0;
    engine::Report::setProvider("screen", [] {
        const engine::RectF safe = engine::Canvas::safeArea();
        const float density = engine::Canvas::pixelDensity();
        const float scale = engine::Canvas::scaleFor({safe.w, safe.h}, density);
        const engine::Vec2 units{safe.w / scale, safe.h / scale};
        static const char* classes[] = {"wide", "compact", "tall"};
        const engine::Vec2i px = engine::Application::screenSize();
        // What shows where nothing is drawn (a bare band, if the field's ground fell short).
        nlohmann::json backdrop = nullptr;
        if (const engine::Camera* cam = engine::Camera::main()) {
            const engine::Color c = cam->backgroundColor();
            backdrop = {std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255)};
        }
        return nlohmann::json{{"pixels", {px.x, px.y}},
                              {"backdrop", backdrop},
                              {"density", density},
                              {"safeArea", {safe.x, safe.y, safe.w, safe.h}},
                              {"uiScale", scale},
                              {"canvas", {units.x, units.y}},
                              {"sizeClass", classes[static_cast<int>(engine::Canvas::sizeClassFor(units))]}};
    });
    auto& sys = engine::AudioSystem::instance();
    if (sys.mode() == engine::AudioSystem::Mode::Silent) {
        // Headless runs mix on the game's clock so they stay reproducible.
        if (engine::Application::isHeadless()) sys.openHeadless();
        else sys.openDevice();
    }
    Layers::setUpCollisionMatrix();
    registerFieldPrefabs();
    registerOptionWindowPrefab();
    registerOverlayPrefabs();
    registerEventScenes();
    return true;
}

}  // namespace Quillbrook::Mirelight
