// Opens the play window (under Xvfb in the tests), presents a few frames, takes a
// screenshot with F12 (asked for through the input, written as the engine writes it) and
// one by call, and checks that they show what was drawn.
//   sdl_window_check OUT_DIR
// Exits 0 when everything holds, 1 (with the reason) when not.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/screenshots.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/assets.hpp"
#include "engine/sdl/sdl_backend.hpp"

namespace fs = std::filesystem;

namespace {

// Returns the exit code, so main can report and leave in one statement.
int fail(const std::string& why) {
    std::fprintf(stderr, "sdl_window_check: %s\n", why.c_str());
    return 1;
}

// A picture that cannot be loaded or converted counts as not red. The conversion to RGBA32 fixes
// the byte order as red, green, blue, alpha, whatever format the PNG was loaded in.
bool centre_is_red(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    // Rows are stepped by pitch, which may exceed width times 4. At 640 x 360 this is row 180,
    // then 320 * 4 = 1280 bytes in.
    const auto* p = static_cast<const Uint8*>(s->pixels) + (s->h / 2) * s->pitch + (s->w / 2) * 4;
    // Limits instead of exact values leave room for small colour differences from rendering.
    const bool red = p[0] > 200 && p[1] < 50 && p[2] < 50;
    SDL_FreeSurface(s);
    return red;
}

// Goes through SDL's event queue, so the window meets it in its next poll like a real key press.
void press(SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    SDL_PushEvent(&e);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return fail("usage: sdl_window_check OUT_DIR");
    const fs::path out = argv[1];
    // Deletes OUT_DIR with everything in it, so it must be a scratch folder. Leftover screenshots
    // would otherwise upset the count at the end.
    fs::remove_all(out);

    eng::Assets assets;
    assets.scan(SCRAPHEART_TEST_DATA, fs::path(SCRAPHEART_TEST_DATA) / "assets");
    eng::SdlOptions options;
    options.size = {640, 360};
    std::unique_ptr<eng::SdlBackend> window;
    try {
        window = std::make_unique<eng::SdlBackend>(options);
    } catch (const eng::DisplayUnavailable& e) {
        return fail(e.what());
    }
    window->use_assets(assets);
    std::printf("renderer: %s\n", window->renderer_info().c_str());

    const eng::ScreenSize size = window->screen_size();
    // Only a lower bound, as the drawable size in pixels can exceed the size asked for in points.
    if (size.width < 640 || size.height < 360)
        return fail("drawable size " + std::to_string(size.width) + "x" +
                    std::to_string(size.height));
    eng::DrawList list;
    list.commands.push_back(
        {eng::DrawCommand::Kind::Sprite,
         {"test/red", {0, 0, float(size.width), float(size.height)}, {1, 1, 1, 1}},
         {}});
    // The label stays clear of the pixel tested later: at 640 x 360 its box ends at (310, 50),
    // while the centre is (320, 180).
    eng::DrawText label;
    label.text = "Scrapheart 僵尸";
    label.box = {10, 10, 300, 40};
    list.commands.push_back({eng::DrawCommand::Kind::Text, {}, label});

    const eng::Screenshots screenshots(out / "screenshots", {});
    eng::Input input;
    int asked = 0;
    for (int frame = 0; frame < 5; ++frame) {
        if (frame == 3) press(SDL_SCANCODE_F12);
        window->poll(input);
        window->present(list, assets);
        // Runs after present, so the frame has been drawn, and before end_frame, which ends the
        // press. Frame 4 must not see it again, hence exactly one request is expected below.
        if (input.screenshot_pressed()) {
            ++asked;
            std::string error;
            if (!screenshots.write(*window, screenshots.fresh_name(), error))
                return fail("F12 screenshot: " + error);
        }
        input.end_frame();
    }
    if (asked != 1) return fail("F12 asked for " + std::to_string(asked) + " screenshots");
    if (window->quit_requested()) return fail("quit requested without a close");

    const fs::path shot = out / "called.png";
    std::string error;
    if (!window->screenshot(shot, error)) return fail("screenshot: " + error);
    if (!centre_is_red(shot)) return fail("the screenshot does not show the red picture");

    int f12_shots = 0;
    std::error_code ec;
    // With the error code, a missing folder gives an empty loop instead of an exception, and the
    // count below then reports it.
    for (const auto& entry : fs::directory_iterator(screenshots.folder(), ec)) {
        ++f12_shots;
        if (!entry.path().filename().string().starts_with("scrapheart-"))
            return fail("F12 screenshot named " + entry.path().string());
        if (!centre_is_red(entry.path())) return fail("the F12 screenshot is not the frame");
    }
    if (f12_shots != 1) return fail("F12 wrote " + std::to_string(f12_shots) + " screenshots");

    // Pushed last, because the earlier check requires that nothing has asked to quit up to then.
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    window->poll(input);
    if (!window->quit_requested()) return fail("closing the window was not noticed");
    return 0;
}
