#pragma once
#include <string>
#include <vector>

namespace Quillbrook::Mirelight {

// One line of the credits text in one language.
struct CreditsLine {
    enum class Kind { Gap, Heading, Text };
    Kind kind = Kind::Text;
    std::string text;
};

// The text assets of the screens between runs: the intro card's tips
// (data/tips.txt), the credits shared by the credits roll and the title's
// special-thanks window (data/credits.txt), and the two pages the title
// links to (data/links.json). Loaded once at start-up; a broken file stops
// the start with the file and line at fault.
class FlowAssets {
public:
    static bool loadMain(const std::string& root, std::string* error);

    // The tips list as written: lines of "Japanese,English", "<br>" for a
    // line break, ending with a line break.
    static const std::string& tipsText();
    static std::vector<CreditsLine> credits(int laungage);
    static const std::string& projectPage();
    static const std::string& feedbackPage();

    // The checks loadMain makes (tests give them texts of their own).
    static bool checkTips(const std::string& text, std::string* error);
    // Parses the credits; false with "LINE: reason".
    static bool parseCredits(const std::string& text, std::vector<CreditsLine>& japanese,
                             std::vector<CreditsLine>& english, std::string* error);
};

}  // namespace Quillbrook::Mirelight
