// A sequence kept in blocks of at most `Block` elements, for lists of many
// thousand items that change one item at a time: inserting or erasing one
// moves at most a block's worth of elements, and a tree of the blocks' sizes
// (a Fenwick tree) finds the block of a position, and the position of a
// block, in steps of the logarithm of their number.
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
    if (blocks_.empty()) {
      blocks_.emplace_back();
      CountBlocks();
    }
    auto [b, k] = Locate(i);
    if (blocks_[b].size() == Block) {
      // An element after a full block starts a new one (a list filled in
      // order keeps full blocks); one inside it splits it in two.
      int keep = k == Block ? Block : Block / 2;
      blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1, blocks_[b].sliced(keep));
      blocks_[b].resize(keep);
      if (k >= keep) ++b, k -= keep;
      blocks_[b].insert(k, std::move(value));
      ++size_;
      CountBlocks();
      return;
    }
    blocks_[b].insert(k, std::move(value));
    ++size_;
    Count(b, 1);
  }

  void Erase(int i) {
    auto [b, k] = Locate(i);
    blocks_[b].remove(k);
    --size_;
    // No block stays empty, and two small neighbours become one.
    if (blocks_[b].isEmpty()) {
      blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
      CountBlocks();
    } else if (b + 1 < blocks_.size() && blocks_[b].size() + blocks_[b + 1].size() <= Block / 2) {
      blocks_[b].append(std::move(blocks_[b + 1]));
      blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1);
      CountBlocks();
    } else {
      Count(b, -1);
    }
  }

  void Clear() {
    blocks_.clear();
    size_ = 0;
    CountBlocks();
  }

  // The first position whose element `pred` does not hold for, in a list
  // where it holds for every element before some position and for none after
  // it (as std::partition_point): a binary search over the blocks, then in one.
  template <class Pred>
  int PartitionPoint(Pred pred) const {
    auto last = [&](const QList<T>& b) { return pred(b.last()); };
    auto block = std::partition_point(blocks_.begin(), blocks_.end(), last);
    if (block == blocks_.end()) return size_;
    int start = StartOf(static_cast<size_t>(block - blocks_.begin()));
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
  // the last block and its size.
  std::pair<size_t, int> Locate(int i) const {
    int lastStart = size_ - static_cast<int>(blocks_.back().size());
    if (i >= lastStart) return {blocks_.size() - 1, i - lastStart};
    // Down the tree: the most blocks whose sizes add up to no more than i.
    size_t b = 0, step = 1;
    while (step * 2 <= blocks_.size()) step *= 2;
    for (; step; step /= 2) {
      if (b + step <= blocks_.size() && counts_[b + step] <= i) {
        b += step;
        i -= counts_[b];
      }
    }
    return {b, i};
  }

  // The tree: counts_[j] holds the sizes of the blocks j - (j & -j) to j - 1.
  void CountBlocks() {
    counts_.assign(blocks_.size() + 1, 0);
    for (size_t j = 1; j < counts_.size(); ++j) {
      counts_[j] += static_cast<int>(blocks_[j - 1].size());
      size_t up = j + (j & (~j + 1));
      if (up < counts_.size()) counts_[up] += counts_[j];
    }
  }
  void Count(size_t block, int change) {
    for (size_t j = block + 1; j < counts_.size(); j += j & (~j + 1)) counts_[j] += change;
  }
  // How many elements the blocks before `block` hold.
  int StartOf(size_t block) const {
    int start = 0;
    for (size_t j = block; j > 0; j &= j - 1) start += counts_[j];
    return start;
  }

  std::vector<QList<T>> blocks_;
  std::vector<int> counts_{0};
  int size_ = 0;
};

}  // namespace winapi::controls
