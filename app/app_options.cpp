/*
 * Turns the command line into an AppOptions, or into an exit code when the program should stop.
 * Defaults go into the struct first, each option is bound to a field or to a local string, and a
 * single parse then writes through those bindings. The script and the screen size pass through
 * local strings, so they are converted only after the parse has succeeded.
 */
#include "app/app_options.hpp"

#include <CLI/CLI.hpp>

#include "app/folders.hpp"

namespace app {

namespace {

/// "WxH" with both sides from 1 to 16384.
std::optional<eng::ScreenSize> parse_screen(const std::string& text) {
    int w = 0, h = 0;
    char x = 0, tail = 0;
    // Exactly three conversions must succeed, since a fourth means that text follows the height:
    // "1920x1080" gives 3, "1920x1080p" also fills tail and gives 4, "1920x" stops at 2.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &tail) != 3 || x != 'x')
        return std::nullopt;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return std::nullopt;
    return eng::ScreenSize{w, h};
}

}  // namespace

Parsed parse_options(int argc, char** argv) {
    CLI::App cli("Scrapheart: a hero, his zombie and a town full of junk.", "scrapheart");
    cli.set_version_flag("--version", std::string("scrapheart ") + SCRAPHEART_VERSION);
    AppOptions o;
    // Set before the options are bound, because capture_default_str copies the value held at that
    // moment into the help text.
    o.data_dir = default_data_dir();
    o.secret_file = default_secret_file();
    std::string script, screen;
    cli.add_flag("--console", o.console, "run headless and read requests from standard input");
    cli.add_option("--script", script,
                   "read the console's requests from FILE (then exit at its end)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    cli.add_option("--data-dir", o.data_dir, "where the save store and written files live")
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_option("--screenshot-dir", o.screenshot_dir,
                   "where screenshots are written (default: the data folder)")
        ->type_name("DIR");
    cli.add_option("--data-root", o.data_root,
                   "the read-only game data, a folder holding data/ and assets/ (default: next to "
                   "the program, then the installed copy)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--secret-file", o.secret_file, "the key of the secure preferences")
        ->type_name("FILE")
        ->capture_default_str();
    cli.add_option("--seed", o.seed, "seed of the game's random draws (default: from the clock)")
        ->type_name("N");
    cli.add_option("--scene", o.scene,
                   "the scene to load first: title, main or none (an empty scene)")
        ->type_name("NAME")
        ->capture_default_str();
    cli.add_option("--screen", screen,
                   "the screen size the game is told (default: 1920x1080, or the window's)")
        ->type_name("WxH")
        ->check([](const std::string& v) {
            // CLI11 reads an empty string as a pass and other text as the error to show.
            return parse_screen(v) ? "" : "expected WxH, e.g. 1920x1080";
        });
    cli.add_flag("--render", o.render,
                 "with --console: draw every frame off-screen, so screenshot works");
    cli.add_flag("--volatile", o.volatile_store,
                 "do not flush the store to the device on each save");
    cli.add_flag("--fullscreen", o.fullscreen, "play full screen");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit prints the help, the version or the error and returns the matching code: 0 for
        // --help and --version, nonzero for a bad argument.
        return {std::nullopt, cli.exit(e)};
    }
    if (!script.empty()) {
        o.script = script;
        o.console = true;
    }
    // The check has already accepted this text during the parse, so a value results here.
    if (!screen.empty()) o.screen = parse_screen(screen);
    return {std::move(o), 0};
}

}  // namespace app
