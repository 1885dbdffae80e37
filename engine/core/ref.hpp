#pragma once
// Stable references: a Ref never dangles. Objects and components own a liveness token;
// a Ref keeps a weak copy and reads as null once its target is gone.

#include <memory>

namespace eng {

using LifeToken = std::shared_ptr<const char>;

inline LifeToken make_life_token() {
    return std::make_shared<const char>('\0');
}

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), life_(target ? target->life_token() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const char> life_;
};

}  // namespace eng
