/*
 * Reads the event scenes from small line-based scripts and keeps them as stories made of stills,
 * which hold actors and captions. Parser takes one file line by line and adds to the last still of
 * the last story, so the order of statements decides what belongs to what. Problems are gathered
 * as messages instead of stopping the read, which lets one run report them together. loadMain()
 * parses the files into a fresh object, checks the sprite names once all are read, and replaces
 * the shared data when no message came up.
 */
#include "Data/EventStoryData.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/RegularFile.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteLibrary.h"

namespace Quillbrook::Mirelight {
namespace {

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool number(const std::string& s, float& out) { return engine::parseFloatText(s, out); }

// "a" or "a,b,..." into exactly `want` numbers (a single value fills a pair when `fill`).
bool numbers(const std::string& s, std::vector<float>& out, size_t minCount, size_t maxCount) {
    out.clear();
    // Cuts at each comma and parses every piece, so one bad piece fails the whole value. "3,1"
    // gives {3, 1}.
    size_t start = 0;
    while (true) {
        size_t comma = s.find(',', start);
        float v = 0;
        if (!number(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start), v)) return false;
        out.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The count is judged at the end. Where one or two numbers are allowed, "3" passes with a
    // single entry, and the caller must look at the size before reading n[1].
    return out.size() >= minCount && out.size() <= maxCount;
}

bool colour(const std::string& s, engine::Color& out) {
    auto rgba = engine::Rgba::parse(s);
    // The output is written after a successful parse only, so a bad colour leaves the default in
    // place.
    if (!rgba) return false;
    out = rgba->toColor();
    return true;
}

// Parser keeps a reference to the data it fills, which must outlive it. It expects line() for each
// line in file order and finish() once at the end.
class Parser {
public:
    Parser(EventStoryData& data, const std::string& file, std::vector<std::string>* errors)
        : data_(data), file_(file), errors_(errors) {}

    void line(int number, const std::string& raw) {
        line_ = number;
        std::string s = raw;
        s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
        size_t first = s.find_first_not_of(" \t");
        // '#' opens a comment only as the first visible character, so the one in "sky #102030"
        // stays part of the value.
        if (first == std::string::npos || s[first] == '#') return;
        s = s.substr(first);
        size_t space = s.find_first_of(" \t");
        const std::string head = s.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : s.substr(s.find_first_not_of(" \t", space));
        if (head == "scene") return scene(rest);
        if (head == "still") return still(rest);
        // From here on each statement belongs to a still. A new scene starts without one, so its
        // first lines cannot slip into a still of the scene before.
        StillData* st = current();
        if (!st) return fail("'" + head + "' before the first 'still'");
        if (head == "jp" || head == "en") {
            std::string& cap = head == "jp" ? st->captionJp : st->captionEn;
            if (rest.empty()) return fail("an empty caption line");
            // Repeated lines join up: "jp A" followed by "jp B" makes a caption of two lines.
            if (!cap.empty()) cap += "\n";
            cap += rest;
            return;
        }
        if (head == "sky" || head == "tint") {
            engine::Color c;
            if (!colour(rest, c)) return fail("'" + rest + "' is not a colour");
            (head == "sky" ? st->sky : st->tint) = c;
            return;
        }
        if (head == "sprite" || head == "ground" || head == "particles") return actor(head, rest, *st);
        fail("unknown statement '" + head + "'");
    }

    void finish() {
        // scene() checks the story before it when a new one begins. The last story has no
        // successor, so it is checked here.
        if (EventStory* story = currentStory()) checkStory(*story);
    }

private:
    void fail(const std::string& what) {
        // Callers may pass no error list; the bad statement is then dropped silently.
        if (errors_) errors_->push_back(file_ + ":" + std::to_string(line_) + ": " + what);
    }
    // data_ can already hold stories from other files. Without inFile_, a 'still' at the top of a
    // file would be added to the last scene of the file before.
    EventStory* currentStory() { return inFile_ ? &data_.stories.back() : nullptr; }
    StillData* current() {
        EventStory* story = currentStory();
        return story && !story->stills.empty() ? &story->stills.back() : nullptr;
    }

    void checkStory(const EventStory& story) {
        // fail() reports line_, so it is pointed at the scene and then at each still, and put back
        // afterwards. The message then names the place to mend instead of the line where the check
        // ran.
        const int saved = line_;
        line_ = story.line;
        if (story.stills.empty()) fail("scene " + story.id + " has no still");
        for (const StillData& st : story.stills) {
            line_ = st.line;
            if (st.captionJp.empty() || st.captionEn.empty())
                fail("a still needs a caption in both languages (jp, en)");
        }
        line_ = saved;
    }

