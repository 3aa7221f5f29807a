#include "Options/OptionWindowScript.h"

#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/SaveKeys.h"
#include "Input/InputEx.h"
#include "Options/GameOptionScript.h"
#include "Options/PauseMenuScript.h"
#include "Options/SavedOptions.h"
#include "UI/BilingualText.h"
#include "UI/CheckBoxEx.h"
#include "UI/SliderEx.h"
#include "UI/UICheckBox.h"
#include "UI/UIHolderScript.h"
#include "UI/UISlider.h"
#include "UI/UIUpDown.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
// The window that answers for the report, and what it showed last.
engine::Ref<OptionWindowScript> s_current;
nlohmann::json s_lastSeen;

engine::SaveStore& store() { return engine::SaveStore::global(); }
}  // namespace

void OptionWindowScript::awake() {
    // The report follows the window shown; until one is, the first one made
    // (the title's, not the hidden one of the stage playing behind it).
    if (OptionWindowScript* w = s_current.get(); !w || w->object()->isDestroyed()) s_current.reset(this);
    if (!m_audioMixer) m_audioMixer = &engine::AudioSystem::instance().mixer();
    if (m_option) m_option->UpdateImage();
    _BuildRows();
    _UpdateFPS();
    _UpdateLaungage();
    if (m_cancelButton) m_cancelButton->addClickListener([this] { Close(); });
    m_focusListener = engine::Application::addFocusListener([this](bool focused) {
        // Back in the game the window is open, and the run waits for the player.
        if (!focused && SavedOptions::s_pauseOnFocusLoss) OpenForRun();
    });
    // Its texts are rendered in the frames after the scene loads, so neither
    // the load nor the first time the window opens stalls a frame.
    for (engine::UIText* t : object()->getComponentsInChildren<engine::UIText>(true)) t->prepareSoon();
    // Its owner shows it.
    object()->setActive(false);
}

void OptionWindowScript::_BuildRows() {
    if (!m_uiHolder) return;
    UIHolderScript& h = *m_uiHolder;
    const struct {
        const char* key;
        const char* group;
    } volumes[3] = {{SaveKeys::Master, "Master"}, {SaveKeys::Bgm, "Bgm"}, {SaveKeys::Se, "Se"}};
    for (int i = 0; i < 3; ++i) {
        PendingVolume& p = m_volumes[i];
        p.key = volumes[i].key;
        const char* group = volumes[i].group;
        UISlider* row = h.AddSlider({group, group}, SavedOptions::Volume(p.key), -40, 0,
                                    [this, &p, group](float v) { _OnVolume(p, group, v); });
        p.slider = row ? row->m_slider : nullptr;
        if (p.slider) p.slider->SetOnEndDrag([this, &p] { _StoreVolume(p); });
    }
    h.AddUpDownButton({"FPS", "FPS"}, false, SavedOptions::Fps(), {30, 60}, [this](int v) {
        engine::Log::info("Options: frame rate " + std::to_string(v));
        engine::Time::setTargetFrameRate(v);
        store().save(SaveKeys::Fps, v);
        SavedOptions::PlayerChoseFps();
        _UpdateFPS();
    });
    h.AddUpDownButton({"言語", "Language"}, true, GameSettings::laungage == 1 ? "en" : "jp", {"Japanese", "English"},
                      {"jp", "en"}, [this](const std::string& key) {
                          engine::Log::info("Options: language " + key);
                          store().save(SaveKeys::Laungage, key);
                          SavedOptions::PlayerChoseLaungage();
                          _UpdateLaungage();
                          if (m_option) m_option->UpdateImage();
                      });
    h.AddCheckBox({"既に見たスチルを\n出さない", "Skip stills already seen"}, SavedOptions::Still(), [](bool v) {
        store().save(SaveKeys::Still, v);
        GameSettings::isAlreadyStillDontShow = v;
    });
    h.AddCheckBox({"ダメージ数値の表示", "Damage numbers"}, SavedOptions::DamageNumbers(), [](bool v) {
        store().save(SaveKeys::DamageNumbers, v);
        SavedOptions::s_damageNumbers = v;
    });
    h.AddCheckBox({"フラッシュを抑える", "Reduce flashes"}, SavedOptions::ReduceFlashes(), [](bool v) {
        store().save(SaveKeys::ReduceFlashes, v);
        SavedOptions::s_reduceFlashes = v;
    });
    h.AddCheckBox({"ゲームを離れたら一時停止", "Pause when you leave the game"}, SavedOptions::PauseOnFocusLoss(),
                  [](bool v) {
                      store().save(SaveKeys::PauseOnFocusLoss, v);
                      SavedOptions::s_pauseOnFocusLoss = v;
                  });
    // A window's or a page's state, not a saved option: F11, a browser's own
    // gesture or its refusal change it too, so the tick follows it (update).
    if (engine::Application::canSetFullscreen())
        m_fullscreenRow = h.AddCheckBox({"全画面", "Full screen"}, engine::Application::isFullscreen(),
                                        [](bool v) { engine::Application::setFullscreen(v); });
}

void OptionWindowScript::_OnVolume(PendingVolume& p, const char* group, float value) {
    if (m_audioMixer) m_audioMixer->setFloat(group, value);
    p.value = value;
    p.dirty = true;
    // A drag moves the value dozens of times a second: it is stored once, when it ends.
    if (!p.slider || !p.slider->isDragging()) _StoreVolume(p);
}

void OptionWindowScript::_StoreVolume(PendingVolume& p) {
    if (!p.dirty || !p.key) return;
    store().save(p.key, p.value);
    p.dirty = false;
}

