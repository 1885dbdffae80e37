/*
 * Puts Traditional Chinese pictures into interface images and scene sprites, working from lists
 * filled through the described fields. Both operations compare the name with the exact service
 * name and leave every picture as it is for any other. Targets and pictures are paired by index,
 * and fanlist serves imageList in one operation and spriteList in the other.
 */
#include "game/ui/image_lacation.hpp"

#include <algorithm>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/language_names.hpp"

namespace game {

ENG_DESCRIBE(ImageLacation, eng::Component) {
    t.field("fanlist", &ImageLacation::fanlist);
    t.field("fanImagelist", &ImageLacation::fanImagelist);
    t.field("imageList", &ImageLacation::imageList);
    t.field("spriteList", &ImageLacation::spriteList);
    t.op("InitLanguage", &ImageLacation::InitLanguage);
    t.op("InitMainPlayLanguage", &ImageLacation::InitMainPlayLanguage);
}

namespace {

/// targets[i] shows pictures[i] for every i both lists have.
template <class Target>
void show_pictures(const std::vector<eng::Ref<Target>>& targets,
                   const std::vector<eng::Sprite>& pictures) {
    // The shorter list sets the bound: 5 targets with 3 pictures change targets 0 to 2 and leave 3
    // and 4 alone. An unset target is skipped but keeps its index, so later pairs stay aligned.
    const size_t n = std::min(targets.size(), pictures.size());
    for (size_t i = 0; i < n; ++i)
        if (targets[i]) targets[i]->sprite = pictures[i];
}

}  // namespace

void ImageLacation::InitLanguage(std::string name) {
    if (name != language::traditional) return;
    show_pictures(imageList, fanlist);
}

void ImageLacation::InitMainPlayLanguage(std::string name) {
    if (name != language::traditional) return;
    show_pictures(spriteList, fanlist);
    show_pictures(imageList, fanImagelist);
}

}  // namespace game
