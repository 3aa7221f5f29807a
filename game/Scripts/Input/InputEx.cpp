/*
 * Turns raw device state into the one-frame signals the screens poll. Directions and the pointer
 * each keep two latches, the previous frame's and the current one's, and a press is the step from
 * false to true between them. The enter signal is a countdown instead, raised by SetEnter and worn
 * down by Update, so Update must run exactly once per frame for either scheme to hold.
 */
#include "Input/InputEx.h"

#include <algorithm>

#include "engine/input/Input.h"

bool InputEx::s_isUp = false, InputEx::s_isDown = false, InputEx::s_isLeft = false, InputEx::s_isRight = false;
bool InputEx::s_isUp2 = false, InputEx::s_isDown2 = false, InputEx::s_isLeft2 = false, InputEx::s_isRight2 = false;
int InputEx::s_enterCount = 0;
bool InputEx::s_isTouch = false, InputEx::s_isTouch2 = false;
bool InputEx::s_isTouchSeen = false;
std::vector<const void*> InputEx::s_holdingWindows;

bool InputEx::PointerHeld() {
    using engine::Input;
    if (Input::getMouseButton(0)) return true;
    // A touch in its Ended phase is still in the list but no longer counts as held.
    return Input::touchCount() > 0 && Input::touch(0).phase != engine::TouchPhase::Ended;
}

void InputEx::Update() {
    float vertical = engine::Input::getAxisRaw("Vertical");
    float horizontal = engine::Input::getAxisRaw("Horizontal");
    // The old values must be saved before the new ones are read. With the stick up for two frames,
    // IsUp is true on the first and false on the second, since both latches are then set.
    s_isUp = s_isUp2;
    s_isDown = s_isDown2;
    s_isLeft = s_isLeft2;
    s_isRight = s_isRight2;
    s_isUp2 = vertical > 0.1f;
    s_isDown2 = vertical < -0.1f;
    s_isLeft2 = horizontal < -0.1f;
    s_isRight2 = horizontal > 0.1f;
    if (s_enterCount >= 1) --s_enterCount;
    s_isTouch = s_isTouch2;
    s_isTouch2 = PointerHeld();
    if (engine::Input::touchCount() > 0) s_isTouchSeen = true;
}

bool InputEx::IsTouchPlayer() { return s_isTouchSeen || engine::Input::touchScreenPresent(); }

bool InputEx::IsUp() { return s_isUp2 && !s_isUp; }
bool InputEx::IsDown() { return s_isDown2 && !s_isDown; }
bool InputEx::IsLeft() { return s_isLeft2 && !s_isLeft; }
bool InputEx::IsRight() { return s_isRight2 && !s_isRight; }
bool InputEx::IsEnter() { return s_enterCount > 0; }
bool InputEx::_IsFire() { return s_enterCount > 0; }
bool InputEx::IsEnterButton() { return s_enterCount > 0 && !PointerHeld(); }
bool InputEx::IsTouch() { return s_isTouch2 && !s_isTouch; }

bool InputEx::IsCancel() {
    using engine::Input;
    using engine::Key;
    return Input::getButtonDown("Cancel") || Input::getKeyDown(Key::X) || Input::getKeyDown(Key::Escape) ||
           Input::getKeyDown(Key::Backspace) || Input::getMouseButtonDown(1);
}

// Raised after this frame's Update, a count of 2 is still 1 after the next Update and 0 after the
// one that follows, so pollers that run before the caller still see it.
void InputEx::SetEnter() { s_enterCount = 2; }

void InputEx::HoldByWindow(const void* window, bool held) {
    auto& w = s_holdingWindows;
    auto at = std::find(w.begin(), w.end(), window);
    // A window is listed once however often it reports itself held, so a single release removes
    // it. The pointer is only compared, not followed.
    if (held && at == w.end()) w.push_back(window);
    if (!held && at != w.end()) w.erase(at);
}

bool InputEx::IsHeldByWindow() { return !s_holdingWindows.empty(); }

void InputEx::ResetForTests() {
    s_isUp = s_isDown = s_isLeft = s_isRight = false;
    s_isUp2 = s_isDown2 = s_isLeft2 = s_isRight2 = false;
    s_enterCount = 0;
    s_isTouch = s_isTouch2 = false;
    s_isTouchSeen = false;
    s_holdingWindows.clear();
}
