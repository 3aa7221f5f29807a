/*
 * Keeps one static list of the hub objects being stood on, beside the isHit flag that each caller
 * owns. Begin and End filter the contacts, then change flag and list together, and the button
 * follows the list. The pointers are not owned, so an object has to call Forget before it goes
 * away.
 */
#include "Hub/HubStand.h"

#include <algorithm>

#include "Core/GameManager.h"
#include "Input/InputEx.h"
#include "Run/Player.h"
#include "engine/physics/Collider.h"

namespace Quillbrook::Mirelight {

std::vector<const engine::Component*> HubStand::s_on;

namespace {
Player* player() { return GameManager::instance ? GameManager::instance->player : nullptr; }
}  // namespace

bool HubStand::IsPlayer(const engine::Collider& other) { return other.object() && other.object()->tag() == "Player"; }

bool HubStand::Frozen() { return GameManager::instance && GameManager::instance->isWait; }

bool HubStand::Begin(const engine::Component* who, const engine::Collider& other, bool& isHit) {
    // A set isHit refuses a repeated contact, so the caller reacts once per visit.
    if (!IsPlayer(other) || Frozen() || isHit) return false;
    Enter(who);
    isHit = true;
    return true;
}

bool HubStand::End(const engine::Component* who, const engine::Collider& other, bool& isHit) {
    if (!IsPlayer(other) || Frozen()) return false;
    isHit = false;
    Leave(who);
    return true;
}

void HubStand::Enter(const engine::Component* who) {
    if (!IsOn(who)) s_on.push_back(who);
    if (Player* p = player()) p->ShowButtonUI("");
}

void HubStand::Leave(const engine::Component* who) {
    if (!IsOn(who)) return;
    s_on.erase(std::remove(s_on.begin(), s_on.end(), who), s_on.end());
    // Stepping from A onto B takes the list through {A}, {A, B}, {B}: it is never empty, so the
    // button stays.
    if (s_on.empty())
        if (Player* p = player()) p->HideButtonUI();
}

void HubStand::Forget(const engine::Component* who) {
    s_on.erase(std::remove(s_on.begin(), s_on.end(), who), s_on.end());
}

bool HubStand::Confirmed(bool isHit) { return isHit && InputEx::IsEnter() && !InputEx::IsHeldByWindow(); }

bool HubStand::IsOnAny() { return !s_on.empty(); }
bool HubStand::IsOn(const engine::Component* who) { return std::find(s_on.begin(), s_on.end(), who) != s_on.end(); }
void HubStand::Clear() { s_on.clear(); }

}  // namespace Quillbrook::Mirelight
