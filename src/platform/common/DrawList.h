#pragma once
#include <cstdint>
#include <vector>

#include "Digest.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"

namespace plat {

// One thing to draw: a sprite or a text, with the keys it is sorted by.
struct DrawItem {
    const eng::GameObject* object = nullptr;
    const eng::SpriteRenderer* sprite = nullptr;  // exactly one of sprite and text is set
    const eng::TextMesh* text = nullptr;
    float z = 0;
    int sortingOrder = 0;
    uint32_t sequence = 0;  // creation order of the object, then place on it
    bool masked = false;    // drawn only inside `mask`, the world area its masks leave
    eng::Rect mask;
};

// What a frame draws, gathered from the engine: the cameras in drawing order and, for each view, its
// renderers far to near (larger z first, then sorting order, then creation order). The vectors are kept from
// frame to frame so a steady frame allocates nothing.
class DrawList {
public:
    void collect(const eng::Engine& engine);
    const std::vector<const eng::Camera*>& cameras() const { return cameras_; }
    const std::vector<DrawItem>& items(eng::View view) const { return items_[static_cast<int>(view)]; }
    // A digest of everything the frame shows (cameras, and every item's place, looks and order): two frames
    // with the same signature look the same, so a window need not draw the second. Depths and sorting orders
    // count only through the order they give.
    uint64_t signature() const { return signature_; }

private:
    template <class T>
    void sign(const T& value) {
        digest_.add(value);
    }
    void signItem(const DrawItem& item);
    void signCamera(const eng::Camera& cam);

    std::vector<eng::GameObject*> objects_;
    std::vector<const eng::Camera*> cameras_;
    std::vector<DrawItem> items_[2];
    Digest digest_;
    uint64_t signature_ = 0;
};

}  // namespace plat
