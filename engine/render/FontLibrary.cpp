/*
 * Finds a primary and a fallback font among candidate paths, keeps their bytes in memory and hands
 * out SDL_ttf handles by face and pixel size. All of it works on one shared state without locking,
 * so calls must not overlap between threads. The search runs once and its result, good or bad, is
 * remembered until close. Faces are named by their index in the list, and glyph lookup tries them
 * in that order.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

// One handle per pixel size, all opened from the face's bytes in memory:
// resizing one shared handle would throw its glyph cache away and run the
// hinting again every time a text of another size is laid out or drawn.
struct Face {
    std::string path;
    // SDL_ttf goes on reading from this memory while a handle is open, so it must outlive every
    // handle. The shared pointer keeps the buffer at the same address when the Face itself is
    // moved.
    std::shared_ptr<std::vector<unsigned char>> bytes;
    TTF_Font* base = nullptr;  // at 16 pixels: glyph tests, never closed before the face
    struct Sized {
        TTF_Font* font = nullptr;
        // Value of State::useClock at the last request; the smallest one is evicted first.
        uint64_t lastUse = 0;
    };
    std::map<int, Sized> sizes;
    // The base handle is also listed in sizes under 16, so the loop skips it and it is closed
    // once. A second call finds nothing left to close.
    void closeAll() {
        for (auto& [size, s] : sizes)
            if (s.font && s.font != base) TTF_CloseFont(s.font);
        sizes.clear();
        if (base) TTF_CloseFont(base);
        base = nullptr;
    }
};

// Handles kept open per face; the least recently used goes first beyond it.
constexpr size_t kMaxSizesPerFace = 24;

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
    std::unordered_map<uint64_t, int> advances;  // (face, size, code point)
    bool tried = false;
    bool ok = false;
    // Kept so that later calls to open can repeat the reason without searching again.
    std::string error;
    bool startedTtf = false;
    // Fonts still open when the program ends are closed, so their memory is
    // returned rather than dropped with the list.
    uint64_t useClock = 0;
    ~State() {
        for (auto& f : faces) f.closeAll();
    }
};

// Created on first use, so it is ready even for a caller that runs during static initialization.
State& st() {
    static State s;
    return s;
}

// The error_code overload makes a path that cannot be examined count as absent instead of
// throwing. The result points into the list and is valid only until the list is replaced.
const FontLibrary::Candidate* firstExisting(const std::vector<FontLibrary::Candidate>& list) {
    std::error_code ec;
    for (auto& c : list)
        if (std::filesystem::is_regular_file(c.path, ec)) return &c;
    return nullptr;
}

// The 1 hands the stream to SDL_ttf, which closes it with the font or when opening fails. The
// bytes stay with the face.
TTF_Font* openSized(const Face& face, int size) {
    SDL_RWops* rw = SDL_RWFromConstMem(face.bytes->data(), static_cast<int>(face.bytes->size()));
    return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

// A missing, empty, oversized or partly read file leaves the buffer empty, so one test below
// covers them all. A face joins the list only with a working base handle, which hasGlyph relies
// on.
bool openFace(const std::string& path, std::string* error) {
    Face face;
    face.path = path;
    face.bytes = std::make_shared<std::vector<unsigned char>>();
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
        const Sint64 n = SDL_RWsize(rw);
        // openSized passes the length as an int, so files of 2 GiB or more are not read.
        if (n > 0 && n < (Sint64{1} << 31)) {
            face.bytes->resize(static_cast<size_t>(n));
            if (SDL_RWread(rw, face.bytes->data(), 1, face.bytes->size()) != face.bytes->size()) face.bytes->clear();
        }
        SDL_RWclose(rw);
    }
    if (face.bytes->empty() || !(face.base = openSized(face, 16))) {
        if (error) *error = "cannot open the font " + path + ": " + TTF_GetError();
        return false;
    }
    face.sizes[16] = {face.base, 0};
    st().faces.push_back(std::move(face));
    return true;
}

}  // namespace

const std::vector<FontLibrary::Candidate>& FontLibrary::primaryCandidates() { return st().primary; }
const std::vector<FontLibrary::Candidate>& FontLibrary::fallbackCandidates() { return st().fallback; }

void FontLibrary::setCandidates(std::vector<Candidate> primary, std::vector<Candidate> fallback) {
    // The open faces came from the old lists; closing also resets tried, so the next open searches
    // the new ones.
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
    // Set before the work, so a failure is remembered too and is not searched for and logged again
    // with each text.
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
                // Several paths may belong to one package, which is named once. The built-in lists
                // give "fonts-dotgothic16 or fonts-vlgothic or fonts-ipafont-gothic".
                if (packages.find(c.package) == std::string::npos)
                    packages += (packages.empty() ? "" : " or ") + c.package;
                paths += "\n  " + c.path;
            }
        s.error =
            "no Japanese font is installed; install the Debian package " + packages + " (looked for:" + paths + ")";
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
        // One face is already open here, so the failure of the other is only logged and the call
        // still succeeds.
        Log::error(openError);
    }
    s.ok = true;
    return true;
}

bool FontLibrary::isOpen() { return st().ok; }

void FontLibrary::close() {
    auto& s = st();
    GlyphAtlas::release();  // its glyphs name faces by their place in the list
    for (auto& f : s.faces) f.closeAll();
    s.faces.clear();
    // These widths are keyed by face index as well, and an index may mean another font after the
    // next open.
    s.advances.clear();
    s.tried = s.ok = false;
    s.error.clear();
}

int FontLibrary::faceCount() { return static_cast<int>(st().faces.size()); }

const std::string& FontLibrary::facePath(int face) {
    static const std::string none;
    auto& f = st().faces;
    return face >= 0 && face < static_cast<int>(f.size()) ? f[face].path : none;
}

// The handle belongs to the library: a later call for another size may evict it, and close ends
// it, so fetch it again for each use instead of storing it.
TTF_Font* FontLibrary::font(int face, int pixelSize) {
    if (!open()) return nullptr;
    auto& faces = st().faces;
    if (face < 0 || face >= static_cast<int>(faces.size())) return nullptr;
    Face& f = faces[face];
    pixelSize = std::clamp(pixelSize, 1, 4096);
    const uint64_t now = ++st().useClock;
    auto it = f.sizes.find(pixelSize);
    if (it != f.sizes.end()) {
        it->second.lastUse = now;
        return it->second.font;
    }
    // The base handle counts towards the limit but is never chosen. At 24 open sizes, a request
    // for a new one first closes the least recently used of the other 23.
    if (f.sizes.size() >= kMaxSizesPerFace) {
        auto oldest = f.sizes.end();
        for (auto i = f.sizes.begin(); i != f.sizes.end(); ++i)
            if (i->second.font != f.base && (oldest == f.sizes.end() || i->second.lastUse < oldest->second.lastUse))
                oldest = i;
        if (oldest != f.sizes.end()) {
            TTF_CloseFont(oldest->second.font);
            f.sizes.erase(oldest);
        }
    }
    TTF_Font* font = openSized(f, pixelSize);
    if (!font) {
        Log::error("cannot open the font " + f.path + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
        // Falls back to the 16-pixel handle. The failed size is not stored, so the next request
        // tries it again.
        return f.base;
    }
    f.sizes[pixelSize] = {font, now};
    return font;
}

bool FontLibrary::hasGlyph(int face, char32_t cp) {
    if (!open()) return false;
    auto& faces = st().faces;
    if (face < 0 || face >= static_cast<int>(faces.size())) return false;
    // Which glyphs a font has does not depend on size, so the base handle answers and no sized one
    // is opened.
    return TTF_GlyphIsProvided32(faces[face].base, static_cast<Uint32>(cp)) != 0;
}

int FontLibrary::advance(int face, int pixelSize, char32_t cp) {
    // Packs the face into the top 8 bits, the size from bit 40 and the code point into the low 21.
    // Face 1, size 24 and 'A' give 0x0100180000000041. The size is clamped as in font, so requests
    // beyond the range share an entry.
    const uint64_t key = (static_cast<uint64_t>(face & 0xFF) << 56) |
                         (static_cast<uint64_t>(std::clamp(pixelSize, 1, 4096)) << 40) | (cp & 0x1FFFFF);
    auto& cache = st().advances;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    int minx, maxx, miny, maxy, adv = 0;
    TTF_Font* f = font(face, pixelSize);
    if (!f || TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    // A width of 0 from a failed lookup is cached as well and stays until close.
    cache.emplace(key, adv);
    return adv;
}

int FontLibrary::faceFor(char32_t cp) {
    for (int i = 0; i < faceCount(); ++i)
        if (hasGlyph(i, cp)) return i;
    // Also the answer when no face has the glyph, so the result alone does not prove that face 0
    // can draw it.
    return 0;
}

std::vector<char32_t> FontLibrary::missingGlyphs(std::string_view utf8) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = Utf8::next(utf8, i);
        // Control characters such as line breaks need no glyph and are not reported.
        if (cp < 0x20 || cp == 0x7F) continue;
        bool any = false;
        for (int f = 0; f < faceCount() && !any; ++f) any = hasGlyph(f, cp);
        // Each missing character is listed once, in order of first appearance.
        if (!any && std::find(out.begin(), out.end(), cp) == out.end()) out.push_back(cp);
    }
    return out;
}

}  // namespace engine
