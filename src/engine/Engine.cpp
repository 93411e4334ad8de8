/*
 * Keeps the game objects in a table of reusable slots and drives them through scene builds, the
 * frame loop and their removal. Objects made during a build wait in pendingWake_ until the
 * outermost endBuild wakes them. Components are listed by kind as they are attached, and step
 * walks those lists in a fixed order. A destroy request marks an object at once, runDestroys takes
 * it out of its slot, and the memory stays on the graveyard until compactLists has dropped the raw
 * pointers to its components. Outside the lists, objects are held by id, which stops resolving
 * once the slot's generation moves on.
 */
#include "Engine.h"

#include <algorithm>

#include "Animation.h"
#include "AudioSource.h"
#include "Ref.h"
#include "SceneCheck.h"

namespace eng {

Engine::Engine(Services services) : services_(services) {
    // The lists a frame fills and empties again start with room for a busy road, so the first minutes of a run
    // do not allocate as they grow to it.
    constexpr size_t kRoom = 1024;
    destroyQueue_.reserve(kRoom);
    destroyBatch_.reserve(kRoom);
    freeSlots_.reserve(kRoom);
    graveyard_.reserve(kRoom);
    contacts_.reserve(kRoom);
    contactsScratch_.reserve(kRoom);
    placed_.reserve(kRoom);
    detectors_.reserve(kRoom);
    unplaced_.reserve(kRoom);
    run_.reserve(kRoom);
}

// Clearing the table here, rather than leaving it to member destruction, lets component
// destructors run while the engine's other members still exist.
Engine::~Engine() {
    // Objects die without their steps: the process is going away.
    table_.slots.clear();
}

// ---- scenes ---------------------------------------------------------------------------------------------

void Engine::registerScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool Engine::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

// The names come out sorted, as the map holds them, not in the order of registration.
std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> out;
    for (auto& [n, b] : scenes_) out.push_back(n);
    return out;
}

// Stores the name for step to act on. An empty name counts as no request, so it also cancels an
// earlier one.
void Engine::loadScene(std::string_view name) { pendingScene_.assign(name); }

void Engine::loadSceneNow(std::string_view name) {
    pendingScene_.clear();
    // Copied before the unload, because the view may point into a string held by an object that
    // the unload destroys.
    std::string n(name);
    unloadScene();
    buildScene(n);
}

// Unlike buildScene, this leaves checkDue_ alone, so a scene built this way does not ask for a
// scene check.
void Engine::loadSceneNow(std::string_view name, const SceneBuilder& builder) {
    pendingScene_.clear();
    unloadScene();
    activeScene_.assign(name);
    beginBuild();
    builder(*this);
    endBuild();
}

// Time, the frame count and the serial numbers run on, so objects made afterwards still sort after
// earlier ones. The registered scenes and the reported_ lines stay too.
void Engine::reset() {
    // Roots are enough, as destroy goes down to the children itself. It just queues ids here, so
    // the slots do not move under this loop.
    for (auto& slot : table_.slots)
        if (slot.obj && !slot.obj->parent_.valid()) destroy(*slot.obj);
    runDestroys();
    activeScene_.clear();
    pendingScene_.clear();
    delayed_.clear();
    timedDestroys_.clear();
    contacts_.clear();
    adListeners_.clear();
}

void Engine::unloadScene() {
    // The keep flag is read on roots alone, which is why keepAcrossLoads sets it on the root: a
    // kept root holds on to its whole hierarchy. Root templates without the flag go with the
    // scene.
    for (auto& slot : table_.slots)
        if (slot.obj && !slot.obj->parent_.valid() && !slot.obj->keepAcrossLoads_) destroy(*slot.obj);
    runDestroys();
}

void Engine::buildScene(const std::string& name) {
    activeScene_ = name;
    auto it = scenes_.find(name);
    beginBuild();
    // An unregistered name still becomes the active scene, but an empty one.
    if (it != scenes_.end()) it->second(*this);
    endBuild();
    checkDue_ = checkScenes_;
}

