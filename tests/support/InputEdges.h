#pragma once
#include "Input/InputEx.h"

namespace testing_support {

// Raises exactly the given direction edges for the next reader of InputEx.
inline void edges(bool up, bool down, bool left, bool right) {
    InputEx::ResetForTests();
    InputEx::s_isUp2 = up;
    InputEx::s_isDown2 = down;
    InputEx::s_isLeft2 = left;
    InputEx::s_isRight2 = right;
}

}  // namespace testing_support
