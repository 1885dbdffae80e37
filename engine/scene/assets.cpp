/*
 * Builds and queries a two-level map from asset kind to name to file path. scan fills it from a
 * fixed table of folders, and the lookups then answer from the map without touching the disk.
 */
#include "engine/scene/assets.hpp"

#include <array>

namespace eng {

namespace fs = std::filesystem;

void Assets::scan(const fs::path& data_root, const fs::path& assets_root) {
    data_root_ = data_root;
    assets_root_ = assets_root;
    struct Folder {
        const char* kind;
        const fs::path& root;
        const char* dir;
        std::array<const char*, 2> extensions;
    };
    const Folder folders[] = {
        {"picture", assets_root, "pictures", {".svg", ".png"}},
        {"sound", assets_root, "sounds", {".wav", ".ogg"}},
        {"animator", data_root, "animators", {".json", nullptr}},
        {"template", data_root, "templates", {".json", nullptr}},
    };
    for (const Folder& folder : folders) {
        const fs::path base = folder.root / folder.dir;
        std::error_code ec;
        // The error_code overloads keep a missing or unreadable folder from throwing; a failed
        // step turns the iterator into the end iterator and stops this folder's loop.
        if (!fs::is_directory(base, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(base, ec); it != fs::end(it);
             it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            const std::string ext = it->path().extension().string();
            // The match is exact, so ".PNG" is passed over. A null second extension means the kind
            // has just one.
            if (ext != folder.extensions[0] &&
                (!folder.extensions[1] || ext != folder.extensions[1]))
                continue;
            // The iterator's paths all start with `base`: cutting the prefix spares the file
            // system calls fs::relative would make for every asset.
            fs::path rel = it->path().lexically_relative(base);
            // Under pictures, "enemies/bat.png" becomes "enemies/bat"; generic_string keeps the
            // forward slash on every platform.
            rel.replace_extension();
            add(folder.kind, rel.generic_string(), it->path());
        }
    }
}

void Assets::add(const std::string& kind, const std::string& name, const fs::path& file) {
    // Adding a kind and name already present replaces the earlier path.
    by_kind_[kind][name] = file;
}

bool Assets::has(std::string_view kind, std::string_view name) const {
    // True for fonts even though file() has no path for them unless one was added by hand.
    if (kind == "font") return true;
    return file(kind, name).has_value();
}

std::optional<fs::path> Assets::file(std::string_view kind, std::string_view name) const {
    auto k = by_kind_.find(kind);
    if (k == by_kind_.end()) return std::nullopt;
    auto n = k->second.find(name);
    if (n == k->second.end()) return std::nullopt;
    return n->second;
}

std::vector<std::string> Assets::names(std::string_view kind) const {
    std::vector<std::string> out;
    // An unknown kind gives an empty list; otherwise the map's order makes the names sorted.
    if (auto k = by_kind_.find(kind); k != by_kind_.end())
        for (const auto& [name, file] : k->second) out.push_back(name);
    return out;
}

}  // namespace eng
