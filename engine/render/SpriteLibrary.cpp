/*
 * Turns a folder of text art into textures and named sprites, and looks them up by name. bake()
 * reads the sources in sorted order and tries the cached result; failing that, bakeSources()
 * parses, generates, packs and, only when nothing went wrong, installs a new library. The
 * functions share one State: the current library, the retired ones and the pictures added at run
 * time, which find() prefers to baked ones. A failed bake leaves the current library in place.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/core/StartReset.h"
#include "engine/render/ArtCache.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/PixelArtParser.h"
#include "engine/render/SpriteGenerators.h"
#include "engine/render/Texture.h"

#ifndef MIRELIGHT_SOURCE_DIR
// Without a path from the build, the assets are looked for under the working directory.
#define MIRELIGHT_SOURCE_DIR "."
#endif

namespace engine {
namespace {

// Side of the white patch in pixels. Sprites use only its inner 2x2, so sampling at their edge
// still meets white and not a neighbour on the atlas page.
constexpr int kWhiteSize = 4;
// A picture at least this large on both sides without a single uncovered
// pixel (a field's ground tile) gets a texture of its own that is drawn
// without blending: a screen of ground then costs one plain write per pixel.
constexpr int kOwnTextureSide = 256;

bool fullyCovered(const Image& img) {
    // Checked before the pixels, so small pictures cost no scan: 300x255 is refused at once, while
    // 256x256 is scanned up to its first pixel with alpha below 255.
    if (img.width() < kOwnTextureSide || img.height() < kOwnTextureSide) return false;
    const Rgba* p = img.data();
    for (size_t i = 0, n = static_cast<size_t>(img.width()) * img.height(); i < n; ++i)
        if (p[i].a != 255) return false;
    return true;
}

// Owns its textures; the sprites hold bare pointers into pages, and their names are views of the
// keys in the sprites map. Both survive moving the unique_ptr that holds a Library, but a sprite
// must not outlive the Library itself.
struct Library {
    std::vector<std::unique_ptr<Texture>> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, std::vector<Sprite>, std::less<>> sequences;
    Sprite white;
    bool baked = false;
};

struct State {
    std::unique_ptr<Library> current;
    // Earlier libraries stay alive: sprites handed out before a re-bake keep
    // pointing at valid textures.
    std::vector<std::unique_ptr<Library>> retired;
    // Only ever added to: when a name is added again its old texture stays here, so sprites handed
    // out earlier still point at a live one.
    std::vector<std::unique_ptr<Texture>> runtimeTextures;
    std::map<std::string, Sprite, std::less<>> runtime;
    std::set<std::string, std::less<>> reportedMissing;
    double bakeMs = 0;
    std::string bakedRoot;  // empty after a bake from sources in memory
    std::string cacheFile, codeVersion;
    bool fromCache = false;
};

State& st() {
    // The reset callback calls st() itself, so it must not run until this initialiser has
    // returned.
    static State s = [] {
        // A missing sprite is reported once per run, not once per process.
        StartReset::add("sprite reports", [] { st().reportedMissing.clear(); });
        return State{};
    }();
    return s;
}

// Before any bake: a library holding just the white patch.
Library& lib() {
    auto& s = st();
    if (!s.current) {
        s.current = std::make_unique<Library>();
        // The baked flag stays false here, so isBaked() does not take this stand-by library for
        // real art. The first bake retires it like any other, which keeps white sprites handed out
        // earlier valid.
        s.current->pages.push_back(std::make_unique<Texture>(Image(kWhiteSize, kWhiteSize, {255, 255, 255, 255})));
        s.current->white = {s.current->pages[0].get(), {1, 1, 2, 2}, {0.5f, 0.5f}, 1.0f, {}, {}};
    }
    return *s.current;
}

// A frame on its way into the atlas. The image is borrowed from the parsed files or the generated
// pictures, which both last until bakeSources returns; file and line serve the message about a
// duplicate name.
struct FrameSource {
    const Image* image;
    SpritePlacement placement;
    std::string file;
    int line;
};

// The one place where the current library changes. It clears bakedRoot, so bake() must set the
// root after this call, not before. Missing names are forgotten, since the new art may have them
// or may lack others; run-time pictures are kept.
void install(std::unique_ptr<Library> next) {
    next->baked = true;
    auto& state = st();
    if (state.current) state.retired.push_back(std::move(state.current));
    state.current = std::move(next);
    state.reportedMissing.clear();
    state.bakedRoot.clear();
}

// The library from a cached bake.
std::unique_ptr<Library> fromBaked(BakedArt& art) {
    auto next = std::make_unique<Library>();
    for (auto& p : art.pages) {
        // Moves the pixels out, so the baked art is spent after this loop except for its tables.
        next->pages.push_back(std::make_unique<Texture>(std::move(p.image)));
        next->pages.back()->setOpaque(p.opaque);
    }
    next->white = {next->pages[art.whitePage].get(), art.white, {0.5f, 0.5f}, 1.0f, {}, {}};
    for (auto& e : art.sprites) {
        // The entry is made first and filled after, so that the sprite's name can view the map's
        // own key; a view of e.name would dangle once the baked art is gone.
        auto [it, ok] = next->sprites.emplace(e.name, Sprite{});
        const SpritePlacement& p = e.placement;
        it->second = {next->pages[e.page].get(), e.rect, p.pivot, p.pixelsPerUnit, p.border, it->first};
    }
    for (auto& [name, frames] : art.sequences) {
        std::vector<Sprite> seq;
        // A name without a sprite is left out, which makes the sequence shorter.
        for (auto& n : frames)
            if (auto it = next->sprites.find(n); it != next->sprites.end()) seq.push_back(it->second);
        next->sequences[name] = std::move(seq);
    }
    return next;
}

// The library in place, for the cache.
BakedArt toBaked(const Library& l) {
    BakedArt art;
    // Turns texture pointers into page numbers, the form fromBaked() reads back. Every sprite must
    // point at a page of this same library: operator[] would quietly give page 0 for an unknown
    // texture.
    std::map<const Texture*, int> index;
    for (const auto& t : l.pages) {
        index[t.get()] = static_cast<int>(art.pages.size());
        art.pages.push_back({t->image(), t->opaque()});
    }
    for (const auto& [name, s] : l.sprites)
        art.sprites.push_back({name, index[s.texture], s.rect, {s.pivot, s.pixelsPerUnit, s.border}});
    for (const auto& [name, seq] : l.sequences) {
        std::vector<std::string> frames;
        for (const Sprite& s : seq) frames.emplace_back(s.name);
        art.sequences.emplace_back(name, std::move(frames));
    }
    art.whitePage = index[l.white.texture];
    art.white = l.white.rect;
    return art;
}

}  // namespace

// Takes effect at the next bake(); an empty file name turns the cache off. The code version is
// part of the key, so it has to change whenever the same sources would bake to different pixels.
void SpriteLibrary::setCache(const std::string& file, const std::string& codeVersion) {
    st().cacheFile = file;
    st().codeVersion = codeVersion;
}

bool SpriteLibrary::lastBakeFromCache() { return st().fromCache; }

std::string SpriteLibrary::defaultRoot() {
    if (const char* env = std::getenv("MIRELIGHT_ASSETS_DIR"); env && *env) return env;
    return std::string(MIRELIGHT_SOURCE_DIR) + "/assets";
}

// Bakes the .art files under root/art, from the cache when its key matches. On false the library
// in place is untouched.
bool SpriteLibrary::bake(const std::string& root, std::string* error) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(root) / "art";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::string msg = "no art folder at " + dir.string();
        Log::error(msg);
        if (error) *error = msg;
        return false;
    }
    std::vector<fs::path> files;
    // Sub-folders group the art by subject (characters, items, enemies, hud).
    // Anything but a folder under an art file's name is read as one: a pipe
    // or a device there is an error, not art quietly left out.
    for (auto& e : fs::recursive_directory_iterator(dir, ec))
        if (!e.is_directory() && e.path().extension() == ".art") files.push_back(e.path());
    // Directory order differs between systems and runs. Sorting fixes the order of the frames,
    // which of two duplicates is reported, and the cache key.
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, std::string>> sources;
    for (auto& f : files) {
        std::string text, msg;
        if (!RegularFile::read(f.string(), text, &msg)) {
            // One line: the caller's, when it takes the message.
            if (error) *error = msg;
            else Log::error(msg);
            return false;
        }
        sources.emplace_back(f.string(), std::move(text));
    }
    auto& state = st();
    state.fromCache = false;
    ArtCache::Key key;
    if (!state.cacheFile.empty()) {
        auto start = std::chrono::steady_clock::now();
        // The key covers what shapes the result: the code version, the generator names, and each
        // file's path and text. Paths are taken relative to the art folder, so moving the whole
        // tree keeps the cache valid, while renaming one file does not.
        key.add(state.codeVersion);
        for (const std::string& g : SpriteGenerators::names()) key.add(g);
        for (auto& [path, text] : sources) {
            key.add(fs::relative(path, dir, ec).generic_string());
            key.add(text);
        }
        BakedArt art;
        std::string why;
        if (ArtCache::read(state.cacheFile, key.value(), art, &why)) {
            install(fromBaked(art));
            // Set after install(), which has just emptied it.
            state.bakedRoot = root;
            state.fromCache = true;
            state.bakeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            Log::info("art: " + std::to_string(state.current->sprites.size()) + " sprites read from " +
                      state.cacheFile + " in " + std::to_string(state.bakeMs) + " ms");
            return true;
        }
        if (!why.empty()) Log::info("art: the cached bake in " + state.cacheFile + " is " + why + "; baking anew");
    }
    if (!bakeSources(sources, error)) return false;
    state.bakedRoot = root;
    if (!state.cacheFile.empty()) {
        std::string werr;
        // A cache that cannot be written only costs time at the next start, so the bake still
        // succeeds.
        if (!ArtCache::write(state.cacheFile, key.value(), toBaked(*state.current), &werr))
            Log::info("art: not cached (" + werr + ")");
    }
    return true;
}

// Errors are gathered through parsing, generating and checking instead of stopping at the first,
// so one run shows them together. Packing and installing happen only if there are none.
bool SpriteLibrary::bakeSources(const std::vector<std::pair<std::string, std::string>>& sources, std::string* error) {
    auto start = std::chrono::steady_clock::now();
    std::vector<ArtError> errors;
    // Given its full size up front and not resized later, because the frame table keeps pointers
    // to images inside it.
    std::vector<PixelArtFile> files(sources.size());
    for (size_t i = 0; i < sources.size(); ++i)
        PixelArtParser::parse(sources[i].second, sources[i].first, files[i], errors);

    // Every drawn frame first, so generators may use frames of any file.
    std::map<std::string, FrameSource, std::less<>> frames;
    std::vector<std::string> order;
    auto addFrame = [&](const std::string& name, const Image* img, const SpritePlacement& p, const std::string& file,
                        int line) {
        // The first definition wins; a second one is reported with the place of the first. Names
        // also go into order, whose positions serve as frame numbers during packing.
        auto [it, fresh] = frames.try_emplace(name, FrameSource{img, p, file, line});
        if (!fresh) {
            errors.push_back({file, line,
                              "frame '" + name + "' is already defined at " + it->second.file + ":" +
                                  std::to_string(it->second.line)});
            return;
        }
        order.push_back(name);
    };
    for (auto& f : files)
        for (auto& fr : f.frames) addFrame(fr.name, &fr.image, fr.placement, f.path, fr.line);

    // Each picture sits behind its own pointer, so growing the vector does not move images that
    // the frame table already points at.
    std::vector<std::unique_ptr<Image>> generated;
    for (auto& f : files)
        for (auto& g : f.generated) {
            const SpriteGenerators::Generator* gen = SpriteGenerators::find(g.generator);
            if (!gen) {
                errors.push_back({f.path, g.line, "no generator named '" + g.generator + "'"});
                continue;
            }
            // A copy, because the generator may change it, as a panel does with its border; the
            // changed copy goes into the frame table.
            SpritePlacement placement = g.placement;
            GeneratorInput in(g.params, placement, [&](std::string_view n) -> const Image* {
                auto it = frames.find(n);
                return it == frames.end() ? nullptr : it->second.image;
            });
            Image img = (*gen)(in);
            // Can only be asked once the generator has run. As fail() keeps the first message, an
            // error of the generator's own comes before an unknown key, and that before an empty
            // picture.
            for (auto& k : in.unreadKeys()) in.fail("generator '" + g.generator + "' has no parameter '" + k + "'");
            if (!in.failed() && img.empty()) in.fail("generator '" + g.generator + "' drew nothing");
            if (in.failed()) {
                errors.push_back({f.path, g.line, "generate " + g.name + ": " + in.error()});
                // The frame is not added, so a sequence or later generator that names it reports
                // an error as well.
                continue;
            }
            generated.push_back(std::make_unique<Image>(std::move(img)));
            addFrame(g.name, generated.back().get(), placement, f.path, g.line);
        }

    // Runs after all frames exist, so a sequence may name frames from any file, generated ones
    // too. Building the sequences below relies on this check.
    for (auto& f : files)
        for (auto& s : f.sequences)
            for (auto& n : s.frames)
                if (!frames.count(n))
                    errors.push_back({f.path, s.line, "sequence '" + s.name + "' names a missing frame '" + n + "'"});

    if (errors.empty()) {
        std::vector<const Image*> images;
        Image whitePatch(kWhiteSize, kWhiteSize, {255, 255, 255, 255});
        // Must stay first: the patch is found again as placed[0], and packed frames count from 1.
        images.push_back(&whitePatch);
        // Where each frame goes: its index among the packed pictures, or -1
        // for a texture of its own (after the atlas pages).
        std::vector<int> packedAt(order.size(), -1);
        std::vector<size_t> own;
        // Sorts frames into packed and separate ones. With three frames of which the second is a
        // large opaque ground, packedAt becomes 1, -1, 2 and own holds 1; if the atlas then takes
        // two pages, that ground gets page 2.
        for (size_t i = 0; i < order.size(); ++i) {
            const Image* img = frames[order[i]].image;
            if (fullyCovered(*img)) {
                own.push_back(i);
                continue;
            }
            packedAt[i] = static_cast<int>(images.size());
            images.push_back(img);
        }
        std::vector<Image> pages;
        std::vector<AtlasPacker::Placement> placed;
        std::string packError;
        if (!AtlasPacker::pack(images, pages, placed, &packError)) {
            errors.push_back({"atlas", 0, packError});
        } else {
            auto next = std::make_unique<Library>();
            for (auto& p : pages) next->pages.push_back(std::make_unique<Texture>(std::move(p)));
            RectI w = placed[0].rect;
            // Leaves out a border of one pixel: a 4x4 patch placed at 10,20 gives the rectangle
            // 11,21 of size 2x2.
            next->white = {
                next->pages[placed[0].page].get(), {w.x + 1, w.y + 1, w.w - 2, w.h - 2}, {0.5f, 0.5f}, 1.0f, {}, {}};
            std::vector<int> ownPage(order.size(), -1);
            for (size_t i : own) {
                ownPage[i] = static_cast<int>(next->pages.size());
                next->pages.push_back(std::make_unique<Texture>(*frames[order[i]].image));
                next->pages.back()->setOpaque(true);
            }
            for (size_t i = 0; i < order.size(); ++i) {
                const FrameSource& fs = frames[order[i]];
                Texture* page = nullptr;
                RectI rect;
                // A frame has either a place in the atlas or a page of its own, so ownPage is not
                // -1 in the else branch.
                if (packedAt[i] >= 0) {
                    const auto& pl = placed[static_cast<size_t>(packedAt[i])];
                    page = next->pages[pl.page].get(), rect = pl.rect;
                } else {
                    page = next->pages[ownPage[i]].get(), rect = {0, 0, fs.image->width(), fs.image->height()};
                }
                // As in fromBaked(), the name has to view the map's key, not the string in order,
                // which ends with this function.
                auto [it, ok] = next->sprites.emplace(order[i], Sprite{});
                it->second = {page,     rect, fs.placement.pivot, fs.placement.pixelsPerUnit, fs.placement.border,
                              it->first};
            }
            for (auto& f : files)
                for (auto& s : f.sequences) {
                    std::vector<Sprite> seq;
                    // Dereferenced without a test, because a missing frame has already failed the
                    // bake above.
                    for (auto& n : s.frames) seq.push_back(next->sprites.find(n)->second);
                    next->sequences[s.name] = std::move(seq);
                }
            install(std::move(next));
            auto& state = st();
            state.fromCache = false;
            state.bakeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            Log::info("art: " + std::to_string(order.size()) + " sprites on " + std::to_string(pages.size()) +
                      " atlas pages and " + std::to_string(own.size()) + " opaque textures in " +
                      std::to_string(state.bakeMs) + " ms");
            return true;
        }
    }

    std::string summary =
        "the art sources have " + std::to_string(errors.size()) + " problem" + (errors.size() == 1 ? "" : "s") + ":";
    // Each error goes to the log, but the caller's text stops at five: with 7 errors it lists 5
    // and ends with "2 more in the log".
    for (size_t i = 0; i < errors.size(); ++i) {
        Log::error(errors[i].text());
        if (i < 5) summary += "\n  " + errors[i].text();
    }
    if (errors.size() > 5) summary += "\n  ... (" + std::to_string(errors.size() - 5) + " more in the log)";
    if (error) *error = summary;
    return false;
}

bool SpriteLibrary::isBaked() { return st().current && st().current->baked; }
// Compares the text of the paths, so "assets" and "./assets" count as different roots.
bool SpriteLibrary::isBakedFrom(const std::string& root) { return isBaked() && st().bakedRoot == root; }
double SpriteLibrary::bakeMilliseconds() { return st().bakeMs; }

// Gives an empty sprite for an unknown name and logs nothing; get() is the variant that reports
// it.
Sprite SpriteLibrary::find(std::string_view name) {
    auto& s = st();
    if (auto it = s.runtime.find(name); it != s.runtime.end()) return it->second;
    Library& l = lib();
    auto it = l.sprites.find(name);
    return it == l.sprites.end() ? Sprite{} : it->second;
}

Sprite SpriteLibrary::get(std::string_view name) {
    Sprite s = find(name);
    // insert() says true only for a name not yet in the set, so a sprite asked for every frame is
    // logged once, until a new bake or a start reset clears the set.
    if (!s && st().reportedMissing.insert(std::string(name)).second)
        Log::error("no sprite named '" + std::string(name) + "'");
    return s;
}

bool SpriteLibrary::contains(std::string_view name) { return static_cast<bool>(find(name)); }

// Knows baked sequences only. The pointer stays valid after another bake, since the old library is
// retired and not freed, but it then shows the old art.
const std::vector<Sprite>* SpriteLibrary::sequence(std::string_view name) {
    Library& l = lib();
    auto it = l.sequences.find(name);
    return it == l.sequences.end() ? nullptr : &it->second;
}

// Baked names in sorted order, then those run-time names that no baked sprite has, so a replaced
// sprite is listed once.
std::vector<std::string> SpriteLibrary::names() {
    std::vector<std::string> out;
    for (auto& [k, v] : lib().sprites) out.push_back(k);
    for (auto& [k, v] : st().runtime)
        if (!lib().sprites.count(k)) out.push_back(k);
    return out;
}

Sprite SpriteLibrary::white() { return lib().white; }

Sprite SpriteLibrary::addImage(const std::string& name, Image image, SpritePlacement placement) {
    auto& s = st();
    // Read before the image is moved into the texture below.
    RectI rect{0, 0, image.width(), image.height()};
    s.runtimeTextures.push_back(std::make_unique<Texture>(std::move(image)));
    // Adding a name again reuses its entry, so later lookups get the new picture while copies of
    // the old sprite keep the old one.
    auto [it, fresh] = s.runtime.try_emplace(name);
    it->second = {
        s.runtimeTextures.back().get(), rect, placement.pivot, placement.pixelsPerUnit, placement.border, it->first};
    return it->second;
}

// Counts the separate opaque textures along with the atlas pages.
int SpriteLibrary::pageCount() { return static_cast<int>(lib().pages.size()); }
Texture* SpriteLibrary::page(int index) {
    Library& l = lib();
    return index >= 0 && index < static_cast<int>(l.pages.size()) ? l.pages[index].get() : nullptr;
}

}  // namespace engine
