/*
 * Fills the stage intro card once, then waits out its showing time. The start looks up the stage
 * name, draws a line of the tips list, cuts out the half for the current language and puts in the
 * words for the input device; SceneFlow is told the same name and tip. Each update adds the frame
 * time and, once the limit is reached, asks for the stage scene.
 */
#include "EndingMover.h"

#include "Core/GameSettings.h"
#include "Core/SceneFlow.h"
#include "Input/DeviceWords.h"
#include "Util2d.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
std::string piece(const std::string& text, char separator, size_t index) {
    size_t from = 0;
    for (size_t i = 0; i < index; ++i) {
        size_t at = text.find(separator, from);
        if (at == std::string::npos) return "";
        from = at + 1;
    }
    // The last piece has no separator behind it and runs to the end of the text: in "a,b", index 1
    // starts at 2 and gives "b".
    size_t to = text.find(separator, from);
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

void replaceAll(std::string& s, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or it would match without
    // end.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}
}  // namespace

std::string EndingMover::StageName(int stageId, int laungage) {
    static const char* names[4][2] = {{"触手高原", "tentacle plateau"},
                                      {"はずれのぼち", "outskirts graveyard"},
                                      {"メカニック研究所", "Mechanic Institute"},
                                      {"危険細胞ラボ最奥", "Dangerous cell lab innermost"}};
    if (stageId < 0 || stageId > 3) return "";
    return names[stageId][laungage == 1 ? 1 : 0];
}

size_t EndingMover::PieceCount(const std::string& tipsText) {
    size_t n = 1;
    for (char c : tipsText) n += c == '\n';
    return n;
}

std::string EndingMover::TipAt(const std::string& tipsText, size_t index, int laungage) {
    // Lines are split off before "<br>" becomes a line break, so a tip's own breaks do not count
    // as pieces. A comma ends a half: "a,b,c" gives "b" in English, so tips cannot contain one.
    std::string line = piece(tipsText, '\n', index);
    // A list saved with Windows line ends still reads the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A line without its English half shows nothing rather than the wrong language.
    std::string tip = piece(line, ',', laungage == 1 ? 1 : 0);
    replaceAll(tip, "<br>", "\n");
    return tip;
}

void EndingMover::start() {
    const int stage = GameSettings::StageId;
    const int lang = GameSettings::laungage;
    if (m_stageIdText) m_stageIdText->setText("STAGE " + std::to_string(stage + 1));
    std::string name = StageName(stage, lang);
    if (m_stageNameText) m_stageNameText->setText(name);
    size_t n = PieceCount(m_tipsTextData);
    // A list without a line break is one piece and skips the draw, which would otherwise get the
    // empty span 0 to 0.
    size_t index = n <= 1 ? 0 : static_cast<size_t>(engine::Random::range(0, static_cast<int>(n - 1)));
    // A tip about the controls names those of the device in hand.
    std::string tip = DeviceWords::Expand(TipAt(m_tipsTextData, index, lang), DeviceWords::Current(), lang == 1);
    if (m_tipsText) m_tipsText->setText("Tips\n" + tip);
    SceneFlow::NoteIntroCard(stage + 1, name, tip);
}

void EndingMover::update() {
    Util2d::CameraOrthoUpdate(m_camera);
    SceneFlow::KeepClockRunning();
    m_elapsedTime += engine::Time::deltaTime();
    // The time stays past the limit on later frames, so the flag keeps the load from being
    // requested again.
    if (m_elapsedTime >= kShowSeconds && !m_isLoading) {
        m_isLoading = true;
        SceneFlow::Load("Stage1");
    }
}

}  // namespace Quillbrook::Mirelight
