#pragma once
#include <vector>

namespace engine {
class Collider;
class Component;
}  // namespace engine

namespace Quillbrook::Mirelight {

// Which hub objects the player stands on right now. The hub's objects sit
// close together, so the player can step from one straight onto the next:
// the second one's contact begin then comes before the first one's contact
// end, and the press-to-act button must stay while any of them is stood on.
class HubStand {
public:
    // A contact of `other` with a hub object: only the player counts.
    static bool IsPlayer(const engine::Collider& other);
    // While the run wait holds the player's body (the shop window is open)
    // the body is switched to kinematic, which ends its contacts and begins
    // them again afterwards; the player has not moved, so hub objects ignore
    // those contact changes.
    static bool Frozen();
    // A hub object's contact begin: when it is the player stepping on (and
    // not a contact the frozen body made again), marks the object stood on,
    // shows the press-to-act button and returns true.
    static bool Begin(const engine::Component* who, const engine::Collider& other, bool& isHit);
    // Its contact end: when the player stepped off, clears the mark (the
    // button goes unless another hub object is stood on) and returns true.
    static bool End(const engine::Component* who, const engine::Collider& other, bool& isHit);
    // Contact begin: shows the press-to-act button.
    static void Enter(const engine::Component* who);
    // Contact end (or the object going away): hides the button unless the
    // player still stands on another hub object.
    static void Leave(const engine::Component* who);
    // The object goes away with its scene: forgotten without touching the
    // player, who may already be gone.
    static void Forget(const engine::Component* who);
    // The player confirms on a stood-on object: the enter pulse, unless a
    // window over the camp (the options) owns the input.
    static bool Confirmed(bool isHit);
    static bool IsOnAny();
    static bool IsOn(const engine::Component* who);
    static void Clear();

private:
    static std::vector<const engine::Component*> s_on;
};

}  // namespace Quillbrook::Mirelight
