#pragma once
// Named operations of the phone platform ("hapticFeedback", "authenticateLocalPlayer",
// "showLeaderboardMoney", "reportLeaderboardMoney"): one operation name and one text in,
// one text out. Every call shows in the trace; where the platform has no such operation
// it does nothing and answers "". The console reaches it as the root "RONativeBridge".

#include <string>

#include "engine/reflect/describe.hpp"

namespace game {

class RONativeBridge {
public:
    ENG_RECORD(RONativeBridge)
    static RONativeBridge& Instance();

    std::string call(std::string operation, std::string parameter);

private:
    RONativeBridge() = default;
};

}  // namespace game
