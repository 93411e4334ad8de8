#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AdNetwork.h"
#include "Animation.h"
#include "BoardLink.h"
#include "Camera.h"
#include "Collider.h"
#include "GameObject.h"
#include "ObjectTable.h"
#include "Ref.h"
#include "Renderers.h"
#include "Resources.h"
#include "Services.h"

namespace eng {

// The services a platform lends the engine. The engine does not own them.
struct Services {
    Store* store = nullptr;
    Clock* clock = nullptr;
    Random* random = nullptr;
    Input* input = nullptr;
    Screen* screen = nullptr;
    Haptics* haptics = nullptr;
    Device* device = nullptr;
    Audio* audio = nullptr;
    AdNetwork* ads = nullptr;
    BoardLink* board = nullptr;  // none: no board is configured
};

// Draws a finished frame; the headless platform has none.
class FrameDrawer {
public:
    virtual ~FrameDrawer() = default;
    virtual void draw(Engine& engine) = 0;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// The engine: objects, scenes, templates, delayed calls, contacts, animation and the frame loop.
//
// One frame (step) runs, in this order:
//   1. platform events: the platform has set this frame's input before calling step; ad network events are
//      handed to their listeners here, on the main thread, and the board's finished answers are taken for
//      this frame (boardAnswers);
//   2. Start of every enabled component that has not started, in creation order (a component made during this
//      phase starts in it too, after the others);
//   3. Update of every enabled behaviour, in creation order (one made during this phase first updates next
//      frame);
//   4. delayed calls that are due;
//   5. contacts: pairs that began touching, then pairs that keep touching;
//   6. animation: controllers advance and their events call operations by name;
//   7. destroys requested this frame take effect (disable steps run);
//   8. a requested scene load takes effect: the scene's objects are destroyed (disable steps run), objects
//      kept across loads stay, the new scene is built and its objects' Awake and OnEnable run;
//   9. the frame is drawn.
class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;

