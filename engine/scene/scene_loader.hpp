#pragma once
// Builds objects from JSON scene files. The format (see data/scenes/README.md):
//
//   {"objects": [
//      {"name": "Sub_Camera", "tag": "", "active": true, "position": [0, 0, 0],
//       "scale": [1, 1, 1],
//       "components": [{"type": "Camera", "size": 5.4}],
//       "children": [ ...objects..., {"include": "hud.json"} ]}
//   ]}
//
// An {"include": FILE} entry stands for the objects of FILE (relative to the including
// file). Component fields are set by their described names; references to objects and
// components are paths ("/a/b" from the scene root, "a/b" from the file's root object),
// pictures and sounds are names. Any fault fails the whole load with one message naming
// the file, the object path and the field.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

class Assets;
class Object;
class Scene;

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SceneLoader {
public:
    explicit SceneLoader(const Assets& assets) : assets_(assets) {}

    /// Builds the objects of `file` under `parent` and sets their fields; nothing is
    /// awoken. Absolute paths resolve in `scene_for_paths` (the scene being loaded, or the
    /// running scene for a template). Throws LoadError; on failure nothing is left behind.
    std::vector<Object*> load(const std::filesystem::path& file, Object& parent,
                              const Scene& scene_for_paths) const;

private:
    const Assets& assets_;
};

}  // namespace eng
