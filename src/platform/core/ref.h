#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

/// Something that a `Ref` can point at. Main thread only.
class Trackable {
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    /// False from the moment it is destroyed, while its memory may last to the end of the frame.
    bool Alive() const { return generations[slot] == generation; }

protected:
    Trackable();
    ~Trackable() { Expire(); }

    /// Empties every `Ref` to this.
    void Expire();

private:
    template <class T>
    friend class Ref;

    /// Per slot, how many tenants have left it. Never freed: static `Ref`s outlive everything.
    static inline std::uint32_t* generations = nullptr;

    std::uint32_t slot;
    std::uint32_t generation;
};

/// A pointer that reads as null once its target is destroyed. It converts to and from `T*`, so it
/// is tested, compared and passed as one. Keep one wherever a pointer would outlast the frame.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    Ref(T* pointer) : target(pointer) {
        if (!pointer) return;
        slot = static_cast<const Trackable*>(pointer)->slot;
        generation = static_cast<const Trackable*>(pointer)->generation;
    }

    T* Get() const {
        return target && Trackable::generations[slot] == generation ? target : nullptr;
    }

    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* target = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};