    explicit Engine(Services services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services.
    Services& services() { return services_; }
    Store& store() { return *services_.store; }
    Clock& clock() { return *services_.clock; }
    Random& random() { return *services_.random; }
    Input& input() { return *services_.input; }
    Screen& screen() { return *services_.screen; }
    Haptics& haptics() { return *services_.haptics; }
    Device& device() { return *services_.device; }
    Audio& audio() { return *services_.audio; }
    AdNetwork& ads() { return *services_.ads; }
    BoardLink* board() { return services_.board; }
    Resources& resources() { return resources_; }
    void setDrawer(FrameDrawer* d) { drawer_ = d; }
    // Lets go of resources nothing uses any more. Everything here is made by code and small, so there is
    // nothing to release yet; the call is kept so the game can say when it would matter.
    void unloadUnusedResources() {}

    // Scenes.
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;
    // Loads at the end of the current frame (the last request of a frame wins).
    void loadScene(std::string_view name);
    // Loads now: unloads the scene, builds the new one and runs its Awake steps. For launch and tools.
    void loadSceneNow(std::string_view name);
    // Builds objects with `builder` as if scene `name` were loading, without its registered scene data.
    void loadSceneNow(std::string_view name, const SceneBuilder& builder);
    const std::string& activeScene() const { return activeScene_; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    // Destroys every object, kept ones included, and forgets the active scene: a fresh process.
    void reset();
    // After each scene's first frame, run the scene check (SceneCheck.h) and log what it finds, each line once
    // per launch. For the window: a broken wire then says so instead of failing silently.
    void checkScenesAsTheyLoad(bool on) { checkScenes_ = on; }
    // Where a key that stands for a tap (Space, Enter) taps, in screen pixels, or none while it does nothing:
    // the game says, the platform asks. Without a rule set, the centre of the screen. A reset keeps the rule.
    using KeyTapRule = std::function<std::optional<Vec2>(Engine&)>;
    void setKeyTapPoint(KeyTapRule rule) { keyTapRule_ = std::move(rule); }
    std::optional<Vec2> keyTapPoint() {
        return keyTapRule_ ? keyTapRule_(*this) : std::optional<Vec2>(screen().size() * 0.5f);
    }

    // Objects. Objects made while a scene builds or a template is copied get their Awake when that call ends;
    // components added to a live object later wake at once.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // An inactive hierarchy to copy from; its children are made with create(name, templateRoot).
    GameObject& createTemplate(std::string name, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original);
    GameObject& instantiate(const GameObject& original, Vec3 position, float angle = 0, GameObject* parent = nullptr);
    void destroy(GameObject& obj, float delay = 0);
    void destroy(Component& c);
    void keepAcrossLoads(GameObject& obj);
    GameObject* resolve(ObjectId id) const { return table_.resolve(id); }
    const ObjectTable& objectTable() const { return table_; }
    // The first made live object of that name that is active in the hierarchy.
    GameObject* find(std::string_view name) const;
    // Like find, but when none is active, the first made (templates last).
    GameObject* findAny(std::string_view name) const;
    std::vector<GameObject*> findAll(std::string_view name) const;
    // Every object not yet destroyed, in creation order (templates included).
    std::vector<GameObject*> objects() const;
    // The same into a vector the caller keeps, so a walk every frame allocates nothing.
    void objects(std::vector<GameObject*>& out) const;
    size_t objectCount() const { return liveCount_; }
    // Objects made since launch, templates and copies included: tells a frame that made objects from one that
    // did not.
    uint64_t objectsMade() const { return nextSerial_ - 1; }
    template <class T>
    T* findComponent() const {
        T* inactive = nullptr;
        for (auto* c : componentsByType<T>()) {
            if (c->gameObject().activeInHierarchy()) return c;
            if (!inactive && !c->gameObject().isTemplate()) inactive = c;
        }
        return inactive;
    }
    template <class T>
    std::vector<T*> componentsByType() const {
        std::vector<T*> out;
        for (auto& slot : table_.slots)
            if (slot.obj && !slot.obj->destroyRequested_)
                for (auto& c : slot.obj->components_)
                    if (auto* t = GameObject::as<T>(c.get())) out.push_back(t);
        std::sort(out.begin(), out.end(), [](T* a, T* b) { return a->gameObject().serial_ < b->gameObject().serial_; });
        return out;
    }

    // Delayed calls of a component's operation by name.
    void invoke(Component& target, std::string_view operation, float delay);
    void cancelInvoke(Component& target, std::string_view operation = {});

    // Physics. A zero direction finds the collider that contains the origin.
    RayHit raycast(Vec2 origin, Vec2 direction, float distance, int layer) const;

    // Cameras.
    Camera* mainCamera() const;
    // The first made live camera that draws `view`; null when none does.
    Camera* camera(View view) const;
    Vec3 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;

    // Ads: listeners get every ad event at the start of a frame while their component lives.
    void addAdListener(Component& owner, AdListener& listener);
    // The board's answers that finished before this frame; behaviours read them during the frame, and the next
    // frame brings its own.
    const std::vector<BoardAnswer>& boardAnswers() const { return boardAnswers_; }

    // Time.
    float deltaTime() const { return deltaTime_; }
    double time() const { return time_; }
    uint64_t frameCount() const { return frame_; }
    void step(float dt);

private:
    friend class GameObject;
    friend class Component;
    friend class RefBase;

    using Slot = ObjectTable::Slot;
    struct Delayed {
        ObjectId object;
        int component;
        std::string operation;
        double due;
    };
    struct TimedDestroy {
        ObjectId object;
        double due;
    };
    struct ContactPair {
        ObjectId a, b;
        int ca, cb;
        bool operator==(const ContactPair&) const = default;
        bool operator<(const ContactPair& o) const;
    };
    struct Listener {
        ObjectId owner;
        int component;
        AdListener* listener;
    };

    GameObject& allocate(std::string name, GameObject* parent);
    void beginBuild() { ++building_; }
    void endBuild();
    void wake(GameObject& obj);
    void componentAttached(GameObject& obj, Component& c);
    void activeChanged(GameObject& obj, bool nowActive);
    void nameChanged(GameObject& obj) {
        uint32_t& hash = table_.slots[obj.id_.index].nameHash;
        nameTouched(hash);
        hash = ObjectTable::hashName(obj.name_);
        nameTouched(hash);
    }
    // find() keeps its last few answers. An answer can change only when an object whose name falls in the same
    // bucket is switched on or off, destroyed or renamed, and each bucket counts those changes.
    struct FoundName {
        bool used = false;
        uint8_t length = 0;
        uint32_t hash = 0, epoch = 0;
        ObjectId id;  // invalid: none was found
        std::array<char, 30> name{};
    };
    static constexpr size_t kNameBuckets = 64;
    void nameTouched(uint32_t hash) { ++nameEpochs_[hash % kNameBuckets]; }
    void touchName(const GameObject& obj) { nameTouched(table_.slots[obj.id_.index].nameHash); }
    std::array<uint32_t, kNameBuckets> nameEpochs_{};
    mutable std::array<FoundName, 8> found_{};
    mutable uint8_t foundNext_ = 0;
    void componentEnabledChanged(Component& c, bool nowEnabled);
    // The object's parked colliders go back into the contacts' walk.
    void unparkColliders(GameObject& obj);
    GameObject& copyHierarchy(const GameObject& src, GameObject* parent,
                              std::vector<std::pair<ObjectId, ObjectId>>& remap, std::vector<GameObject*>& made);
    void runStarts();
    void runUpdates();
    void runDelayed();
    void runContacts();
    void runAnimation();
    void runDestroys();
    void destroyNow(GameObject& obj);
    void unloadScene();
    void buildScene(const std::string& name);
    void compactLists();
    void deliverAdEvents();

    Services services_;
    Resources resources_;
    FrameDrawer* drawer_ = nullptr;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    bool checkScenes_ = false;
    KeyTapRule keyTapRule_;
    bool checkDue_ = false;
    std::set<std::string, std::less<>> reported_;
    void logSceneProblems();

    ObjectTable table_;
    // The live objects in creation order as objects() gives them, kept until an object is made or destroyed:
    // a still screen asks every frame.
    mutable std::vector<GameObject*> ordered_;
    mutable bool orderedValid_ = false;
    std::vector<uint32_t> freeSlots_;
    uint64_t nextSerial_ = 1;
    size_t liveCount_ = 0;
    int building_ = 0;
    std::vector<ObjectId> pendingWake_;

    struct Stepped {
        Component* component;
        Component::RunStep run;  // of its type, asked once when it is attached
    };
    std::vector<Stepped> behaviours_;  // creation order; nulls are compacted away
    std::vector<Component*> run_;      // the run of one type being stepped together
    std::vector<Component*> pendingStart_;
    bool startsDue_ = false;
    // Each collider and animator with its object beside it: the contacts and the animation read both, and
    // neither then waits on the other's memory.
    template <class T>
    struct OnObject {
        T* component;
        GameObject* object;
    };
    std::vector<OnObject<Collider>> colliders_;
    std::vector<OnObject<Animator>> animators_;
    std::vector<Camera*> cameras_;  // every camera made, templates included; nulls are compacted away
    bool listsDirty_ = false;

    std::vector<Delayed> delayed_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<ObjectId> destroyQueue_, destroyBatch_;
    // Objects destroyed this frame: their slots are free, but they are kept until the lists of components are
    // compacted, so those lists can drop them in one pass.
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    bool destroyBatchBusy_ = false;
    std::vector<ContactPair> contacts_, contactsScratch_;
    // A live collider that a detector may touch, placed for this frame's pair tests, which then read only these.
    struct Placed {
        Collider::WorldShape shape;
        uint32_t layerBit;
        uint32_t contactLayers;  // a detector's; 0 for others
        Collider* collider;
        bool detector;
    };
    std::vector<Placed> placed_;                // as many as there are colliders, the first few used
    std::vector<uint32_t> detectors_;           // in placed_
    std::vector<OnObject<Collider>> unplaced_;  // live, on a layer the last frame's detectors did not look at
    uint32_t lastWanted_ = 0;                   // the layers the last frame's detectors looked at
    // The contacts' broad phase. A passive box on an unturned object at the top of the hierarchy is parked
    // after a frame's walk has placed it: it leaves the walk, and keeps only the stretch of x it can reach
    // while its object's x, layer and turn stay as they are and its width's scale stays within the object's
    // parkScale_. A frame places it again only when that stretch meets a detector's. The object hands it back
    // to the walk when any of that changes, or when it is switched off or destroyed (GameObject::unpark). A
    // vehicle only drives along its lane and rocks a little on its springs: it stays parked all its life.
    struct Parked {
        float lo, hi;  // the stretch of x
        uint32_t layerBit;
        Collider* collider;  // null: handed back
    };
    std::vector<Parked> parked_;
    size_t parkedGone_ = 0;                 // entries handed back, to be swept out
    std::vector<OnObject<Collider>> walk_;  // the colliders not parked, in no particular order
    struct Reach {
        float lo, hi;
        uint32_t contactLayers;
    };
    std::vector<Reach> reaches_;  // the detectors' stretches of x this frame
    void sweepParked();
    void checkParked() const;
    std::vector<Listener> adListeners_;
    std::vector<AdEvent> adEvents_;
    std::vector<BoardAnswer> boardAnswers_;

    float deltaTime_ = 1.0f / 60.0f;
    double time_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace eng
