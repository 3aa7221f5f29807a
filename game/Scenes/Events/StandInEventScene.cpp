// A plain card for the last stage's victory event, until the event scenes
// exist: the hero and the fallen boss with one caption line. Like every
// event reached after a run, it adds the continue screen.
#include "Core/GameSettings.h"
#include "Scenes/Flow/FlowScenes.h"
#include "Scenes/Flow/FlowUi.h"
#include "Scenes/UiParts.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

// Brings in the continue screen when the event starts. It rides on the event's canvas, so the card
// itself needs no code for moving on.
class StandInEvent : public Behaviour {
public:
    void start() override {
        // With the gallery loaded the event is only being watched, so no continue screen is added.
        // The second check keeps a second overlay from being stacked on one already there. The
        // additive load leaves the event scene standing underneath.
        if (!SceneManager::isLoaded("EventViewerUI") && !SceneManager::isLoaded("EventUI"))
            SceneManager::loadSceneAdditive("EventUI");
    }
};

// Places one still figure. The scale applies to x and y only, and flip mirrors the sprite
// sideways.
SpriteRenderer* actor(const char* name, const char* sprite, Vec3 at, float scale, bool flip) {
    auto* o = SceneObject::create(name);
    o->transform().setLocalPosition(at);
    o->transform().setLocalScale({scale, scale, 1});
    auto* sr = o->addComponent<SpriteRenderer>(SpriteLibrary::get(sprite));
    sr->setFlipX(flip);
    return sr;
}
}  // namespace

void buildStandInEventScene(engine::Scene&) {
    auto* camObj = SceneObject::create("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform().setLocalPosition({0, 0, -10});
    auto* cam = camObj->addComponent<Camera>();
    cam->setBackgroundColor({0.10f, 0.07f, 0.16f, 1});
    cam->setOrthographicSize(5);
    // The sprite name is made from this number, so anything outside 0 to 3 falls back to 0: a
    // playerId of -1 or 4 shows "chara0_walk0".
    const int hero = GameSettings::playerId >= 0 && GameSettings::playerId < 4 ? GameSettings::playerId : 0;
    // The temporary string behind c_str() lives until actor has returned.
    actor("Hero", ("chara" + std::to_string(hero) + "_walk0").c_str(), {-2.2f, -1.5f, 0}, 3, false);
    actor("Boss", "enemy60_walk0", {2.4f, -1.5f, 0}, 1, true);

    Canvas* canvas = UIFactory::canvas("EventCanvas", 0);
    // Only 1 selects English; every other value gets the Japanese caption.
    const bool en = GameSettings::laungage == 1;
    UIText* caption =
        uiparts::label("Caption", &canvas->transform(),
                       en ? "The light returns to the innermost lab." : "ラボの最奥に、光がもどった。", 32, {900, 48},
                       {0, 180}, flowui::kPaper, static_cast<int>(TextAlign::MiddleCenter));
    caption->setBestFit(true, 16);
    canvas->object()->addComponent<StandInEvent>();
}

}  // namespace Quillbrook::Mirelight
