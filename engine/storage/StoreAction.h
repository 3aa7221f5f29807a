#pragma once

namespace engine {

// Holds a store's action open for a scope: the saves inside reach the file
// in one write when the outermost action ends (SaveStore, SettingsStore).
template <class Store>
class StoreAction {
public:
    explicit StoreAction(Store& store) : store_(store) { store_.beginAction(); }
    ~StoreAction() { store_.endAction(); }
    StoreAction(const StoreAction&) = delete;
    StoreAction& operator=(const StoreAction&) = delete;

private:
    Store& store_;
};

}  // namespace engine
