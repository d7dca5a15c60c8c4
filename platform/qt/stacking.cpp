// Stacking child peers in the windows' Z order where it can be seen.
//
// Windows stacks a new child below its earlier siblings; Qt puts a new widget
// on top of them, and moves a widget in its parent's list only by searching
// that whole list (QWidget::lower, raise, stackUnder), so that stacking each
// new control costs time that grows with the number of its siblings. The
// order of two siblings shows only where they overlap, in what Qt draws and
// in the widget a click reaches. So a peer is left where Qt put it until it
// overlaps a sibling; from then on it is "stacked": the stacked peers keep
// their windows' Z order among themselves, and a peer that overlaps another
// is always stacked, as is that other. A grid of cells over a parent of more
// than a few children finds the siblings that a peer overlaps without
// comparing it with every one.
#include "qt/stacking.h"

#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/hashroom.h"
#include "qt/peer.h"

namespace winapi::qt {
namespace {

constexpr int kCellSize = 64;               // pixels each way
constexpr std::int64_t kMostCells = 256;    // a peer over more is compared with every sibling
constexpr size_t kFewSiblings = 32;         // up to so many are compared with each other, without a grid

struct Placement {
  Window* window = nullptr;
  QRect rect;            // the peer's geometry in its parent
  bool stacked = false;  // in its window's Z order among the other stacked siblings
};

// Qt's QRect::intersects counts a rectangle of no width as meeting others.
bool Overlap(const QRect& a, const QRect& b) { return !a.isEmpty() && !b.isEmpty() && a.intersects(b); }

int CellOf(int coordinate) {
  return coordinate >= 0 ? coordinate / kCellSize : -((-(coordinate + 1)) / kCellSize) - 1;
}

bool Large(const QRect& r) {
  std::int64_t across = CellOf(r.right()) - static_cast<std::int64_t>(CellOf(r.left())) + 1;
  std::int64_t down = CellOf(r.bottom()) - static_cast<std::int64_t>(CellOf(r.top())) + 1;
  return across * down > kMostCells;
}

// The children of one window, by the cells of the grid they cover once they
// are more than a few. A large peer is kept aside and compared with every query.
class Siblings {
 public:
  Placement& Of(Window* child) {
    Placement& p = children_[child];
    p.window = child;
    if (!gridded_ && children_.size() > kFewSiblings) {
      gridded_ = true;
      for (auto& [window, o] : children_) File(o, true);
    }
    return p;
  }
  Placement* Find(const Window* child) {
    auto it = children_.find(const_cast<Window*>(child));
    return it == children_.end() ? nullptr : &it->second;
  }
  bool empty() const { return children_.empty(); }

  void Move(Placement& p, const QRect& r) {
    File(p, false);
    p.rect = r;
    File(p, true);
  }

  void Remove(const Window* child) {
    Placement* p = Find(child);
    if (!p) return;
    File(*p, false);
    children_.erase(p->window);
  }

  // The siblings whose peers overlap p's, each once.
  std::vector<Placement*> Overlapping(const Placement& p) {
    std::vector<Placement*> found;
    if (p.rect.isEmpty()) return found;
    auto consider = [&](Placement* o) {
      if (o != &p && Overlap(o->rect, p.rect)) found.push_back(o);
    };
    if (!gridded_ || Large(p.rect)) {
      for (auto& [window, o] : children_) consider(&o);
      return found;
    }
    for (Placement* o : large_) consider(o);
    ForCells(p.rect, [&](std::uint64_t cell) {
      auto it = cells_.find(cell);
      if (it != cells_.end())
        for (Placement* o : it->second) consider(o);
    });
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
  }

 private:
  template <class F>
  static void ForCells(const QRect& r, F f) {
    for (int y = CellOf(r.top()), bottom = CellOf(r.bottom()); y <= bottom; ++y)
      for (int x = CellOf(r.left()), right = CellOf(r.right()); x <= right; ++x)
        f((static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y));
  }

  // Files p under the cells of its rectangle, or takes it out of them.
  void File(Placement& p, bool in) {
    if (!gridded_ || p.rect.isEmpty()) return;
    if (Large(p.rect)) {
      if (in)
        large_.push_back(&p);
      else
        large_.erase(std::find(large_.begin(), large_.end(), &p));
      return;
    }
    ForCells(p.rect, [&](std::uint64_t cell) {
      if (in) {
        cells_[cell].push_back(&p);
        return;
      }
      auto it = cells_.find(cell);
      it->second.erase(std::find(it->second.begin(), it->second.end(), &p));
      if (it->second.empty()) cells_.erase(it);
    });
  }

  std::unordered_map<Window*, Placement> children_;  // nodes: a Placement stays where it is
  std::unordered_map<std::uint64_t, std::vector<Placement*>> cells_;
  std::vector<Placement*> large_;
  bool gridded_ = false;
};

std::unordered_map<const Window*, Siblings>& Parents() {
  static auto* m = new std::unordered_map<const Window*, Siblings>;
  return *m;
}

// Puts p's peer in its window's place among the stacked peers: just below the
// nearest stacked sibling above it, or on top of them all.
void Stack(Siblings& siblings, Placement& p) {
  p.stacked = true;
  QWidget* widget = WidgetOf(p.window);
  if (!WindowList<SiblingOrder>::Next(p.window)) {
    widget->lower();
    return;
  }
  for (Window* above = WindowList<SiblingOrder>::Prev(p.window); above;
       above = WindowList<SiblingOrder>::Prev(above)) {
    Placement* a = siblings.Find(above);
    if (a && a->stacked) {
      widget->stackUnder(WidgetOf(above));
      return;
    }
  }
  widget->raise();
}

}  // namespace

void StackAfterGeometry(Window* child) {
  QWidget* widget = WidgetOf(child);
  if (!child->parent || !widget) return;
  Siblings& siblings = Parents()[child->parent];
  Placement& p = siblings.Of(child);
  siblings.Move(p, widget->geometry());
  std::vector<Placement*> overlapping = siblings.Overlapping(p);
  if (overlapping.empty()) return;
  for (Placement* o : overlapping)
    if (!o->stacked) Stack(siblings, *o);
  if (!p.stacked) Stack(siblings, p);
}

void StackAfterZOrder(Window* child) {
  if (!child->parent) return;
  auto it = Parents().find(child->parent);
  if (it == Parents().end()) return;
  Placement* p = it->second.Find(child);
  if (p && p->stacked) Stack(it->second, *p);
}

void ForgetStacking(Window* w) {
  Parents().erase(w);
  if (w->parent) {
    auto it = Parents().find(w->parent);
    if (it != Parents().end()) {
      it->second.Remove(w);
      if (it->second.empty()) Parents().erase(it);
    }
  }
  GiveBackRoom(Parents());
}

}  // namespace winapi::qt
