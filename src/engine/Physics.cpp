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
    detectors_.clear();
    unplaced_.clear();
    // One pass over the colliders reads each once (a road's hundreds sit apart in memory) and places those a
    // detector can touch, so the pair tests read only what it leaves. Which layers the detectors look at is
    // known only at its end: the last frame's are taken for them, and what they missed is placed after.
    const uint32_t guess = lastWanted_;
    uint32_t wanted = 0;
    const size_t n = colliders_.size();
    // Room for every collider, kept from frame to frame: placing one is a few stores.
    if (placed_.size() < n) placed_.resize(n);
    size_t count = 0;
    auto place = [&](const Collider& c, uint32_t index, uint32_t bit, bool detector) {
        Placed& p = placed_[count++];
        c.placeShape(p.shape);
        p.layerBit = bit;
        p.contactLayers = detector ? c.contactLayers : 0u;
        p.index = index;
        p.detector = detector;
    };
    for (size_t i = 0; i < n; ++i) {
        const auto [c, o] = colliders_[i];
        if (!o->activeInHierarchy() || o->isDestroyed() || !c->enabled()) continue;
        const uint32_t bit = layerBit(o->layer());
        const auto index = static_cast<uint32_t>(i);
        if (c->detectsContacts) {
            wanted |= c->contactLayers;
            detectors_.push_back(static_cast<uint32_t>(count));
            place(*c, index, bit, true);
        } else if (bit & guess) {
            place(*c, index, bit, false);
        } else if (bit) {
            unplaced_.push_back(index);
        }
    }
    lastWanted_ = wanted;
    if (!wanted && contacts_.empty()) return;
    // Placed on a layer no detector looks at this frame, a collider is simply never tested.
    if (wanted & ~guess)
        for (uint32_t i : unplaced_) {
            const Collider& c = *colliders_[i].component;
            const uint32_t bit = layerBit(c.gameObject().layer());
            if (bit & wanted) place(c, i, bit, false);
        }
    for (uint32_t d : detectors_) {
        const Placed& a = placed_[d];
        Collider* ca = colliders_[a.index].component;
        for (size_t k = 0; k < count; ++k) {
            const Placed& b = placed_[k];
            if (a.index == b.index || !(a.contactLayers & b.layerBit)) continue;
            if (b.detector && b.index < a.index && (b.contactLayers & a.layerBit)) continue;  // seen from b's side
            if (!overlaps(a.shape, b.shape)) continue;
            Collider* cb = colliders_[b.index].component;
            if (&ca->gameObject() == &cb->gameObject()) continue;
            ContactPair p{ca->gameObject().id(), cb->gameObject().id(), ca->gameObject().indexOf(ca),
                          cb->gameObject().indexOf(cb)};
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
    for (const OnObject<Collider>& on : colliders_) {
        Collider* c = on.component;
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