void OptionWindowScript::_FlushVolumes() {
    for (PendingVolume& p : m_volumes) _StoreVolume(p);
}

void OptionWindowScript::_UpdateLaungage() {
    SavedOptions::ApplyLaungage();
    if (m_uiHolder) m_uiHolder->UpdateImage();
    BilingualText::ApplyEverywhere();
}

void OptionWindowScript::_UpdateFPS() { SavedOptions::ApplyFps(); }

void OptionWindowScript::UpdateAll() {
    SavedOptions::ApplySwitches();
    _UpdateLaungage();
    _UpdateFPS();
    if (m_option) m_option->UpdateImage();
    if (m_audioMixer) SavedOptions::ApplyVolumes(*m_audioMixer);
}

void OptionWindowScript::Open() {
    if (IsOpen()) return;
    m_openedFrame = engine::Time::frameCount();
    object()->setActive(true);
    UpdateAll();
    engine::Time::setTimeScale(0);
    m_holdsTime = true;
}

bool OptionWindowScript::OpenForRun() {
    GameManager* gm = GameManager::instance;
    if (IsOpen() || !gm || GameSettings::isTitleMode || !gm->isLive || gm->isWait || gm->isBossDestroy ||
        engine::Time::timeScale() == 0)
        return false;
    Open();
    return true;
}

void OptionWindowScript::Close() {
    if (!IsOpen()) return;
    engine::Time::setTimeScale(GameSettings::baseTimeScale);
    m_holdsTime = false;
    object()->setActive(false);
    m_closedFrame = engine::Time::frameCount();
    // A confirm pressed in the window was the window's: it must not live on
    // into the next frame and reach what stands behind.
    InputEx::s_enterCount = 0;
}

bool OptionWindowScript::IsOpen() const { return object()->activeSelf(); }
bool OptionWindowScript::ClosedThisFrame() const { return m_closedFrame == engine::Time::frameCount(); }

bool OptionWindowScript::ToggleByMenuKey() {
    if (!engine::Input::getKeyDown(engine::Key::Escape) && !engine::Input::getPadButtonDown(engine::PadButton::Start))
        return false;
    if (IsOpen()) {
        if (!m_pause || !m_pause->CloseQuestion()) Close();
    } else if (!ClosedThisFrame()) {
        OpenForRun();
    }
    return true;
}

void OptionWindowScript::update() {
    if (CheckBoxEx* box = m_fullscreenRow ? m_fullscreenRow->m_checkBox : nullptr;
        box && box->isCheck() != engine::Application::isFullscreen())
        box->isCheck(engine::Application::isFullscreen());
    // The press that opened it does not close it.
    if (m_openedFrame != engine::Time::frameCount() && InputEx::IsCancel()) {
        // A question over the window goes first.
        if (m_pause && m_pause->CloseQuestion()) return;
        Close();
    }
}

// The status list belongs on screen whenever the window is, built then: on
// the title the window is made before the stage behind it has a run manager.
void OptionWindowScript::onEnable() {
    s_current.reset(this);
    InputEx::HoldByWindow(this, true);
    if (m_option) {
        m_option->object()->setActive(true);
        m_option->UpdateImage();
    }
}

void OptionWindowScript::onDisable() {
    InputEx::HoldByWindow(this, false);
    _FlushVolumes();
    s_lastSeen = _Report();
}

void OptionWindowScript::onDestroy() {
    InputEx::HoldByWindow(this, false);
    // The scene went with the window open (a scene load behind it): the
    // time it held comes back, or the next screen would wait forever.
    if (m_holdsTime) engine::Time::setTimeScale(GameSettings::baseTimeScale);
    m_holdsTime = false;
    _FlushVolumes();
    // As it stood when the game quit or the scene went (open or not).
    s_lastSeen = _Report();
    if (m_focusListener) engine::Application::removeFocusListener(m_focusListener);
    m_focusListener = 0;
}

nlohmann::json OptionWindowScript::_Report() const {
    nlohmann::json j;
    j["shown"] = object()->activeInHierarchy();
    j["paused"] = object()->activeInHierarchy() && engine::Time::timeScale() == 0;
    j["cursor"] = m_uiHolder ? m_uiHolder->m_currentIndex : 0;
    nlohmann::json rows = nlohmann::json::array();
    if (m_uiHolder)
        for (UIComponentBase* r : m_uiHolder->object()->getComponentsInChildren<UIComponentBase>(true)) {
            nlohmann::json row{{"name", r->Name()}};
            if (auto* s = dynamic_cast<UISlider*>(r)) row["value"] = s->m_slider ? s->m_slider->value() : 0.0f;
            else if (auto* u = dynamic_cast<UIUpDown*>(r)) row["value"] = u->Word();
            else if (auto* c = dynamic_cast<UICheckBox*>(r)) row["value"] = c->m_checkBox && c->m_checkBox->isCheck();
            else row["value"] = nullptr;
            rows.push_back(row);
        }
    j["rows"] = rows;
    if (m_pause) j["pause"] = m_pause->reportState();
    return j;
}

void OptionWindowScript::ResetReport() {
    s_current.reset(nullptr);
    s_lastSeen = nullptr;
}

nlohmann::json OptionWindowScript::ReportWindow() {
    if (OptionWindowScript* w = s_current.get(); w && !w->object()->isDestroyed()) return w->_Report();
    if (!s_lastSeen.is_null()) return s_lastSeen;
    return {{"shown", false}};
}

}  // namespace Quillbrook::Mirelight
