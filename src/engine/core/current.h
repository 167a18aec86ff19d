#pragma once

#include <stdexcept>

namespace Engine {

// Base of the parts of a Runtime. The part makes itself reachable for as long as it lives, so
// the engine's free functions need no context argument and one process can run game after game.
template <class T>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  static T* Find() { return static_cast<T*>(_instance); }
  static T& Get() { return _instance ? *Find() : throw std::logic_error("No engine runtime is running"); }

 protected:
  Current() {
    if (_instance) throw std::logic_error("Only one engine runtime can run at a time");
    _instance = this;
  }
  ~Current() { _instance = nullptr; }

 private:
  static inline Current* _instance = nullptr;
};

}  // namespace Engine
