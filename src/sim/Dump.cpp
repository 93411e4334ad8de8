// The state of a session as JSON, for bug reports and for looking around.
#include <nlohmann/json.hpp>

#include "Session.h"
#include "engine/Animation.h"
#include "state/SharedVariables.h"

namespace sim {

namespace {
// Collects described fields into one JSON object under their own names. The overloads take
// references because the visitor interface does, but they only read, so a dump leaves the
// variables as they were. The target must outlive the visitor.
class JsonVisitor : public eng::FieldVisitor {
public:
    explicit JsonVisitor(nlohmann::ordered_json& out) : out_(out) {}
    void field(std::string_view n, bool& v) override { out_[std::string(n)] = v; }
    void field(std::string_view n, int& v) override { out_[std::string(n)] = v; }
    void field(std::string_view n, float& v) override { out_[std::string(n)] = v; }
    void field(std::string_view n, std::string& v) override { out_[std::string(n)] = v; }

private:
    nlohmann::ordered_json& out_;
};
}  // namespace

void Session::dump(std::ostream& out) {
    nlohmann::ordered_json j;
    j["scene"] = engine_->activeScene();
    j["frame"] = engine_->frameCount();
    j["time"] = engine_->time();
    auto& store = j["store"] = nlohmann::ordered_json::array();
    for (auto& e : store_->entries()) {
        nlohmann::ordered_json row{{"key", e.key}};
        if (e.kind == eng::Store::Kind::Int) row["kind"] = "int", row["value"] = e.i;
        if (e.kind == eng::Store::Kind::Float) row["kind"] = "float", row["value"] = e.f;
        if (e.kind == eng::Store::Kind::String) row["kind"] = "string", row["value"] = e.s;
        store.push_back(row);
    }
    nlohmann::ordered_json vars = nlohmann::ordered_json::object();
    JsonVisitor vv(vars);
    shared().describe(vv);
    j["variables"] = vars;
    // What went on the clipboard, in order: a challenge link shared here can be opened elsewhere.
    j["copied"] = platform_.recorder.copied;
    auto& objs = j["objects"] = nlohmann::ordered_json::array();
    for (eng::GameObject* o : engine_->objects()) {
        if (o->isTemplate()) continue;
        eng::Vec3 p = o->position(), s = o->lossyScale();
        nlohmann::ordered_json row{{"name", o->name()},   {"active", o->activeInHierarchy()},
                                   {"layer", o->layer()}, {"position", {p.x, p.y, p.z}},
                                   {"scale", {s.x, s.y}}, {"angle", o->angle()}};
        if (auto* t = o->get<eng::TextMesh>()) row["text"] = t->text;
        eng::Color col{};
        bool coloured = false;
        if (auto* sr = o->get<eng::SpriteRenderer>()) {
            row["sprite"] = sr->sprite;
            col = sr->color;
            coloured = true;
        } else if (auto* t = o->get<eng::TextMesh>()) {
            col = t->color;
            coloured = true;
        }
        if (coloured) row["color"] = {col.r, col.g, col.b, col.a};
        if (auto* an = o->get<eng::Animator>()) row["state"] = an->currentState();
        objs.push_back(row);
    }
    // A script may store bytes that are not UTF-8 (a key is any string): each such byte is dumped as U+FFFD,
    // so the dump stays JSON rather than the runner aborting at its last step.
    out << j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
}

}  // namespace sim
