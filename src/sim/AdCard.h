#pragma once
#include <optional>

#include "platform/common/LocalAdNetwork.h"
#include "platform/headless/HeadlessPlatform.h"

namespace sim {

// The card of the ad on screen as the window draws it, with a character the script can foresee: the one
// after the count of ads shown. None when no ad covers the game. Only in a runner with the window platform.
std::optional<plat::LocalAdNetwork::Overlay> adCardOnScreen(const plat::HeadlessAds& ads);

}  // namespace sim
