/*
 * Turns note text into a list of timed notes in three passes over tokens. The first pass splits
 * the text and pastes patterns in place, the second unrolls bracketed repeats, and the third walks
 * the flat list with a running clock, octave, gate and velocity and appends notes. The passes must
 * run in that order, because a pattern may contain brackets and the last pass skips any bracket it
 * meets. The first error stops the work: it is stored with its line number and false is passed up
 * through the callers.
 */
#include "engine/audio/MmlSequencer.h"

#include <cctype>
#include <string_view>

namespace engine {
namespace {
constexpr std::int64_t wholeNote = 4 * MusicScore::ticksPerQuarter;
// Applied both while reading and while unrolling, since a few nested repeats can turn a short text
// into millions of tokens.
constexpr std::size_t maxTokens = 1 << 20;

// One flat struct serves all kinds: a letter uses sign, number and dots, a closing bracket uses
// number, and an instrument change uses name. A pattern reference has no kind because its contents
// replace it during reading.
struct Token {
    enum Kind { Letter, Up, Down, Tie, Bar, Open, Close, Instrument };
    Kind kind = Letter;
    char letter = 0;
    int sign = 0;  // sum of + / # (up) and - (down) after a letter
    bool hasNumber = false;
    int number = 0;
    int dots = 0;
    std::string name;
    int line = 0;
};

// The cast matters: isalnum is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool isName(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Holds references, so the context and failure passed in must outlive it. The context's pattern
// and instrument pointers are dereferenced without a test and must be set; a null kit means a
// melodic channel.
class Reader {
public:
    Reader(const MmlSequencer::Context& ctx, MmlSequencer::Failure& failure) : ctx_(ctx), failure_(failure) {}

    // Returns false so that a caller can report and leave in one statement.
    bool fail(int line, std::string message) {
        failure_ = {line, std::move(message)};
        return false;
    }

    // Appends to `out`, so several chunks and nested patterns build one stream. `depth` counts
    // pattern nesting and starts at 0.
    bool tokenize(std::string_view s, int line, int depth, std::vector<Token>& out) {
        std::size_t i = 0;
        // Leaves hasNumber false when no digit follows, which lets later passes tell "c" from
        // "c0". Clamping at 100000 at each digit keeps the sum from overflowing, and that value is
        // still outside the ranges checked later.
        auto number = [&](Token& t) {
            if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
                t.hasNumber = true;
                long v = 0;
                while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
                    v = v * 10 + (s[i] - '0');
                    if (v > 100000) v = 100000;
                    ++i;
                }
                t.number = static_cast<int>(v);
            }
        };
        while (i < s.size()) {
            char c = s[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
                continue;
            }
            Token t;
            t.line = line;
            // The order is fixed: signs, then number, then dots. "C+8." gives letter c, sign 1,
            // number 8, one dot, while in "c8+" the plus begins a new token and is rejected as
            // unexpected.
            if (std::isalpha(static_cast<unsigned char>(c))) {
                t.letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                ++i;
                while (i < s.size() && (s[i] == '+' || s[i] == '#' || s[i] == '-')) t.sign += s[i++] == '-' ? -1 : 1;
                number(t);
                while (i < s.size() && s[i] == '.') ++t.dots, ++i;
            } else if (c == '>' || c == '<' || c == '&' || c == '|' || c == '[') {
                t.kind = c == '>'   ? Token::Up
                         : c == '<' ? Token::Down
                         : c == '&' ? Token::Tie
                         : c == '|' ? Token::Bar
                                    : Token::Open;
                ++i;
            } else if (c == ']') {
                t.kind = Token::Close;
                ++i;
                number(t);
            } else if (c == '@' || c == '$') {
                ++i;
                // The name takes all the letters, digits and underscores it can, so a space is
                // needed before a following note: "@leadc" asks for an instrument called leadc.
                std::size_t start = i;
                while (i < s.size() && isName(s[i])) ++i;
                std::string name(s.substr(start, i - start));
                if (name.empty()) return fail(line, std::string("'") + c + "' must be followed by a name");
                if (c == '@') {
                    t.kind = Token::Instrument;
                    t.name = name;
                } else {
                    auto it = ctx_.patterns->find(name);
                    if (it == ctx_.patterns->end()) return fail(line, "unknown pattern '$" + name + "'");
                    // This limit is what ends a pattern that refers to itself, directly or through
                    // others.
                    if (depth >= 16) return fail(line, "patterns nest too deep (does '$" + name + "' use itself?)");
                    // The pattern's own line number is passed down, so an error inside it points
                    // to its definition and not to the place that uses it. The continue then skips
                    // the push below, as the reference itself leaves no token.
                    if (!tokenize(it->second.text, it->second.line, depth + 1, out)) return false;
                    continue;
                }
            } else {
                return fail(line, std::string("unexpected '") + c + "'");
            }
            out.push_back(std::move(t));
            if (out.size() > maxTokens) return fail(line, "the channel is too long");
        }
        return true;
    }

