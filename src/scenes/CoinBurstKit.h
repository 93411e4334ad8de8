#pragma once
#include <string>

#include "engine/Engine.h"

namespace kit {

// A coin-burst template named `name`: a flash at the centre and thirty coins "MoedaPub1".."MoedaPub30"
// that BonusMoedasPub sends out to a ring and then removes with the burst.
eng::GameObject& coinBurst(eng::Engine& e, const std::string& name);

}  // namespace kit
