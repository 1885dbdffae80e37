#pragma once
// Rasterised pictures and texts, kept by key up to a byte budget and an entry count; the
// least recently drawn go first. An entry may hold no texture: a picture that is missing, a text
// with no ink, so that failures are not retried every frame. An entry whose atlas page was
// emptied is dropped when next looked up.

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

#include "engine/sdl/cached_texture.hpp"

namespace eng::sdl {

template <class Key, class Hash = std::hash<Key>>
class TextureCache {
public:
    TextureCache(size_t budget_bytes, size_t max_entries)
        : budget_(budget_bytes), max_entries_(max_entries) {}

    /// The entry under `key`, now the most recent; null when there is none.
    const CachedTexture* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        if (it->second->value.stale()) {
            erase(it);
            return nullptr;
        }
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    /// Adds an entry and evicts the oldest others until the budget holds.
    const CachedTexture& insert(const Key& key, CachedTexture value) {
        if (auto it = index_.find(key); it != index_.end()) erase(it);
        order_.push_front({key, std::move(value)});
        index_.emplace(key, order_.begin());
        bytes_ += size_of(order_.front().value);
        while ((bytes_ > budget_ || order_.size() > max_entries_) && order_.size() > 1)
            erase(index_.find(order_.back().key));
        return order_.front().value;
    }

    void clear() {
        index_.clear();
        order_.clear();
        bytes_ = 0;
    }

private:
    struct Node {
        Key key;
        CachedTexture value;
    };
    using Index = std::unordered_map<Key, typename std::list<Node>::iterator, Hash>;

    /// Pixels on atlas pages are bounded by the atlas.
    static size_t size_of(const CachedTexture& t) {
        if (!t.owned) return 0;
        return static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4;
    }

    void erase(typename Index::iterator it) {
        bytes_ -= size_of(it->second->value);
        order_.erase(it->second);
        index_.erase(it);
    }

    size_t budget_;
    size_t max_entries_;
    size_t bytes_ = 0;
    std::list<Node> order_;
    Index index_;
};

}  // namespace eng::sdl
