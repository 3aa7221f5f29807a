#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class UIButton;
class UIText;
}  // namespace engine

class UIScroll;

namespace Quillbrook::Mirelight {

class CharaDataList;

// The event gallery: lists every event of the event list, opens the ones
// already seen (or bought), sells the others for 300 coins, and shows a
// chosen event scene beside itself, replacing the one shown before. While a
// scene is loading another choice only moves the cursor and cancel does not
// leave; the return button always goes back to the hub.
class EventVeiwerScript : public engine::Behaviour {
public:
    static constexpr int kUnlockPrice = 300;

    engine::SceneObject* m_buttonTemplate = nullptr;  // inactive entry: button, label; child 1 the lock marker
    std::string m_currentId;
    engine::SceneObject* m_mainObj = nullptr;
    engine::UIButton* m_visibleButton = nullptr;
    engine::UIButton* m_unVisibleButton = nullptr;
    engine::UIButton* m_returnButton = nullptr;
    const CharaDataList* charaDataList = nullptr;
    engine::UIText* m_lockText = nullptr;
    engine::SceneObject* m_lockObj = nullptr;
    engine::UIButton* m_unlockButton = nullptr;
    engine::UIText* m_unlockMessageText = nullptr;
    engine::UIText* m_unlockMoneyValueText = nullptr;
    UIScroll* m_uiScroll = nullptr;
    std::string m_textProduct;  // the event list
    engine::UIButton* m_currentLockButton = nullptr;
    int m_currentLockIndex = -1;
    bool m_canChange = true;

    // Layout parts beside the fields above (all optional).
    engine::UIText* m_moneyText = nullptr;          // the coins held
    engine::SceneObject* m_emptyNote = nullptr;     // shown while no scene is
    engine::UIButton* m_lockCloseButton = nullptr;  // closes the lock panel
    float m_panelWidth = 0;                         // UI units the panel covers at the left

    void Show(const std::string& id);
    void ShowUnlockWindow(const std::string& id);

    struct Entry {
        std::string id;
        int position = 0;  // child index in the list's content
        engine::SceneObject* object = nullptr;
        engine::UIButton* button = nullptr;
        engine::SceneObject* lockMarker = nullptr;
        bool open = false;  // seen or bought
    };
    const std::vector<Entry>& Entries() const { return m_entries; }

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void _ReserveRoom();
    void buildEntries();
    void onClickEntry(size_t entry);
    void unlock(size_t entry);
    void showPanel(bool shown);
    void _OnCancel();

    std::vector<Entry> m_entries;
};

}  // namespace Quillbrook::Mirelight
