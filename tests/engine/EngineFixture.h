/*
 * Gives engine tests a world without a window, advanced by hand through frame(), and a behaviour
 * that reports what the engine calls on it. A test passes its journal to a Probe, runs frames and
 * compares the recorded order of steps; the hooks let it act from inside a step.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "engine/MemoryStore.h"

// A headless engine and a journal that test behaviours write their steps into.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(platform.services(store)) {}
    void frame(float dt = 1.0f / 60.0f) { platform.frame(engine, dt); }

    // The engine is built from the platform and the store, so both must be declared before it:
    // members are made in this order and destroyed in reverse.
    plat::HeadlessPlatform platform;
    eng::MemoryStore store;
    eng::Engine engine;
    std::vector<std::string> journal;
};

// Writes "<name>.<step>" into a journal for every step it takes.
class Probe : public eng::Behaviour<Probe> {
public:
    static constexpr std::string_view kTypeName = "Probe";
    Probe() = default;
    Probe(std::vector<std::string>* j, std::string l) : journal(j), label(std::move(l)) {}
    // Borrowed, not owned; while null, note() writes nothing.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    eng::ObjectRef target;
    int hits = 0;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onStart;

    void note(const char* step) {
        if (journal) journal->push_back(label + "." + step);
    }
    void awake() override { note("awake"); }
    void start() override {
        note("start");
        // The hook runs after the note, so whatever it causes is journalled after "start".
        if (onStart) onStart(*this);
    }
    void update() override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onTriggerEnter(eng::Collider&) override { note("enter"); }
    void onTriggerStay(eng::Collider&) override { note("stay"); }
    void describe(eng::FieldVisitor& v) override {
        v.ref("target", target);
        v.field("hits", hits);
        // AnimatorTest's clip event calls this operation by name; hits counts even without a
        // journal.
        v.op("Hit", [this] {
            ++hits;
            note("Hit");
        });
    }
};
