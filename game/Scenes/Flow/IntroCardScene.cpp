// The stage intro card ("ending"): stage number and name, the chosen
// character on a cart rolling along a road, and a tip.
#include "CarScript.h"
#include "Data/CharaData.h"
#include "Data/FlowAssets.h"
#include "EndingMover.h"
#include "Scenes/Flow/FlowScenes.h"
#include "Scenes/Flow/FlowUi.h"
#include "Scenes/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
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

// The road's dashes slide past the cart, so the card reads as a journey.
class RoadDashes : public Behaviour {
public:
    // The width of the strip the dashes loop in, centred on this object. buildRoad spaces them by
    // the same value, so they wrap without a gap.
    float speed = 6.0f, span = 24.0f;
    void update() override {
        for (Transform* d : transform().children()) {
            Vec3 p = d->localPosition();
            p.x -= speed * Time::deltaTime();
            // Adding the whole span keeps the bit a dash overshot by: with a span of 24, one at
            // -12.1 goes to 11.9 and stays 3 units from its neighbours. Snapping it to the right
            // edge would let the gaps drift.
            if (p.x < -span * 0.5f) p.x += span;
            d->setLocalPosition(p);
        }
    }
};

// The road, its dashes and the cart are all placed from this height, so one change moves them
// together.
constexpr float kRoadY = -2.4f;

// The sorting orders run on into buildCart: road 0, dashes 1, character 2, cart 3.
void buildRoad() {
    auto* road = SceneObject::create("Road");
    road->transform().setLocalPosition({0, kRoadY, 0});
    road->transform().setLocalScale({40, 1, 1});
    road->addComponent<SpriteRenderer>(SpriteLibrary::get("flow_road"))->setSortingOrder(0);
    auto* dashes = SceneObject::create("Dashes");
    dashes->transform().setLocalPosition({0, kRoadY - 0.02f, 0});
    auto* mover = dashes->addComponent<RoadDashes>();
    for (int i = 0; i < 8; ++i) {
        auto* d = SceneObject::create("Dash", &dashes->transform());
        // Spreads the dashes evenly over the span: 24 / 8 puts one every 3 units, from -12 to 9.
        // The next would be at 12, where the first one reappears after its wrap, so the loop's
        // count and this 8 must stay equal.
        d->transform().setLocalPosition({-mover->span * 0.5f + mover->span / 8.0f * static_cast<float>(i), 0, 0});
        d->transform().setLocalScale({3, 2, 1});
        d->addComponent<SpriteRenderer>(SpriteLibrary::get("flow_road_line"))->setSortingOrder(1);
    }
}

void buildCart() {
    auto* car = SceneObject::create("Car");
    car->transform().setLocalPosition({0, kRoadY + 0.05f, 0});
    car->transform().setLocalScale({3, 3, 1});
    auto* chara = SceneObject::create("Chara", &car->transform());
    // As a child of the cart it takes the cart's scale of 3, so 0.4 here is 1.2 units above the
    // cart's origin.
    chara->transform().setLocalPosition({0, 0.4f, 0});
    auto* charaSr = chara->addComponent<SpriteRenderer>();
    charaSr->setSortingOrder(2);
    // Drawn in front of the character, so the cart's body covers the part of them behind it.
    car->addComponent<SpriteRenderer>(SpriteLibrary::get("flow_cart"))->setSortingOrder(3);
    auto* script = car->addComponent<CarScript>();
    script->m_charaSprite = charaSr;
    // One sprite per entry in the list's order, so an index into m_sprites is also an index into
    // List. A character without sprites still fills its place, with its thumb.
    for (const CharaData& c : CharaDataList::main().List)
        script->m_sprites.push_back(c.sprites.empty() ? c.thumb : c.sprites.front());
}
}  // namespace

// Sets up the camera and the road first, then the card over them. The texts start empty and are
// handed to the EndingMover at the end, along with the tips and the camera.
void buildIntroCardScene(engine::Scene&) {
    constexpr int kCenter = static_cast<int>(TextAlign::MiddleCenter);
    auto* camObj = SceneObject::create("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform().setLocalPosition({0, 0, -10});
    auto* cam = camObj->addComponent<Camera>();
    cam->setBackgroundColor({0.07f, 0.06f, 0.14f, 1});
    buildRoad();
    buildCart();

    Canvas* canvas = UIFactory::canvas("IntroCanvas", 0);
    Transform* root = &canvas->transform();
    RectTransform* card = uiparts::stretchRect("Card", root);
    Transform* t = &card->transform();
    // A phone held sideways has less height, an upright one less width: the
    // texts and the tip's plate keep inside either.
    using uiparts::adapt;
    using uiparts::centred;
    UIText* stageId = uiparts::label("StageId", t, "", 64, {800, 80}, {0, 196}, flowui::kGold, kCenter);
    adapt(stageId)
        .in(UISizeClass::Compact, centred({0.5f, 0.5f}, {0, 140}, {620, 80}))
        .in(UISizeClass::Tall, centred({0.5f, 0.5f}, {0, 260}, {392, 80}));
    UIText* stageName = uiparts::label("StageName", t, "", 40, {900, 56}, {0, 130}, flowui::kPaper, kCenter);
    stageName->setBestFit(true, 20);
    adapt(stageName)
        .in(UISizeClass::Compact, centred({0.5f, 0.5f}, {0, 84}, {620, 56}))
        .in(UISizeClass::Tall, centred({0.5f, 0.5f}, {0, 194}, {392, 56}));
    // The plate and the tips share one centre in each layout, and the text is smaller by a margin:
    // 780 by 116 on 820 by 136 leaves 20 at the sides and 10 above and below. Change both
    // together.
    UIImage* plate = uiparts::sliced("TipsPlate", t, "ui_run_window", {820, 136}, {0, -182}, 3);
    adapt(plate)
        .in(UISizeClass::Compact, centred({0.5f, 0.5f}, {0, -112}, {640, 136}))
        .in(UISizeClass::Tall, centred({0.5f, 0.5f}, {0, -240}, {392, 210}));
    UIText* tips = uiparts::label("Tips", t, "", 24, {780, 116}, {0, -182}, flowui::kPaper, kCenter);
    adapt(tips)
        .in(UISizeClass::Compact, centred({0.5f, 0.5f}, {0, -112}, {604, 116}))
        .in(UISizeClass::Tall, centred({0.5f, 0.5f}, {0, -240}, {360, 190}));
    tips->setWrap(true);
    tips->setBestFit(true, 12);

    auto* mover = canvas->object()->addComponent<EndingMover>();
    mover->m_t = card;
    mover->m_stageIdText = stageId;
    mover->m_stageNameText = stageName;
    mover->m_tipsText = tips;
    mover->m_tipsTextData = FlowAssets::tipsText();
    mover->m_camera = cam;
}

}  // namespace Quillbrook::Mirelight