    // Flattens `[ ... ]n` repeats.
    bool expand(const std::vector<Token>& in, std::size_t& i, std::vector<Token>& out, int openLine, int& count) {
        // `i` is shared with the recursive calls: each one consumes its body and the closing
        // bracket, and the caller resumes right after it. "[c [d]3 e]2" becomes c d d d e c d d d
        // e.
        while (i < in.size()) {
            const Token& t = in[i++];
            if (t.kind == Token::Open) {
                std::vector<Token> body;
                int n = 2;
                if (!expand(in, i, body, t.line, n)) return false;
                for (int k = 0; k < n; ++k) {
                    out.insert(out.end(), body.begin(), body.end());
                    if (out.size() > maxTokens) return fail(t.line, "repeats make the channel too long");
                }
            } else if (t.kind == Token::Close) {
                // An openLine of 0 marks the outermost level, where no bracket is open. Lines
                // passed in must therefore be numbered from 1.
                if (openLine == 0) return fail(t.line, "']' without a matching '['");
                count = t.hasNumber ? t.number : 2;
                if (count < 1 || count > 99) return fail(t.line, "repeat count must be 1 .. 99");
                return true;
            } else {
                out.push_back(t);
            }
        }
        if (openLine != 0) return fail(openLine, "'[' is never closed");
        return true;
    }

    // `fallback` is the length for a token without a number, so "c." dots the current default. It
    // is passed by value, which allows `ticks` to refer to the same variable, as the 'l' command
    // does.
    bool lengthOf(const Token& t, std::int64_t fallback, std::int64_t& ticks) {
        std::int64_t base = fallback;
        if (t.hasNumber) {
            // The division must be exact, because bar checks and the comparison of channel lengths
            // rely on whole ticks.
            if (t.number < 1 || t.number > 96 || wholeNote % t.number != 0)
                return fail(t.line, "note length " + std::to_string(t.number) +
                                        " is not one of 1 2 3 4 6 8 12 16 24 32 48 64 96");
            base = wholeNote / t.number;
        }
        ticks = base;
        std::int64_t add = base;
        // Each dot adds half of the previous addition: a quarter with two dots lasts 1/4 + 1/8 +
        // 1/16 = 7/16 of a whole note.
        for (int d = 0; d < t.dots; ++d) {
            if (add % 2 != 0) return fail(t.line, "too many dots for this length");
            add /= 2;
            ticks += add;
        }
        return true;
    }

