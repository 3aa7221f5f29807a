#pragma once
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's fonts from Debian's packages: a Japanese pixel font first
// (fonts-dotgothic16), a plain CJK font as fallback (fonts-vlgothic), each
// found through a list of paths. Text layout picks, glyph by glyph, the first
// face that has the glyph, so a character the pixel font lacks still shows.
class FontLibrary {
public:
    struct Candidate {
        std::string path;
        std::string package;  // named in the error when none is installed
    };
    static const std::vector<Candidate>& primaryCandidates();
    static const std::vector<Candidate>& fallbackCandidates();
    // Other lists (tests); closes what is open.
    static void setCandidates(std::vector<Candidate> primary, std::vector<Candidate> fallback);

    // Finds and opens the faces (once; later calls return the first answer).
    // False when no font at all is installed, with the packages to install.
    static bool open(std::string* error = nullptr);
    static bool isOpen();
    static void close();

    // 1 (primary only) or 2 faces once open.
    static int faceCount();
    static const std::string& facePath(int face);
    // The face at a pixel size (em), or null when not open. Each size has a
    // handle of its own; keep it only for the call at hand (a face keeps its
    // last 24 sizes open).
    static TTF_Font* font(int face, int pixelSize);
    static bool hasGlyph(int face, char32_t codepoint);
    // How far the pen moves past the glyph at a pixel size (0 without it);
    // remembered, since asking the font loads and hints the glyph each time.
    static int advance(int face, int pixelSize, char32_t codepoint);
    // The first face with the glyph; the primary face when none has it.
    static int faceFor(char32_t codepoint);
    // Code points of a UTF-8 text that no face can show (controls excluded).
    static std::vector<char32_t> missingGlyphs(std::string_view utf8);
};

}  // namespace engine
