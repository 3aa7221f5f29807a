#include "UI/SliderEx.h"

void SliderEx::onEndDrag(engine::PointerEvent&) {
    m_isDragging = false;
    if (m_onEndDrag) m_onEndDrag();
}

// A drag cut short by the window closing ends here.
void SliderEx::onDisable() {
    if (!m_isDragging) return;
    m_isDragging = false;
    if (m_onEndDrag) m_onEndDrag();
}
