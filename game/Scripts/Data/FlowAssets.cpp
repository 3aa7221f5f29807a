/*
 * Loads the tips, the credits and two web links, checks them, and keeps them for the rest of the
 * game to read. loadMain() takes the three files in turn, fills a local Loaded and stops at the
 * first problem. The shared store is replaced in one step at the end, so readers see either the
 * former set or a complete new one. Before the first successful load the getters return empty
 * values.
 */
#include "Data/FlowAssets.h"

#include "Data/AssetLookup.h"
#include "engine/core/RegularFile.h"

namespace Quillbrook::Mirelight {
namespace {
struct Loaded {
    std::string tips;
    // Index 0 holds the Japanese lines and index 1 the English ones.
    std::vector<CreditsLine> credits[2];
    std::string projectPage, feedbackPage;
};
Loaded& loaded() {
    static Loaded s;
    return s;
}

bool readText(const std::string& path, std::string& out, std::string* error) {
    return engine::RegularFile::read(path, out, error);
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    // The loop adds the piece behind the last break too: "a\nb\n" gives "a", "b" and "", and an
    // empty text gives one empty line.
    for (;;) {
        size_t nl = text.find('\n', from);
        std::string line = text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (nl == std::string::npos) break;
        from = nl + 1;
    }
    return lines;
}

bool isWebAddress(const std::string& s) {
    auto starts = [&](const char* p) { return s.rfind(p, 0) == 0 && s.size() > std::char_traits<char>::length(p); };
    if (!starts("https://") && !starts("http://")) return false;
    // Taken as unsigned so that UTF-8 bytes above 0x7f are not negative and do not fall under the
    // test for blanks and control characters.
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}
}  // namespace

bool FlowAssets::checkTips(const std::string& text, std::string* error) {
    std::vector<std::string> lines = splitLines(text);
    // The piece after the last line break is never shown.
    size_t shown = lines.size() > 1 ? lines.size() - 1 : 1;
    // "A,B\n" splits into two pieces and one is checked. A text without a line break has a single
    // piece, and that one is checked.
    for (size_t i = 0; i < shown; ++i) {
        size_t commas = 0;
        for (char c : lines[i]) commas += c == ',';
        // An empty line between two tips has no comma and is refused as well.
        if (commas != 1) {
            if (error)
                *error = std::to_string(i + 1) + ": a tip is written \"Japanese,English\" with one comma (found " +
                         std::to_string(commas) + ")";
            return false;
        }
    }
    return true;
}

bool FlowAssets::parseCredits(const std::string& text, std::vector<CreditsLine>& japanese,
                              std::vector<CreditsLine>& english, std::string* error) {
    // Both lists receive one entry per kept line and the same kind for it, so they stay equal in
    // length and line up by index.
    japanese.clear();
    english.clear();
    int number = 0;
    for (const std::string& raw : splitLines(text)) {
        ++number;
        // The mark needs a space after it or nothing at all, so a credit such as "#1 fan" is kept
        // as text.
        if (raw == "#" || raw.rfind("# ", 0) == 0) continue;
        CreditsLine line;
        std::string body = raw;
        if (raw.rfind("= ", 0) == 0) {
            line.kind = CreditsLine::Kind::Heading;
            body = raw.substr(2);
        } else if (raw.empty()) {
            line.kind = CreditsLine::Kind::Gap;
        }
        size_t bar = body.find('|');
        if (bar != std::string::npos && body.find('|', bar + 1) != std::string::npos) {
            if (error) *error = std::to_string(number) + ": at most one '|' between the Japanese and the English text";
            return false;
        }
        // Without a bar both languages get the same text, which suits names. "= Art|Arts" gives
        // two headings, "Art" and "Arts".
        CreditsLine jp = line, en = line;
        jp.text = bar == std::string::npos ? body : body.substr(0, bar);
        en.text = bar == std::string::npos ? body : body.substr(bar + 1);
        japanese.push_back(jp);
        english.push_back(en);
    }
    // Gaps at the end would only lengthen the roll.
    while (!japanese.empty() && japanese.back().kind == CreditsLine::Kind::Gap) {
        // Both lists are cut together; testing the Japanese one is enough because the kinds match.
        japanese.pop_back();
        english.pop_back();
    }
    // Tested after the trimming, so a file with nothing but comments and blank lines fails here.
    if (japanese.empty()) {
        if (error) *error = "1: the credits are empty";
        return false;
    }
    return true;
}

bool FlowAssets::loadMain(const std::string& root, std::string* error) {
    Loaded next;
    std::string path = root + "/data/tips.txt", why;
    if (!readText(path, next.tips, error)) return false;
    if (!checkTips(next.tips, &why)) {
        // The message in why starts with its line number, so the result reads path:3: and then the
        // problem.
        if (error) *error = path + ":" + why;
        return false;
    }
    path = root + "/data/credits.txt";
    std::string credits;
    if (!readText(path, credits, error)) return false;
    if (!parseCredits(credits, next.credits[0], next.credits[1], &why)) {
        if (error) *error = path + ":" + why;
        return false;
    }
    path = root + "/data/links.json";
    nlohmann::json links;
    if (!readJsonFile(path, links, error)) return false;
    for (auto [key, out] :
         {std::pair{"projectPage", &next.projectPage}, std::pair{"feedbackPage", &next.feedbackPage}}) {
        // The order matters: the key is looked up in an object only, and the value is read as a
        // string only once it is known to be one.
        if (!links.is_object() || !links.contains(key) || !links[key].is_string() ||
            !isWebAddress(links[key].get<std::string>())) {
            if (error) *error = path + ": \"" + key + "\" must be an http or https address";
            return false;
        }
        *out = links[key].get<std::string>();
    }
    // References handed out by the getters stay bound to the store, but their text changes here.
    loaded() = std::move(next);
    return true;
}

const std::string& FlowAssets::tipsText() { return loaded().tips; }
// Values other than 1 give Japanese. The lines are returned as a copy, so a later load does not
// disturb a roll in progress.
std::vector<CreditsLine> FlowAssets::credits(int laungage) { return loaded().credits[laungage == 1 ? 1 : 0]; }
const std::string& FlowAssets::projectPage() { return loaded().projectPage; }
const std::string& FlowAssets::feedbackPage() { return loaded().feedbackPage; }

}  // namespace Quillbrook::Mirelight
