/*
 * Supplies the logo, two button styles and the credits rows that the flow screens share. Both
 * buttons go through styledButton and differ in sprite, ink and selected colour. creditsRows and
 * creditsHeight take their heights from the same rowHeight, so a measured range agrees with the
 * rows built from it. The credits scene relies on that when it splits its sections over two
 * columns.
 */
#include "Scenes/Flow/FlowUi.h"

#include "Data/FlowAssets.h"
#include "Scenes/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight::flowui {
namespace {
using namespace engine;
constexpr int kCenter = static_cast<int>(TextAlign::MiddleCenter);

// The label starts empty; callers fetch it with buttonLabel and set the words.
UIButton* styledButton(const std::string& name, Transform* parent, Vec2 size, Vec2 at, int fontSize, const char* sprite,
                       Color ink, Color selected) {
    UIButton* b = UIFactory::button(name, parent, "", size, at);
    if (auto* img = b->object()->getComponent<UIImage>()) {
        img->setSprite(SpriteLibrary::get(sprite));
        img->setType(UIImage::Type::Sliced);
        img->setBorderScale(2);
        img->setColor(Color::white());
    }
    UIColorBlock colors;
    colors.highlighted = {1.0f, 0.96f, 0.82f, 1};
    colors.pressed = {0.80f, 0.74f, 0.62f, 1};
    colors.selected = selected;
    b->setColors(colors);
    if (UIText* t = buttonLabel(b)) {
        t->setFontSize(fontSize);
        // Long words may shrink to half the asked size, so 24 goes down to 12.
        t->setBestFit(true, fontSize / 2);
        t->setColor(ink);
    }
    return b;
}
}  // namespace

void logo(Transform* parent, int size, Vec2 at, float width) {
    const Vec2 box{width, static_cast<float>(size) * 1.4f};
    // A dark rim all round and a deeper drop below: it reads over any field.
    const float px = static_cast<float>(size) / 16.0f;
    // The rim grows with the font: at size 96 px is 6, so four copies shift by 6 and the fifth
    // drops 12 right and 12 down.
    const Vec2 rim[] = {{-px, 0}, {px, 0}, {0, px}, {0, -px}, {px * 2, -px * 2}};
    for (Vec2 d : rim)
        uiparts::label("LogoRim", parent, "Mirelight", size, box, {at.x + d.x, at.y + d.y}, kShadow, kCenter);
    // Drawn last so the gold lies over its rims.
    uiparts::label("Logo", parent, "Mirelight", size, box, at, kGold, kCenter);
}

UIButton* paperButton(const std::string& name, Transform* parent, Vec2 size, Vec2 at, int fontSize) {
    return styledButton(name, parent, size, at, fontSize, "ui_title_button", kInk, {1.0f, 0.84f, 0.45f, 1});
}

UIButton* glassButton(const std::string& name, Transform* parent, Vec2 size, Vec2 at, int fontSize) {
    return styledButton(name, parent, size, at, fontSize, "ui_title_link", kPaper, {1.0f, 0.88f, 0.55f, 1});
}

// Finds the text by the child name "Label". Gives null for a null button, a missing child or a
// child without a text, so callers must check.
UIText* buttonLabel(UIButton* button) {
    if (!button) return nullptr;
    Transform* l = button->object()->transform().find("Label");
    return l ? l->object()->getComponent<UIText>() : nullptr;
}

namespace {
// The title flag matters only for a heading, which then gets 64 instead of 34. Text leaves the
// switch and takes the 22 at the end.
float rowHeight(const CreditsLine& line, bool title) {
    switch (line.kind) {
    case CreditsLine::Kind::Gap: return 14;
    case CreditsLine::Kind::Heading: return title ? 64 : 34;
    case CreditsLine::Kind::Text: break;
    }
    return 22;
}
}  // namespace

void creditsRows(Transform* parent, const std::vector<CreditsLine>& lines, size_t from, size_t to, float width) {
    for (size_t i = from; i < to && i < lines.size(); ++i) {
        const CreditsLine& line = lines[i];
        const float h = rowHeight(line, i == 0);
        switch (line.kind) {
        // An empty rect keeps the gap's height in the list layout.
        case CreditsLine::Kind::Gap: UIFactory::rect("Gap", parent, {width, h}, {}); break;
        case CreditsLine::Kind::Heading: {
            const int size = i == 0 ? 48 : 24;
            UIText* t = uiparts::label("Heading", parent, line.text, size, {width, h}, {}, kGold, kCenter);
            t->setBestFit(true, size / 2);
            break;
        }
        case CreditsLine::Kind::Text: {
            UIText* t = uiparts::label("Line", parent, line.text, 16, {width, h}, {}, kPaper, kCenter);
            t->setBestFit(true, 12);
            break;
        }
        }
    }
}

float creditsHeight(const std::vector<CreditsLine>& lines, size_t from, size_t to, float spacing) {
    float h = 0;
    size_t n = 0;
    for (size_t i = from; i < to && i < lines.size(); ++i, ++n) h += rowHeight(lines[i], i == 0);
    // Spacing lies between rows only: a title, a gap and a text line with spacing 4 give 64 + 14 +
    // 22 + 2 * 4 = 108. An empty range returns 0 and never reaches n - 1, which would wrap around.
    return n ? h + spacing * static_cast<float>(n - 1) : 0;
}

}  // namespace Quillbrook::Mirelight::flowui
