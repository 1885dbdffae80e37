#pragma once
// Names of assets held in fields. The loader checks that the named asset exists; the
// backends turn the name into pixels or sound.

#include <string>

namespace eng {

/// A picture under assets/pictures, by its path without extension ("hud/coin").
struct Sprite {
    static constexpr const char* kind = "picture";
    std::string name;
    bool empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

/// A sound under assets/sounds, by its path without extension ("menu/click").
struct AudioClip {
    static constexpr const char* kind = "sound";
    std::string name;
    bool empty() const { return name.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

/// A font family name as fontconfig knows it ("sans-serif" by default).
struct Font {
    static constexpr const char* kind = "font";
    std::string name;
    bool empty() const { return name.empty(); }
    friend bool operator==(const Font&, const Font&) = default;
};

template <class T>
concept AssetName = requires(T t) {
    { T::kind } -> std::convertible_to<const char*>;
    { t.name } -> std::convertible_to<std::string>;
};

}  // namespace eng
