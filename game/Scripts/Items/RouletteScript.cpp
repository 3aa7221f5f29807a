/*
 * Runs a reward wheel from spin to payout. SetCursorNum lays out the cursors, and StartMove builds
 * the segments and starts RotateCor, which turns the wheel until a press and then hands over to
 * ResultCor. That routine matches each cursor to a segment through PickSegment, takes the item,
 * grows the reward panels and waits for the closing press. The two routines share m_angle, List
 * and m_itemDatum, so the cursors should be set before the wheel is stopped.
 */
#include "Items/RouletteScript.h"

#include <algorithm>
#include <cmath>

#include "Core/GameSettings.h"
#include "Data/ItemData.h"
#include "Input/DeviceWords.h"
#include "Input/InputEx.h"
#include "Items/LevelUpItemData.h"
#include "Items/RewardItemScript.h"
#include "UI/UITemplate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

void RouletteScript::_SetPhase(const char* name) {
    // Stored before the hint check, so reportState follows the phase even without a hint text.
    phase = name;
    if (!m_hintText) return;
    // In the words of the device in hand (a finger taps, Z or Enter, pad A).
    if (phase == "spinning") m_hintText->setText(DeviceWords::Text(DeviceWords::Prompt::RouletteStop));
    else if (phase == "waitClose") m_hintText->setText(DeviceWords::Text(DeviceWords::Prompt::RouletteGoOn));
    else m_hintText->setText("");
}

void RouletteScript::SetCursorNum(int num) {
    // Five is also the most that RewardPosition has places for.
    m_cursorNum = std::min(num, 5);
    for (auto& c : CursorList) c.image->object()->setActive(false);
    for (int k = 0; k < m_cursorNum; ++k) {
        if (k >= static_cast<int>(CursorList.size())) {
            if (!m_cursorTemplate || k >= static_cast<int>(m_cursorPos.size())) break;
            CursorData c;
            c.angle = m_cursorPos[k];
            // The template itself serves as the first cursor; only later ones are copies.
            if (k == 0) {
                c.image = m_cursorTemplate;
            } else {
                engine::SceneObject* copy = UITemplate::Copy(*m_cursorTemplate->object());
                if (!copy) break;
                c.image = copy->getComponent<engine::UIImage>();
            }
            c.t = c.image->object()->getComponent<engine::RectTransform>();
            CursorList.push_back(c);
        }
        // Taken after push_back, which may move the elements and leave an earlier reference
        // dangling.
        CursorData& c = CursorList[k];
        c.image->object()->setActive(true);
        // Cursor angles run clockwise, hence the minus: 90 puts the cursor at the right, 56 units
        // from the centre.
        c.image->transform().setLocalRotation(static_cast<float>(-c.angle));
        if (c.t) c.t->setAnchoredPosition(engine::math::rotate({0, 56}, static_cast<float>(-c.angle)));
    }
}

void RouletteScript::StartMove(const std::vector<LevelUpItemData*>& list) {
    object()->setActive(true);
    // Copies the pointers, not the items: those must stay alive until ResultCor has taken them.
    m_itemDatum = list;
    if (RewardItemList.empty() && m_rewardTemplate) RewardItemList.push_back(m_rewardTemplate);
    for (RewardItemScript* r : RewardItemList) r->object()->setActive(false);
    for (auto& node : List) {
        node.image->object()->setActive(false);
        node.iconImage->object()->setActive(false);
    }
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        // Segments kept from a longer wheel stay in List but hidden, which is why PickSegment is
        // also given the current count.
        if (i >= static_cast<int>(List.size())) {
            if (!m_template || !m_iconTemplate) break;
            RouletteNode node;
            node.weight = 1;
            if (i == 0) {
                node.image = m_template;
                node.iconImage = m_iconTemplate;
            } else {
                engine::SceneObject* image = UITemplate::Copy(*m_template->object());
                engine::SceneObject* icon = UITemplate::Copy(*m_iconTemplate->object());
                if (!image || !icon) break;
                node.image = image->getComponent<engine::UIImage>();
                node.iconImage = icon->getComponent<engine::UIImage>();
            }
            List.push_back(node);
        }
        RouletteNode& node = List[i];
        // Equal shares whatever the node's weight: eight offers get 45 degrees each, three get
        // 120.
        const float step = 360.0f / static_cast<float>(n);
        node.image->setColor({engine::Random::range(0.0f, 1.0f), engine::Random::range(0.0f, 1.0f),
                              engine::Random::range(0.0f, 1.0f), 1});
        node.image->setFillAmount(1.0f / static_cast<float>(n));
        node.image->transform().setLocalRotation(static_cast<float>(i) * step);
        node.image->transform().setLocalScale({1, 1, 1});
        if (list[i]->itemData) node.iconImage->setSprite(list[i]->itemData->itemIcon);
        node.image->object()->setActive(true);
        node.iconImage->object()->setActive(true);
        node.beginAngle = static_cast<float>(i + 1) * step;
        // The half step centres the icon in the span PickSegment tests for this segment. With four
        // offers the first has h = 315 and its icon is turned by 135.
        const float h = (static_cast<float>(n - i) - 0.5f) * step;
        if (auto* r = node.iconImage->rectTransform()) r->setAnchoredPosition(engine::math::rotate({0, -32}, h));
        node.iconImage->transform().setLocalRotation(h - 180.0f);
    }
    // IsEnd stays false from here until ResultCor has closed the panels.
    m_isEnd = false;
    picked.clear();
    ++openedCount;
    startRoutine(RotateCor());
}

