/*
 * Shows the bar of an offered run and carries out its two buttons. RunRecord::OfferedRun() is
 * polled each frame, so the bar follows the record and not a copy kept here. Two countdowns, one
 * for the second tap on the end button and one for the caption's request, run down in update.
 * _UpdateTexts turns them, the offer and the language into words, so it has to be called whenever
 * a countdown starts or runs out.
 */
#include "Hub/ResumeOfferScript.h"

#include <array>
#include <cmath>
#include <string>

#include "Core/GameSettings.h"
#include "Core/RunRecord.h"
#include "Core/RunResume.h"
#include "UI/BilingualText.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
// Rounds down to whole seconds and pads them to two digits: 125.7 gives s = 125 and "2:05".
// Negative times count as 0.
std::string clockText(float seconds) {
    const int s = static_cast<int>(std::floor(std::max(seconds, 0.0f)));
    const int sec = s % 60;
    return std::to_string(s / 60) + (sec < 10 ? ":0" : ":") + std::to_string(sec);
}
}  // namespace

void ResumeOfferScript::start() {
    if (m_continueButton) m_continueButton->addClickListener([this] { Continue(); });
    if (m_endButton) m_endButton->addClickListener([this] { End(); });
    _UpdateTexts();
    // The provider captures this object, so onDestroy has to remove it.
    engine::Report::setProvider("resumeOffer", [this] { return reportState(); });
}

void ResumeOfferScript::onDestroy() { engine::Report::removeProvider("resumeOffer"); }

bool ResumeOfferScript::IsShown() const { return m_bar && m_bar->activeSelf(); }

void ResumeOfferScript::Continue() {
    // Once m_isGoing is set, a further tap can neither continue the run twice nor end it.
    if (m_isGoing || !RunRecord::OfferedRun().offered) return;
    m_isGoing = true;
    RunResume::Continue();
}

void ResumeOfferScript::End() {
    if (m_isGoing || !RunRecord::OfferedRun().offered) return;
    // A lost run cannot come back: the first tap only asks.
    if (m_confirmLeft <= 0) {
        // Opens the time for the second tap, 3 seconds by default. When update runs it down to 0,
        // the next tap counts as a first one again.
        m_confirmLeft = m_confirmSeconds;
        _UpdateTexts();
        return;
    }
    m_confirmLeft = 0;
    RunRecord::Decline();
    _UpdateTexts();
}

void ResumeOfferScript::AskFirst() {
    if (!IsShown()) return;
    m_askLeft = m_confirmSeconds;
    _UpdateTexts();
}

void ResumeOfferScript::update() {
    if (m_bar) m_bar->setActive(RunRecord::OfferedRun().offered);
    if (m_confirmLeft > 0) {
        // Unscaled time, so a stopped or slowed game clock does not stretch the countdown.
        m_confirmLeft -= engine::Time::unscaledDeltaTime();
        if (m_confirmLeft <= 0) _UpdateTexts();
    }
    if (m_askLeft > 0) {
        m_askLeft -= engine::Time::unscaledDeltaTime();
        if (m_askLeft <= 0) _UpdateTexts();
    }
    // Catches a change of language made while the bar exists.
    if (m_textLaungage != GameSettings::laungage) _UpdateTexts();
}

void ResumeOfferScript::_UpdateTexts() {
    m_textLaungage = GameSettings::laungage;
    // Language 1 is English; every other value gives Japanese.
    const bool en = m_textLaungage == 1;
    const RunOffer& offer = RunRecord::OfferedRun();
    if (m_bar) m_bar->setActive(offer.offered);
    if (m_caption && offer.offered) {
        // Stages count from 0 in the offer, so stage 0 is shown as 1.
        const std::string stage = std::to_string(offer.stage + 1);
        if (m_askLeft > 0)
            m_caption->setText(en ? "Continue this run or end it first" : "このランを続けるか終えてください");
        else
            m_caption->setText(en ? "Stage " + stage + ", " + clockText(offer.clock)
                                  : "ステージ" + stage + "・" + clockText(offer.clock));
    }
    if (m_endLabel) {
        // Through the label's two languages, so that a switch of language keeps it.
        const std::array<std::string, 2> texts =
            m_confirmLeft > 0 ? std::array<std::string, 2>{"もう一度で終了", "Tap again to end it"}
                              : std::array<std::string, 2>{"ランを終える", "End the run"};
        // A label with BilingualText receives both wordings; a plain one gets only the current
        // language and relies on the check in update to be written again.
        if (auto* b = m_endLabel->object()->getComponent<BilingualText>()) {
            b->m_texts = texts;
            b->Apply();
        } else {
            m_endLabel->setText(texts[en ? 1 : 0]);
        }
    }
}

nlohmann::json ResumeOfferScript::reportState() const {
    return {{"shown", IsShown()},
            {"confirming", m_confirmLeft > 0},
            {"askingFirst", m_askLeft > 0},
            {"caption", m_caption ? m_caption->text() : ""},
            {"end", m_endLabel ? m_endLabel->text() : ""}};
}

}  // namespace Quillbrook::Mirelight