    // Appends to ch.notes and expects it to be empty at the start, since a tie looks at the last
    // note in it. The starting values here apply afresh to each channel.
    bool play(const std::vector<Token>& tokens, MusicScore::Channel& ch) {
        int octave = 4, gate = 8, transpose = 0, instrument = ctx_.instrument;
        float velocity = 1.0f;
        std::int64_t defaultLength = MusicScore::ticksPerQuarter, time = 0;
        bool tie = false;
        int tieLine = 0;

        auto note = [&](const Token& t, int pitch, int inst) -> bool {
            std::int64_t len;
            if (!lengthOf(t, defaultLength, len)) return false;
            // A tie lengthens the previous note instead of adding one, so "c4&c8" is a single note
            // of 3/8, with the first note's velocity and gate. Comparing the previous end with the
            // clock rejects a tie after a rest, where the two would not touch.
            if (tie) {
                tie = false;
                MusicScore::Note& prev = ch.notes.back();
                if (prev.pitch != pitch || prev.instrument != inst || prev.start + prev.length != time)
                    return fail(t.line, "'&' must join two notes of the same pitch");
                prev.length += len;
            } else {
                ch.notes.push_back({time, len, gate, pitch, velocity, inst});
            }
            time += len;
            return true;
        };
        auto needNumber = [&](const Token& t, int lo, int hi, int& v) -> bool {
            if (!t.hasNumber) return fail(t.line, std::string("'") + t.letter + "' needs a number");
            if (t.letter != 't' && t.sign != 0) return fail(t.line, std::string("'") + t.letter + "' takes no sign");
            // Only 't' reads its sign, and just the direction counts: "t-12" gives -12.
            v = t.letter == 't' && t.sign < 0 ? -t.number : t.number;
            if (v < lo || v > hi)
                return fail(t.line, std::string("'") + t.letter + "' must be in " + std::to_string(lo) + " .. " +
                                        std::to_string(hi));
            return true;
        };

        for (const Token& t : tokens) {
            // Even a bar line may not stand between '&' and its note. A tie across a bar is
            // written "c4 | &c4", which works because a bar line leaves the clock and last note
            // alone.
            if (tie && !(t.kind == Token::Letter && t.letter != 'r' && !MmlSequencer::isCommandLetter(t.letter)))
                return fail(t.line, "'&' must be followed by a note");
            switch (t.kind) {
            case Token::Up:
                if (++octave > 8) return fail(t.line, "'>' goes above octave 8");
                continue;
            case Token::Down:
                if (--octave < 0) return fail(t.line, "'<' goes below octave 0");
                continue;
            case Token::Tie:
                if (ch.notes.empty()) return fail(t.line, "'&' must follow a note");
                tie = true;
                tieLine = t.line;
                continue;
            case Token::Bar:
                // Runs after repeats are unrolled, so a bar line inside brackets is checked on
                // each pass. The message counts bars from 1 and trims the number: "3.500000"
                // becomes "3.5" and "3.000000" becomes "3".
                if (time % ctx_.ticksPerBar != 0) {
                    double beats = static_cast<double>(time % ctx_.ticksPerBar) / MusicScore::ticksPerQuarter;
                    std::string b = std::to_string(beats);
                    b.erase(b.find_last_not_of('0') + 1);
                    if (b.back() == '.') b.pop_back();
                    return fail(t.line, "bar line " + b + " beats into bar " +
                                            std::to_string(time / ctx_.ticksPerBar + 1) + " (a bar is miscounted)");
                }
                continue;
            case Token::Instrument: {
                if (ctx_.kit) return fail(t.line, "a drum kit channel cannot change instruments");
                int found = -1;
                for (std::size_t k = 0; k < ctx_.instruments->size(); ++k)
                    if ((*ctx_.instruments)[k].name == t.name) found = static_cast<int>(k);
                if (found < 0) return fail(t.line, "unknown instrument '@" + t.name + "'");
                instrument = found;
                continue;
            }
            case Token::Open:
            case Token::Close: continue;  // already expanded
            case Token::Letter: break;
            }
            const char c = t.letter;
            // Command letters fall through to the switch below, so a drum channel still has rests,
            // lengths and velocity. Drums get the fixed pitch 60, which octave and transpose do
            // not affect.
            if (ctx_.kit && !MmlSequencer::isCommandLetter(c)) {
                auto it = ctx_.kit->find(c);
                if (it == ctx_.kit->end()) return fail(t.line, std::string("'") + c + "' is not a drum of this kit");
                if (t.sign != 0) return fail(t.line, "drums take no sharps or flats");
                if (!note(t, 60, it->second)) return false;
                continue;
            }
            if (c >= 'a' && c <= 'g') {
                // Indexed from 'a', but octaves start at c, hence 9 and 11 come first. In octave
                // 4, c is 12 * 5 + 0 = 60 and a is 69; b+ gives 72, the same as c an octave up.
                static constexpr int semitone[7] = {9, 11, 0, 2, 4, 5, 7};
                int pitch = 12 * (octave + 1) + semitone[c - 'a'] + t.sign + transpose;
                if (pitch < 0 || pitch > 127) return fail(t.line, "note out of range");
                if (!note(t, pitch, instrument)) return false;
                continue;
            }
            int v = 0;
            switch (c) {
            case 'r': {
                if (t.sign != 0) return fail(t.line, "a rest takes no sharp or flat");
                std::int64_t len;
                if (!lengthOf(t, defaultLength, len)) return false;
                time += len;
                break;
            }
            case 'o':
                if (!needNumber(t, 0, 8, v)) return false;
                octave = v;
                break;
            case 'l':
                if (!t.hasNumber) return fail(t.line, "'l' needs a length");
                if (!lengthOf(t, defaultLength, defaultLength)) return false;
                break;
            case 'v':
                if (!needNumber(t, 0, 15, v)) return false;
                // Maps 0 .. 15 to 0 .. 1: v12 gives 0.8, and v15 equals the starting velocity.
                velocity = static_cast<float>(v) / 15.0f;
                break;
            case 'q':
                if (!needNumber(t, 1, 8, v)) return false;
                gate = v;
                break;
            case 't':
                if (!needNumber(t, -48, 48, v)) return false;
                transpose = v;
                break;
            default: return fail(t.line, std::string("unknown command '") + c + "'");
            }
        }
        if (tie) return fail(tieLine, "'&' at the end has no note after it");
        // Taken from the clock, not from the last note, so trailing rests count towards the
        // length.
        ch.length = time;
        return true;
    }

private:
    const MmlSequencer::Context& ctx_;
    MmlSequencer::Failure& failure_;
};
}  // namespace

// Also used when kits are parsed. A new command needs its letter here as well as a case in play(),
// or drum channels would look it up as a drum.
bool MmlSequencer::isCommandLetter(char c) {
    return c == 'r' || c == 'o' || c == 'l' || c == 'v' || c == 'q' || c == 't';
}

bool MmlSequencer::run(const std::vector<Chunk>& chunks, const Context& context, MusicScore::Channel& channel,
                       Failure& failure) {
    Reader reader(context, failure);
    std::vector<Token> tokens;
    for (const auto& chunk : chunks)
        if (!reader.tokenize(chunk.text, chunk.line, 0, tokens)) return false;
    std::vector<Token> flat;
    std::size_t i = 0;
    int unused = 0;
    if (!reader.expand(tokens, i, flat, 0, unused)) return false;
    // Cleared only once reading and unrolling have succeeded; if play() then fails, the notes made
    // so far remain and the length is not updated.
    channel.notes.clear();
    return reader.play(flat, channel);
}

}  // namespace engine
