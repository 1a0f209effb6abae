// Counted objects and the pointer that holds them. Counts are for the main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class Retained;

// An object that `Make` created is freed when its last `Retained` lets go. Any other (a static singleton, a member)
// can be held in the same way, and is never freed by its count.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    int getReferenceCount() const { return m_references; }

protected:
    Ref() = default;

    // Asked when the last holder has let go. Returns true after handing the object to a new holder.
    virtual bool postponeDestruction() { return false; }

private:
    friend class Lifetime;
    template <class T>
    friend class Retained;
    template <class T, class... Args>
    friend Retained<T> Make(Args&&... args);

    void retain() { ++m_references; }
    void release();

    int m_references = 0;
    bool m_ownedByCount = false;
    mutable std::shared_ptr<bool> m_destroyed;
};

// Tells whether an object is gone, without holding it: what a stored callback asks about its target.
class Lifetime {
public:
    // The lifetime of null is never over.
    explicit Lifetime(const Ref* object = nullptr);

    bool isOver() const { return m_destroyed && *m_destroyed; }

private:
    std::shared_ptr<const bool> m_destroyed;
};

// Holds one reference. `T` need only be complete where a `T*` is first wrapped, so a header can keep a member of a
// forward-declared class.
template <class T>
class Retained {
public:
    constexpr Retained() = default;
    constexpr Retained(std::nullptr_t) {}
    Retained(T* object) : Retained(object, object) {}
    Retained(const Retained& other) : Retained(other.m_object, other.m_counted) {}
    Retained(Retained&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Retained(const Retained<U>& other)
        : Retained(other.m_object, other.m_counted) {}
    ~Retained() {
        if (m_counted) m_counted->release();
    }

    // The old object is let go last, so its destructor already sees the new value.
    Retained& operator=(Retained other) noexcept {
        swap(other);
        return *this;
    }
    void reset() { *this = nullptr; }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }

    operator T*() const& { return m_object; }
    // A pointer taken from a temporary would dangle: keep the `Retained`, or say `get()` when another holder exists.
    operator T*() const&& = delete;

    explicit operator bool() const& { return m_object != nullptr; }
    explicit operator bool() const&& { return m_object != nullptr; }
    bool operator==(std::nullptr_t) const& { return m_object == nullptr; }
    bool operator==(std::nullptr_t) const&& { return m_object == nullptr; }

private:
    template <class U>
    friend class Retained;

    Retained(T* object, Ref* counted) : m_object(object), m_counted(counted) {
        if (m_counted) m_counted->retain();
    }
    void swap(Retained& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    Ref* m_counted = nullptr;
};

template <class T, class... Args>
Retained<T> Make(Args&&... args) {
    Retained<T> object(new T(std::forward<Args>(args)...));
    static_cast<Ref&>(*object).m_ownedByCount = true;
    return object;
}

}  // namespace engine
