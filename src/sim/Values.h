/*
 * Reaches fields by name on anything that has describe(FieldVisitor&). A visitor is handed to
 * describe, is offered the fields one by one, and acts on those whose name equals the wanted one;
 * the overload called tells it the type. FieldReader copies the value into a FieldValue, and
 * FieldWriter parses script text into the field itself. The readField and writeField templates
 * wrap one visit each, and are defined here because callers use them with types of their own.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/Fields.h"
#include "engine/Ref.h"

namespace sim {

// A field's value as found through a describe() visit.
struct FieldValue {
    // Says which member below holds the value; the rest keep their defaults. None is what
    // readField returns when no field has the name.
    enum class Kind { None, Bool, Int, Float, String, Vec3, Color, Ref } kind = Kind::None;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    eng::Vec3 v;
    eng::Color c;
    eng::RefBase* ref = nullptr;  // valid until the visited object changes
};

// Meant for messages: strings and object names come out in quotes, so the result is not text that
// matches would accept for them.
std::string toString(const FieldValue& v);

// Reads field `name` of anything with describe(FieldVisitor&).
template <class Describable>
FieldValue readField(Describable& d, std::string_view name);

// Writes `text` into field `name`; false with the reason when the field is missing or the text does not fit.
template <class Describable>
bool writeField(Describable& d, std::string_view name, const std::string& text, std::string& why);

// Compares a field with the text of a script; `why` receives the field's value on a mismatch.
bool matches(const FieldValue& v, const std::string& text, double tol, std::string& why);

bool parseBool(const std::string& s, bool& out);
bool parseFloat(const std::string& s, double& out);
// The result decides whether out may be used; on false it can hold a partly read number.
bool parseInt(const std::string& s, long long& out);

// --- implementation of the templates ---

class FieldReader : public eng::FieldVisitor {
public:
    // want is kept as a view, so the name must outlive the reader; in readField it does, as the
    // visit ends within the call.
    explicit FieldReader(std::string_view want) : want_(want) {}
    FieldValue value;
    // A match does not end the visit, so if two fields had the same name the later one would win.
    void field(std::string_view n, bool& x) override {
        if (n == want_) {
            value.kind = FieldValue::Kind::Bool;
            value.b = x;
        }
    }
    void field(std::string_view n, int& x) override {
        if (n == want_) {
            value.kind = FieldValue::Kind::Int;
            value.i = x;
        }
    }
    void field(std::string_view n, float& x) override {
        if (n == want_) {
            value.kind = FieldValue::Kind::Float;
            value.f = x;
        }
    }
    void field(std::string_view n, std::string& x) override {
        if (n == want_) {
            value.kind = FieldValue::Kind::String;
            value.s = x;
        }
    }
    void field(std::string_view n, eng::Vec3& x) override {
        if (n == want_) {
            value.kind = FieldValue::Kind::Vec3;
            value.v = x;
        }
    }
    void field(std::string_view n, eng::Color& x) override {
        if (n == want_) {
            value.kind = FieldValue::Kind::Color;
            value.c = x;
        }
    }
    // Keeps the address, not the object it leads to, so toString and matches see what the
    // reference points at when they run.
    void ref(std::string_view n, eng::RefBase& r) override {
        if (n == want_) {
            value.kind = FieldValue::Kind::Ref;
            value.ref = &r;
        }
    }

private:
    std::string_view want_;
};

// One writer serves one visit: found and why start out blank and are not reset between visits.
class FieldWriter : public eng::FieldVisitor {
public:
    // text_ is a reference, so the string passed in has to live until describe returns.
    FieldWriter(std::string_view want, const std::string& text) : want_(want), text_(text) {}
    bool found = false;
    std::string why;
    void field(std::string_view n, bool& x) override;
    void field(std::string_view n, int& x) override;
    void field(std::string_view n, float& x) override;
    void field(std::string_view n, std::string& x) override;
    void field(std::string_view n, eng::Vec3&) override;
    void field(std::string_view n, eng::Color&) override;
    void ref(std::string_view n, eng::RefBase&) override;

private:
    std::string_view want_;
    const std::string& text_;
};

template <class Describable>
FieldValue readField(Describable& d, std::string_view name) {
    FieldReader r(name);
    d.describe(r);
    return r.value;
}

template <class Describable>
bool writeField(Describable& d, std::string_view name, const std::string& text, std::string& why) {
    FieldWriter w(name, text);
    d.describe(w);
    // Has to come before why is looked at, since an empty why also stands for success.
    if (!w.found) {
        why = "no field " + std::string(name);
        return false;
    }
    // Replaces whatever the caller had in why, so it is empty after a successful write.
    why = w.why;
    return why.empty();
}

}  // namespace sim