void Engine::logSceneProblems() {
    checkDue_ = false;
    // The set's key includes the scene name, so one problem found in two scenes is logged once for
    // each, and loading a scene again does not repeat its lines.
    for (const std::string& problem : checkScene(*this))
        if (reported_.insert(activeScene_ + ": " + problem).second)
            services_.device->log("scene check: " + activeScene_ + ": " + problem);
}

// ---- objects --------------------------------------------------------------------------------------------

GameObject& Engine::allocate(std::string name, GameObject* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        // The slot freed last is reused first, so slot order says nothing about age. Code that
        // needs creation order compares serial_ instead.
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(table_.slots.size());
        table_.slots.push_back({});
    }
    Slot& slot = table_.slots[index];
    slot.obj.reset(new GameObject());
    GameObject& o = *slot.obj;
    o.engine_ = this;
    o.id_ = {index, slot.generation};
    o.serial_ = nextSerial_++;
    // The cached order is stale now, but the name buckets need no touch: find answers with active
    // objects, and activeChanged marks the bucket when this one wakes.
    orderedValid_ = false;
    o.name_ = std::move(name);
    slot.nameHash = ObjectTable::hashName(o.name_);
    ++liveCount_;
    if (parent) {
        o.parent_ = parent->id_;
        parent->children_.push_back(o.id_);
        // Children made under a template become templates themselves, which keeps endBuild from
        // waking them.
        o.template_ = parent->template_;
    }
    return o;
}

GameObject& Engine::create(std::string name, GameObject* parent) {
    GameObject& o = allocate(std::move(name), parent);
    if (building_ > 0) {
        // Waking waits for endBuild, so the caller can still add components and children before an
        // Awake runs.
        pendingWake_.push_back(o.id_);
    } else {
        o.built_ = true;
        GameObject* p = o.parent();
        o.refreshActive(p ? p->activeInHierarchy_ : true);
    }
    return o;
}

GameObject& Engine::createTemplate(std::string name, GameObject* parent) {
    GameObject& o = allocate(std::move(name), parent);
    o.template_ = true;
    o.built_ = true;
    return o;
}

void Engine::endBuild() {
    // Builds nest: an instantiate inside a scene builder leaves its objects asleep until the
    // scene's own endBuild brings the count to 0.
    if (--building_ > 0) return;
    // The whole batch exists before any Awake runs, so Awake can find its neighbours by name.
    std::vector<ObjectId> batch;
    // The swap empties pendingWake_ first, since an Awake may start a build of its own, whose
    // endBuild must wake just that build's objects.
    batch.swap(pendingWake_);
    for (auto id : batch)
        if (auto* o = resolve(id)) o->built_ = true;
    for (auto id : batch) {
        // Resolved anew for each object, because an Awake earlier in the batch may have removed it
        // or asked for its destruction.
        auto* o = resolve(id);
        if (!o || o->destroyRequested_) continue;
        GameObject* p = o->parent();
        bool parentActive = p ? p->activeInHierarchy_ : true;
        bool now = parentActive && o->activeSelf_ && !o->template_;
        // An object that an earlier Awake already switched to this state is skipped, so its steps
        // do not run twice.
        if (now != o->activeInHierarchy_) {
            o->activeInHierarchy_ = now;
            activeChanged(*o, now);
        }
    }
}

// Copies depth first, a parent before its children, and records each pair of ids in remap. It must
// run between beginBuild and endBuild: the copies are queued in pendingWake_, and attaching their
// components then lists them without waking them.
GameObject& Engine::copyHierarchy(const GameObject& src, GameObject* parent,
                                  std::vector<std::pair<ObjectId, ObjectId>>& remap, std::vector<GameObject*>& made) {
    GameObject& o = allocate(src.name_, parent);
    pendingWake_.push_back(o.id_);
    o.template_ = parent ? parent->template_ : false;
    o.tag_ = src.tag_;
    o.layer_ = src.layer_;
    o.activeSelf_ = src.activeSelf_;
    o.localPosition_ = src.localPosition_;
    o.localAngle_ = src.localAngle_;
    o.localScale_ = src.localScale_;
    remap.emplace_back(src.id_, o.id_);
    made.push_back(&o);
    for (auto& c : src.components_) {
        auto copy = c->clone();
        copy->owner_ = &o;
        // clone copies the lifecycle flags along with the fields. Left set, they would make
        // activeChanged skip Awake and OnEnable on a copy of a live object.
        copy->awoken_ = copy->started_ = copy->enableNotified_ = false;
        o.components_.push_back(std::move(copy));
        componentAttached(o, *o.components_.back());
    }
    for (auto cid : src.children_)
        if (auto* child = resolve(cid)) copyHierarchy(*child, &o, remap, made);
    return o;
}

