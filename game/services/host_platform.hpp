#pragma once
// Which native host the game runs inside: the phone's activity, or the desktop shell that
// this build provides (game/services/desktop_host.hpp).

namespace game {

#if defined(__ANDROID__)
inline constexpr bool android_host = true;
#else
inline constexpr bool android_host = false;
#endif

}  // namespace game
