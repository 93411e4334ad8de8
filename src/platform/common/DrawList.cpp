#include "DrawList.h"

#include <algorithm>

namespace plat {

// Depth only orders what is drawn, and the order is signed by signing the items in it: a depth that moves
// without passing another item's leaves the picture as it was, so a screen where only that happens stays asleep.
void DrawList::signCamera(const eng::Camera& cam) {
    sign(cam.gameObject().position().xy());
    sign(cam.orthographicSize);
    sign(cam.view);
    sign(cam.depth);
    sign(cam.background);
    sign(cam.clears);
}

void DrawList::signItem(const DrawItem& item) {
    sign(item.object);
    if (item.sprite) sign(item.sprite);
    else sign(item.text);
    sign(item.masked);
    if (item.masked) sign(item.mask);
    sign(item.object->position().xy());
    sign(item.object->angle());
    sign(item.object->lossyScale());
    if (item.sprite) {
        const eng::SpriteRenderer& sr = *item.sprite;
        sign(std::string_view(sr.sprite));
        sign(sr.color);
        sign(sr.flipX);
        sign(sr.flipY);
    } else {
        const eng::TextMesh& tm = *item.text;
        sign(std::string_view(tm.text));
        sign(tm.color);
        sign(tm.characterSize);
        sign(tm.anchor);
        sign(tm.maxWidth);
    }
}

void DrawList::collect(const eng::Engine& engine) {
    engine.objects(objects_);
    cameras_.clear();
    for (auto& v : items_) v.clear();

    uint32_t sequence = 0;
    bool anyMask = false;
    for (const eng::GameObject* obj : objects_) {
        if (!obj->activeInHierarchy()) continue;
        for (const auto& c : obj->components()) {
            if (!c->enabled()) continue;
            const eng::Role role = c->role();
            if (role == eng::Role::Camera) {
                cameras_.push_back(static_cast<const eng::Camera*>(c.get()));
            } else if (role == eng::Role::Sprite) {
                auto* sr = static_cast<const eng::SpriteRenderer*>(c.get());
                if (!sr->sprite.empty())
                    items_[static_cast<int>(sr->view)].push_back(
                        {obj, sr, nullptr, obj->position().z, sr->sortingOrder, ++sequence, false, {}});
            } else if (role == eng::Role::Text) {
                auto* tm = static_cast<const eng::TextMesh*>(c.get());
                if (!tm->text.empty())
                    items_[static_cast<int>(tm->view)].push_back(
                        {obj, nullptr, tm, obj->position().z, tm->sortingOrder, ++sequence, false, {}});
            } else if (role == eng::Role::Mask) {
                anyMask = true;
            }
        }
    }
    // Most frames have no mask at all, and then pay nothing for them.
    if (anyMask)
        for (auto& v : items_)
            for (DrawItem& item : v) item.masked = eng::maskedArea(*item.object, &item.mask);

    // Cameras were gathered in creation order, so a stable order by depth keeps creation order for ties;
    // insertion sort keeps it without the buffer std::stable_sort would allocate (there are only a few).
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);

    auto farToNear = [](const DrawItem& a, const DrawItem& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    };
    for (auto& v : items_) std::sort(v.begin(), v.end(), farToNear);

    digest_ = {};
    for (const eng::Camera* cam : cameras_) signCamera(*cam);
    for (auto& v : items_) {
        sign(v.size());
        for (const DrawItem& item : v) signItem(item);
    }
    signature_ = digest_.value();
}

}  // namespace plat
