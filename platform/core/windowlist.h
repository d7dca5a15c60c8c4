// Lists of windows linked through the windows themselves: a window is put in,
// taken out and moved in constant time, whatever the length of the list.
// A window is in at most one list of each kind (Tag): its siblings in Z order,
// or the windows its owner owns.
#pragma once

#include <cstddef>
#include <iterator>

namespace winapi {

struct Window;

struct ListLinks {
  Window* prev = nullptr;
  Window* next = nullptr;
  const void* list = nullptr;  // the list the window is in, if any
};

// Defined with Window: the links a window has for lists of kind Tag.
template <class Tag>
ListLinks& LinksOf(Window* w);

template <class Tag>
class WindowList {
 public:
  class iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = Window*;
    using difference_type = std::ptrdiff_t;
    using pointer = Window* const*;
    using reference = Window*;  // by value: reverse_iterator dereferences a copy

    iterator() = default;
    iterator(Window* at, const WindowList* list) : at_(at), list_(list) {}
    Window* operator*() const { return at_; }
    iterator& operator++() {
      at_ = LinksOf<Tag>(at_).next;
      return *this;
    }
    iterator operator++(int) {
      iterator was = *this;
      ++*this;
      return was;
    }
    iterator& operator--() {
      at_ = at_ ? LinksOf<Tag>(at_).prev : list_->last_;
      return *this;
    }
    iterator operator--(int) {
      iterator was = *this;
      --*this;
      return was;
    }
    bool operator==(const iterator& o) const { return at_ == o.at_; }
    bool operator!=(const iterator& o) const { return at_ != o.at_; }

   private:
    Window* at_ = nullptr;
    const WindowList* list_ = nullptr;
  };
  using const_iterator = iterator;
  using reverse_iterator = std::reverse_iterator<iterator>;

  WindowList() = default;
  WindowList(const WindowList&) = delete;
  WindowList& operator=(const WindowList&) = delete;

  iterator begin() const { return iterator(first_, this); }
  iterator end() const { return iterator(nullptr, this); }
  reverse_iterator rbegin() const { return reverse_iterator(end()); }
  reverse_iterator rend() const { return reverse_iterator(begin()); }
  bool empty() const { return first_ == nullptr; }
  size_t size() const { return size_; }
  Window* front() const { return first_; }
  Window* back() const { return last_; }
  bool Contains(Window* w) const { return w && LinksOf<Tag>(w).list == this; }
  static Window* Next(const Window* w) { return LinksOf<Tag>(const_cast<Window*>(w)).next; }
  static Window* Prev(const Window* w) { return LinksOf<Tag>(const_cast<Window*>(w)).prev; }

  void PushFront(Window* w) { InsertBefore(first_, w); }
  void PushBack(Window* w) { InsertBefore(nullptr, w); }
  void InsertAfter(Window* at, Window* w) { InsertBefore(LinksOf<Tag>(at).next, w); }

  // Puts w before `at` (at the end when null). w must be in no list of this kind.
  void InsertBefore(Window* at, Window* w) {
    ListLinks& l = LinksOf<Tag>(w);
    l.list = this;
    l.next = at;
    l.prev = at ? LinksOf<Tag>(at).prev : last_;
    (l.prev ? LinksOf<Tag>(l.prev).next : first_) = w;
    (at ? LinksOf<Tag>(at).prev : last_) = w;
    ++size_;
  }

  void Remove(Window* w) {
    if (!Contains(w)) return;
    ListLinks& l = LinksOf<Tag>(w);
    (l.prev ? LinksOf<Tag>(l.prev).next : first_) = l.next;
    (l.next ? LinksOf<Tag>(l.next).prev : last_) = l.prev;
    l = ListLinks();
    --size_;
  }

 private:
  Window* first_ = nullptr;
  Window* last_ = nullptr;
  size_t size_ = 0;
};

struct SiblingOrder {};  // Z order among siblings (or among top-level windows), top first
struct OwnedOrder {};    // the windows an owner owns, newest first

}  // namespace winapi