void RouletteScript::_UpdateRotate() {
    m_angle += engine::Time::deltaTime() * -720.0f;
    // Adding one turn is enough to bring the angle back into range while a frame lasts no more
    // than half a second.
    if (m_angle < 0) m_angle += 360.0f;
    if (m_base) m_base->setLocalRotation(m_angle);
}

int RouletteScript::PickSegment(float angle, int cursorAngle, const std::vector<RouletteNode>& nodes, int count) {
    count = std::min(count, static_cast<int>(nodes.size()));
    if (count <= 0) return -1;
    // Brings wheel and cursor into the segments' own scale. With four segments, angle 45 and
    // cursor 90 give 315, which lies in (270, 360], segment 3.
    const float b = std::fmod(angle + static_cast<float>(cursorAngle) + 180.0f, 360.0f);
    float lower = 0;
    for (int i = 0; i < count; ++i) {
        if (b > lower && b <= nodes[i].beginAngle) return i;
        lower = nodes[i].beginAngle;
    }
    // Exactly 0 fails the strict lower bound of the first segment and lands here, on the last one,
    // whose end at 360 is the same direction.
    return count - 1;
}

engine::Vec2 RouletteScript::RewardPosition(int cursors, int panel) {
    static const engine::Vec2 table[5][5] = {
        {{0, 0}},
        {{-60, 0}, {60, 0}},
        {{0, 30}, {-60, -30}, {60, -30}},
        {{-60, 30}, {60, 30}, {-60, -30}, {60, -30}},
        {{-60, 30}, {60, 30}, {-90, -30}, {0, -30}, {90, -30}},
    };
    // Also keeps callers off the unused cells of the shorter rows.
    if (cursors < 1 || cursors > 5 || panel < 0 || panel >= cursors) return {};
    return table[cursors - 1][panel];
}

engine::Vec2 RouletteScript::UprightRewardPosition(int panel) {
    // Under the wheel's rim (radius 60), a panel's height and a gap apart, in
    // the units the rewards are laid out in (a larger scale than the wheel's).
    return {0, -64.0f - 29.0f * static_cast<float>(panel)};
}

std::vector<int> RouletteScript::RewardSlots(const std::vector<int>& cursorAngles) {
    const int n = static_cast<int>(cursorAngles.size());
    std::vector<int> slots(n), best;
    // Starts in ascending order, which next_permutation needs to visit every pairing before it
    // returns false.
    for (int k = 0; k < n; ++k) slots[k] = k;
    if (n < 1 || n > 5) return slots;
    // The places are laid out by count, the cursors by the wheel's art: pair
    // them so that the panels turn away from their cursors as little as
    // possible in all (at most 120 pairings to try).
    auto turn = [&](int cursor, int slot) {
        // Same rim position as in SetCursorNum; a change of the radius there has to be made here
        // too, and in the division by 56 below.
        engine::Vec2 c = engine::math::rotate({0, 56}, static_cast<float>(-cursorAngles[cursor]));
        engine::Vec2 p = RewardPosition(n, slot);
        float lp = std::hypot(p.x, p.y);
        if (lp < 1e-4f) return 0.0f;  // the middle is on every side
        float cosine = (c.x * p.x + c.y * p.y) / (56.0f * lp);
        // Rounding can push the cosine slightly past 1, where acos would give NaN.
        return std::acos(std::clamp(cosine, -1.0f, 1.0f));
    };
    float bestCost = 0;
    // For cursors at 90 and 270, the plain order puts both panels on the opposite side, at a cost
    // of two half turns; the swapped order {1, 0} costs nothing and wins.
    do {
        float cost = 0;
        for (int k = 0; k < n; ++k) cost += turn(k, slots[k]);
        // The margin keeps the earlier pairing on a tie, so rounding noise cannot decide between
        // equal layouts.
        if (best.empty() || cost < bestCost - 1e-4f) {
            best = slots;
            bestCost = cost;
        }
    } while (std::next_permutation(slots.begin(), slots.end()));
    return best;
}

