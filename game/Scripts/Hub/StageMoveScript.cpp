#include "Hub/StageMoveScript.h"

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/RunRecord.h"
#include "Core/SaveKeys.h"
#include "Hub/HubSceneLoad.h"
#include "Hub/HubStand.h"
#include "Hub/ResumeOfferScript.h"
#include "Run/Player.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SaveStore.h"

namespace Quillbrook::Mirelight {

void StageMoveScript::start() {
    if (engine::SaveStore::global().exists(SaveKeys::Cleared(m_id - 1))) {
        isEnable = true;
    }
    // A barrier only ever stands in front of a locked stage (the scene may
    // open the first one without any save).
    if (isEnable && m_blockSr) m_blockSr->object()->setActive(false);
}

void StageMoveScript::update() {
    if (!isEnable) {
        if (HubStand::Confirmed(m_isHit)) {
            ++missCount;
            if (AudioManager::instance) AudioManager::instance->PlaySfx(AudioManager::Sfx::Miss);
        }
        return;
    }
    const float a = m_isHit ? 0.8f : 1.0f;
    if (m_sr) m_sr->setColor({a, a, a, 1});
    const bool confirmed = HubStand::Confirmed(m_isHit);
    // A new run would replace the one the save offers: that one is continued
    // or ended on the offer's own buttons first.
    ResumeOfferScript* offer = confirmed && !started && RunRecord::OfferedRun().offered
                                   ? engine::SceneManager::findComponent<ResumeOfferScript>(true)
                                   : nullptr;
    if (offer && offer->IsShown()) {
        ++missCount;
        if (AudioManager::instance) AudioManager::instance->PlaySfx(AudioManager::Sfx::Miss);
        offer->AskFirst();
        m_longTime = 0;
    } else if (confirmed) {
        m_longTime += engine::Time::deltaTime();
        if (m_longTime >= 0 && !started) {
            started = true;
            GameSettings::StageId = m_id;
            engine::Log::info("stage " + std::to_string(m_id));
            // Until the intro card exists the stage itself is the nearest scene.
            LoadHubDestination("ending", "Stage1");
            if (GameManager::instance && GameManager::instance->player) GameManager::instance->player->HideButtonUI();
            GameSettings::isTitleMode = false;
        }
    } else {
        m_longTime = 0;
    }
    if (m_longTimeSr) m_longTimeSr->transform().setLocalScale({m_longTime, m_longTime, 0});
}

void StageMoveScript::onTriggerEnter(engine::Collider& other) { HubStand::Begin(this, other, m_isHit); }

void StageMoveScript::onTriggerExit(engine::Collider& other) { HubStand::End(this, other, m_isHit); }

void StageMoveScript::onDestroy() { HubStand::Forget(this); }

}  // namespace Quillbrook::Mirelight
