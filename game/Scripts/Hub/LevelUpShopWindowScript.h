#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class UIButton;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

class BuyItemScript;

// The upgrade shop's window: a scrollable list with one row per permanent
// upgrade, a reset button that refunds every bought level, and a cancel
// button. While it is open the run wait holds the player still. Cancel keys
// (X, Escape, Backspace, pad B, the right mouse button) close it too.
class LevelUpShopWindowScript : public engine::Behaviour {
public:
    BuyItemScript* m_template = nullptr;  // the template row, also row 0
    std::vector<BuyItemScript*> m_list;
    engine::UIButton* m_resetButton = nullptr;
    engine::UIButton* m_cancelButton = nullptr;
    engine::UIText* m_moneyText = nullptr;  // optional: the coins held, shown in the window

    // Opens the window and fills the rows.
    void Show();
    // Refunds every bought level and fills the rows again.
    void _Reset();
    void Close();
    bool IsOpen() const;
    // Diagnostics: openings, resets.
    int shownCount = 0;
    int resetCount = 0;
    // The rows as the run report shows them.
    nlohmann::json reportState() const;

protected:
    // Takes the template as row 0, binds the buttons and closes the window.
    void start() override;
    void update() override;
    // The cancel keys are read after every frame update, so the Escape that
    // closes the shop is not also taken by the run manager's options key.
    void lateUpdate() override;

private:
    void init();
    bool m_isInit = false;
};

}  // namespace Quillbrook::Mirelight
