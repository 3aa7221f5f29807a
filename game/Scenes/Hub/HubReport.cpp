/*
 * Publishes the hub's current state as a JSON section named "hub". A component on its own scene
 * object holds references to the hub's scripts, and a registered callback asks it to read them
 * anew for each report. The callback holds a plain pointer to that component, so the component
 * withdraws it when destroyed.
 */
#include <nlohmann/json.hpp>

#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/Wallet.h"
#include "Data/CharaData.h"
#include "Hub/CharaSelectScript.h"
#include "Hub/CharacterChangeScript.h"
#include "Hub/EventViewerMoveScript.h"
#include "Hub/HubStand.h"
#include "Hub/LevelUpShopWindowScript.h"
#include "Hub/ShopScript.h"
#include "Hub/StageMoveScript.h"
#include "Run/Player.h"
#include "Scenes/Hub/HomeParts.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {
namespace {

// Holds the hub's parts for the report and takes the section's last state
// with it when the hub unloads.
class HubReportSource : public engine::Component {
public:
    std::vector<engine::Ref<StageMoveScript>> gates;
    std::vector<engine::Ref<CharacterChangeScript>> pickers;
    engine::Ref<ShopScript> shop;
    engine::Ref<EventViewerMoveScript> gallery;
    engine::Ref<CharaSelectScript> panel;
    engine::Ref<LevelUpShopWindowScript> window;

    // Each reference is tested before use, so a part that is gone gives false, null or no entry.
    // The lists start as arrays so that they come out as [] rather than null when empty.
    nlohmann::json state() const {
        nlohmann::json j;
        j["playerId"] = GameSettings::playerId;
        j["money"] = Wallet::Money;
        const GameManager* gm = GameManager::instance;
        j["buttonShown"] = gm && gm->player && gm->player->m_buttonUISr && gm->player->m_buttonUISr->enabled();
        j["picker"] = nullptr;
        nlohmann::json all = nlohmann::json::array();
        for (const auto& p : pickers) {
            if (!p || !p->m_charaData) continue;
            // A picker can be hidden through its object, a parent or its renderer alone, so all
            // are checked.
            bool shown = p->object()->activeInHierarchy() && p->m_sr && p->m_sr->enabled();
            all.push_back({{"id", p->m_charaData->id}, {"shown", shown}, {"switches", p->switchCount}});
            // If several pickers are touched at once, the last in the list wins; the gates below
            // work the same way.
            if (p->m_isHit) j["picker"] = {{"id", p->m_charaData->id}, {"name", p->m_charaData->charaNameEn}};
        }
        j["pickers"] = all;
        j["entrance"] = nullptr;
        nlohmann::json entrances = nlohmann::json::array();
        for (const auto& g : gates) {
            if (!g) continue;
            nlohmann::json e{{"id", g->m_id},
                             {"unlocked", g->isEnable},
                             {"misses", g->missCount},
                             {"started", g->started}};
            // Repeats the touched gate's full record, so a reader need not search the list by id.
            if (g->m_isHit) j["entrance"] = e;
            entrances.push_back(e);
        }
        j["entrances"] = entrances;
        j["onShop"] = shop && shop->m_isHit;
        j["onGallery"] = gallery && gallery->m_isHit;
        const CharaData* shownChara = panel ? panel->ShownChara() : nullptr;
        j["panel"] = shownChara ? nlohmann::json{{"id", shownChara->id}, {"name", shownChara->charaNameEn}} : nullptr;
        j["shop"] = window ? window->reportState() : nlohmann::json();
        return j;
    }

protected:
    // The name must match the one given to setProvider, or the callback would outlive the
    // component it points to.
    void onDestroy() override { engine::Report::removeProvider("hub"); }
};
}  // namespace

// Copies the pointers once, so call it after the parts are filled in; scripts added to HomeParts
// later are not reported.
void provideHubReport(const HomeParts& parts) {
    auto* o = engine::SceneObject::create("HubReport");
    auto* src = o->addComponent<HubReportSource>();
    for (auto* g : parts.gates) src->gates.emplace_back(g);
    for (auto* p : parts.pickers) src->pickers.emplace_back(p);
    src->shop.reset(parts.shop);
    src->gallery.reset(parts.gallery);
    src->panel.reset(parts.panel);
    src->window.reset(parts.shopWindow);
    engine::Report::setProvider("hub", [src] { return src->state(); });
}

}  // namespace Quillbrook::Mirelight
