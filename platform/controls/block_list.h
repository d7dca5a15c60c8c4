// A sequence kept in blocks of at most `Block` elements, for lists of many
// thousand items that change one item at a time: inserting or erasing one
// moves at most a block's worth of elements, and finding an element by its
// position walks the blocks, not the elements.
#pragma once

#include <QList>

#include <algorithm>
#include <utility>
#include <vector>

namespace winapi::controls {

template <class T, int Block = 256>
class BlockList {
  static_assert(Block >= 2);

 public:
  int size() const { return size_; }

  const T& operator[](int i) const {
    auto [b, k] = Locate(i);
    return blocks_[b][k];
  }
  T& operator[](int i) {
    auto [b, k] = Locate(i);
    return blocks_[b][k];
  }

  // Before position `i`; at the end when `i` is the size.
  void Insert(int i, T value) {
    if (blocks_.empty()) blocks_.emplace_back();
    auto [b, k] = Locate(i);
    if (blocks_[b].size() == Block) {
      // An element after a full block starts a new one (a list filled in
      // order keeps full blocks); one inside it splits it in two.
      int keep = k == Block ? Block : Block / 2;
      blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1, blocks_[b].sliced(keep));
      blocks_[b].resize(keep);
      if (k >= keep) ++b, k -= keep;
    }
    blocks_[b].insert(k, std::move(value));
    ++size_;
  }

  void Erase(int i) {
    auto [b, k] = Locate(i);
    blocks_[b].remove(k);
    --size_;
    // No block stays empty, and two small neighbours become one.
    if (blocks_[b].isEmpty()) {
      blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
    } else if (b + 1 < blocks_.size() && blocks_[b].size() + blocks_[b + 1].size() <= Block / 2) {
      blocks_[b].append(std::move(blocks_[b + 1]));
      blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1);
    }
  }

  void Clear() {
    blocks_.clear();
    size_ = 0;
  }

  // The first position whose element `pred` does not hold for, in a list
  // where it holds for every element before some position and for none after
  // it (as std::partition_point): a binary search over the blocks, then in one.
  template <class Pred>
  int PartitionPoint(Pred pred) const {
    auto last = [&](const QList<T>& b) { return pred(b.last()); };
    auto block = std::partition_point(blocks_.begin(), blocks_.end(), last);
    int start = 0;
    for (auto b = blocks_.begin(); b != block; ++b) start += static_cast<int>(b->size());
    if (block == blocks_.end()) return start;
    return start + static_cast<int>(std::partition_point(block->begin(), block->end(), pred) - block->begin());
  }

  // The first position from `from` on whose element `pred` holds, or -1.
  template <class Pred>
  int FindFrom(int from, Pred pred) const {
    if (from >= size_) return -1;
    auto [b, k] = Locate(from);
    int at = from - k;
    for (; b < blocks_.size(); at += static_cast<int>(blocks_[b].size()), ++b, k = 0)
      for (qsizetype j = k; j < blocks_[b].size(); ++j)
        if (pred(blocks_[b][j])) return at + static_cast<int>(j);
    return -1;
  }

 private:
  // The block that holds position `i` and the position in it; for the size,
  // the last block and its size. Walks from the nearer end.
  std::pair<size_t, int> Locate(int i) const {
    if (i >= size_ - static_cast<int>(blocks_.back().size())) {
      return {blocks_.size() - 1, i - (size_ - static_cast<int>(blocks_.back().size()))};
    }
    if (i < size_ / 2) {
      size_t b = 0;
      while (i >= blocks_[b].size()) i -= static_cast<int>(blocks_[b++].size());
      return {b, i};
    }
    size_t b = blocks_.size() - 1;
    int start = size_ - static_cast<int>(blocks_[b].size());
    while (i < start) start -= static_cast<int>(blocks_[--b].size());
    return {b, i - start};
  }

  std::vector<QList<T>> blocks_;
  int size_ = 0;
};

}  // namespace winapi::controls
