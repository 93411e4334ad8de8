#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// One entry of the friend list: who it is, the name shown and the picture. Nothing in the game fills it.
// Every sprite renderer owns its look here, so an entry's picture needs no copy of a shared material.
class FriendsInfo : public eng::Behaviour<FriendsInfo> {
public:
    static constexpr std::string_view kTypeName = "FriendsInfo";

    std::string id;
    eng::Ref<eng::TextMesh> playerName;
    eng::ObjectRef avatar;

    void describe(eng::FieldVisitor& v) override;
};
