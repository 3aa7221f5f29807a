/*
 * Chooses prompt and help wording by the input device last used and by language. Text and Expand
 * read constant tables indexed by the device's enum value, and Current supplies the device when
 * the caller names none. DevicePrompt puts the wording on a text object when it awakes, when it is
 * attached and on each call of Refresh.
 */
#include "Input/DeviceWords.h"

#include "Core/GameSettings.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIText.h"

namespace {
using Device = DeviceWords::Device;
using Prompt = DeviceWords::Prompt;

// One wording in both languages. The pointers refer to string literals, so nothing has to be
// freed.
struct Words {
    const char* jp;
    const char* en;
};
// [prompt][device]: Touch, Mouse, Keyboard, Pad.
constexpr Words kPrompts[5][4] = {
    {{"タップでスタート", "Tap to start"},
     {"クリックでスタート", "Click to start"},
     {"キーを押してスタート", "Press any key to start"},
     {"ボタンを押してスタート", "Press any button to start"}},
    {{"タップで次へ", "Tap to continue"},
     {"クリックで次へ", "Click to continue"},
     {"Z・Enter で次へ", "Press Z or Enter to continue"},
     {"A ボタンで次へ", "Press A to continue"}},
    {{"タップでストップ！", "Tap to stop!"},
     {"クリックでストップ！", "Click to stop!"},
     {"Z・Enter でストップ！", "Press Z or Enter to stop!"},
     {"A ボタンでストップ！", "Press A to stop!"}},
    {{"タップでつづける", "Tap to go on"},
     {"クリックでつづける", "Click to go on"},
     {"Z・Enter でつづける", "Press Z or Enter to go on"},
     {"A ボタンでつづける", "Press A to go on"}},
    {{"項目をタップして変更", "Tap a row to change it"},
     {"項目をクリックして変更", "Click a row to change it"},
     {"↑↓ 選ぶ　←→ 変える　Z 決定　X 閉じる", "↑↓ select   ←→ change   Z toggle   X close"},
     {"↑↓ 選ぶ　←→ 変える　A 決定　B 閉じる", "↑↓ select   ←→ change   A toggle   B close"}},
};

// Indexed by device in the same order as the columns of kPrompts, as is kControls; a change to the
// order of Device has to be made in all three tables.
constexpr Words kMenu[4] = {
    {"左上のメニューボタン", "the menu button at the top left"},
    {"左上のメニューボタン", "the menu button at the top left"},
    {"Escキーか左上のメニューボタン", "Escape or the menu button at the top left"},
    {"Startボタン", "the Start button"},
};
constexpr Words kControls[4] = {
    {"フィールドをドラッグして歩きます。\nボタンはタップで押せます。",
     "Drag on the field to walk.\nTap a button to press it."},
    {"フィールドをドラッグして歩きます。\nボタンはクリックで押せます。",
     "Drag on the field to walk.\nClick a button to press it."},
    {"矢印キーかWASDで移動します。\nZ・Enter・スペースで決定、X・Escで戻ります。",
     "Move with the arrow keys or WASD.\nZ / Enter / Space confirm; X or Escape go back."},
    {"左スティックか十字キーで移動します。\nAで決定、Bで戻ります。",
     "Move with the left stick or the D-pad.\nA confirms; B goes back."},
};

// The search goes on behind the inserted text, so a replacement that contains the mark is not
// expanded again. In "Open {menu}." the match is at 5, and the next search starts at 5 plus the
// length of the inserted words. The mark must not be empty, or the loop would never end.
void replaceAll(std::string& s, const std::string& what, const std::string& with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}
}  // namespace

DeviceWords::Device DeviceWords::Current() {
    switch (engine::Input::lastDevice()) {
    case engine::InputDevice::Touch: return Device::Touch;
    case engine::InputDevice::Mouse: return Device::Mouse;
    case engine::InputDevice::Pad: return Device::Pad;
    // Keyboard shares the return below the switch, so a device without a case of its own gets the
    // keyboard wording too.
    case engine::InputDevice::Keyboard: break;
    }
    return Device::Keyboard;
}

std::string DeviceWords::Text(Prompt p, Device d, bool english) {
    // There is no range check: the prompt must be below 5 and the device below 4.
    const Words& w = kPrompts[static_cast<int>(p)][static_cast<int>(d)];
    return english ? w.en : w.jp;
}

std::string DeviceWords::Text(Prompt p) {
    return Text(p, Current(), Quillbrook::Mirelight::GameSettings::laungage == 1);
}

std::string DeviceWords::Expand(const std::string& tip, Device d, bool english) {
    // Works on a copy; a tip without marks comes back unchanged.
    std::string out = tip;
    const int i = static_cast<int>(d);
    replaceAll(out, "{menu}", english ? kMenu[i].en : kMenu[i].jp);
    replaceAll(out, "{controls}", english ? kControls[i].en : kControls[i].jp);
    return out;
}

// Passes the label pointer through the clone map, so that a copied prompt can refer to the copied
// label.
void DevicePrompt::remapReferences(const engine::CloneMap& map) { map.remap(m_text); }

void DevicePrompt::awake() {
    // A label that is already set is kept; otherwise the one on the same object is used.
    if (!m_text) m_text = object()->getComponent<engine::UIText>();
    Refresh();
}

void DevicePrompt::Refresh() {
    if (!m_text) return;
    std::string want = DeviceWords::Text(m_prompt);
    // Writes only when the wording differs, so calling Refresh often does not set the same text
    // again.
    if (m_text->text() != want) m_text->setText(want);
}

DevicePrompt* DevicePrompt::Attach(engine::UIText* text, DeviceWords::Prompt p) {
    if (!text) return nullptr;
    auto* d = text->object()->addComponent<DevicePrompt>();
    d->m_prompt = p;
    d->m_text = text;
    // The prompt and label are assigned after addComponent, so the requested wording has to be
    // written here.
    d->Refresh();
    return d;
}
