/*
 * Hands each service its options: the store gets the paths, the browser and HTTP get `desktop`.
 */
#include "engine/platform/platform.hpp"

namespace eng {

Platform::Platform(Engine& engine, const PlatformOptions& options)
    : prefs(options.data_dir, options.secret_file, options.volatile_store),
      native(engine),
      ads(engine, main),
      browser(engine, options.desktop),
      http(engine, main, options.desktop) {}

}  // namespace eng
