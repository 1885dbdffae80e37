#pragma once
// The console's way to raise popout windows: the class-wide creators, with an action that
// logs which button was tapped ("popout <window>: OnConfirm").

#include <string>

#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
}

namespace game {

struct popout_creators {
    ENG_RECORD(popout_creators)
    static popout_creators& Instance();

    eng::Ref<eng::Object> CreatePopoutMessage(std::string message);
    eng::Ref<eng::Object> CreatePopoutAlert(std::string title, std::string message, int32_t type,
                                            std::string style);
    eng::Ref<eng::Object> CreatePopoutAlertByFile(std::string title, std::string message,
                                                  int32_t type, std::string file);
    bool isShowingPopout();
    int32_t pendingPopouts();
};

}  // namespace game
