/*
 * Passes screenshots to the off-screen renderer, or reports an error when none is attached.
 */
#include "engine/backend/headless_backend.hpp"

namespace eng {

bool HeadlessBackend::screenshot(const std::filesystem::path& file, std::string& error) {
    if (!renderer_) {
        error = "screenshots need --render";
        return false;
    }
    return renderer_->write_png(file, error);
}

}  // namespace eng
