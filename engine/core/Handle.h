// Weak handles: references between objects that know when their target was destroyed. Every
// engine object owns a shared life flag; a handle keeps the flag, never ownership of the object.
#pragma once
#include <memory>

namespace engine {

struct LifeFlag {
    bool alive = true;
};

// Base of everything a handle can point at (GameObject, Component).
class Object {
  public:
    Object() : life_(std::make_shared<LifeFlag>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<LifeFlag>& Life() const { return life_; }

  private:
    std::shared_ptr<LifeFlag> life_;
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr_(target), life_(target ? target->Life() : nullptr) {}
    template <class U>
    Handle(const Handle<U>& other) : ptr_(other.Get()), life_(ptr_ ? ptr_->Life() : nullptr) {}

    // The target, or nullptr once it was destroyed (or for an empty handle).
    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsDestroyed() const { return Get() == nullptr; }
    void Reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeFlag> life_;
};

}  // namespace engine
