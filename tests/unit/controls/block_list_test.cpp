// The block list that holds a combo box's items, against a plain vector doing
// the same: small blocks, so that every split and merge happens often.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "controls/block_list.h"

namespace {

using winapi::controls::BlockList;
using Small = BlockList<int, 4>;

// Reads element by element through operator[], so each comparison with the vector also checks
// index lookup across blocks.
std::vector<int> Contents(const Small& list) {
  std::vector<int> v;
  for (int i = 0; i < list.size(); ++i) v.push_back(list[i]);
  return v;
}

TEST(BlockList, InsertsAndErasesWhereAVectorWould) {
  // Where each step inserts (or erases), given the size before it.
  struct Pattern {
    const char* name;
    int (*insertAt)(int size, std::mt19937& random);
    int (*eraseAt)(int size, std::mt19937& random);
  } patterns[] = {
      {"at the end, erased from the front", [](int n, std::mt19937&) { return n; },
       [](int, std::mt19937&) { return 0; }},
      {"at the front, erased from the end", [](int, std::mt19937&) { return 0; },
       [](int n, std::mt19937&) { return n - 1; }},
      {"in the middle", [](int n, std::mt19937&) { return n / 2; }, [](int n, std::mt19937&) { return n / 2; }},
      {"anywhere", [](int n, std::mt19937& r) { return static_cast<int>(r() % (n + 1)); },
       [](int n, std::mt19937& r) { return static_cast<int>(r() % n); }},
  };
  for (const Pattern& p : patterns) {
    // Every pattern starts from the same seed, so the random case repeats exactly.
    std::mt19937 random(7);
    Small list;
    std::vector<int> want;
    // Grows to 300, then shrinks and grows in turn, then empties.
    for (int step = 0; step < 1500; ++step) {
      // Steps 0 to 299 only insert; from 300 to 1199 every third step erases (300 erases, 600
      // inserts), so the vector holds 600 at step 1200; the last 300 steps only erase, leaving
      // 300.
      bool erase = !want.empty() && ((step >= 300 && step % 3 == 0) || step >= 1200);
      if (erase) {
        int at = p.eraseAt(static_cast<int>(want.size()), random);
        list.Erase(at);
        want.erase(want.begin() + at);
      } else {
        int at = p.insertAt(static_cast<int>(want.size()), random);
        list.Insert(at, step);
        want.insert(want.begin() + at, step);
      }
      ASSERT_EQ(list.size(), static_cast<int>(want.size())) << p.name << ", step " << step;
      // Size is checked every step; full contents every 50 steps and while under ten elements, as
      // in the first steps.
      if (step % 50 == 0 || want.size() < 10) ASSERT_EQ(Contents(list), want) << p.name << ", step " << step;
    }
    EXPECT_EQ(Contents(list), want) << p.name;
    // Clearing then inserting once checks that a cleared list is usable again.
    list.Clear();
    list.Insert(0, 1);
    EXPECT_EQ(Contents(list), std::vector<int>{1}) << p.name;
  }
}

TEST(BlockList, FindsThePlaceOfANewElementInASortedList) {
  std::mt19937 random(3);
  Small list;
  std::vector<int> want;
  // An empty list has partition point 0 whatever the predicate.
  EXPECT_EQ(list.PartitionPoint([](int) { return true; }), 0);
  for (int step = 0; step < 600; ++step) {
    int value = static_cast<int>(random() % 100);  // many equal values
    // With `x <= value` the partition point is the upper bound, so a new value goes after its
    // equals: in 1,3,3,5 a new 3 goes at index 3.
    int at = list.PartitionPoint([&](int x) { return x <= value; });
    ASSERT_EQ(at, std::upper_bound(want.begin(), want.end(), value) - want.begin()) << "step " << step;
    list.Insert(at, value);
    want.insert(want.begin() + at, value);
    if (step % 3 == 2) {  // items go too: the search must not meet an emptied block
      int gone = static_cast<int>(random() % want.size());
      list.Erase(gone);
      want.erase(want.begin() + gone);
    }
  }
  EXPECT_EQ(Contents(list), want);
  EXPECT_EQ(list.PartitionPoint([](int x) { return x < 0; }), 0);
  // 600 inserts less 200 erases (steps with step % 3 == 2) leave 400, and every value is below
  // 100, so all satisfy the predicate.
  EXPECT_EQ(list.PartitionPoint([](int x) { return x < 100; }), 400);
}

TEST(BlockList, FindsFromAPositionOn) {
  Small list;
  // Values 0 to 9 repeat four times: value v sits at v, v+10, v+20 and v+30.
  for (int i = 0; i < 40; ++i) list.Insert(i, i % 10);
  struct Case {
    int from, value, found;
  } cases[] = {{0, 3, 3}, {3, 3, 3}, {4, 3, 13}, {34, 3, -1}, {39, 9, 39}, {40, 0, -1}, {0, 11, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(list.FindFrom(c.from, [&](int x) { return x == c.value; }), c.found) << c.from << " " << c.value;
  EXPECT_EQ(Small().FindFrom(0, [](int) { return true; }), -1);
}

}  // namespace
