/*
 * Rounds a frame's screen bounds outwards to whole pixels, so 10.4 to 20.2 becomes 10 to 21.
 */
#include "engine/ui/UIMask.h"

#include <cmath>

namespace engine {

RectI UIMask::clipRect(const UIFrame& frame) {
    RectF b = frame.screenBounds();
    int x0 = static_cast<int>(std::floor(b.x)), y0 = static_cast<int>(std::floor(b.y));
    int x1 = static_cast<int>(std::ceil(b.x + b.w)), y1 = static_cast<int>(std::ceil(b.y + b.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace engine
