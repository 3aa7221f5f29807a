#pragma once
#include <map>
#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/storage/StoreAction.h"

namespace engine {

// The game's save file: bool, int, float and string values under UTF-8 keys.
//
// Values keep their type: a key saved as int loads only with an int default;
// loading it as float (or any other type) gives the default. Mind literals:
// load("master", -5) asks for an int, load("master", -5.0f) for a float.
//
// The file is read once when the store opens; every save writes it again
// through JsonFile (atomic, previous file kept as backup), off the game
// thread (StoreWriter). A failed write is logged and the value still holds
// for the rest of the session; the next save writes it again. A save that
// changes nothing writes nothing, unless the last write failed.
//
// An action that changes several values (a purchase: the coins and the
// level) opens an Action: its saves reach the file together, in one write
// when the outermost action ends, so a process killed at any instant leaves
// the file as it was before the action or after it, never between.
//
// Sections are JSON records kept whole beside the typed values (the run in
// progress); setting or removing one is a save like any other.
//
// Floats: infinities are saved and load back; NaN is refused with an error
// line and the key keeps its previous value, because a NaN level would
// poison whatever reads it on every later start.
//
// Keys and strings must be valid UTF-8; others are refused with an error line.
// Two stores must not share one file: each writes its own view of it.
class SaveStore {
public:
    using Value = std::variant<bool, int, float, std::string>;

    // A section whose JSON is made when it is written, on the writing
    // thread: a large record (a run's safe point) costs the frame nothing but
    // handing it over. It must not change once handed over.
    class SectionSource {
    public:
        virtual ~SectionSource() = default;
        virtual nlohmann::json toJson() const = 0;
    };

    // save.json in DataFolder::path().
    SaveStore();
    explicit SaveStore(std::string filePath);

    void save(const std::string& key, bool value);
    void save(const std::string& key, int value);
    void save(const std::string& key, float value);
    void save(const std::string& key, const std::string& value);
    // Keeps save(key, "text") from turning into a bool.
    void save(const std::string& key, const char* value);

    // The saved value, or def when the key is missing or holds another type.
    bool load(const std::string& key, bool def) const;
    int load(const std::string& key, int def) const;
    float load(const std::string& key, float def) const;
    std::string load(const std::string& key, const std::string& def) const;
    std::string load(const std::string& key, const char* def) const;

    // True when the key holds a value of any type.
    bool exists(const std::string& key) const;

    // Saves between the two reach the file in one write, when the outermost
    // action ends. Prefer Action.
    void beginAction();
    void endAction();
    using Action = StoreAction<SaveStore>;

    void setSection(const std::string& name, nlohmann::json value);
    // Named apart: a json can be built from almost anything, a pointer included.
    void setSectionSource(const std::string& name, std::shared_ptr<const SectionSource> source);
    // The section, or null when there is none (a source's JSON is made here
    // on first asking).
    const nlohmann::json* section(const std::string& name) const;
    void removeSection(const std::string& name);

    // Waits until every write asked for is on the disk (or failed).
    void flush() const;
    // The last write that finished failed, and no later one worked yet.
    bool lastWriteFailed() const;

    const std::string& filePath() const { return path_; }
    static std::string defaultPath();

    // The store the game uses, opened on first use in DataFolder::path().
    static SaveStore& global();
    // Closes the global store; the next global() opens it again (tests, or
    // after the data folder changed).
    static void resetGlobal();

    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

private:
    struct Section {
        std::shared_ptr<const nlohmann::json> json;
        std::shared_ptr<const SectionSource> source;
    };
    using Sections = std::map<std::string, Section>;
    void put(const std::string& key, Value value);
    template <typename T>
    T get(const std::string& key, T def) const;
    void write();
    static nlohmann::json toJson(const std::map<std::string, Value>& values, const Sections& sections);

    // What the game thread knows of the writes (outcomes arrive there).
    struct WriteState {
        bool lastFailed = false;
    };

    std::string path_;
    std::map<std::string, Value> values_;
    Sections sections_;  // shared with the writes in flight, never changed in place
    mutable std::map<std::string, std::shared_ptr<const nlohmann::json>> madeSections_;  // sources asked for
    int actionDepth_ = 0;
    bool actionDirty_ = false;
    std::shared_ptr<WriteState> writeState_ = std::make_shared<WriteState>();
};

}  // namespace engine
