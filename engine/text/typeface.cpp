/*
 * Reads the default text family from a small JSON file and returns an empty string when no usable
 * name is found.
 */
#include "engine/text/typeface.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace eng {

std::string read_typeface(const std::filesystem::path& data_root) {
    const auto file = data_root / "config" / "fonts.json";
    std::ifstream in(file);
    if (!in) return {};
    // The last argument turns exceptions off: broken JSON gives a discarded value, which is no
    // object and so ends at the log line below.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_object() && document.contains("family") && document["family"].is_string())
        return document["family"].get<std::string>();
    log_error("{}: expected {{\"family\": \"<fontconfig family>\"}}; texts use the system's face",
              file.string());
    return {};
}

}  // namespace eng
