/*
 * Exposes one friend entry's id, name text and picture by name.
 */
#include "FriendsInfo.h"

void FriendsInfo::describe(eng::FieldVisitor& v) {
    v.field("id", id);
    v.ref("playerName", playerName);
    v.ref("avatar", avatar);
}
