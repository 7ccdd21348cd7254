/*
 * Keeps free instances in a first-in, first-out queue linked through their own next pointers, so
 * push and pop allocate nothing.
 */
#include "shell/Pool.h"

#include <utility>

namespace zumbalo::shell {

void Poolable::dispose() {
  if (home != nullptr && !isFree) home->push(*this);
}

void FreeList::push(Poolable& instance) {
  instance.home = this;
  instance.isFree = true;
  (last != nullptr ? last->next : first) = &instance;
  last = &instance;
  ++count;
}

Poolable* FreeList::pop() {
  Poolable* const taken = first;
  if (taken == nullptr) return nullptr;
  first = std::exchange(taken->next, nullptr);
  // Once the queue is empty, last must be cleared too, or the next push would link to an instance
  // already handed out.
  if (first == nullptr) last = nullptr;
  taken->isFree = false;
  --count;
  return taken;
}

}  // namespace zumbalo::shell
