#pragma once

namespace engine {

class Engine;

// Frame phases that engine modules run in, in frame order.
enum class Phase {
    PlatformEvents,  // input, interface pointer events (clicks run here)
    Network,         // finished web transfers are collected
    Tweens,          // after the delayed calls: tweens, then the service stand-ins' clocks
    Layout,
    Render,
    AfterPause,  // after every OnApplicationPause hook: the store flushes here
    AfterQuit,   // after every OnApplicationQuit hook
};

// The engine's modules, one slot each. A phase calls the modules of its slots in this order, whatever order
// they joined in; the table of which slot runs in which phase is in Engine.cpp and engine/README.md.
enum class Module {
    Platform,  // PlatformEvents and Render: window events, input, pointer dispatch; the frame and OnGui
    Network,   // Network: the web client polls its transfers
    Tweens,    // Tweens: the tween manager (the engine's own)
    Ads,       // Tweens, after the tweens: the ads network stand-in's countdown and callbacks
    Layout,    // Layout: one top-down pass over the canvases (the engine's own)
    Store,     // AfterPause and AfterQuit: the store flushes
};

// Something the frame calls in the phases of its slot.
class FrameModule {
public:
    virtual ~FrameModule() = default;
    virtual void RunPhase(Phase phase) = 0;
};

// A module's place in its engine's frame, held by the module: it leaves the slot when it goes, so the engine
// never calls a module that is gone; an engine that goes first lets its registrations go quietly.
class ModuleRegistration {
public:
    ModuleRegistration() = default;
    ~ModuleRegistration() { Leave(); }
    ModuleRegistration(const ModuleRegistration&) = delete;
    ModuleRegistration& operator=(const ModuleRegistration&) = delete;
    ModuleRegistration(ModuleRegistration&& other) noexcept;
    ModuleRegistration& operator=(ModuleRegistration&& other) noexcept;

    bool IsJoined() const { return _engine != nullptr; }
    void Leave();

private:
    friend class Engine;
    ModuleRegistration(Engine& engine, Module slot) : _engine(&engine), _slot(slot) {}

    Engine* _engine = nullptr;
    Module _slot = Module::Platform;
};

}  // namespace engine
