#pragma once
// The catalogue of named assets: pictures (<assets>/pictures, SVG or PNG), sounds
// (<assets>/sounds, WAV or OGG), animator controllers (<data>/animators) and templates
// (<data>/templates). A name is the path below its folder without the extension.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Assets {
public:
    /// Reads the folders below both roots; missing folders are simply empty.
    void scan(const std::filesystem::path& data_root, const std::filesystem::path& assets_root);
    /// Adds one asset by hand (tests, generated assets).
    void add(const std::string& kind, const std::string& name, const std::filesystem::path& file);

    /// Fonts are found through fontconfig, so any font name is accepted.
    bool has(std::string_view kind, std::string_view name) const;
    std::optional<std::filesystem::path> file(std::string_view kind, std::string_view name) const;
    std::vector<std::string> names(std::string_view kind) const;
    const std::filesystem::path& data_root() const { return data_root_; }
    const std::filesystem::path& assets_root() const { return assets_root_; }

private:
    std::filesystem::path data_root_;
    std::filesystem::path assets_root_;
    std::map<std::string, std::map<std::string, std::filesystem::path, std::less<>>, std::less<>>
        by_kind_;
};

}  // namespace eng
