/*
 * Registers a scene for each event story and builds it when the scene loads: a camera, an object
 * with the two event scripts, one hidden object for each still, and a canvas with the caption and
 * a fade. EventStillScript receives the stills, skies and captions as parallel lists, so one index
 * must mean the same still in all of them. The builders only place objects and fill fields;
 * turning the stills on is left to the scripts.
 */
#include "Scenes/Events/EventScenes.h"

#include "Data/EventStoryData.h"
#include "Events/EventActor.h"
#include "Events/EventSceneScript.h"
#include "Events/EventStillScript.h"
#include "Scenes/UiParts.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

// The event's canvas draws under the gallery's and the continue screen's.
constexpr int kEventCanvasOrder = 5;

void buildActor(const StillActor& a, Transform* parent) {
    auto* o = SceneObject::create(a.sprite, parent);
    // Particles take the data and build themselves; they get no sprite renderer here, so the
    // frames and the ground tiling below do not apply to them.
    if (a.kind == StillActor::Kind::Particles) {
        auto* p = o->addComponent<EventParticles>();
        p->m_data = a;
        p->Build();
        return;
    }
    auto* sr = o->addComponent<SpriteRenderer>();
    sr->setSortingOrder(a.order);
    sr->setFlipX(a.flipX);
    auto* actor = o->addComponent<EventActor>();
    actor->m_data = a;
    actor->m_renderer = sr;
    // With a frame rate, a.sprite names a sequence; without one, a single sprite. An empty
    // sequence leaves the renderer without a sprite, and the ground tiling is then skipped.
    if (a.fps > 0) {
        actor->m_frames = EventStoryData::Frames(a.sprite);
        if (!actor->m_frames.empty()) sr->setSprite(actor->m_frames.front());
    } else {
        sr->setSprite(SpriteLibrary::get(a.sprite));
    }
    // Called once the data, the renderer and the first sprite are in place.
    actor->Apply(0);
    // The ground's tile again all round it: an upright phone sees far more
    // than the tile's height, and the picture must fill that view too.
    if (a.ground && sr->sprite()) {
        const Vec2 size = sr->sprite().worldSize();
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) {
                // The middle cell is the actor itself. A tile of 16 x 9 gets eight copies at
                // offsets of -16, 0 or 16 and -9, 0 or 9, which together cover 48 x 27. As
                // children they move with the actor.
                if (i == 0 && j == 0) continue;
                auto* more = SceneObject::create("GroundMore", &o->transform());
                more->transform().setLocalPosition({size.x * static_cast<float>(i), size.y * static_cast<float>(j), 0});
                auto* msr = more->addComponent<SpriteRenderer>(sr->sprite());
                msr->setSortingOrder(a.order);
                msr->setColor(a.color);
            }
    }
}

void buildVeil(const Color& tint, Transform* parent) {
    // A tint without alpha would show nothing, so no object is made for it.
    if (tint.a <= 0) return;
    auto* o = SceneObject::create("Veil", parent);
    Sprite white = SpriteLibrary::white();
    auto* sr = o->addComponent<SpriteRenderer>(white);
    sr->setColor(tint);
    // An actor with an order above this would show untinted over the veil.
    sr->setSortingOrder(2000);
    Vec2 size = white.worldSize();
    // Scales the white sprite to 80 x 60 world units whatever its own size: a width of 0.5 gives
    // 80 / 0.5 = 160. The lower bound keeps a sprite without size from dividing by zero.
    o->transform().setLocalScale({80 / std::max(size.x, 1e-3f), 60 / std::max(size.y, 1e-3f), 1});
}