// The copy goes beside the original under the same parent. If that parent is a template the copy
// becomes a root instead, since under a template it would stay asleep.
GameObject& Engine::instantiate(const GameObject& original) {
    GameObject* p = original.parent();
    return instantiate(original, original.position(), original.angle(), p && !p->template_ ? p : nullptr);
}

GameObject& Engine::instantiate(const GameObject& original, Vec3 position, float angle, GameObject* parent) {
    beginBuild();
    // Each original object and its copy, sorted by the original once the copy is made.
    std::vector<std::pair<ObjectId, ObjectId>> remap;
    std::vector<GameObject*> made;
    GameObject& root = copyHierarchy(original, parent, remap, made);
    // Sorted by the original's id for the binary search in Remapper.
    std::sort(remap.begin(), remap.end());
    root.template_ = false;
    for (auto* m : made) m->template_ = false;
    // Only the root is renamed: a copy of "Car" is "Car(Clone)", and a copy of that is
    // "Car(Clone)(Clone)", while the children keep their names. Looking for "Car" therefore does
    // not find the copy.
    root.setName(original.name_ + "(Clone)");
    root.setPosition(position);
    root.setAngle(angle);
    // References that pointed inside the original now point at the copy's own parts.
    struct Remapper : FieldVisitor {
        const std::vector<std::pair<ObjectId, ObjectId>>* remap;
        void ref(std::string_view, RefBase& r) override {
            auto it = std::lower_bound(remap->begin(), remap->end(), r.id(),
                                       [](const auto& p, ObjectId id) { return p.first < id; });
            // A reference to something outside the original has no entry here and is left pointing
            // where it did. References that a component does not describe are not visited, so they
            // keep their old target as well.
            if (it != remap->end() && it->first == r.id()) r.retarget(it->second);
        }
    } remapper;
    remapper.remap = &remap;
    for (auto* m : made)
        for (auto& c : m->components_) c->describe(remapper);
    // Comes after the retargeting, so that Awake already sees the copy's own parts.
    endBuild();
    return root;
}

// With a positive delay the object stays fully live and findable until the time is due. Otherwise
// it is flagged and queued ahead of its children, and a second request does nothing.
void Engine::destroy(GameObject& obj, float delay) {
    if (delay > 0) {
        timedDestroys_.push_back({obj.id_, time_ + delay});
        return;
    }
    if (obj.destroyRequested_) return;
    if (obj.parkScale_ != 0.0f) unparkColliders(obj);
    // The flag hides the object from find and objects() at once, but activeInHierarchy_ stays true
    // until runDestroys, so an animator on it can still advance this frame.
    obj.destroyRequested_ = true;
    orderedValid_ = false;
    touchName(obj);
    destroyQueue_.push_back(obj.id_);
    for (auto id : obj.children_)
        if (auto* c = resolve(id)) destroy(*c);
}

void Engine::destroy(Component& c) {
    // Components are removed with their object; a lone component is switched off for good.
    c.setEnabled(false);
}

void Engine::keepAcrossLoads(GameObject& obj) { obj.root()->keepAcrossLoads_ = true; }


