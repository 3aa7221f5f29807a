/*
 * Shows a timed notice when saving starts to fail. The write listener set up in awake feeds
 * _OnWrite, which tracks browser storage and files separately and opens the panel only on the step
 * from no failure to failure; update closes it after showSeconds. A negative m_shownTime means
 * that no notice is being timed.
 */
#include "Flow/SaveNoticeScript.h"

#include "Core/GameSettings.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/storage/JsonFile.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

SaveNoticeScript* SaveNoticeScript::instance = nullptr;

const char* SaveNoticeScript::NoticeText(int laungage) {
    return laungage == 1 ? "Could not save. The game will try again at the next save."
                         : "セーブできませんでした。次のセーブでもう一度試します。";
}

void SaveNoticeScript::awake() {
    instance = this;
    if (m_panel) m_panel->setActive(false);
    m_listener = engine::JsonFile::addWriteListener([this](const std::string& path, bool ok) { _OnWrite(path, ok); });
    engine::Report::setProvider("storage", [this] { return reportState(); });
}

void SaveNoticeScript::onDestroy() {
    // The listener and the report provider both capture this, so they must be removed before the
    // object goes.
    engine::JsonFile::removeWriteListener(m_listener);
    engine::Report::removeProvider("storage");
    if (instance == this) instance = nullptr;
}

void SaveNoticeScript::_OnWrite(const std::string& path, bool ok) {
    bool& failing = path == engine::JsonFile::kBrowserStorage ? m_browserFailing : m_filesFailing;
    if (ok) {
        failing = false;
        // A success clears only its own kind: if files and browser storage both failed, a good
        // file write leaves isFailing true.
        isFailing = m_filesFailing || m_browserFailing;
        return;
    }
    ++failedWrites;
    const bool wasFailing = isFailing;
    failing = true;
    isFailing = true;
    // Further failures are counted but neither reopen the panel nor restart its time; the next
    // notice needs both kinds to have recovered first.
    if (wasFailing) return;
    ++shownCount;
    if (m_text) m_text->setText(NoticeText(GameSettings::laungage));
    if (m_panel) m_panel->setActive(true);
    m_shownTime = 0;
}

void SaveNoticeScript::update() {
    if (m_shownTime < 0) return;
    // Unscaled time lets the notice run out even while the game's time scale is 0.
    m_shownTime += engine::Time::unscaledDeltaTime();
    if (m_shownTime < showSeconds) return;
    m_shownTime = -1;
    if (m_panel) m_panel->setActive(false);
}

nlohmann::json SaveNoticeScript::reportState() const {
    return {{"failedWrites", failedWrites},
            {"noticesShown", shownCount},
            {"failing", isFailing},
            {"showing", IsShowing()}};
}

}  // namespace Quillbrook::Mirelight
