#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// The player's name in the options, on its button: it shows the name kept in the save, and a touch lets the
// player type another. Enter or a second touch keeps what was typed; Back leaves the saved name as it was.
// What is typed passes through the name's own rules as it comes, so the button never shows a name the save
// would not keep.
class NameEntry : public eng::Behaviour<NameEntry> {
public:
    static constexpr std::string_view kTypeName = "NameEntry";

    eng::Ref<eng::TextMesh> Label;  // the button's words
    eng::ObjectRef Hint;            // how to finish, shown while typing
    bool Typing = false;
    std::string Draft;  // the name as typed so far

    void start() override;
    void update() override;
    void onDisable() override;
    void describe(eng::FieldVisitor& v) override;

    // The button: starts typing, or keeps what was typed.
    void Touched();
    void Keep();
    void Cancel();

private:
    void Stop();
    void Show();
};
