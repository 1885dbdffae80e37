// scrapheart: the game in a window, or with --console the automation console.

#include "app/app_options.hpp"
#include "app/run.hpp"

int main(int argc, char** argv) {
    const app::Parsed parsed = app::parse_options(argc, argv);
    if (!parsed.options) return parsed.exit_code;
    return parsed.options->console ? app::run_console(*parsed.options)
                                   : app::run_windowed(*parsed.options);
}
