#pragma once
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine {

// The game's save file: bool, int, float and string values under UTF-8 keys.
//
// Values keep their type: a key saved as int loads only with an int default;
// loading it as float (or any other type) gives the default. Mind literals:
// load("master", -5) asks for an int, load("master", -5.0f) for a float.
//
// The file is read once when the store opens; every save writes it again
// through JsonFile (atomic, previous file kept as backup). A failed write is
// logged and the value still holds for the rest of the session.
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

    const std::string& filePath() const { return path_; }
    static std::string defaultPath();

    // The store the game uses, opened on first use in DataFolder::path().
    static SaveStore& global();
    // Closes the global store; the next global() opens it again (tests, or
    // after the data folder changed).
    static void resetGlobal();

private:
    void put(const std::string& key, Value value);
    template <typename T>
    T get(const std::string& key, T def) const;
    nlohmann::json toJson() const;

    std::string path_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
