// Contacts and ray casts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
// A layer outside 0 to 31 gets no bit, so it matches no mask and the shift stays in range.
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

void Engine::unparkColliders(GameObject& obj) {
    obj.parkScale_ = 0;
    for (auto& comp : obj.components_) {
        auto* c = GameObject::as<Collider>(comp.get());
        if (!c || c->parkedAt_ < 0) continue;
        parked_[static_cast<size_t>(c->parkedAt_)].collider = nullptr;
        ++parkedGone_;
        c->parkedAt_ = -1;
        walk_.push_back({c, &obj});
    }
}

void Engine::sweepParked() {
    size_t w = 0;
    for (const Parked& p : parked_) {
        if (!p.collider) continue;
        p.collider->parkedAt_ = static_cast<int32_t>(w);
        parked_[w++] = p;
    }
    parked_.resize(w);
    parkedGone_ = 0;
}

namespace {
// How far a parked box's width may grow by scale before its object hands it back: a vehicle rocking on its
// springs stays parked, one that swells as it burns comes back.
constexpr float kParkedScaleRoom = 1.5f;

// The stretch of x a passive, unturned box at the top of the hierarchy can reach while its object's x stays and
// its width's scale stays within `scale`, a little wider than rounding could take it; false when that is no
// finite stretch.
bool parkedStretch(const Collider& c, const GameObject& o, float scale, float& lo, float& hi) {
    const float x = o.localPosition().x;
    const float reach = (std::fabs(c.offset.x) + 0.5f * std::fabs(static_cast<const BoxCollider&>(c).size.x)) * scale;
    const float slack = 1e-5f * (std::fabs(x) + reach) + 1e-6f;
    lo = x - reach - slack;
    hi = x + reach + slack;
    return std::isfinite(lo) && std::isfinite(hi);
}
}  // namespace

// A parked collider is where its object says: checked every frame in builds with assertions, so a test that
// moves one behind its object's back (a collider's offset or size changed in place) fails there.
void Engine::checkParked() const {
#ifndef NDEBUG
    for (const Parked& p : parked_) {
        if (!p.collider) continue;
        const Collider& c = *p.collider;
        const GameObject& o = c.gameObject();
        Collider::WorldShape w;
        c.placeShape(w);
        const bool fits = live(&c) && !c.detectsContacts && c.shape() == Collider::Shape::Box && o.isRoot() &&
                          o.localAngle() == 0.0f && std::fabs(o.localScale().x) <= o.parkScale_ &&
                          layerBit(o.layer()) == p.layerBit && w.center.x - w.half.x >= p.lo &&
                          w.center.x + w.half.x <= p.hi;
        if (!fits) {
            std::fprintf(stderr, "a parked collider of \"%s\" moved without its object saying so\n", o.name().c_str());
            std::abort();
        }
    }
#endif
}

void Engine::runContacts() {
    contactsScratch_.clear();
    detectors_.clear();
    unplaced_.clear();
    reaches_.clear();
    if (parkedGone_ > 32 && parkedGone_ * 2 > parked_.size()) sweepParked();
    checkParked();
    // One pass over the colliders in the walk reads each once (a road's hundreds sit apart in memory) and places
    // those a detector can touch, so the pair tests read only what it leaves. Which layers the detectors look
    // at is known only at its end: the last frame's are taken for them, and what they missed is placed after.
    const uint32_t guess = lastWanted_;
    uint32_t wanted = 0;
    const size_t n = walk_.size();
    // Room for every collider, kept from frame to frame: placing one is a few stores.
    if (placed_.size() < colliders_.size()) placed_.resize(colliders_.size());
    size_t count = 0;
    auto place = [&](Collider& c, uint32_t bit, bool detector) {
        Placed& p = placed_[count++];
        c.placeShape(p.shape);
        p.layerBit = bit;
        p.contactLayers = detector ? c.contactLayers : 0u;
        p.collider = &c;
        p.detector = detector;
    };
    // Those parked before this frame; the walk parks more after it has placed them.
    const size_t parkedBefore = parked_.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        const OnObject<Collider> at = walk_[i];
        Collider* c = at.component;
        GameObject* o = at.object;
        if (!o->activeInHierarchy() || o->isDestroyed() || !c->enabled()) {
            walk_[kept++] = at;
            continue;
        }
        const uint32_t bit = layerBit(o->layer());
        if (c->detectsContacts) {
            wanted |= c->contactLayers;
            detectors_.push_back(static_cast<uint32_t>(count));
            place(*c, bit, true);
            walk_[kept++] = at;
            continue;
        }
        if (bit & guess) place(*c, bit, false);
        else if (bit) unplaced_.push_back(at);
        float lo, hi;
        const float scale = o->parkScale_ != 0.0f ? o->parkScale_
                                                  : std::max(std::fabs(o->localScale().x) * kParkedScaleRoom, 1e-3f);
        if (bit && c->shape() == Collider::Shape::Box && o->isRoot() && o->localAngle() == 0.0f &&
            std::fabs(o->localScale().x) <= scale && parkedStretch(*c, *o, scale, lo, hi)) {
            o->parkScale_ = scale;
            c->parkedAt_ = static_cast<int32_t>(parked_.size());
            parked_.push_back({lo, hi, bit, c});
        } else {
            walk_[kept++] = at;
        }
    }
    walk_.resize(kept);
    lastWanted_ = wanted;
    if (!wanted && contacts_.empty()) return;
    // Placed on a layer no detector looks at this frame, a collider is simply never tested.
    if (wanted & ~guess)
        for (const auto& [c, o] : unplaced_) {
            const uint32_t bit = layerBit(o->layer());
            if (bit & wanted) place(*c, bit, false);
        }
    // The parked colliders whose stretch of x meets a detector's that looks at their layer.
    for (uint32_t d : detectors_) {
        const Placed& a = placed_[d];
        float lo = a.shape.center.x - a.shape.half.x, hi = a.shape.center.x + a.shape.half.x;
        if (!(lo <= hi)) {  // a detector placed nowhere in particular may touch anything
            lo = -std::numeric_limits<float>::infinity();
            hi = std::numeric_limits<float>::infinity();
        }
        reaches_.push_back({lo, hi, a.contactLayers});
    }
    if (wanted)
        for (size_t j = 0; j < parkedBefore; ++j) {
            const Parked& p = parked_[j];
            if (!p.collider || !(p.layerBit & wanted)) continue;
            for (const Reach& r : reaches_)
                if ((r.contactLayers & p.layerBit) && p.lo <= r.hi && p.hi >= r.lo) {
                    place(*p.collider, p.layerBit, false);
                    break;
                }
        }
    for (uint32_t d : detectors_) {
        const Placed& a = placed_[d];
        Collider* ca = a.collider;
        for (size_t k = 0; k < count; ++k) {
            const Placed& b = placed_[k];
            if (k == d || !(a.contactLayers & b.layerBit)) continue;
            if (b.detector && k < d && (b.contactLayers & a.layerBit)) continue;  // seen from b's side
            if (!overlaps(a.shape, b.shape)) continue;
            Collider* cb = b.collider;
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
