/*
 * Turns a requested name into a picture file inside one folder and has the backend write it there.
 * Each write passes through target, which refuses names that are empty, rooted, not .png, lead out
 * of the folder or match a kept-off file. The picture is first written under a temporary name and
 * then renamed, and failures come back as text in `error`.
 */
#include "engine/core/screenshots.hpp"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "engine/backend/backend.hpp"

namespace eng {

namespace fs = std::filesystem;

namespace {

bool is_png(const fs::path& file) {
    std::string ext = file.extension().string();
    // Lower-cased before comparing, so "shot.PNG" is accepted too.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".png";
}

/// `inner` is `outer` or lies below it (both canonical).
bool inside(const fs::path& inner, const fs::path& outer) {
    // For the folder /s, /s/a/b.png gives "a/b.png" and is inside, while /t/b.png gives
    // "../t/b.png" and is not. An empty result means that no relative path exists.
    const fs::path up = inner.lexically_relative(outer);
    return !up.empty() && *up.begin() != "..";
}

}  // namespace

Screenshots::Screenshots(fs::path folder, std::vector<fs::path> kept_off)
    : folder_(std::move(folder)), kept_off_(std::move(kept_off)) {}

std::optional<fs::path> Screenshots::target(std::string_view name, std::string& error) const {
    const fs::path relative{std::string(name)};
    if (folder_.empty()) {
        error = "there is no screenshot folder";
        return std::nullopt;
    }
    if (relative.empty() || relative.has_root_path()) {
        error = "\"" + std::string(name) + "\" must be a file name inside the screenshot folder";
        return std::nullopt;
    }
    for (const fs::path& part : relative)
        if (part == "..") {
            error = "\"" + std::string(name) + "\" must stay inside the screenshot folder";
            return std::nullopt;
        }
    if (!is_png(relative)) {
        error = "\"" + std::string(name) + "\" must be a .png file";
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path file = folder_ / relative;
    fs::create_directories(file.parent_path(), ec);
    // A link inside the folder must not lead the picture out of it.
    const fs::path root = fs::weakly_canonical(folder_, ec);
    // The weak form is needed because the picture usually does not exist yet: links are resolved
    // in the part of the path that does.
    const fs::path real = fs::weakly_canonical(file, ec);
    if (ec || !inside(real, root)) {
        error = "\"" + std::string(name) + "\" leads out of the screenshot folder";
        return std::nullopt;
    }
    for (const fs::path& kept : kept_off_)
        if (!kept.empty() && fs::weakly_canonical(kept, ec) == real) {
            error = "\"" + std::string(name) + "\" is a file of the save store";
            return std::nullopt;
        }
    return file;
}

std::string Screenshots::fresh_name() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = std::string("scrapheart-") + stamp + ".png";
    // A second picture within the same second gets "-2" before the extension, the next one "-3".
    for (int n = 2; fs::exists(folder_ / name); ++n)
        name = std::string("scrapheart-") + stamp + "-" + std::to_string(n) + ".png";
    return name;
}

bool Screenshots::write(Backend& backend, std::string_view name, std::string& error) const {
    const auto file = target(name, error);
    if (!file) return false;
    fs::path partial = *file;
    // The temporary file lies beside its target, so the rename stays within one folder and a
    // half-written picture does not appear under the final name.
    partial += ".partial";
    std::error_code ec;
    if (!backend.screenshot(partial, error)) {
        fs::remove(partial, ec);
        return false;
    }
    fs::rename(partial, *file, ec);
    if (ec) {
        // The message is built before the cleanup, because remove overwrites `ec`.
        error = "cannot rename into " + file->string() + ": " + ec.message();
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace eng
