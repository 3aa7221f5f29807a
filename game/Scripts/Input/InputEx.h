#pragma once
#include <vector>

// The one input abstraction every screen polls: one-frame direction edges
// from the two raw axes, the enter pulse raised by the on-screen enter
// button, the primary pointer's press edge and the cancel test.
class InputEx {
public:
    static bool s_isUp, s_isDown, s_isLeft, s_isRight;
    static bool s_isUp2, s_isDown2, s_isLeft2, s_isRight2;
    static int s_enterCount;
    static bool s_isTouch, s_isTouch2;
    static bool s_isTouchSeen;  // a finger has touched the screen in this program run

    // Refreshes every latch; the input manager calls it once per frame.
    static void Update();
    static bool IsUp();
    static bool IsDown();
    static bool IsLeft();
    static bool IsRight();
    static bool IsEnter();
    static bool _IsFire();
    static bool IsEnterButton();
    static bool IsTouch();
    static bool IsCancel();
    static void SetEnter();
    // The primary mouse button or the first touch is held now.
    static bool PointerHeld();
    // A touch has been seen, or the device has a touch screen: controls only
    // a finger can use are worth drawing.
    static bool IsTouchPlayer();
    // A window that holds the game (the options window) owns the input
    // while it is shown: what stands behind it (the camp's gates, pickers,
    // shop counter and gallery entrance) asks IsHeldByWindow() before it acts
    // on a press. Each window says so for itself; any one shown holds.
    static void HoldByWindow(const void* window, bool held);
    static bool IsHeldByWindow();
    static void ResetForTests();

private:
    static std::vector<const void*> s_holdingWindows;
};