// Answers from the last few lookups when the hash, the bucket's epoch and the text agree, and
// otherwise walks the slots. A miss is remembered too, as an invalid id. Names of up to 30
// characters fit the memory; one of 31 is looked up afresh each time. Though const, it writes
// found_.
GameObject* Engine::find(std::string_view name) const {
    const uint32_t hash = ObjectTable::hashName(name);
    const uint32_t epoch = nameEpochs_[hash % kNameBuckets];
    const bool remembered = name.size() <= FoundName{}.name.size();
    if (remembered)
        for (const FoundName& f : found_)
            if (f.used && f.hash == hash && f.epoch == epoch && std::string_view(f.name.data(), f.length) == name)
                return resolve(f.id);
    GameObject* best = nullptr;
    for (auto& s : table_.slots) {
        if (s.nameHash != hash) continue;
        GameObject* o = s.obj.get();
        // The lowest serial wins, not the lowest slot: with serial 9 in slot 2 and serial 4 in
        // slot 5, the answer is slot 5.
        if (o && !o->destroyRequested_ && o->activeInHierarchy_ && o->name_ == name &&
            (!best || o->serial_ < best->serial_))
            best = o;
    }
    if (remembered) {
        // The eight entries are overwritten in turn. foundNext_ wraps at 256, a multiple of 8, so
        // the turn order survives the wrap.
        FoundName& f = found_[foundNext_++ % found_.size()];
        f.used = true;
        f.length = static_cast<uint8_t>(name.size());
        std::copy(name.begin(), name.end(), f.name.begin());
        f.hash = hash;
        f.epoch = epoch;
        f.id = best ? best->id_ : ObjectId{};
    }
    return best;
}

GameObject* Engine::findAny(std::string_view name) const {
    if (auto* o = find(name)) return o;
    const uint32_t hash = ObjectTable::hashName(name);
    GameObject* best = nullptr;
    // Pairs compare the template flag first and false sorts before true, so an inactive object
    // with serial 40 beats a template with serial 3.
    auto rank = [](const GameObject* o) { return std::pair{o->template_, o->serial_}; };
    for (auto& s : table_.slots) {
        if (s.nameHash != hash) continue;
        GameObject* o = s.obj.get();
        if (o && !o->destroyRequested_ && o->name_ == name && (!best || rank(o) < rank(best))) best = o;
    }
    return best;
}

std::vector<GameObject*> Engine::findAll(std::string_view name) const {
    std::vector<GameObject*> out;
    for (auto* o : objects())
        if (o->name_ == name) out.push_back(o);
    return out;
}

std::vector<GameObject*> Engine::objects() const {
    std::vector<GameObject*> out;
    objects(out);
    return out;
}

void Engine::objects(std::vector<GameObject*>& out) const {
    // Rebuilt at most once between changes. Slots are reused, hence the sort by serial.
    if (!orderedValid_) {
        ordered_.clear();
        ordered_.reserve(liveCount_);
        for (auto& s : table_.slots)
            if (s.obj && !s.obj->destroyRequested_) ordered_.push_back(s.obj.get());
        std::sort(ordered_.begin(), ordered_.end(), [](auto* a, auto* b) { return a->serial_ < b->serial_; });
        orderedValid_ = true;
    }
    // The caller gets its own copy, so it may make or destroy objects while walking it.
    out.assign(ordered_.begin(), ordered_.end());
}

// ---- component lifecycle --------------------------------------------------------------------------------

void Engine::componentAttached(GameObject& obj, Component& c) {
    // The run step is asked for once here and kept beside the pointer, so runUpdates can compare
    // neighbours without a virtual call.
    if (c.isBehaviour() && c.takesUpdates()) behaviours_.push_back({&c, c.runStep()});
    switch (c.role()) {
        case Role::Collider: {
            auto* collider = static_cast<Collider*>(&c);
            collider->parkedAt_ = -1;  // a copy of a parked one starts in the walk
            colliders_.push_back({collider, &obj});
            walk_.push_back({collider, &obj});
            break;
        }
        case Role::Animator: animators_.push_back({static_cast<Animator*>(&c), &obj}); break;
        case Role::Camera: cameras_.push_back(static_cast<Camera*>(&c)); break;
        default: break;
    }
    // On an object that is not active yet, the component is just listed; activeChanged wakes it
    // later.
    if (obj.activeInHierarchy_) {
        // Added to a live object: it wakes at once.
        c.awoken_ = true;
        c.awake();
        // Checked again because awake may have disabled the component or switched its object off.
        if (c.enabled_ && obj.activeInHierarchy_) {
            c.enableNotified_ = true;
            c.onEnable();
            pendingStart_.push_back(&c);
            startsDue_ = true;
        }
    }
}