    void scene(const std::string& rest) {
        if (EventStory* story = currentStory()) checkStory(*story);
        std::vector<std::string> w = words(rest);
        if (w.size() != 1) return fail("'scene' takes one name");
        // data_ holds the scenes of the files parsed so far, so a name repeated in another file is
        // caught too.
        if (data_.find(w[0])) return fail("scene " + w[0] + " is written twice");
        data_.stories.push_back({w[0], file_, line_, {}});
        inFile_ = true;
    }

    void still(const std::string& rest) {
        EventStory* story = currentStory();
        if (!story) return fail("'still' before the first 'scene'");
        if (!rest.empty()) return fail("'still' takes nothing after it");
        story->stills.emplace_back();
        story->stills.back().line = line_;
    }

    void actor(const std::string& head, const std::string& rest, StillData& st) {
        std::vector<std::string> w = words(rest);
        if (w.empty()) return fail("'" + head + "' needs a sprite name");
        StillActor a;
        a.sprite = w[0];
        if (head == "particles") a.kind = StillActor::Kind::Particles;
        if (head == "ground") {
            // Set before the keys are read, so an order= on the same line can still replace it.
            // Other actors start at 0 and draw above the ground.
            a.order = -1000;
            a.ground = true;
        }
        for (size_t i = 1; i < w.size(); ++i)
            if (!key(a, w[i])) return;
        // Checked after the keys, as count= may stand anywhere behind the name.
        if (a.kind == StillActor::Kind::Particles && a.count <= 0) return fail("particles need count=N above 0");
        a.line = line_;
        st.actors.push_back(a);
    }

    bool key(StillActor& a, const std::string& word) {
        // Without '=' the whole word becomes the key and the value is empty, which is the form
        // that flip and twinkle take.
        size_t eq = word.find('=');
        const std::string k = word.substr(0, eq);
        const std::string v = eq == std::string::npos ? "" : word.substr(eq + 1);
        std::vector<float> n;
        // With single set, one number serves both axes: "scale=2" gives {2, 2}, while "at=2" is
        // refused.
        auto pair = [&](engine::Vec2& out, bool single) {
            if (!numbers(v, n, single ? 1 : 2, 2)) return false;
            out = {n[0], n.size() > 1 ? n[1] : n[0]};
            return true;
        };
        // The period is optional and keeps the actor's default: "bob=0.2" leaves bobPeriod at 2.
        // It must be above 0 either way.
        auto amp = [&](float& value, float& period) {
            if (!numbers(v, n, 1, 2)) return false;
            value = n[0];
            if (n.size() > 1) period = n[1];
            return period > 0;
        };
        // The comma expression stores the number and yields true, so a test on the stored value
        // can follow with &&.
        auto one = [&](float& out) { return numbers(v, n, 1, 1) && (out = n[0], true); };
        bool ok = true;
        if (k == "flip" && v.empty()) a.flipX = true;
        else if (k == "twinkle" && v.empty()) a.twinkle = true;
        else if (k == "at") ok = pair(a.at, false);
        else if (k == "scale") ok = pair(a.scale, true);
        else if (k == "rot") ok = one(a.rot);
        else if (k == "order") {
            float o = 0;
            // Numbers are read as floats. Casting 1.5 to int gives 1, which differs, so a fraction
            // is refused.
            ok = one(o) && o == static_cast<int>(o);
            a.order = static_cast<int>(o);
        } else if (k == "color") ok = colour(v, a.color);
        else if (k == "bob") ok = amp(a.bob, a.bobPeriod);
        else if (k == "hop") ok = amp(a.hop, a.hopPeriod);
        else if (k == "sway") ok = amp(a.sway, a.swayPeriod);
        else if (k == "orbit") ok = amp(a.orbit, a.orbitPeriod);
        else if (k == "pulse") ok = amp(a.pulse, a.pulsePeriod);
        else if (k == "spin") ok = one(a.spin);
        else if (k == "blink") ok = one(a.blink) && a.blink > 0;
        else if (k == "shake") ok = one(a.shake);
        else if (k == "phase") ok = one(a.phase);
        else if (k == "drift") ok = pair(a.drift, false);
        else if (k == "delay") ok = one(a.delay) && a.delay >= 0;
        else if (k == "loop") ok = one(a.loop) && a.loop > 0.5f;
        else if (k == "fps") ok = one(a.fps) && a.fps > 0;
        else if (k == "count") {
            float c = 0;
            ok = one(c) && c == static_cast<int>(c) && c > 0 && c <= 400;
            a.count = static_cast<int>(c);
        } else if (k == "area") {
            // The first corner must lie strictly below the second on both axes: "-2,-1,2,1"
            // passes, "2,1,-2,-1" does not.
            ok = numbers(v, n, 4, 4) && n[0] < n[2] && n[1] < n[3];
            if (ok) a.areaMin = {n[0], n[1]}, a.areaMax = {n[2], n[3]};
        } else if (k == "jitter") ok = pair(a.jitter, true);
        else if (k == "size") ok = pair(a.sizeRange, true) && a.sizeRange.x <= a.sizeRange.y;
        else if (k == "seed") {
            float s = 0;
            ok = one(s) && s == static_cast<int>(s) && s >= 0;
            a.seed = static_cast<int>(s);
        } else {
            fail("unknown key '" + k + "'");
            // Returns at once, because the message is already written and the one below would
            // report the same word twice.
            return false;
        }
        if (!ok) fail("bad value in '" + word + "'");
        return ok;
    }

