// Liveness tokens and ObjRef, the weak handle that reads as null once its object or component
// is destroyed.
#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Shared liveness flag of one scene object or component; handles keep it after the object is
// gone so that they read as null instead of dangling.
struct LifeToken {
  bool alive = true;
};
// A fresh token, from the current world's rooms (Rooms.h).
std::shared_ptr<LifeToken> NewLifeToken();

// Base of everything an ObjRef can point at.
class Tracked {
 public:
  Tracked() : _life(NewLifeToken()) {}
  // A copy is a new object with its own life.
  Tracked(const Tracked&) : _life(NewLifeToken()) {}
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { _life->alive = false; }

  const std::shared_ptr<LifeToken>& lifeToken() const { return _life; }
  bool alive() const { return _life->alive; }

 protected:
  void MarkDead() { _life->alive = false; }

 private:
  std::shared_ptr<LifeToken> _life;
};

// Originals and their copies while a tree of objects is copied.
class CopyMap {
 public:
  // The copy made of `original` in this copy, or null when it was not copied.
  virtual Tracked* CopyOf(const Tracked* original) const = 0;

 protected:
  ~CopyMap() = default;
};

// A reference field of a component, and how to point it at the copies of its targets.
struct RefField {
  void* field = nullptr;
  void (*remap)(void* field, const CopyMap& copies) = nullptr;
};

// Weak handle to a scene object or component. Reads as null once the target is destroyed
// (at the end of the frame of a Destroy, or at once by DestroyImmediate). Raw pointers are
// for use within one frame only; keep an ObjRef across frames.
template <class T>
class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(std::nullptr_t) {}
  ObjRef(T* p) : _ptr(p) {
    if (p) _life = p->lifeToken();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  ObjRef(const ObjRef<U>& o) : _ptr(o.get()) {
    if (_ptr) _life = o.lifeTokenRef();
  }

  T* get() const { return (_life && _life->alive) ? _ptr : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    _ptr = nullptr;
    _life.reset();
  }

  friend bool operator==(const ObjRef& a, const ObjRef& b) { return a.get() == b.get(); }
  friend bool operator==(const ObjRef& a, const T* b) { return a.get() == b; }
  friend bool operator==(const ObjRef& a, std::nullptr_t) { return a.get() == nullptr; }

  // Points at the copy of its target when the target was copied with it.
  void RemapTo(const CopyMap& copies) {
    if (T* target = get())
      if (Tracked* copy = copies.CopyOf(target)) *this = ObjRef(static_cast<T*>(copy));
  }

  const std::shared_ptr<LifeToken>& lifeTokenRef() const { return _life; }
  // Starts fetching the token and the target into the cache, for a pass over many handles
  // whose targets lie beyond the caches.
  void Prefetch() const {
    __builtin_prefetch(_life.get());
    __builtin_prefetch(_ptr);
  }

 private:
  T* _ptr = nullptr;
  std::shared_ptr<LifeToken> _life;
};

}  // namespace engine
