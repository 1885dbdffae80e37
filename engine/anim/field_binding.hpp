#pragma once
// Reaching a property of whatever widget or renderer an object carries, through the described
// field names they share: `sprite` (its picture), `alpha` (a fading group), `color`. Animators
// and tweens work this way on any component that names its fields so, without knowing its type.

#include <string_view>

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/type.hpp"

namespace eng {

/// One described field of one component; reads as null once the component is gone.
class FieldBinding {
public:
    FieldBinding() = default;
    /// The first component of `object` with a field `name` of `kind` (and asset kind).
    static FieldBinding find(const Object& object, std::string_view name, Kind kind,
                             std::string_view asset_kind = {});
    void* address() const;

private:
    Ref<Component> component_;
    const FieldDesc* field_ = nullptr;
};

/// The picture an object shows: its SpriteRenderer's or Image's `sprite`.
class SpriteBinding {
public:
    SpriteBinding() = default;
    static SpriteBinding find(const Object& object);
    /// Null when the object shows no picture, or the component is gone.
    Sprite* get() const { return static_cast<Sprite*>(field_.address()); }

private:
    FieldBinding field_;
};

/// Where an object's alpha lives: a fading group's `alpha`, else the alpha of its `color`.
class AlphaBinding {
public:
    AlphaBinding() = default;
    static AlphaBinding find(const Object& object);
    /// Null when the object has neither, or the component is gone.
    float* get() const;

private:
    FieldBinding field_;
    bool colour_ = false;
};

}  // namespace eng
