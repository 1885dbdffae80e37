#pragma once
// Screenshots, asked for by the console or by the player's F12: PNG files inside one
// folder, never onto a file kept off it (the save store, its logs, the key), drawn under a
// temporary name and renamed, so no reader ever sees half a picture.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Backend;

class Screenshots {
public:
    Screenshots(std::filesystem::path folder, std::vector<std::filesystem::path> kept_off);

    const std::filesystem::path& folder() const { return folder_; }
    /// The file `name` (relative to the folder) stands for, its folders made as needed;
    /// nothing and `error` when it is absolute, leaves the folder, is no ".png" file or is
    /// one of the files kept off.
    std::optional<std::filesystem::path> target(std::string_view name, std::string& error) const;
    /// A name no file in the folder has yet: scrapheart-YYYYmmdd-HHMMSS[-n].png.
    std::string fresh_name() const;
    /// Writes the backend's current frame as `name`; false and `error` when refused or failed.
    bool write(Backend& backend, std::string_view name, std::string& error) const;

private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> kept_off_;
};

}  // namespace eng
