#pragma once
#include <array>

// The game's physics layers: what vehicles, pickups and every kind of touchable object sit on. The touch
// dispatcher tests the touch layers in its own fixed order.
inline constexpr int kVehicleLayer = 10;
inline constexpr int kMenuLayer = 12;  // menu buttons
inline constexpr int kTapLayer = 13;   // the road's tap area and the drag strips
inline constexpr int kLinkLayer = 15;  // external links
inline constexpr int kPopUpLayer = 16;
inline constexpr int kPlayAreaLayer = 19;
inline constexpr int kNoticeLayer = 20;    // the connection notice
inline constexpr int kBonusLayer = 25;     // the daily bonus panel
inline constexpr int kCarouselLayer = 26;  // the carousel's play button
inline constexpr int kMachineLayer = 27;   // the character machine and the run's character button
inline constexpr int kFruitLayer = 28;
inline constexpr int kCoinLayer = 29;

// The touch layers in the order the dispatcher tries a touch on them: menu buttons first, so a button over the
// road takes the touch before the road does.
inline constexpr std::array<int, 9> kTouchLayers{kMenuLayer,     kNoticeLayer, kPopUpLayer, kMachineLayer, kBonusLayer,
                                                 kCarouselLayer, kTapLayer,    kLinkLayer,  kPlayAreaLayer};
