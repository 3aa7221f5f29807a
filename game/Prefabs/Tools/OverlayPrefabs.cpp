/*
 * Builds the performance overlay: a root stretched over its parent, a dim panel and a text that
 * PerformanceMeasure holds. The overlay script sits on the root and keeps the panel in m_panel, so
 * the panel can start switched off while the script's own object stays active.
 */
#include "Prefabs/Tools/OverlayPrefabs.h"

#include "Tools/PerformanceMeasure.h"
#include "Tools/PerformanceOverlay.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

// Anchor and pivot share the parent's top left corner, so a negative y in at moves down.
void topLeft(RectTransform& r, Vec2 at) {
    r.setAnchors({0, 1}, {0, 1});
    r.setPivot({0, 1});
    r.setAnchoredPosition(at);
}

// Left edge, under the run display's level box and item slots; a dim backing
// keeps the figures readable on any ground.
void buildPerformanceOverlay(SceneObject& root) {
    auto* rect = root.addComponent<RectTransform>();
    rect->setAnchors({0, 0}, {1, 1});
    rect->setOffsets({0, 0}, {0, 0});
    auto* overlay = root.addComponent<PerformanceOverlay>();

    UIImage* panel = UIFactory::image("Panel", &root.transform(), {196, 150}, {}, {0.02f, 0.02f, 0.05f, 0.72f},
                                      SpriteLibrary::white());
    panel->setRaycastTarget(false);
    topLeft(*panel->object()->getComponent<RectTransform>(), {12, -200});
    overlay->m_panel = panel->object();

    UIText* text = UIFactory::text("Text", &panel->transform(), "", 16, {184, 144}, {}, TextAlign::UpperLeft);
    // The text ends at 8 + 184 = 192 of the panel's 196 across and at 4 + 144 = 148 of its 150
    // down.
    topLeft(*text->object()->getComponent<RectTransform>(), {8, -4});
    text->setColor({0.85f, 1.0f, 0.85f, 1});
    text->object()->addComponent<PerformanceMeasure>()->m_tmp = text;
    panel->object()->setActive(false);
}
}  // namespace

void registerOverlayPrefabs() { Prefab::registerPrefab("PerformanceOverlay", buildPerformanceOverlay); }

}  // namespace Quillbrook::Mirelight