// The caller has already set activeInHierarchy_; this runs the steps that follow from it. Each
// component is awake before the first onEnable on the object. If a step switches the object off,
// both loops stop, as the nested call has already run the disable steps.
void Engine::activeChanged(GameObject& obj, bool nowActive) {
    touchName(obj);
    if (obj.parkScale_ != 0.0f) unparkColliders(obj);
    // Index loops: a step may add components to its own object.
    if (nowActive) {
        for (size_t i = 0; i < obj.components_.size() && obj.activeInHierarchy_; ++i) {
            Component& c = *obj.components_[i];
            if (!c.awoken_) {
                c.awoken_ = true;
                c.awake();
            }
        }
        for (size_t i = 0; i < obj.components_.size() && obj.activeInHierarchy_; ++i) {
            Component& c = *obj.components_[i];
            if (c.enabled_ && !c.enableNotified_) {
                c.enableNotified_ = true;
                c.onEnable();
                if (!c.started_) {
                    // A component switched off and on again before its Start can be listed twice.
                    // runStarts passes over the second entry because started_ is set by then.
                    pendingStart_.push_back(&c);
                    startsDue_ = true;
                }
            }
        }
    } else {
        for (size_t i = 0; i < obj.components_.size(); ++i) {
            Component& c = *obj.components_[i];
            if (c.enableNotified_) {
                c.enableNotified_ = false;
                c.onDisable();
            }
        }
    }
}

void Engine::componentEnabledChanged(Component& c, bool nowEnabled) {
    GameObject& o = c.gameObject();
    if (o.parkScale_ != 0.0f) unparkColliders(o);
    // Nothing runs while the object is inactive; activeChanged reads enabled_ when the object
    // wakes.
    if (!o.activeInHierarchy_) return;
    if (nowEnabled && !c.enableNotified_) {
        c.enableNotified_ = true;
        c.onEnable();
        if (!c.started_) {
            pendingStart_.push_back(&c);
            startsDue_ = true;
        }
    } else if (!nowEnabled && c.enableNotified_) {
        c.enableNotified_ = false;
        c.onDisable();
    }
}

// ---- delayed calls --------------------------------------------------------------------------------------

void Engine::invoke(Component& target, std::string_view operation, float delay) {
    // Held by object id and component index rather than by pointer, so a call whose object has
    // gone simply fails to resolve. With delay 0, a call asked for in an update runs later in the
    // same frame.
    delayed_.push_back(
        {target.gameObject().id_, target.gameObject().indexOf(&target), std::string(operation), time_ + delay});
}

void Engine::cancelInvoke(Component& target, std::string_view operation) {
    ObjectId id = target.gameObject().id_;
    int idx = target.gameObject().indexOf(&target);
    // An empty operation cancels each waiting call of the component. Calls that runDelayed has
    // already moved to its due list are out of reach.
    std::erase_if(delayed_, [&](const Delayed& d) {
        return d.object == id && d.component == idx && (operation.empty() || d.operation == operation);
    });
}

