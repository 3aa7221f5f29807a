/*
 * Reads the gallery's event list from text and builds the labels for its entries. readMain() loads
 * the file and hands it to parse(), which turns each non-empty line into either an entry or an
 * error, so both lists can be filled afterwards. The label functions keep no state: the caller
 * passes the character list and the language, where 0 picks Japanese and other values pick
 * English.
 */
#include "Data/EventListData.h"

#include <charconv>
#include <sstream>

#include "Data/CharaData.h"
#include "engine/core/RegularFile.h"

namespace Quillbrook::Mirelight {
namespace {
std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

bool decimal(const std::string& field, int& out) {
    std::string t = trimmed(field);
    if (t.empty()) return false;
    const char* end = t.data() + t.size();
    auto [ptr, ec] = std::from_chars(t.data(), end, out);
    // The number has to fill the whole field: "12a" stops early and a value too big for int sets
    // ec, so both fail. A leading minus is accepted.
    return ec == std::errc{} && ptr == end;
}
}  // namespace

void EventListData::parse(const std::string& text) {
    entries.clear();
    errors.clear();
    int line = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string raw = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::string s;
        s.reserve(raw.size());
        for (char c : raw)
            if (c != '\r') s += c;
        if (!s.empty()) {
            std::vector<std::string> fields;
            std::stringstream in(s);
            std::string f;
            while (std::getline(in, f, ',')) fields.push_back(f);
            // getline yields no field after a final comma, so "1,2," gets its empty variant here
            // and still counts as three fields.
            if (!s.empty() && s.back() == ',') fields.push_back("");
            EventEntry e;
            e.line = line;
            const std::string where = "event list line " + std::to_string(line + 1) + ": ";
            if (fields.size() != 3) {
                errors.push_back(where + "expected stage,character,variant in \"" + s + "\"");
            } else if (!decimal(fields[0], e.stage) || !decimal(fields[1], e.chara)) {
                errors.push_back(where + "stage and character must be whole numbers in \"" + s + "\"");
            } else {
                e.variant = fields[2];
                // Built from the parsed numbers, not from the raw text: "01, 2,n" gives "1_2_n".
                // The variant goes in untrimmed.
                e.id = std::to_string(e.stage) + "_" + std::to_string(e.chara) + "_" + e.variant;
                entries.push_back(std::move(e));
            }
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
        // Empty lines count as well, because position() is derived from this number.
        ++line;
    }
}

EventListData EventListData::readMain(const std::string& assetsRoot) {
    EventListData list;
    const std::string path = assetsRoot + "/data/events.txt";
    std::string text, error;
    if (!engine::RegularFile::read(path, text, &error)) {
        list.errors.push_back(error);
        return list;
    }
    list.parse(text);
    // Done before the next check, whose message already carries the path.
    for (std::string& e : list.errors) e = path + ": " + e;
    if (list.entries.empty() && list.errors.empty()) list.errors.push_back(path + ": lists no events");
    return list;
}

std::string EventListData::CharaLabel(int chara, int laungage, const CharaDataList& charas) {
    if (chara == 0) return "Boss";
    const int index = chara - 1;
    // With three characters, chara 3 reads index 2, while chara 4 gives "?".
    if (index < 0 || index >= static_cast<int>(charas.List.size())) return "?";
    const CharaData& c = charas.List[index];
    return laungage == 0 ? c.charaName : c.charaNameEn;
}

std::string EventListData::VariantLabel(const std::string& code, int laungage) {
    if (code == "n") return laungage == 0 ? "通常" : "normal";
    if (code == "b") return laungage == 0 ? "ボテ腹" : "bloated belly";
    return "";
}

std::string EventListData::Label(const EventEntry& e, int laungage, const CharaDataList& charas) {
    // A variant without a label leaves the space before it in place, as in "STAGE2 Boss ".
    return "STAGE" + std::to_string(e.stage) + " " + CharaLabel(e.chara, laungage, charas) + " " +
           VariantLabel(e.variant, laungage);
}

}  // namespace Quillbrook::Mirelight
