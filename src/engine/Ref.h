#pragma once
#include <memory>

namespace engine {

// Base of everything a callback may outlive: hands out checked references.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    std::weak_ptr<void> lifetime() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

// A reference that reads as null once its target is destroyed, so timers and tweens never dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), alive_(target ? target->lifetime() : std::weak_ptr<void>{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) : target_(other.target_), alive_(other.alive_) {}

    T* get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool is(const void* p) const { return get() == p; }

private:
    template <class U> friend class Ref;
    T* target_ = nullptr;
    std::weak_ptr<void> alive_;
};

} // namespace engine
