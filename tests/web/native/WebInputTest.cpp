#include <gtest/gtest.h>

#include "platform/web/WebInput.h"

using plat::WebInput;

// Two fingers are two contacts; the first down is the primary pointer, and a finger lifted frees its number.
TEST(WebInput, SeveralFingers) {
    WebInput in;
    in.pointer(7, WebInput::Kind::Down, {10, 20});
    in.pointer(9, WebInput::Kind::Down, {30, 40});
    in.beginFrame();
    ASSERT_EQ(in.touches().size(), 2u);
    EXPECT_EQ(in.touches()[0].id, 0);
    EXPECT_EQ(in.touches()[1].id, 1);
    EXPECT_TRUE(in.pointerDown());
    EXPECT_EQ(in.pointerPosition().x, 10);
    in.endFrame();
    in.pointer(7, WebInput::Kind::Up, {11, 21});
    in.pointer(9, WebInput::Kind::Move, {35, 45});
    in.beginFrame();
    EXPECT_TRUE(in.pointerUp());
    EXPECT_EQ(in.touches()[1].phase, eng::TouchPhase::Moved);
    in.endFrame();
    in.pointer(3, WebInput::Kind::Down, {1, 1});
    in.beginFrame();
    ASSERT_EQ(in.touches().size(), 2u);
    EXPECT_EQ(in.touches()[1].id, 0);  // the new finger takes the free number 0 and is primary
    EXPECT_TRUE(in.pointerDown());
}

// A press and release in one frame show as a down frame, then an up frame; Back and the tap keys arrive too.
TEST(WebInput, QuickTapKeysAndBack) {
    WebInput in;
    in.setTapPoint([] { return std::optional<eng::Vec2>(eng::Vec2{5, 6}); });
    in.tapKey();
    in.back();
    in.beginFrame();
    EXPECT_TRUE(in.pointerDown());
    EXPECT_TRUE(in.backPressed());
    EXPECT_EQ(in.pointerPosition().y, 6);
    in.endFrame();
    in.beginFrame();
    EXPECT_TRUE(in.pointerUp());
    EXPECT_FALSE(in.backPressed());
    in.endFrame();
    in.beginFrame();
    EXPECT_TRUE(in.touches().empty());
    in.endFrame();
    // With nothing to tap the keys do nothing.
    in.setTapPoint([] { return std::optional<eng::Vec2>(); });
    in.tapKey();
    in.beginFrame();
    EXPECT_TRUE(in.touches().empty());
}

// Hidden with a finger down, the page lets go of it: no touch stays held.
TEST(WebInput, ReleaseAllLetsGo) {
    WebInput in;
    in.pointer(1, WebInput::Kind::Down, {1, 2});
    in.beginFrame();
    in.endFrame();
    in.releaseAll();
    in.beginFrame();
    EXPECT_TRUE(in.pointerUp());
    in.endFrame();
    in.beginFrame();
    EXPECT_FALSE(in.pointerHeld());
}
