#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace zumbalo::shell {

class FreeList;

/// The base of whatever can stand in a pool.
class Poolable {
public:
  Poolable(const Poolable&) = delete;
  Poolable& operator=(const Poolable&) = delete;

  /// Goes to the back of its pool. Does nothing if it stands there already, or belongs to none.
  void dispose();
  bool isInPool() const { return isFree; }

protected:
  Poolable() = default;
  ~Poolable() = default;

private:
  friend class FreeList;

  FreeList* home = nullptr;
  Poolable* next = nullptr;
  bool isFree = false;
};

/// The free instances of a pool, in the order in which they became free.
class FreeList {
public:
  void push(Poolable& instance);
  /// Null when there is none.
  Poolable* pop();
  std::size_t size() const { return count; }

private:
  Poolable* first = nullptr;
  Poolable* last = nullptr;
  std::size_t count = 0;
};

/// Instances that are made ahead and used again and again. It grows when it runs dry, and never shrinks.
template <typename T>
class Pool {
public:
  /// Makes `count` instances now, and any later one, as `T(args...)`. The arguments must outlive the pool.
  template <typename... Args>
  explicit Pool(std::size_t count, Args&... args) : make([&args...] { return std::make_unique<T>(args...); }) {
    all.reserve(count);
    while (all.size() < count) grow();
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  /// Takes the instance that has been free longest. It comes back when it calls `dispose`.
  T& get() {
    if (free.size() == 0) grow();
    return static_cast<T&>(*free.pop());
  }

  /// `get`, and then the instance's `show`.
  template <typename... Args>
  T& show(Args&&... args) {
    T& instance = get();
    instance.show(std::forward<Args>(args)...);
    return instance;
  }

  /// Calls a function, or a member of `T`, for each instance that is out: `pool.forEachInUse(&Leaf::hide)`.
  template <typename Visit>
  void forEachInUse(Visit visit) {
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
      if (!all[i]->isInPool()) std::invoke(visit, *all[i]);
    }
  }

  std::size_t size() const { return all.size(); }
  std::size_t freeCount() const { return free.size(); }

private:
  void grow() { free.push(*all.emplace_back(make())); }

  std::function<std::unique_ptr<T>()> make;
  FreeList free;
  std::vector<std::unique_ptr<T>> all;
};

}  // namespace zumbalo::shell
