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
};

// Describes an array of references as "Name[0]", "Name[1]", ...
template <class Array>
void describeRefs(FieldVisitor& v, std::string_view name, Array& refs) {
    std::string n;
    for (size_t i = 0; i < std::size(refs); ++i) {
        n.assign(name);
        n += '[';
        n += std::to_string(i);
        n += ']';
        v.ref(n, refs[i]);
    }
}

}  // namespace eng
