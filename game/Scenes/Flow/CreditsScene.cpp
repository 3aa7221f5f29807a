// The credits roll ("ending2"): the game's name over two columns of credits,
// rolling up over the heroes walking home.
#include "Core/GameSettings.h"
#include "Data/FlowAssets.h"
#include "EndingMover2.h"
#include "Scenes/Flow/FlowScenes.h"
#include "Scenes/Flow/FlowUi.h"
#include "Scenes/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIListLayout.h"
#include "engine/ui/UIMask.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

constexpr float kColumnWidth = 430;
// Where the panel's top starts, below the canvas's top edge.
constexpr float kStartY = -36;
constexpr float kFloorHeight = 70;

RectTransform* listRect(const std::string& name, Transform* parent, float width) {
    RectTransform* r = UIFactory::rect(name, parent, {width, 10}, {});
    r->object()->addComponent<UIListLayout>()->setFitHeight(true);
    return r;
}
}  // namespace

void buildCreditsScene(engine::Scene&) {
    auto* camObj = SceneObject::create("Main Camera");
    camObj->setTag("MainCamera");
    auto* cam = camObj->addComponent<Camera>();
    cam->setBackgroundColor({0.05f, 0.04f, 0.11f, 1});

    Canvas* canvas = UIFactory::canvas("CreditsCanvas", 0);
    Transform* root = &canvas->transform();

    const std::vector<CreditsLine> lines = FlowAssets::credits(GameSettings::laungage);
    // The game's name and the gap after it head the roll; the sections share
    // two columns, the left filled first to about half the height.
    std::vector<size_t> starts;
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].kind == CreditsLine::Kind::Heading) starts.push_back(i);
    size_t bodyStart = starts.empty() ? lines.size() : starts.front();
    starts.push_back(lines.size());
    const float total = flowui::creditsHeight(lines, bodyStart, lines.size(), 0);

    // The roll passes inside the safe area: what has scrolled past its top
    // edge (or not yet up from its bottom) is cut there, not under a notch.
    RectTransform* view = uiparts::stretchRect("Roll", root);
    view->object()->addComponent<UIMask>();
    RectTransform* panel = listRect("Credits", &view->transform(), 2 * kColumnWidth + 40);
    panel->setAnchors({0.5f, 1}, {0.5f, 1});
    panel->setPivot({0.5f, 1});
    panel->setAnchoredPosition({0, kStartY});
    // A phone's roll is one column, as wide as the screen allows (EndingMover2
    // rolls it faster, so all of it passes in the same time).
    UIAdaptive::Look narrow;
    narrow.size = Vec2{600, 10};
    UIAdaptive::Look upright;
    upright.size = Vec2{392, 10};
    uiparts::adapt(panel).in(UISizeClass::Compact, narrow).in(UISizeClass::Tall, upright);
    flowui::creditsRows(&panel->transform(), lines, 0, bodyStart, 2 * kColumnWidth);

    RectTransform* columns = UIFactory::rect("Columns", &panel->transform(), {2 * kColumnWidth + 40, 10}, {});
    auto* grid = columns->object()->addComponent<UIListLayout>();
    grid->setColumns(2);
    grid->setSpacing({40, 0});
    grid->setFitHeight(true);
    UIAdaptive::Look oneColumn;
    oneColumn.columns = 1;
    oneColumn.spacing = Vec2{0, 0};
    uiparts::adapt(grid).in(UISizeClass::Compact, oneColumn);
    RectTransform* left = listRect("Left", &columns->transform(), kColumnWidth);
    RectTransform* right = listRect("Right", &columns->transform(), kColumnWidth);
    float leftHeight = 0;
    for (size_t s = 0; s + 1 < starts.size(); ++s) {
        const bool toLeft = leftHeight < total * 0.5f;
        flowui::creditsRows(&(toLeft ? left : right)->transform(), lines, starts[s], starts[s + 1], kColumnWidth);
        if (toLeft) leftHeight += flowui::creditsHeight(lines, starts[s], starts[s + 1], 0);
    }

    // The heroes walk at the foot of the screen, on a floor the roll slides
    // out from under (drawn after the panel, so over it).
    UIImage* floor = UIFactory::image("Floor", root, {0, 0}, {}, {0.05f, 0.04f, 0.11f, 1});
    floor->rectTransform()->setAnchors({0, 0}, {1, 0});
    floor->rectTransform()->setPivot({0.5f, 0});
    floor->rectTransform()->setOffsets({-400, -200}, {400, kFloorHeight});
    UIImage* edge = UIFactory::image("FloorEdge", root, {0, 0}, {}, {0.35f, 0.30f, 0.50f, 1});
    edge->rectTransform()->setAnchors({0, 0}, {1, 0});
    edge->rectTransform()->setOffsets({-400, kFloorHeight - 2}, {400, kFloorHeight});
    for (int i = 0; i < 4; ++i) {
        UIImage* img =
            UIFactory::image("Hero" + std::to_string(i), root, {56, 56}, {-120.0f + 80.0f * static_cast<float>(i), 6},
                             Color::white(), SpriteLibrary::get("chara" + std::to_string(i) + "_walk0"));
        img->rectTransform()->setAnchors({0.5f, 0}, {0.5f, 0});
        img->rectTransform()->setPivot({0.5f, 0});
        img->setPreserveAspect(true);
        img->setRaycastTarget(false);
    }

    auto* mover = canvas->object()->addComponent<EndingMover2>();
    mover->m_t = panel;
    mover->m_camera = cam;
}

}  // namespace Quillbrook::Mirelight
