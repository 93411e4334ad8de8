#pragma once
#include <string>
#include <string_view>

#include "FunctionRef.h"
#include "Math.h"

namespace eng {

class RefBase;

// Behaviours describe their exposed fields, object references and operations to a visitor. One description
// serves every need: the scenario runner reads and writes fields by name, template copies remap references,
// and delayed calls and animation events find operations by name.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void field(std::string_view, bool&) {}
    virtual void field(std::string_view, int&) {}
    virtual void field(std::string_view, float&) {}
    virtual void field(std::string_view, std::string&) {}
    virtual void field(std::string_view, Vec3&) {}
    virtual void field(std::string_view, Color&) {}
    virtual void ref(std::string_view, RefBase&) {}
    virtual void op(std::string_view, FunctionRef<void()>) {}

    // Kinds that the scene check tells apart; anyone else sees plain fields and references.
    // A string that names a sprite, or a sound, of the resources.
    virtual void sprite(std::string_view name, std::string& value) { field(name, value); }
    virtual void sound(std::string_view name, std::string& value) { field(name, value); }
    // A reference that may stay empty: filled while playing, or wired only in some scenes.
    virtual void optionalRef(std::string_view name, RefBase& r) { ref(name, r); }
};

// Hands every description on, with every reference optional: for a behaviour that sits in many scenes, each
// of which wires the parts it shows and requires those it needs (Component::requireRefs).
class SceneWiring : public FieldVisitor {
public:
    explicit SceneWiring(FieldVisitor& to) : to_(to) {}
    void field(std::string_view n, bool& x) override { to_.field(n, x); }
    void field(std::string_view n, int& x) override { to_.field(n, x); }
    void field(std::string_view n, float& x) override { to_.field(n, x); }
    void field(std::string_view n, std::string& x) override { to_.field(n, x); }
    void field(std::string_view n, Vec3& x) override { to_.field(n, x); }
    void field(std::string_view n, Color& x) override { to_.field(n, x); }
    void ref(std::string_view n, RefBase& r) override { to_.optionalRef(n, r); }
    void op(std::string_view n, FunctionRef<void()> f) override { to_.op(n, f); }
    void sprite(std::string_view n, std::string& x) override { to_.sprite(n, x); }
    void sound(std::string_view n, std::string& x) override { to_.sound(n, x); }
    void optionalRef(std::string_view n, RefBase& r) override { to_.optionalRef(n, r); }

private:
    FieldVisitor& to_;
};

// Describes an array of references as "Name[0]", "Name[1]", ...; slots filled while playing are optional.
template <class Array>
void describeRefs(FieldVisitor& v, std::string_view name, Array& refs, bool optional = false) {
    std::string n;
    for (size_t i = 0; i < std::size(refs); ++i) {
        n.assign(name);
        n += '[';
        n += std::to_string(i);
        n += ']';
        optional ? v.optionalRef(n, refs[i]) : v.ref(n, refs[i]);
    }
}

}  // namespace eng