engine::Routine RouletteScript::RotateCor() {
    _SetPhase("spinning");
    for (;;) {
        _UpdateRotate();
        if (InputEx::IsEnter() || InputEx::IsTouch()) {
            // Returning right after the start ends the turning, so m_angle stays as it was at the
            // press while ResultCor reads it.
            startRoutine(ResultCor());
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine RouletteScript::ResultCor() {
    _SetPhase("stopping");
    co_await engine::WaitSeconds{0.2f};
    const int n = static_cast<int>(m_itemDatum.size());
    // SetCursorNum may have stopped early for lack of a template or an angle, leaving fewer
    // cursors than asked for.
    const int cursors = std::min(m_cursorNum, static_cast<int>(CursorList.size()));
    std::vector<int> angles;
    for (int k = 0; k < cursors; ++k) angles.push_back(CursorList[k].angle);
    const std::vector<int> slots = RewardSlots(angles);
    auto* own = object()->getComponent<engine::RectTransform>();
    engine::Canvas* canvas = own ? own->canvas() : nullptr;
    auto isUpright = [canvas] { return canvas && canvas->sizeClass() == engine::UISizeClass::Tall; };
    bool upright = isUpright();
    int shown = 0;
    // Captures by reference, so each call uses the current orientation and the number of panels
    // filled so far.
    auto place = [&] {
        for (int k = 0; k < shown; ++k)
            if (auto* r = m_rewardWindowList[k]->object()->getComponent<engine::RectTransform>())
                r->setAnchoredPosition(upright ? UprightRewardPosition(k) : RewardPosition(cursors, slots[k]));
    };
    // A phone turned while the rewards show: they go where the new shape has them.
    auto followTurn = [&] {
        if (isUpright() == upright) return;
        upright = !upright;
        place();
    };
    for (int k = 0; k < cursors; ++k) {
        // An empty wheel has nothing to give; it still closes on the next press.
        int seg = PickSegment(m_angle, CursorList[k].angle, List, n);
        if (seg < 0) break;
        picked.push_back(seg);
        LevelUpItemData* item = m_itemDatum[seg];
        // Taken before the panel is filled, so the panel shows the level after the taking. Two
        // cursors on one segment take the item twice: a new weapon then reads "New!" on one panel
        // and "Lv 1" on the next.
        item->LevelUp();
        if (k >= static_cast<int>(m_rewardWindowList.size())) {
            RewardItemScript* panel = nullptr;
            if (k == 0) {
                panel = m_rewardTemplate;
            } else if (m_rewardTemplate) {
                if (engine::SceneObject* copy = UITemplate::Copy(*m_rewardTemplate->object()))
                    panel = copy->getComponent<RewardItemScript>();
            }
            if (!panel) break;
            m_rewardWindowList.push_back(panel);
        }
        RewardItemScript* panel = m_rewardWindowList[k];
        shown = k + 1;
        panel->SetItemData(*item);
        // Starts at zero size so the panel does not flash at full size before it grows.
        panel->transform().setLocalScale({0, 0, 0});
        panel->object()->setActive(true);
    }
    place();
    co_await engine::NextFrame{};
    _SetPhase("results");
    for (RewardItemScript* panel : m_rewardWindowList) {
        // Panels kept from a wheel with more cursors are still in the list, but inactive.
        if (!panel->object()->activeSelf()) continue;
        engine::Transform& t = panel->transform();
        // Each frame halves the remaining gap: 0.5, 0.75, 0.875 and so on, passing 0.99 on the
        // seventh step. Panels grow one after another, and a press is not read until all are done.
        while (t.localScale().x < 0.99f) {
            engine::Vec3 s = t.localScale();
            t.setLocalScale({s.x + (1 - s.x) * 0.5f, s.y + (1 - s.y) * 0.5f, 0});
            co_await engine::NextFrame{};
            followTurn();
        }
    }
    _SetPhase("waitClose");
    for (;;) {
        followTurn();
        if (InputEx::IsEnter() || InputEx::IsTouch()) {
            for (RewardItemScript* panel : m_rewardWindowList) panel->object()->setActive(false);
            // The end flag, phase and counter are set before the object switches itself off.
            m_isEnd = true;
            _SetPhase("idle");
            ++closedCount;
            object()->setActive(false);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

nlohmann::json RouletteScript::reportState() const {
    nlohmann::json j;
    j["phase"] = phase;
    j["isEnd"] = m_isEnd;
    j["cursors"] = m_cursorNum;
    // Counts the offers of the current wheel, not the nodes kept in List.
    j["segments"] = m_itemDatum.size();
    j["angle"] = m_angle;
    j["picked"] = picked;
    j["openedCount"] = openedCount;
    j["closedCount"] = closedCount;
    return j;
}

}  // namespace Quillbrook::Mirelight