void Engine::runDelayed() {
    if (delayed_.empty()) return;
    // Calls made by a due call wait for the next frame.
    std::vector<Delayed> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        // The small slack lets a call run this frame when its time and time_ differ only by
        // rounding.
        if (it->due <= time_ + 1e-9) {
            due.push_back(std::move(*it));
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    // Stable, so calls due at the same moment keep the order they were asked in: dues of 2.0, 1.5
    // and 2.0 run as 1.5, the first 2.0, then the second.
    std::stable_sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
    for (auto& d : due) {
        GameObject* o = resolve(d.object);
        // The call has already left delayed_, so on an inactive object it is dropped, not
        // postponed. A disabled component on an active object still gets it.
        if (!o || o->destroyRequested_ || !o->activeInHierarchy_) continue;
        if (d.component < 0 || static_cast<size_t>(d.component) >= o->components_.size()) continue;
        o->components_[d.component]->callOperation(d.operation);
    }
}

// ---- ads ------------------------------------------------------------------------------------------------

void Engine::addAdListener(Component& owner, AdListener& listener) {
    // The engine keeps the bare pointer until the owner's object is gone, so the listener must
    // live that long. Disabling the component does not stop the events.
    adListeners_.push_back({owner.gameObject().id_, owner.gameObject().indexOf(&owner), &listener});
}

void Engine::deliverAdEvents() {
    if (!services_.ads) return;
    adEvents_.clear();
    services_.ads->poll(adEvents_);
    std::erase_if(adListeners_, [&](const Listener& l) { return !resolve(l.owner); });
    for (auto& e : adEvents_)
        for (size_t i = 0; i < adListeners_.size(); ++i)
            if (resolve(adListeners_[i].owner)) adListeners_[i].listener->onAdEvent(e);
}

// ---- the frame ------------------------------------------------------------------------------------------

void Engine::step(float dt) {
    deltaTime_ = dt;
    time_ += dt;
    ++frame_;
    deliverAdEvents();
    boardAnswers_.clear();
    if (services_.board) services_.board->poll(boardAnswers_);
    runStarts();
    runUpdates();
    runDelayed();
    runContacts();
    runAnimation();
    runDestroys();
    if (checkDue_) logSceneProblems();  // the scene has had its first frame: what it finds by name is wired
    if (!pendingScene_.empty()) {
        std::string next;
        // Emptied before the build, so a loadScene made by an Awake of the new scene is kept for
        // the end of the next frame.
        next.swap(pendingScene_);
        unloadScene();
        buildScene(next);
    }
    // After the scene load, whose destroyed objects also lie on the graveyard, and before the
    // draw, which then meets no lists with their components.
    compactLists();
    if (drawer_) drawer_->draw(*this);
}

void Engine::runStarts() {
    // Nothing can have become ready since the last pass unless something was woken or switched on.
    if (!startsDue_) return;
    // Cleared before the loop, so anything woken by a Start asks for another pass.
    startsDue_ = false;
    // The list grows while it runs: components made by a Start start in this phase too.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->started_) continue;
        // A component that is not active stays in the list for a later pass.
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
    std::erase_if(pendingStart_, [](Component* c) { return !c || c->started_ || c->gameObject().destroyRequested_; });
}

void Engine::runUpdates() {
    auto ready = [](const Component* c) { return c && c->started_ && c->isActiveAndEnabled(); };
    // Counting up front leaves behaviours made during this phase for the next frame. An update may
    // grow behaviours_ and move its entries, so s is not read after a call.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n;) {
        const Stepped& s = behaviours_[i];
        if (!s.run) {
            if (ready(s.component)) s.component->update();
            ++i;
            continue;
        }
        // A run of one type's behaviours, none of which switches another on or off: gathered first, stepped
        // together.
        run_.clear();
        size_t j = i;
        // Neighbours with the same step form one run, including those not ready, which are just
        // left out. For steps A, A, none, A, the first two go together, the third updates alone
        // and the last A is a run of one.
        for (; j < n && behaviours_[j].run == s.run; ++j)
            if (ready(behaviours_[j].component)) run_.push_back(behaviours_[j].component);
        if (!run_.empty()) s.run(run_.data(), run_.size());
        i = j;
    }
}

void Engine::runAnimation() {
    Animator::LastSample last;
    const size_t n = animators_.size();
    for (size_t i = 0; i < n; ++i) {
        const OnObject<Animator>& at = animators_[i];
        // advance may attach new animators and move the list, so at is not read after it.
        if (at.object->activeInHierarchy_ && at.component->enabled()) at.component->advance(deltaTime_, last);
    }
}

