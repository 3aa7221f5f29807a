#include "Scenes/Run/PlayerBuilder.h"

#include <string>

#include "Data/CharaData.h"
#include "Prefabs/Layers.h"
#include "Run/Player.h"
#include "Weapons/Hand.h"
#include "Weapons/Scanner.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {
namespace {
// The health display sits under a parent scaled 50 times, so its authored
// offsets (digits 0.003 to 0.005 apart, the bar 0.04 wide) come out at a
// readable size over the character's head.
constexpr float kHudScale = 50.0f;

engine::SpriteRenderer* spriteChild(engine::Transform& parent, const std::string& name, engine::Vec3 local,
                                    const char* sprite, int order) {
    auto* o = engine::SceneObject::create(name, &parent);
    o->setLayer(parent.object()->layer());
    o->transform().setLocalPosition(local);
    auto* sr = o->addComponent<engine::SpriteRenderer>();
    if (sprite) sr->setSprite(engine::SpriteLibrary::get(sprite));
    sr->setSortingOrder(order);
    return sr;
}
}  // namespace

Player* buildPlayer(engine::SceneObject& root) {
    root.setTag("Player");
    root.setLayer(Layers::Player);
    auto* body = root.addComponent<engine::Rigidbody>();
    // Heavy next to any enemy, so a pressing crowd does not shove the character
    // around (its own walking is a move request and ignores mass).
    body->setMass(50.0f);
    auto* col = root.addComponent<engine::CircleCollider>();
    col->setRadius(0.4f);
    col->setOffset({0, 0.45f});
    auto* sr = root.addComponent<engine::SpriteRenderer>();
    // Over every projectile and effect (3) and the enemies (2), between its
    // hands (4 behind, 6 in front): nothing the run throws hides the figure.
    sr->setSortingOrder(5);
    root.addComponent<Scanner>();
    auto* player = root.addComponent<Player>();
    player->m_charaDataList = &CharaDataList::main();
    const auto& list = CharaDataList::main().List;
    if (!list.empty() && !list[0].sprites.empty()) sr->setSprite(list[0].sprites[0]);

    // Child 0: the health bar; child 1: the digits. They stay when the
    // character falls; everything from child 2 on is switched off then.
    auto* gauge = engine::SceneObject::create("HealthGauge", &root.transform());
    gauge->transform().setLocalPosition({0, 1.55f, 0});
    gauge->transform().setLocalScale({kHudScale, kHudScale, 1});
    spriteChild(gauge->transform(), "Back", {0, 0, 0.01f}, "hpbar_back", 10);
    player->m_healthGaugeT = &spriteChild(gauge->transform(), "Bar", {0, 0, 0}, "hpbar_fill", 11)->transform();

    auto* digits = engine::SceneObject::create("HealthDigits", &root.transform());
    digits->transform().setLocalPosition({0, 1.9f, 0});
    digits->transform().setLocalScale({kHudScale, kHudScale, 1});
    for (int i = 0; i < 3; ++i)
        player->m_healthNumSrs.push_back(
            spriteChild(digits->transform(), "Digit" + std::to_string(i), {0, 0, 0}, nullptr, 12));
    for (int d = 0; d < 10; ++d)
        player->m_numSprites.push_back(engine::SpriteLibrary::get("hpdigit_" + std::to_string(d)));

    // Child 2: the press-to-act mark, shown by the hub's spots.
    player->m_buttonUISr = spriteChild(root.transform(), "ButtonUI", {0, 2.3f, 0}, "actbutton_0", 12);
    player->m_buttonUISr->setEnabled(false);
    player->m_lClickSprites = {engine::SpriteLibrary::get("actbutton_0"), engine::SpriteLibrary::get("actbutton_1")};
    player->m_actSprites = {player->m_lClickSprites,
                            {engine::SpriteLibrary::get("actbutton_key_0"),
                             engine::SpriteLibrary::get("actbutton_key_1")},
                            {engine::SpriteLibrary::get("actbutton_pad_0"),
                             engine::SpriteLibrary::get("actbutton_pad_1")}};

    // Children 3 and 4: the hands, which the weapons dress.
    for (int i = 0; i < 2; ++i) {
        auto* hand = engine::SceneObject::create(i == 0 ? "HandL" : "HandR", &root.transform());
        hand->setLayer(Layers::Player);
        hand->transform().setLocalPosition({i == 0 ? -0.45f : 0.45f, 0.5f, -0.01f});
        hand->addComponent<engine::SpriteRenderer>()->setSortingOrder(4);
        hand->addComponent<Hand>()->isLeft = i == 0;
    }
    return player;
}

}  // namespace Quillbrook::Mirelight
