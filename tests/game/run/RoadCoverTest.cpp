// The road's art reaches both ends of every lane, so a phone taller than the frame never shows traffic driving
// on the grass: the tiles and the copies stacked above and below them cover each lane's whole length.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "sim/Session.h"
#include "world/CenariosManager.h"

namespace {
constexpr float kHalfLane = 14.4f;  // a lane runs from -14.4 to 14.4; its vehicles loop within it

// The stretches of y the road's sprites cover at world x, merged, after `frames` of a run.
std::vector<std::pair<float, float>> coverAt(sim::Session& s, float x) {
    std::vector<std::pair<float, float>> spans;
    for (eng::GameObject* o : s.engine().objects()) {
        if (!o->activeInHierarchy()) continue;
        const auto* sr = o->get<eng::SpriteRenderer>();
        const eng::GameObject* block = o;
        while (block && !block->get<CenariosManager>()) block = block->parent();
        if (!sr || !block || sr->sprite.empty()) continue;
        const eng::SpriteInfo* info = s.engine().resources().sprite(sr->sprite);
        if (!info) continue;
        const eng::Vec3 at = o->position(), scale = o->lossyScale();
        const float halfW = info->size.x * scale.x / 2, halfH = info->size.y * scale.y / 2;
        if (x < at.x - halfW || x > at.x + halfW) continue;
        spans.push_back({at.y - halfH, at.y + halfH});
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<float, float>> merged;
    for (auto span : spans)
        if (!merged.empty() && span.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, span.second);
        else merged.push_back(span);
    return merged;
}
}  // namespace

TEST(RoadCoverTest, EveryLaneIsRoadFromEndToEnd) {
    sim::Session s;
    s.store().setInt("baby_steps", 1);
    s.engine().loadScene("Plovrin");
    s.frame();
    s.frame();
    // The lanes of the start and the next few: lane k at x = -4 + 1.75k.
    for (int k = 1; k <= 12; ++k) {
        const float x = -4 + 1.75f * k;
        const auto cover = coverAt(s, x);
        SCOPED_TRACE("lane at x " + std::to_string(x));
        ASSERT_EQ(cover.size(), 1u) << "the road has a gap";
        EXPECT_LE(cover[0].first, -kHalfLane);
        EXPECT_GE(cover[0].second, kHalfLane);
    }
}
