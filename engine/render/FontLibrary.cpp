#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

struct Face {
    std::string path;
    TTF_Font* font = nullptr;  // one handle, resized as needed
    int size = 0;
};

struct State {
    std::vector<FontLibrary::Candidate> primary = {
        {"/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf", "fonts-dotgothic16"},
    };
    std::vector<FontLibrary::Candidate> fallback = {
        {"/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf", "fonts-vlgothic"},
        {"/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf", "fonts-vlgothic"},
        {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", "fonts-ipafont-gothic"},
        {"/usr/share/fonts/truetype/fonts-japanese-gothic.ttf", "fonts-vlgothic"},
    };
    std::vector<Face> faces;
    bool tried = false;
    bool ok = false;
    std::string error;
    bool startedTtf = false;
    // Fonts still open when the program ends are closed, so their memory is
    // returned rather than dropped with the list.
    ~State() {
        for (auto& f : faces)
            if (f.font) TTF_CloseFont(f.font);
    }
};

State& st() {
    static State s;
    return s;
}

const FontLibrary::Candidate* firstExisting(const std::vector<FontLibrary::Candidate>& list) {
    std::error_code ec;
    for (auto& c : list)
        if (std::filesystem::is_regular_file(c.path, ec)) return &c;
    return nullptr;
}

bool openFace(const std::string& path, std::string* error) {
    TTF_Font* f = TTF_OpenFont(path.c_str(), 16);
    if (!f) {
        if (error) *error = "cannot open the font " + path + ": " + TTF_GetError();
        return false;
    }
    st().faces.push_back({path, f, 16});
    return true;
}

}  // namespace

const std::vector<FontLibrary::Candidate>& FontLibrary::primaryCandidates() { return st().primary; }
const std::vector<FontLibrary::Candidate>& FontLibrary::fallbackCandidates() { return st().fallback; }

void FontLibrary::setCandidates(std::vector<Candidate> primary, std::vector<Candidate> fallback) {
    close();
    st().primary = std::move(primary);
    st().fallback = std::move(fallback);
}

bool FontLibrary::open(std::string* error) {
    auto& s = st();
    if (s.tried) {
        if (!s.ok && error) *error = s.error;
        return s.ok;
    }
    s.tried = true;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            s.error = std::string("the font library could not start: ") + TTF_GetError();
            Log::error(s.error);
            if (error) *error = s.error;
            return false;
        }
        s.startedTtf = true;
    }
    const Candidate* primary = firstExisting(s.primary);
    const Candidate* fallback = firstExisting(s.fallback);
    if (!primary && !fallback) {
        std::string packages, paths;
        for (auto* list : {&s.primary, &s.fallback})
            for (auto& c : *list) {
                if (packages.find(c.package) == std::string::npos) packages += (packages.empty() ? "" : " or ") + c.package;
                paths += "\n  " + c.path;
            }
        s.error = "no Japanese font is installed; install the Debian package " + packages + " (looked for:" + paths + ")";
        Log::error(s.error);
        if (error) *error = s.error;
        return false;
    }
    if (!primary) Log::info("font: " + s.primary.front().package + " is not installed; texts use " + fallback->path);
    std::string openError;
    if ((primary && !openFace(primary->path, &openError)) ||
        (fallback && fallback != primary && !openFace(fallback->path, &openError))) {
        if (s.faces.empty()) {
            s.error = openError;
            Log::error(s.error);
            if (error) *error = s.error;
            return false;
        }
        Log::error(openError);
    }
    s.ok = true;
    return true;
}

bool FontLibrary::isOpen() { return st().ok; }

void FontLibrary::close() {
    auto& s = st();
    for (auto& f : s.faces)
        if (f.font) TTF_CloseFont(f.font);
    s.faces.clear();
    s.tried = s.ok = false;
    s.error.clear();
}

int FontLibrary::faceCount() { return static_cast<int>(st().faces.size()); }

const std::string& FontLibrary::facePath(int face) {
    static const std::string none;
    auto& f = st().faces;
    return face >= 0 && face < static_cast<int>(f.size()) ? f[face].path : none;
}

TTF_Font* FontLibrary::font(int face, int pixelSize) {
    if (!open()) return nullptr;
    auto& faces = st().faces;
    if (face < 0 || face >= static_cast<int>(faces.size())) return nullptr;
    Face& f = faces[face];
    pixelSize = std::max(1, pixelSize);
    if (f.size != pixelSize) {
        TTF_SetFontSize(f.font, pixelSize);
        f.size = pixelSize;
    }
    return f.font;
}

bool FontLibrary::hasGlyph(int face, char32_t cp) {
    if (!open()) return false;
    auto& faces = st().faces;
    if (face < 0 || face >= static_cast<int>(faces.size())) return false;
    return TTF_GlyphIsProvided32(faces[face].font, static_cast<Uint32>(cp)) != 0;
}

int FontLibrary::faceFor(char32_t cp) {
    for (int i = 0; i < faceCount(); ++i)
        if (hasGlyph(i, cp)) return i;
    return 0;
}

std::vector<char32_t> FontLibrary::missingGlyphs(std::string_view utf8) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = Utf8::next(utf8, i);
        if (cp < 0x20 || cp == 0x7F) continue;
        bool any = false;
        for (int f = 0; f < faceCount() && !any; ++f) any = hasGlyph(f, cp);
        if (!any && std::find(out.begin(), out.end(), cp) == out.end()) out.push_back(cp);
    }
    return out;
}

}  // namespace engine
