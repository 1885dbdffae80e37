/*
 * Searches an object's components for a described field by name and kind, then remembers the
 * component and the field rather than a raw address. The address is worked out on each use, so a
 * component that has gone reads as null.
 */
#include "engine/anim/field_binding.hpp"

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace eng {

FieldBinding FieldBinding::find(const Object& object, std::string_view name, Kind kind,
                                std::string_view asset_kind) {
    FieldBinding binding;
    for (const auto& c : object.components()) {
        const FieldDesc* f = c->type().find_field(name);
        // A field of the right name but another kind does not end the search; later components
        // still get their turn.
        if (!f || f->type->kind != kind) continue;
        if (!asset_kind.empty() && f->type->asset_kind != asset_kind) continue;
        binding.component_ = c.get();
        binding.field_ = f;
        break;
    }
    return binding;
}

void* FieldBinding::address() const {
    Component* c = component_.get();
    // Described components take their owner as a Component pointer.
    return c ? field_->address(static_cast<void*>(c)) : nullptr;
}

SpriteBinding SpriteBinding::find(const Object& object) {
    SpriteBinding binding;
    binding.field_ = FieldBinding::find(object, "sprite", Kind::Asset, Sprite::kind);
    return binding;
}

AlphaBinding AlphaBinding::find(const Object& object) {
    AlphaBinding binding;
    binding.field_ = FieldBinding::find(object, "alpha", Kind::Float);
    // A null address here means that no "alpha" was found, so the colour is tried.
    if (!binding.field_.address()) {
        binding.field_ = FieldBinding::find(object, "color", Kind::Color);
        binding.colour_ = true;
    }
    return binding;
}

float* AlphaBinding::get() const {
    void* at = field_.address();
    if (!at) return nullptr;
    return colour_ ? &static_cast<Color*>(at)->a : static_cast<float*>(at);
}

}  // namespace eng