void Engine::runDestroys() {
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        if (it->due <= time_ + 1e-9) {
            // Joins the queue emptied below, so a timed destroy takes effect in this same pass.
            if (auto* o = resolve(it->object)) destroy(*o);
            it = timedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // Disable steps may ask for more destroys; they happen in this same phase.
    while (!destroyQueue_.empty()) {
        // The two queues trade places and keep their room, so a frame that destroys allocates nothing (a
        // pass inside a disable step's own unload takes a batch of its own).
        std::vector<ObjectId> nested;
        std::vector<ObjectId>& batch = destroyBatchBusy_ ? nested : destroyBatch_;
        const bool outer = !destroyBatchBusy_;
        destroyBatchBusy_ = true;
        batch.clear();
        batch.swap(destroyQueue_);
        // The whole batch is disabled before the first object is removed, so a disable step can
        // still reach others in its batch.
        for (auto id : batch)
            if (auto* o = resolve(id)) {
                if (o->activeInHierarchy_) {
                    o->activeInHierarchy_ = false;
                    activeChanged(*o, false);
                }
            }
        for (auto id : batch)
            if (auto* o = resolve(id)) destroyNow(*o);
        if (outer) destroyBatchBusy_ = false;
    }
}

void Engine::destroyNow(GameObject& obj) {
    if (obj.parkScale_ != 0.0f) unparkColliders(obj);
    // An object that was never awake, such as a template, gets no onDestroy for its components.
    for (auto& c : obj.components_)
        if (c->awoken_) c->onDestroy();
    if (GameObject* p = obj.parent()) std::erase(p->children_, obj.id_);
    listsDirty_ = true;
    uint32_t index = obj.id_.index;
    Slot& s = table_.slots[index];
    // Not freed yet: the component lists still hold raw pointers into it, and compactLists reads
    // its id through them.
    graveyard_.push_back(std::move(s.obj));
    orderedValid_ = false;
    // The new generation makes old ids to this slot stale. On wrapping round it skips 0 and goes
    // on at 1.
    if (++s.generation == 0) s.generation = 1;
    s.nameHash = 0;
    freeSlots_.push_back(index);
    --liveCount_;
}

void Engine::compactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    // A component of a destroyed object is still in memory here, on the graveyard; its owner's handle no longer
    // resolves to it.
    auto gone = [this](const Component* c) { return !c || resolve(c->owner_->id_) != c->owner_; };
    // erase_if keeps the order of what remains, which runUpdates needs for creation order and for
    // its runs.
    std::erase_if(behaviours_, [&](const Stepped& s) { return gone(s.component); });
    std::erase_if(pendingStart_, gone);
    std::erase_if(colliders_, [&](const OnObject<Collider>& c) { return gone(c.component); });
    std::erase_if(walk_, [&](const OnObject<Collider>& c) { return gone(c.component); });
    std::erase_if(animators_, [&](const OnObject<Animator>& a) { return gone(a.component); });
    std::erase_if(cameras_, gone);
    // Must come last, since gone reads the owner of each listed component.
    graveyard_.clear();
}

// ---- cameras --------------------------------------------------------------------------------------------

Camera* Engine::mainCamera() const {
    // Only the few cameras are looked at: a touch is turned into a world point many times a frame.
    Camera* best = nullptr;
    for (Camera* cam : cameras_) {
        if (!cam || !cam->isMain || !cam->enabled()) continue;
        const GameObject& o = cam->gameObject();
        if (o.destroyRequested_ || !o.activeInHierarchy_) continue;
        // The oldest object wins, not the camera attached first, as a camera may be added late to
        // an old object.
        if (!best || o.serial_ < best->gameObject().serial_) best = cam;
    }
    return best;
}

Camera* Engine::camera(View view) const {
    Camera* best = nullptr;
    for (Camera* cam : cameras_) {
        // Chosen by view alone, so a camera not marked isMain can be the answer.
        if (!cam || cam->view != view || !cam->enabled()) continue;
        const GameObject& o = cam->gameObject();
        if (o.destroyRequested_ || !o.activeInHierarchy_) continue;
        if (!best || o.serial_ < best->gameObject().serial_) best = cam;
    }
    return best;
}

Vec3 Engine::screenToWorld(Vec2 screen) const {
    Camera* cam = mainCamera();
    // Without a screen service a size of 1280 by 720 is assumed. Without a main camera the point
    // passes through unchanged: (640, 360) gives (640, 360, 0).
    Vec2 size = services_.screen ? services_.screen->size() : Vec2{1280, 720};
    return cam ? cam->screenToWorld(screen, size.x, size.y) : Vec3{screen.x, screen.y, 0};
}

Vec2 Engine::worldToScreen(Vec3 world) const {
    Camera* cam = mainCamera();
    Vec2 size = services_.screen ? services_.screen->size() : Vec2{1280, 720};
    return cam ? cam->worldToScreen(world, size.x, size.y) : world.xy();
}

}  // namespace eng
