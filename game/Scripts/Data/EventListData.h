#pragma once
#include <string>
#include <vector>

namespace Quillbrook::Mirelight {

class CharaDataList;

// One line of the gallery's event list: "stage,character,variant".
struct EventEntry {
    int line = 0;   // 0-based line number in the list
    int stage = 0;  // from 1
    int chara = 0;  // 0 = the stage's boss, k = character list entry k - 1
    std::string variant;
    std::string id;  // "stage_chara_variant": the event scene's name and its save key

    // Where the entry sits in the gallery's scroll list: the template holds
    // position 0, so line i is position i + 1.
    int position() const { return line + 1; }
};

// The event list, a text asset: lines split at "\n", every "\r" removed,
// empty lines skipped (they keep their place in the numbering), other lines
// "stage,character,variant" with two decimal integers and a variant code
// taken as it stands. A line that does not fit is a content error: it is
// reported (with its line number) and left out; the other lines still count.
class EventListData {
public:
    std::vector<EventEntry> entries;
    std::vector<std::string> errors;

    void parse(const std::string& text);
    // The event list of the game (assets/data/events.txt); a missing or
    // unreadable file, or one that lists no events, is an error and an
    // empty list.
    static EventListData readMain(const std::string& assetsRoot);

    // "STAGE" + stage + " " + character name + " " + variant label.
    static std::string Label(const EventEntry& entry, int laungage, const CharaDataList& charas);
    static std::string CharaLabel(int chara, int laungage, const CharaDataList& charas);
    // "n" normal, "b" bloated belly; any other code has an empty label.
    static std::string VariantLabel(const std::string& code, int laungage);
};

}  // namespace Quillbrook::Mirelight
