#pragma once
// A text whose size changes in English, where the words run longer than in Chinese.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/text/localize.hpp"

namespace game {

class EnglishFontSizeAdd : public eng::Component, public eng::LocalizationListener {
    ENG_COMPONENT(EnglishFontSizeAdd)
public:
    int32_t sizeAdd = -3;
    int32_t fontSizeBackup = -1;  ///< the size as created; -1 until it is taken

    /// Takes the text's size, unless the scene gave one.
    void Awake() override;
    /// In English the size becomes fontSizeBackup + sizeAdd.
    void Start() override;
    /// While a translation is applied: the English size in English, the backup otherwise.
    void OnModifyLocalization() override;

private:
    void take_size();
    void set_size(int32_t size);
};

}  // namespace game
