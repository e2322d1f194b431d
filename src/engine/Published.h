#pragma once
#include <functional>

namespace engine {

// Clears every published instance at once, so one game's objects are never seen by the next.
void clearPublished();

namespace detail {
bool rememberToClear(std::function<void()> clear);
}

// A component that others reach through one process-wide pointer, `T::instance`. The component
// publishes itself when it wakes; the pointer clears itself when that component goes.
template <class T>
class Published {
public:
    static inline T* instance = nullptr;

protected:
    Published() { (void)registered_; }
    ~Published() {
        if (publisher_ == this) clear();
    }

    // The newest instance takes the place.
    void publish() {
        instance = static_cast<T*>(this);
        publisher_ = this;
    }
    // The first instance holds the place until it goes.
    void publishIfFirst() {
        if (!instance) publish();
    }

private:
    // Which base published, so the destructor need not cast a half-destroyed object.
    static inline const Published* publisher_ = nullptr;
    static void clear() {
        instance = nullptr;
        publisher_ = nullptr;
    }
    static inline const bool registered_ = detail::rememberToClear(&clear);
};

} // namespace engine
