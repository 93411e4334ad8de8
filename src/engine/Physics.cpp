// Contacts and ray casts.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine.h"

namespace eng {

bool Engine::ContactPair::operator<(const ContactPair& o) const {
    auto key = [](const ContactPair& p) {
        return std::tuple{p.a.index, p.a.generation, p.ca, p.b.index, p.b.generation, p.cb};
    };
    return key(*this) < key(o);
}

namespace {
uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

bool live(const Collider* c) { return c && c->isActiveAndEnabled() && !c->gameObject().isDestroyed(); }

void notify(GameObject& obj, Collider& other, bool began) {
    for (size_t i = 0; i < obj.components().size(); ++i) {
        Component& c = *obj.components()[i];
        if (!c.isBehaviour() || !c.isActiveAndEnabled()) continue;
        if (began) c.onTriggerEnter(other);
        else c.onTriggerStay(other);
    }
}
}  // namespace

void Engine::runContacts() {
    contactsScratch_.clear();
    const size_t n = colliders_.size();
    liveFlags_.assign(n, 0);
    layerBits_.assign(n, 0);
    detectors_.clear();
    candidates_.clear();
    // One pass over the colliders reads each once (a road's hundreds sit apart in memory) and notes what the
    // pair tests need, so those touch only these arrays.
    uint32_t wanted = 0;
    for (size_t i = 0; i < n; ++i) {
        Collider* c = colliders_[i];
        if (!live(c)) continue;
        const uint32_t bit = layerBit(c->gameObject().layer());
        layerBits_[i] = bit;
        if (c->detectsContacts) {
            liveFlags_[i] = 2;
            detectors_.push_back(i);
            wanted |= c->contactLayers;
        } else {
            liveFlags_[i] = 1;
            candidates_.push_back(i);
        }
    }
    if (!wanted && contacts_.empty()) return;
    shapes_.resize(n);
    // A place is worked out only for colliders that some detector can touch, and for the detectors.
    size_t kept = 0;
    for (size_t i : candidates_)
        if (wanted & layerBits_[i]) candidates_[kept++] = i;
    candidates_.resize(kept);
    candidates_.insert(candidates_.end(), detectors_.begin(), detectors_.end());
    for (size_t i : candidates_) colliders_[i]->placeShape(shapes_[i]);
    for (size_t i : detectors_) {
        Collider* a = colliders_[i];
        const uint32_t mask = a->contactLayers;
        for (size_t j : candidates_) {
            if (i == j || !(mask & layerBits_[j])) continue;
            Collider* b = colliders_[j];
            if (liveFlags_[j] == 2 && j < i && (b->contactLayers & layerBits_[i])) continue;  // seen from b's side
            if (!overlaps(shapes_[i], shapes_[j])) continue;
            if (&a->gameObject() == &b->gameObject()) continue;
            ContactPair p{a->gameObject().id(), b->gameObject().id(), a->gameObject().indexOf(a),
                          b->gameObject().indexOf(b)};
            if (p.b.index < p.a.index || (p.b.index == p.a.index && p.cb < p.ca)) {
                std::swap(p.a, p.b);
                std::swap(p.ca, p.cb);
            }
            contactsScratch_.push_back(p);
        }
    }
    std::sort(contactsScratch_.begin(), contactsScratch_.end());
    contactsScratch_.erase(std::unique(contactsScratch_.begin(), contactsScratch_.end()), contactsScratch_.end());
    contacts_.swap(contactsScratch_);  // contacts_ now holds this frame's pairs, scratch the last frame's

    auto deliver = [&](const ContactPair& p, bool began) {
        GameObject* oa = resolve(p.a);
        GameObject* ob = resolve(p.b);
        if (!oa || !ob) return;
        auto* ca = GameObject::as<Collider>(oa->components()[p.ca].get());
        auto* cb = GameObject::as<Collider>(ob->components()[p.cb].get());
        if (!live(ca) || !live(cb)) return;
        notify(*oa, *cb, began);
        if (!live(ca) || !live(cb)) return;
        notify(*ob, *ca, began);
    };
    for (auto& p : contacts_)
        if (!std::binary_search(contactsScratch_.begin(), contactsScratch_.end(), p)) deliver(p, true);
    for (auto& p : contacts_)
        if (std::binary_search(contactsScratch_.begin(), contactsScratch_.end(), p)) deliver(p, false);
}

namespace {
// Distance along a unit ray to where it enters the collider; negative when it misses.
float rayEntry(const Collider& c, Vec2 o, Vec2 d) {
    if (c.containsPoint(o)) return 0;
    Vec2 ctr = c.worldCenter();
    if (c.shape() == Collider::Shape::Circle) {
        float r = c.worldRadius();
        Vec2 m = o - ctr;
        float b = m.x * d.x + m.y * d.y;
        float cc = m.x * m.x + m.y * m.y - r * r;
        float disc = b * b - cc;
        if (disc < 0) return -1;
        float t = -b - std::sqrt(disc);
        return t >= 0 ? t : -1;
    }
    Vec2 h = c.worldHalfExtents();
    float tmin = 0, tmax = std::numeric_limits<float>::max();
    const float o2[2] = {o.x, o.y}, d2[2] = {d.x, d.y}, lo[2] = {ctr.x - h.x, ctr.y - h.y},
                hi[2] = {ctr.x + h.x, ctr.y + h.y};
    for (int k = 0; k < 2; ++k) {
        if (std::fabs(d2[k]) < 1e-9f) {
            if (o2[k] < lo[k] || o2[k] > hi[k]) return -1;
            continue;
        }
        float t1 = (lo[k] - o2[k]) / d2[k], t2 = (hi[k] - o2[k]) / d2[k];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return -1;
    }
    return tmin;
}
}  // namespace

RayHit Engine::raycast(Vec2 origin, Vec2 direction, float distance, int layer) const {
    RayHit best;
    float len = direction.length();
    bool point = len < 1e-9f;
    Vec2 d = point ? Vec2{} : direction * (1.0f / len);
    uint64_t bestSerial = 0;
    for (Collider* c : colliders_) {
        if (!live(c) || c->gameObject().layer() != layer) continue;
        float t = point ? (c->containsPoint(origin) ? 0.0f : -1.0f) : rayEntry(*c, origin, d);
        if (t < 0 || t > distance) continue;
        uint64_t serial = c->gameObject().serial_;  // equal distances: the first made wins
        if (!best || t < best.distance || (t == best.distance && serial < bestSerial)) {
            best.collider = c;
            best.distance = t;
            best.point = origin + d * t;
            bestSerial = serial;
        }
    }
    return best;
}

}  // namespace eng
