#include "EngineFixture.h"
#include "engine/Renderers.h"

using MaskTest = EngineTest;

// The area an object may draw in follows its masks as they move and scale, and narrows under nested masks.
TEST_F(MaskTest, MaskedAreaFollowsEveryMaskOverTheObject) {
    eng::GameObject& free = engine.create("Free");
    EXPECT_FALSE(eng::maskedArea(free, nullptr));

    eng::GameObject& panel = engine.create("Panel");
    panel.setPosition({1, 2, 0});
    panel.setLocalScale({2, 1, 1});
    auto& mask = panel.add<eng::RectMask>(eng::Vec2{4, 6}, eng::Vec2{0, -3});
    eng::GameObject& list = engine.create("List", &panel);
    eng::GameObject& row = engine.create("Row", &list);
    row.setLocalPosition({0, -40, 0});

    eng::Rect r;
    ASSERT_TRUE(eng::maskedArea(row, &r));
    EXPECT_FLOAT_EQ(r.left, -3);
    EXPECT_FLOAT_EQ(r.right, 5);
    EXPECT_FLOAT_EQ(r.top, 2);
    EXPECT_FLOAT_EQ(r.bottom, -4);

    eng::GameObject& inner = engine.create("Inner", &list);
    inner.add<eng::RectMask>(eng::Vec2{1, 100});
    eng::GameObject& cell = engine.create("Cell", &inner);
    ASSERT_TRUE(eng::maskedArea(cell, &r));
    EXPECT_FLOAT_EQ(r.left, 0);
    EXPECT_FLOAT_EQ(r.right, 2);
    EXPECT_FLOAT_EQ(r.top, 2);
    EXPECT_FLOAT_EQ(r.bottom, -4);

    mask.setEnabled(false);
    ASSERT_TRUE(eng::maskedArea(cell, &r));
    EXPECT_FLOAT_EQ(r.top, 52);
    EXPECT_FALSE(eng::maskedArea(row, nullptr));

    // Masks that do not meet leave nothing to draw.
    mask.setEnabled(true);
    inner.setLocalPosition({10, 0, 0});
    ASSERT_TRUE(eng::maskedArea(cell, &r));
    EXPECT_TRUE(r.empty());
}