    EventStoryData& data_;
    std::string file_;
    std::vector<std::string>* errors_;
    int line_ = 0;
    bool inFile_ = false;
};

EventStoryData& mainData() {
    static EventStoryData data;
    return data;
}

}  // namespace

void EventStoryData::parse(const std::string& file, const std::string& text, std::vector<std::string>* errors) {
    // Stories are appended, so calling this once per file collects them all in one object. Lines
    // are numbered from 1 for the messages.
    Parser p(*this, file, errors);
    std::stringstream in(text);
    std::string l;
    int n = 0;
    while (std::getline(in, l)) p.line(++n, l);
    p.finish();
}

void EventStoryData::checkSprites(std::vector<std::string>* errors) const {
    for (const EventStory& story : stories)
        for (const StillData& st : story.stills)
            for (const StillActor& a : st.actors) {
                // An actor with fps plays a run of frames, so its name is looked up as Frames()
                // will resolve it and need not be a sprite itself.
                const bool known = a.fps > 0 ? !Frames(a.sprite).empty() : engine::SpriteLibrary::contains(a.sprite);
                if (!known && errors)
                    errors->push_back(story.file + ":" + std::to_string(a.line) + ": no " +
                                      (a.fps > 0 ? "sequence or numbered frames" : "sprite") + " named '" + a.sprite +
                                      "'");
            }
}

std::vector<engine::Sprite> EventStoryData::Frames(const std::string& name) {
    if (const auto* seq = engine::SpriteLibrary::sequence(name)) return *seq;
    std::vector<engine::Sprite> frames;
    // Counting stops at the first gap: with walk0, walk1 and walk3 present, two frames come back.
    // An unknown name gives an empty list.
    for (int i = 0; engine::SpriteLibrary::contains(name + std::to_string(i)); ++i)
        frames.push_back(engine::SpriteLibrary::find(name + std::to_string(i)));
    return frames;
}

const EventStory* EventStoryData::find(const std::string& id) const {
    // The pointer leads into stories, so adding a story or loading again can leave it dangling.
    for (const EventStory& s : stories)
        if (s.id == id) return &s;
    return nullptr;
}

bool EventStoryData::loadMain(const std::string& root, std::string* error) {
    namespace fs = std::filesystem;
    EventStoryData data;
    std::vector<std::string> errors;
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::path dir = fs::path(root) / "events";
    // Whatever stands under a story's name is read as one (a pipe or a
    // folder there is an error, not a story quietly left out).
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".story") files.push_back(it->path());
    // ec is set when the folder cannot be opened as well as when a step fails, so a missing folder
    // counts as an error. A folder without stories does not.
    if (ec) errors.push_back(dir.string() + ": cannot be read");
    // A directory is listed in no fixed order. Sorting keeps the story order, and the file blamed
    // for a repeated scene, the same on every machine.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::string text, why;
        if (!engine::RegularFile::read(f.string(), text, &why)) {
            errors.push_back(why);
            // One unreadable file does not stop the others, so their problems are reported in the
            // same run.
            continue;
        }
        data.parse("events/" + f.filename().string(), text, &errors);
    }
    data.checkSprites(&errors);
    if (!errors.empty()) {
        for (const std::string& e : errors) engine::Log::error(e);
        if (error) {
            *error = errors.front();
            // Three problems give the first one followed by "(and 2 more)"; the log has them all.
            if (errors.size() > 1) *error += " (and " + std::to_string(errors.size() - 1) + " more)";
        }
        return false;
    }
    // Reached without errors only, so a failed load leaves the earlier stories untouched.
    mainData() = std::move(data);
    return true;
}

const EventStoryData& EventStoryData::main() { return mainData(); }

}  // namespace Quillbrook::Mirelight
