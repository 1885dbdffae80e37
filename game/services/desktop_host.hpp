#pragma once
// The native host of the desktop build: what the phone's activity does on a phone, as far
// as a desktop has it. "QuitGame" asks the engine to end the game, which the loop does
// through the quit sequence once the frame (or console request) is over; "ShareApp"
// reports the picture it was given; every other call does nothing and answers "".

namespace eng {
class Engine;
}

namespace game {

/// Registers the desktop's handlers with the engine's native host.
void install_desktop_host(eng::Engine& engine);

}  // namespace game