// The caption box along the bottom, the page count and the turn hint, and a
// black fade that every new still comes out of.
void buildCaption(EventStillScript& stills) {
    Canvas* canvas = UIFactory::canvas("EventCanvas", kEventCanvasOrder);
    Transform* root = &canvas->transform();
    auto* box = uiparts::sliced("CaptionBox", root, "ui_run_window", {EventStillScript::kCaptionWidth, 112},
                                {0, EventStillScript::kCaptionBottom}, 1.5f);
    box->setRaycastTarget(false);
    RectTransform* r = box->rectTransform();
    // Anchored at the bottom centre, the box keeps its distance from the lower edge on any screen
    // height and narrows evenly from both sides.
    r->setAnchors({0.5f, 0}, {0.5f, 0});
    r->setPivot({0.5f, 0});
    stills.m_captionBox = r;
    Transform* t = &box->object()->transform();
    // The caption, the page count and the hint follow the box's width (the
    // gallery narrows it).
    stills.m_caption =
        uiparts::label("Caption", t, "", 24, {}, {}, {0.96f, 0.96f, 1, 1}, static_cast<int>(TextAlign::MiddleLeft));
    stills.m_caption->rectTransform()->setAnchors({0, 0}, {1, 1});
    stills.m_caption->rectTransform()->setOffsets({24, 14}, {-24, -22});
    stills.m_caption->setWrap(true);
    // Smaller, rather than cut, where the screen leaves the box little width.
    stills.m_caption->setBestFit(true, 12);
    stills.m_page = uiparts::label("Page", t, "", 16, {80, 20}, {}, {0.7f, 0.74f, 0.9f, 1},
                                   static_cast<int>(TextAlign::MiddleRight));
    stills.m_page->rectTransform()->setAnchors({1, 1}, {1, 1});
    stills.m_page->rectTransform()->setPivot({1, 1});
    stills.m_page->rectTransform()->setAnchoredPosition({-8, -2});
    stills.m_hint =
        uiparts::label("Hint", t, "▼", 16, {60, 20}, {}, {1, 0.92f, 0.6f, 1}, static_cast<int>(TextAlign::MiddleRight));
    stills.m_hint->rectTransform()->setAnchors({1, 0}, {1, 0});
    stills.m_hint->rectTransform()->setPivot({1, 0});
    stills.m_hint->rectTransform()->setAnchoredPosition({-12, 4});
    auto* fade = SceneObject::create("Fade", root);
    // Made last, so it covers the caption box too. The negative margins carry it past the canvas
    // edges, so no rim shows.
    fade->addComponent<RectTransform>()->stretch(-400, -200, -400, -200);
    stills.m_fade = fade->addComponent<UIImage>();
    stills.m_fade->setColor({0, 0, 0, 1});
    // The fade covers the whole canvas, so it must let taps through even while it is black.
    stills.m_fade->setRaycastTarget(false);
}

}  // namespace

void buildEventScene(const EventStory& story) {
    auto* camObj = SceneObject::create("EventCamera");
    camObj->transform().setLocalPosition({0, 0, -10});
    auto* cam = camObj->addComponent<Camera>();
    // Above the gallery's own camera, which only shows its backdrop.
    cam->setDepth(1);

    auto* root = SceneObject::create("EventScene");
    auto* scene = root->addComponent<EventSceneScript>();
    auto* stills = root->addComponent<EventStillScript>();
    scene->m_camera = cam;
    scene->m_stills = stills;
    stills->m_camera = cam;
    int k = 0;
    for (const StillData& st : story.stills) {
        auto* still = SceneObject::create("Still" + std::to_string(++k));
        for (const StillActor& a : st.actors) buildActor(a, &still->transform());
        buildVeil(st.tint, &still->transform());
        // Hidden until the script picks it; otherwise all the stills would show at once, as they
        // share the same place.
        still->setActive(false);
        // These four lists grow together, once for each still. Skipping one for a still would
        // shift its later entries against the others.
        stills->m_stills.push_back(still);
        stills->m_skies.push_back(st.sky);
        stills->m_captionJp.push_back(st.captionJp);
        stills->m_captionEn.push_back(st.captionEn);
    }
    buildCaption(*stills);
}

void registerEventScenes() {
    for (const EventStory& story : EventStoryData::main().stories) {
        const std::string id = story.id;
        // The lambda keeps a copy of the id and looks the story up when the scene loads, so it
        // holds no reference to the loop's story. If the id is not found, the scene stays empty.
        SceneManager::registerScene(id, [id](Scene&) {
            if (const EventStory* s = EventStoryData::main().find(id)) buildEventScene(*s);
        });
    }
    SceneManager::registerScene("EventViewerUI", [](Scene&) { buildEventViewerScene(); });
}

}  // namespace Quillbrook::Mirelight
