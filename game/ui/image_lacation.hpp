#pragma once
// The Traditional Chinese picture set: pictures of the interface and the scene that are
// swapped for their Traditional Chinese versions when that language is applied.

#include <string>
#include <vector>

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Image;
class SpriteRenderer;
}  // namespace eng

namespace game {

class ImageLacation : public eng::Component {
    ENG_COMPONENT(ImageLacation)
public:
    std::vector<eng::Sprite> fanlist;       ///< by index of imageList or spriteList
    std::vector<eng::Sprite> fanImagelist;  ///< the main scene's interface pictures
    std::vector<eng::Ref<eng::Image>> imageList;
    std::vector<eng::Ref<eng::SpriteRenderer>> spriteList;

    /// For "Chinese (Traditional)" only: imageList[i] shows fanlist[i].
    void InitLanguage(std::string name);
    /// For "Chinese (Traditional)" only: spriteList[i] shows fanlist[i], then imageList[i]
    /// shows fanImagelist[i].
    void InitMainPlayLanguage(std::string name);
};

}  // namespace game
