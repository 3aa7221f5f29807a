/*
 * Reads an art source line by line and appends its frames, generator requests and sequences to the
 * result, collecting errors as it goes instead of stopping at the first. While a frame is open,
 * lines are its settings and then its rows; outside one they are declarations or new defaults. A
 * frame's rows stay text until its 'end', when the palette turns them into pixels. Defaults are
 * copied into each declaration as it starts, so their order in the source matters.
 */
#include "engine/render/PixelArtParser.h"

#include <cctype>
#include <charconv>
#include <map>
#include <optional>

#include "engine/core/NumberText.h"

namespace engine {
namespace {

// '\r' counts as blank, so sources with Windows line endings parse the same. The result is a view
// into s.
std::string_view trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The words are views into s, so the text behind it must outlive them.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        // Trailing blanks leave i and j both at the end; the test keeps that from adding an empty
        // word.
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::optional<float> number(std::string_view s) {
    float v = 0;
    if (!parseFloatText(s, v)) return std::nullopt;
    return v;
}

// The whole text must be the number: "12px" stops early at 'p' and is refused, as are an empty
// text and a value too large for int.
std::optional<int> integer(std::string_view s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

bool validName(std::string_view n) {
    if (n.empty()) return false;
    // isalnum is undefined for negative values other than EOF, hence the cast for bytes above
    // 0x7f.
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/'))
            return false;
    return true;
}

// State of one pass over one source. The palette and defaults build up from line to line and are
// shared by all declarations that follow.
struct Parser {
    const std::string& file;
    PixelArtFile& out;
    std::vector<ArtError>& errors;
    std::map<char, Rgba> palette;
    SpritePlacement defaults;
    int lineNo = 0;

    // Without a line the error lands on the one being read; problems noticed later, such as a bad
    // row found at 'end', pass the line they came from.
    void error(std::string message, int line = -1) {
        errors.push_back({file, line < 0 ? lineNo : line, std::move(message)});
    }

    // pivot / ppu / slice / color; true when the line was one of them.
    bool placementLine(const std::vector<std::string_view>& w, SpritePlacement& p) {
        // True means the keyword was recognised, even when its values were bad and reported, so
        // callers do not add an "unknown" error on top. Bad values leave p and the palette as they
        // were. w must hold at least one word.
        const std::string_view key = w[0];
        if (key == "pivot") {
            // A wrong word count gives an empty value too, so the one test below covers both count
            // and number format.
            std::optional<float> x = w.size() == 3 ? number(w[1]) : std::nullopt;
            std::optional<float> y = w.size() == 3 ? number(w[2]) : std::nullopt;
            if (!x || !y) error("pivot takes two numbers (0..1 from the bottom-left)");
            else p.pivot = {*x, *y};
            return true;
        }
        if (key == "ppu") {
            std::optional<float> v = w.size() == 2 ? number(w[1]) : std::nullopt;
            if (!v || *v <= 0) error("ppu takes one positive number (pixels per world unit)");
            else p.pixelsPerUnit = *v;
            return true;
        }
        if (key == "slice") {
            std::optional<int> v[4];
            if (w.size() == 5)
                for (int i = 0; i < 4; ++i) v[i] = integer(w[i + 1]);
            if (w.size() != 5 || !v[0] || !v[1] || !v[2] || !v[3] || *v[0] < 0 || *v[1] < 0 || *v[2] < 0 || *v[3] < 0)
                error("slice takes four whole numbers: left bottom right top (9-slice insets)");
            else p.border = {*v[0], *v[1], *v[2], *v[3]};
            return true;
        }
        if (key == "color") {
            if (w.size() != 3 || w[1].size() != 1) {
                error("color takes one character and a colour: color K #1a1026");
                return true;
            }
            char c = w[1][0];
            // '#' is excluded because a line that starts with it is skipped as a comment, which
            // would swallow a row beginning with that pixel.
            if (c == '#' || static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7e) {
                error(std::string("'") + c + "' cannot be a palette character (printable ASCII other than '#')");
                return true;
            }
            std::optional<Rgba> rgba = Rgba::parse(w[2]);
            if (!rgba) error("'" + std::string(w[2]) + "' is not a colour (#rrggbb, #rrggbbaa or transparent)");
            else palette[c] = *rgba;
            // Colours go into the shared palette, not into p: one set inside a frame also holds
            // for later frames. Redefining a character does not alter frames already finished.
            return true;
        }
        return false;
    }

    // A sprite between its first line and its 'end'. rows are views into the source text, and
    // rowLines runs parallel to them so each row's errors can name its own line.
    struct OpenFrame {
        PixelArtFrame frame;
        std::vector<std::string_view> rows;
        std::vector<int> rowLines;
        bool open = false;
    };

    void finishFrame(OpenFrame& f) {
        f.open = false;
        if (f.rows.empty()) {
            error("frame '" + f.frame.name + "' has no rows", f.frame.line);
            return;
        }
        // The first row sets the width the others must match.
        const int w = static_cast<int>(f.rows[0].size());
        const int h = static_cast<int>(f.rows.size());
        Image img(w, h);
        bool ok = true;
        for (int y = 0; y < h; ++y) {
            std::string_view row = f.rows[y];
            if (static_cast<int>(row.size()) != w) {
                error("row is " + std::to_string(row.size()) + " pixels wide, but frame '" + f.frame.name +
                          "' starts with rows of " + std::to_string(w),
                      f.rowLines[y]);
                ok = false;
                // Going on after a bad row reports problems in the remaining rows in the same
                // pass; the frame itself is dropped at the end.
                continue;
            }
            for (int x = 0; x < w; ++x) {
                auto it = palette.find(row[x]);
                if (it == palette.end()) {
                    error(std::string("'") + row[x] + "' (column " + std::to_string(x + 1) + ") is not in the palette",
                          f.rowLines[y]);
                    ok = false;
                    // One report per row is enough; a single forgotten colour could otherwise fill
                    // the list.
                    break;
                }
                img.set(x, y, it->second);
            }
        }
        if (!ok) return;
        f.frame.image = std::move(img);
        out.frames.push_back(std::move(f.frame));
    }

    void run(std::string_view text) {
        OpenFrame cur;
        size_t pos = 0;
        // <= gives the text after the last newline its turn, and size + 1 ends the loop. For
        // "a\nb" (size 3) pos goes 0, 2, 4.
        while (pos <= text.size()) {
            size_t nl = text.find('\n', pos);
            std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
            pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
            ++lineNo;
            std::string_view line = trim(raw);
            // Skipped inside frames as well, but already counted, so line numbers stay right. From
            // here on line has a word in it, so w[0] exists.
            if (line.empty() || line[0] == '#') continue;
            auto w = words(line);
            // The second word is required because "sprite" alone could be a row six pixels wide.
            if (cur.open && (w[0] == "sprite" || w[0] == "generate" || w[0] == "sequence") && w.size() > 1) {
                // The frame above was never closed; read this line as a new declaration.
                error("frame '" + cur.frame.name + "' is missing its 'end'", cur.frame.line);
                cur.open = false;
            }
            if (cur.open) {
                // Tested before rows, so a row cannot be spelled "end".
                if (line == "end") {
                    finishFrame(cur);
                    continue;
                }
                // Rows never contain spaces, so a line with words is a setting
                // (allowed only before the first row).
                if (w.size() > 1) {
                    if (!cur.rows.empty())
                        error("'" + std::string(w[0]) + "' after the rows of frame '" + cur.frame.name +
                              "' (settings come first)");
                    else if (!placementLine(w, cur.frame.placement))
                        error("unknown setting '" + std::string(w[0]) + "' in frame '" + cur.frame.name + "'");
                    continue;
                }
                cur.rows.push_back(line);
                cur.rowLines.push_back(lineNo);
                continue;
            }
            const std::string_view key = w[0];
            if (key == "sprite") {
                if (w.size() != 2 || !validName(w[1])) {
                    error("sprite takes one name (letters, digits, _ - . /)");
                    continue;
                }
                // Clears the rows and settings of the frame before.
                cur = OpenFrame{};
                cur.open = true;
                cur.frame.name = std::string(w[1]);
                // A copy: settings inside the frame stay its own, and defaults changed later do
                // not reach it.
                cur.frame.placement = defaults;
                cur.frame.line = lineNo;
            } else if (key == "generate") {
                parseGenerate(w);
            } else if (key == "sequence") {
                if (w.size() < 3 || !validName(w[1])) {
                    error("sequence takes a name and at least one frame");
                    continue;
                }
                SpriteSequenceDecl s{std::string(w[1]), {}, lineNo};
                // Frame names are kept as written; whether such frames exist is not checked here.
                for (size_t i = 2; i < w.size(); ++i) s.frames.emplace_back(w[i]);
                out.sequences.push_back(std::move(s));
            } else if (key == "end") {
                error("'end' without a sprite");
            } else if (!placementLine(w, defaults)) {
                error("unknown line '" + std::string(line.substr(0, 40)) + "'");
            }
        }
        if (cur.open) error("frame '" + cur.frame.name + "' is missing its 'end'", cur.frame.line);
    }

    // Handles one generate line. The request is added only after all its parameters were accepted;
    // the first bad one drops it whole.
    void parseGenerate(const std::vector<std::string_view>& w) {
        if (w.size() < 3 || !validName(w[1])) {
            error("generate takes a name, a generator and key=value parameters");
            return;
        }
        GeneratorRequest g;
        g.name = std::string(w[1]);
        g.generator = std::string(w[2]);
        g.placement = defaults;
        g.line = lineNo;
        for (size_t i = 3; i < w.size(); ++i) {
            size_t eq = w[i].find('=');
            // The first '=' splits the word, so "a=b=c" gives key "a" and value "b=c". An empty
            // value passes, an empty key does not.
            if (eq == std::string_view::npos || eq == 0) {
                error("parameter '" + std::string(w[i]) + "' is not key=value");
                return;
            }
            std::string k(w[i].substr(0, eq)), v(w[i].substr(eq + 1));
            // Placement keys are the pipeline's, the rest go to the generator.
            if (k == "pivot" || k == "ppu" || k == "slice") {
                // Rebuilds the words of a setting line so placementLine can check them:
                // "pivot=0.5,0" becomes "pivot", "0.5", "0". The views point into k and spaced,
                // which must live until that call returns.
                std::vector<std::string_view> pw{k};
                std::string spaced = v;
                for (char& c : spaced)
                    if (c == ',') c = ' ';
                auto parts = words(spaced);
                pw.insert(pw.end(), parts.begin(), parts.end());
                // placementLine returns true for bad values too, so a longer error list is the
                // sign of failure.
                size_t before = errors.size();
                placementLine(pw, g.placement);
                if (errors.size() != before) return;
            } else {
                // A repeated key overwrites the earlier value.
                g.params[k] = v;
            }
        }
        out.generated.push_back(std::move(g));
    }
};

}  // namespace

bool PixelArtParser::parse(std::string_view text, const std::string& file, PixelArtFile& out,
                           std::vector<ArtError>& errors) {
    // Only errors added by this call count, so the list may already hold those of other sources.
    // out is appended to, not cleared, and keeps the good declarations even when the result is
    // false.
    size_t before = errors.size();
    out.path = file;
    Parser p{file, out, errors, {}, {}, 0};
    p.run(text);
    return errors.size() == before;
}

}  // namespace engine
