#pragma once

namespace engine {

class Component;

// While a scene or a template copy is being built, awake and onEnable of new
// components wait until the outermost scope closes, so the builder can wire
// references first. Scopes nest.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

    static bool building();
    // Engine side: a component that is ready to wake (its object is active).
    static void queue(Component* component);
};

}  // namespace engine
