// "SysTreeView32" on QTreeWidget. Items are known to programs by HTREEITEM
// handles that stay valid as long as the item and are never reused. Rows are
// drawn here, not by Qt: lines and +/- buttons after TVS_HASLINES,
// TVS_HASBUTTONS and TVS_LINESATROOT as the window's style holds them at the
// time, and the selection behind the item's text only, shown while the tree
// has the focus (or always with TVS_SHOWSELALWAYS).
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

#include <commctrl.h>

#include <unordered_map>

#include "controls/common.h"
#include "controls/controls.h"
#include "core/text.h"

namespace winapi::controls {
namespace {

// Item data is all kept in column 0 under these roles. The handle, lParam, the program's cChildren
// and the expanded-once flag each have their own role.
constexpr int kHandleRole = Qt::UserRole;
constexpr int kParamRole = Qt::UserRole + 1;
constexpr int kChildrenRole = Qt::UserRole + 2;      // cChildren as a program set it
constexpr int kExpandedOnceRole = Qt::UserRole + 3;  // TVIS_EXPANDEDONCE
constexpr WPARAM kPreviousVisible = 0x0007;          // TVGN_PREVIOUSVISIBLE
constexpr int kLabelMargin = 2;                      // between an item's text and its highlight's edges

// A process-wide counter, so no two trees hand out the same handle and a deleted item's handle is
// never issued again.
uintptr_t nextItemHandle = 1;  // one sequence for every tree of the process

struct TreeState : ControlState {
  // Maps every live handle, at every level, to its item. ItemOf resolves handles only through this
  // map, Forget removes whole subtrees from it, and TVM_GETCOUNT returns its size.
  std::unordered_map<uintptr_t, QTreeWidgetItem*> items;
  // The last press of the left button, to tell a double click.
  PressCounter presses;
  // The selected item (TVGN_CARET). Qt's current item is the caret only while
  // the tree has the focus, so that no item reports the focus without it.
  uintptr_t caret = 0;
};

bool RootDecorated(DWORD style) {
  // Both TVS_LINESATROOT and lines or buttons are needed. TVS_LINESATROOT on its own gives false.
  return (style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS));
}

bool HasChildren(const QTreeWidgetItem* item) {
  QVariant set = item->data(0, kChildrenRole);
  // An item with no children yet still counts as a parent when a program set a nonzero cChildren.
  // For example, cChildren 1 with childCount 0 gives true, so the item gets a button and can be
  // expanded before its children are inserted.
  return item->childCount() > 0 || (set.isValid() && set.toInt() != 0);
}

class TreePeer : public QTreeWidget {
 public:
  TreePeer(HWND h, QWidget* parent) : QTreeWidget(parent), hwnd_(h) {}

  QModelIndex IndexOf(QTreeWidgetItem* item) const { return indexFromItem(item); }

  // Where an item's text is drawn and highlighted, in viewport coordinates.
  QRect LabelRect(QTreeWidgetItem* item) const {
    // Hidden items, such as those under a collapsed parent, give an empty rectangle, and callers
    // treat that as "not shown".
    QRect cell = visualItemRect(item);
    if (cell.isEmpty()) return cell;
    // The width is the text's advance plus kLabelMargin on each side. For example, text 40 px wide
    // gives a 44 px label starting at the cell's left edge.
    return QRect(cell.left(), cell.top(), fontMetrics().horizontalAdvance(item->text(0)) + 2 * kLabelMargin,
                 cell.height());
  }

 protected:
  // Replaces Qt's row painting. Branches fill the strip from column 0's left edge up to the label,
  // and the label is drawn after them. An item with no laid-out label draws nothing.
  void drawRow(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QTreeWidgetItem* item = itemFromIndex(index);
    QRect label = item ? LabelRect(item) : QRect();
    if (label.isEmpty()) return;
    int left = header()->sectionViewportPosition(0);
    drawBranches(p, QRect(left, option.rect.top(), label.left() - left, option.rect.height()), index);
    DrawLabel(p, item, label);
  }

  void DrawLabel(QPainter* p, QTreeWidgetItem* item, const QRect& label) const {
    Window* w = FromHandle(hwnd_);
    bool focused = GetFocus() == hwnd_;
    // The item shows as selected only while the tree has the focus, or with TVS_SHOWSELALWAYS. An
    // item that has lost the focus is left unpainted otherwise.
    bool selected = item->isSelected() && w && (focused || (w->style & TVS_SHOWSELALWAYS));
    QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    QPalette::ColorRole text = QPalette::Text;
    // A focused selection gets the highlight colours. An unfocused one gets only a button-coloured
    // fill with normal text.
    if (selected && focused) {
      p->fillRect(label, palette().brush(group, QPalette::Highlight));
      text = QPalette::HighlightedText;
    } else if (selected) {
      p->fillRect(label, palette().brush(group, QPalette::Button));  // kept, but not active
    }
    p->setPen(palette().color(group, text));
    p->setFont(font());
    // The text is inset by kLabelMargin on both sides and kept to one line, matching the width
    // LabelRect measured.
    p->drawText(label.adjusted(kLabelMargin, 0, -kLabelMargin, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                item->text(0));
  }

  void drawBranches(QPainter* p, const QRect& rect, const QModelIndex& index) const override {
    Window* w = FromHandle(hwnd_);
    QTreeWidgetItem* item = itemFromIndex(index);
    int indent = indentation();
    // With no indentation, or a strip narrower than one indent, there is no column to draw in.
    if (!w || !item || indent <= 0 || rect.width() < indent) return;
    DWORD style = w->style;
    // The strip holds one indent-wide column per level. For example, width 57 with indent 19 gives
    // 3 columns, own is 2, and center(2) is rect.left() + 38 + 9 = rect.left() + 47.
    int columns = rect.width() / indent;
    int own = columns - 1;  // the item's own column; those left of it belong to its ancestors
    int mid = rect.top() + rect.height() / 2;
    auto center = [&](int column) { return rect.left() + column * indent + indent / 2; };
    p->save();
    if (style & TVS_HASLINES) {
      QPen pen(QColor(0xA0, 0xA0, 0xA0));
      pen.setCosmetic(true);
      pen.setDashPattern({1.0, 1.0});
      p->setPen(pen);
      QTreeWidgetItem* parent = item->parent();
      int at = parent ? parent->indexOfChild(item) : indexOfTopLevelItem(item);
      int siblings = parent ? parent->childCount() : topLevelItemCount();
      int x = center(own);
      // The upper half of the vertical line joins the item to its parent or previous sibling. It
      // is left out only for the first top-level item.
      if (parent || at > 0) p->drawLine(x, rect.top(), x, mid);
      // The lower half continues only when a later sibling follows.
      if (at + 1 < siblings) p->drawLine(x, mid, x, rect.bottom());
      // The horizontal stub stops 2 px short of the label's column.
      p->drawLine(x, mid, rect.left() + (own + 1) * indent - 2, mid);
      // An ancestor with a sibling below it continues its line through this row.
      QTreeWidgetItem* a = parent;
      // Walks from the parent upward, one column to the left per level, until column 0 or the top
      // is reached.
      for (int column = own - 1; column >= 0 && a; --column, a = a->parent()) {
        QTreeWidgetItem* ap = a->parent();
        int ai = ap ? ap->indexOfChild(a) : indexOfTopLevelItem(a);
        int an = ap ? ap->childCount() : topLevelItemCount();
        if (ai + 1 < an) p->drawLine(center(column), rect.top(), center(column), rect.bottom());
      }
    }
    // The button is an 8×8 box centred on the item's own column. The minus bar is always drawn,
    // and the vertical bar that makes it a plus only while collapsed.
    if ((style & TVS_HASBUTTONS) && HasChildren(item)) {
      int x = center(own);
      QRect box(x - 4, mid - 4, 8, 8);
      p->setPen(QColor(0x91, 0x91, 0x91));
      p->setBrush(palette().brush(QPalette::Base));
      p->drawRect(box);
      p->setPen(palette().color(QPalette::Text));
      p->drawLine(x - 2, mid, x + 2, mid);
      if (!item->isExpanded()) p->drawLine(x, mid - 2, x, mid + 2);
    }
    // Restores the pen and brush changed above, so the label is drawn with the caller's painter
    // state.
    p->restore();
  }

 private:
  HWND hwnd_;
};

TreePeer* Peer(Window* w) { return w ? dynamic_cast<TreePeer*>(qt::WidgetOf(w)) : nullptr; }

HTREEITEM HandleOf(const QTreeWidgetItem* item) {
  // A null item gives a null handle, so NextItem returns 0 when it finds nothing.
  return item ? reinterpret_cast<HTREEITEM>(item->data(0, kHandleRole).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* ItemOf(Window* w, HTREEITEM h) {
  auto* st = StateOf<TreeState>(w);
  auto it = st->items.find(reinterpret_cast<uintptr_t>(h));
  // Unknown and deleted handles both give null, because deleted items are erased from the map.
  return it == st->items.end() ? nullptr : it->second;
}

QTreeWidgetItem* Caret(Window* w) {
  auto* st = StateOf<TreeState>(w);
  // A caret of 0 means none. A handle no longer in the map also yields null.
  return st->caret ? ItemOf(w, reinterpret_cast<HTREEITEM>(st->caret)) : nullptr;
}

// Selects `item` (null: none) as the caret; Qt's current item follows only
// while the tree has the focus.
void SetCaret(Window* w, QTreeWidgetItem* item) {
  TreePeer* t = Peer(w);
  // The caret is recorded first, whether or not the tree has the focus.
  StateOf<TreeState>(w)->caret = reinterpret_cast<uintptr_t>(HandleOf(item));
  if (GetFocus() == w->handle) {
    // With the focus, the caret is Qt's current item. The currentItemChanged connection then
    // records the same handle again.
    t->setCurrentItem(item);
    return;
  }
  t->clearSelection();
  if (item) item->setSelected(true);
  // Without the focus, the selection is set by hand and Qt's current index is cleared. NoUpdate
  // keeps that from changing the selection just made.
  t->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// The focus comes or goes: the caret becomes Qt's current item or stops being it.
void ShowFocus(Window* w, bool focused) {
  TreePeer* t = Peer(w);
  QTreeWidgetItem* caret = focused ? Caret(w) : nullptr;
  // NoUpdate moves only the current index and leaves the selection alone. Losing the focus leaves
  // no current item.
  t->selectionModel()->setCurrentIndex(caret ? t->IndexOf(caret) : QModelIndex(), QItemSelectionModel::NoUpdate);
  t->viewport()->update();  // the selection shows with the focus
}

void Forget(TreeState* st, QTreeWidgetItem* item) {
  // Recurses depth-first, so every descendant's handle leaves the map before the item itself is
  // deleted.
  for (int i = 0; i < item->childCount(); ++i) Forget(st, item->child(i));
  st->items.erase(reinterpret_cast<uintptr_t>(HandleOf(item)));
}

void ShowDecoration(Window* w) {
  if (TreePeer* t = Peer(w)) {
    t->setRootIsDecorated(RootDecorated(w->style));
    t->viewport()->update();
  }
}

// The text of an item structure, W or A.
std::u16string TextIn(const TVITEMW& it) {
  // A null pointer, the -1 marker, or a mask without TVIF_TEXT all give an empty text.
  return (it.mask & TVIF_TEXT) && it.pszText && it.pszText != reinterpret_cast<LPWSTR>(-1) ? it.pszText : u"";
}
std::u16string TextIn(const TVITEMA& it) {
  return (it.mask & TVIF_TEXT) && it.pszText && it.pszText != reinterpret_cast<LPSTR>(-1) ? ToWide(it.pszText) : u"";
}
void PutText(const std::u16string& s, TVITEMW& it) { CopyOut(s, it.pszText, it.cchTextMax); }
// The ANSI variant converts before copying. CopyOut bounds the copy by cchTextMax.
void PutText(const std::u16string& s, TVITEMA& it) { CopyOut(ToAnsi(s), it.pszText, it.cchTextMax); }

// What TVIF_STATE, TVIF_CHILDREN and TVIF_PARAM set on an item.
template <class Item>
void ApplyItem(QTreeWidgetItem* item, const Item& it) {
  // lParam is stored as a 64-bit value, so GetItem hands back the full LPARAM.
  if (it.mask & TVIF_PARAM) item->setData(0, kParamRole, QVariant::fromValue<qlonglong>(it.lParam));
  if (it.mask & TVIF_CHILDREN) {
    item->setData(0, kChildrenRole, it.cChildren);
    // cChildren 0 hides the indicator only while the item is childless. Real children still show
    // it.
    item->setChildIndicatorPolicy(it.cChildren ? QTreeWidgetItem::ShowIndicator
                                               : QTreeWidgetItem::DontShowIndicatorWhenChildless);
  }
  if (it.mask & TVIF_STATE) {
    // A leaf is never open, whatever the bit says.
    if (it.stateMask & TVIS_EXPANDED) item->setExpanded((it.state & TVIS_EXPANDED) && HasChildren(item));
    if (it.stateMask & TVIS_SELECTED) item->setSelected((it.state & TVIS_SELECTED) != 0);
  }
}

// One body for TVINSERTSTRUCTW and TVINSERTSTRUCTA. Only the text decoding differs, through the
// TextIn overloads.
template <class Insert>
LRESULT InsertItem(Window* w, const Insert* is) {
  TreePeer* t = Peer(w);
  if (!is || !t) return 0;
  QTreeWidgetItem* parent = nullptr;
  // A null parent or TVI_ROOT means top level. Any other handle must be known, or insertion fails
  // with 0.
  if (is->hParent && is->hParent != TVI_ROOT && !(parent = ItemOf(w, is->hParent))) return 0;
  int count = parent ? parent->childCount() : t->topLevelItemCount();
  auto childAt = [&](int i) { return parent ? parent->child(i) : t->topLevelItem(i); };
  std::u16string text = TextIn(is->item);
  QString label = ToQt(text);
  HTREEITEM after = is->hInsertAfter;
  // By default the item goes last. This covers TVI_LAST, a null hInsertAfter and an unknown or
  // foreign "after" item.
  int at = count;
  if (after == TVI_FIRST) {
    at = 0;
  } else if (after == TVI_SORT) {
    // With TVI_SORT the item goes after every sibling that compares less or equal. For example,
    // siblings "a", "c", "c" with new text "c" give at = 3.
    at = 0;
    while (at < count && CompareItemTexts(childAt(at)->text(0), label) <= 0) ++at;
  } else if (after && after != TVI_LAST && after != TVI_ROOT) {
    QTreeWidgetItem* a = ItemOf(w, after);
    // An "after" item under a different parent is ignored, and the item goes last.
    if (a && a->parent() == parent) at = (parent ? parent->indexOfChild(a) : t->indexOfTopLevelItem(a)) + 1;
  }
  auto* item = new QTreeWidgetItem;
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setText(0, label);  // shown as it is: "&" is no access key in a tree
  // Handles start at 1 and only grow, so 0 never names an item.
  uintptr_t handle = nextItemHandle++;
  item->setData(0, kHandleRole, QVariant::fromValue<quintptr>(handle));
  if (parent)
    parent->insertChild(at, item);
  else
    t->insertTopLevelItem(at, item);
  StateOf<TreeState>(w)->items[handle] = item;
  // Applied after insertion: setExpanded and setSelected act through the tree widget, which the
  // item only has once it is inserted.
  ApplyItem(item, is->item);
  return static_cast<LRESULT>(handle);
}

UINT StateBits(Window* w, QTreeWidgetItem* item) {
  UINT s = 0;
  // TVIS_SELECTED is reported only for the caret. Any other item Qt still marks selected reads as
  // unselected.
  if (item->isSelected() && Caret(w) == item) s |= TVIS_SELECTED;
  if (item->isExpanded() && HasChildren(item)) s |= TVIS_EXPANDED;
  if (item->data(0, kExpandedOnceRole).toBool()) s |= TVIS_EXPANDEDONCE;
  return s;
}

template <class Item>
LRESULT GetItem(Window* w, Item* it) {
  QTreeWidgetItem* item = it ? ItemOf(w, it->hItem) : nullptr;
  if (!item) return FALSE;
  if (it->mask & TVIF_TEXT) PutText(FromQt(item->text(0)), *it);
  if (it->mask & TVIF_STATE) {
    UINT s = StateBits(w, item);
    // A zero stateMask returns every bit. For example, with EXPANDED and EXPANDEDONCE set and a
    // stateMask of TVIS_EXPANDED, only TVIS_EXPANDED comes back.
    it->state = it->stateMask ? (s & it->stateMask) : s;
  }
  if (it->mask & TVIF_CHILDREN) {
    QVariant set = item->data(0, kChildrenRole);
    // Real children always report 1. Otherwise the program's stored cChildren is returned, or 0 if
    // it never set one.
    it->cChildren = item->childCount() > 0 ? 1 : set.isValid() ? set.toInt() : 0;
  }
  if (it->mask & TVIF_PARAM) it->lParam = static_cast<LPARAM>(item->data(0, kParamRole).toLongLong());
  // No images are kept, so both image indexes read as 0.
  if (it->mask & TVIF_IMAGE) it->iImage = 0;
  if (it->mask & TVIF_SELECTEDIMAGE) it->iSelectedImage = 0;
  return TRUE;
}

template <class Item>
LRESULT SetItem(Window* w, const Item* it) {
  QTreeWidgetItem* item = it ? ItemOf(w, it->hItem) : nullptr;
  if (!item) return FALSE;
  // The text is set before ApplyItem. A SetItem without TVIF_TEXT leaves the text unchanged.
  if (it->mask & TVIF_TEXT) item->setText(0, ToQt(TextIn(*it)));
  ApplyItem(item, *it);
  return TRUE;
}

LRESULT NextItem(Window* w, WPARAM code, HTREEITEM h) {
  TreePeer* t = Peer(w);
  QTreeWidgetItem* item = ItemOf(w, h);
  QTreeWidgetItem* r = nullptr;
  auto sibling = [&](QTreeWidgetItem* i, int step) -> QTreeWidgetItem* {
    QTreeWidgetItem* p = i->parent();
    int at = (p ? p->indexOfChild(i) : t->indexOfTopLevelItem(i)) + step;
    int n = p ? p->childCount() : t->topLevelItemCount();
    if (at < 0 || at >= n) return nullptr;
    return p ? p->child(at) : t->topLevelItem(at);
  };
  // Only the low byte picks the relation. Higher flag bits are ignored.
  switch (code & 0xFF) {
    case TVGN_ROOT:
      r = t->topLevelItem(0);
      break;
    case TVGN_NEXT:
      r = item ? sibling(item, 1) : nullptr;
      break;
    case TVGN_PREVIOUS:
      r = item ? sibling(item, -1) : nullptr;
      break;
    case TVGN_PARENT:
      r = item ? item->parent() : nullptr;
      break;
    case TVGN_CHILD:
      // A null or TVI_ROOT handle asks for the first top-level item.
      if (!h || h == TVI_ROOT)
        r = t->topLevelItem(0);
      else
        r = item && item->childCount() ? item->child(0) : nullptr;
      break;
    case TVGN_CARET:
      // The caret is returned only while Qt still shows it selected.
      r = Caret(w) && Caret(w)->isSelected() ? Caret(w) : nullptr;
      break;
    case TVGN_FIRSTVISIBLE:
      // The item at the viewport's top-left corner. When nothing is there, the first top-level
      // item is returned.
      r = t->itemAt(0, 0);
      if (!r) r = t->topLevelItem(0);
      break;
    case TVGN_NEXTVISIBLE:
      r = item ? t->itemBelow(item) : nullptr;
      break;
    case kPreviousVisible:
      r = item ? t->itemAbove(item) : nullptr;
      break;
    default:
      break;
  }
  return reinterpret_cast<LRESULT>(HandleOf(r));
}

LRESULT Expand(Window* w, WPARAM action, HTREEITEM h) {
  QTreeWidgetItem* item = ItemOf(w, h);
  // Leaves fail, including items with neither children nor a nonzero cChildren.
  if (!item || !HasChildren(item)) return FALSE;
  // Only the two low bits choose the action. An action value of 0 fails.
  switch (action & 0x3) {
    case TVE_EXPAND:
      item->setExpanded(true);
      return TRUE;
    case TVE_COLLAPSE:
      item->setExpanded(false);
      return TRUE;
    case TVE_TOGGLE:
      item->setExpanded(!item->isExpanded());
      return TRUE;
    default:
      return FALSE;
  }
}

LRESULT Select(Window* w, WPARAM code, HTREEITEM h) {
  TreePeer* t = Peer(w);
  QTreeWidgetItem* item = ItemOf(w, h);
  // A null handle is allowed and means "no item". A non-null handle that is unknown fails.
  if (h && !item) return FALSE;
  // TVGN_FIRSTVISIBLE scrolls the item to the top without changing the selection.
  if (code == TVGN_FIRSTVISIBLE) {
    if (item) t->scrollToItem(item, QAbstractItemView::PositionAtTop);
    return item != nullptr;
  }
  if (code != TVGN_CARET) return FALSE;
  // Selecting null clears the caret and the selection.
  if (!item) {
    SetCaret(w, nullptr);
    return TRUE;
  }
  // Selecting an item shows it: its parents open.
  for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
  SetCaret(w, item);
  t->scrollToItem(item);
  return TRUE;
}

LRESULT Delete(Window* w, HTREEITEM h) {
  TreePeer* t = Peer(w);
  auto* st = StateOf<TreeState>(w);
  // A null handle or TVI_ROOT empties the tree, clearing both the handle map and Qt's items.
  if (!h || h == TVI_ROOT) {
    st->items.clear();
    t->clear();
    return TRUE;
  }
  QTreeWidgetItem* item = ItemOf(w, h);
  if (!item) return FALSE;
  QTreeWidgetItem* parent = item->parent();
  // Forget runs before delete because deleting an item also deletes its children. Their handles
  // would otherwise stay in the map and point at freed items.
  Forget(st, item);
  delete item;
  // A parent that lost its last child, and has no nonzero cChildren, is collapsed so that it never
  // reads as expanded.
  if (parent && !HasChildren(parent)) parent->setExpanded(false);  // its last child went: a leaf again
  return TRUE;
}

LRESULT ItemRect(Window* w, BOOL textOnly, RECT* r) {
  TreePeer* t = Peer(w);
  if (!r) return FALSE;
  // On input, the RECT's first bytes hold the item's handle. On output, the same memory receives
  // the rectangle.
  QTreeWidgetItem* item = ItemOf(w, *reinterpret_cast<HTREEITEM*>(r));
  if (!item) return FALSE;
  // textOnly gives the label's rectangle. Otherwise the whole row is used, stretched to the
  // viewport's full width below.
  QRect q = textOnly ? t->LabelRect(item) : t->visualItemRect(item);
  if (q.isEmpty()) return FALSE;
  if (!textOnly) {
    q.setLeft(0);
    q.setRight(t->viewport()->width() - 1);
  }
  // Moves from viewport to widget coordinates, which differ by the frame.
  q.translate(t->viewport()->pos());
  *r = RECT{q.left(), q.top(), q.right() + 1, q.bottom() + 1};
  return TRUE;
}

// A double click toggles the item under the pointer and selects it.
void DoubleClick(Window* w, QPoint at) {
  TreePeer* t = Peer(w);
  // The click position is in widget coordinates, so the viewport's offset is taken off before the
  // hit test.
  QTreeWidgetItem* item = t->itemAt(at - t->viewport()->pos());
  if (!item) return;
  t->setCurrentItem(item);
  if (HasChildren(item)) item->setExpanded(!item->isExpanded());
}

// Left-button presses: a double click toggles the item under the pointer.
LRESULT LeftPress(HWND h, Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  // The press is counted before the focus check.
  PressCounter::Kind kind = StateOf<TreeState>(w)->presses.Press(msg, lp);
  QPoint at(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
  if (!FocusForClick(h)) return 0;
  // A first press goes on as ordinary input and kSameDouble is dropped. Any other kind acts as a
  // double click.
  if (kind == PressCounter::kSameDouble) return 0;
  if (kind == PressCounter::kFirst) return DefaultInput(h, msg, wp, lp);
  // The window is looked up again after FocusForClick, and the double click runs only if it is
  // still found.
  if ((w = FromHandle(h))) DoubleClick(w, at);
  return 0;
}

QWidget* CreateTreeView(Window* w, QWidget* parentWidget) {
  AttachState<TreeState>(w);
  auto* t = new TreePeer(w->handle, parentWidget);
  t->setColumnCount(1);
  t->setHeaderHidden(true);
  t->header()->setStretchLastSection(false);
  // The single column grows to the widest label, and with ElideNone no text is shortened.
  t->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  t->setTextElideMode(Qt::ElideNone);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setDragDropMode(QAbstractItemView::NoDragDrop);
  t->setAnimated(false);
  t->setUniformRowHeights(true);
  // Qt's own toggle is off so that a double click toggles only once, through LeftPress.
  t->setExpandsOnDoubleClick(false);  // the procedure's: LeftPress
  t->setRootIsDecorated(RootDecorated(w->style));
  // A frame is drawn only with WS_BORDER or WS_EX_CLIENTEDGE.
  if (!(w->style & WS_BORDER) && !(w->exStyle & WS_EX_CLIENTEDGE)) t->setFrameShape(QFrame::NoFrame);
  HWND h = w->handle;
  // Captures the handle rather than the Window pointer. A null current item leaves the caret as it
  // was.
  QObject::connect(t, &QTreeWidget::currentItemChanged, [h](QTreeWidgetItem* current) {
    if (auto* st = StateOf<TreeState>(h); st && current) st->caret = reinterpret_cast<uintptr_t>(HandleOf(current));
  });
  // TVIS_EXPANDEDONCE is set on the first expansion and is never cleared.
  QObject::connect(t, &QTreeWidget::itemExpanded,
                   [](QTreeWidgetItem* item) { item->setData(0, kExpandedOnceRole, true); });
  PreparePeer(w, t);
  t->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
  return t;
}

LRESULT CALLBACK TreeViewProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = FromHandle(h);
  // Until the Qt peer exists, every message goes to DefWindowProcW.
  if (!w || !Peer(w)) return w ? DefWindowProcW(h, msg, wp, lp) : 0;
  // Messages that take an item read its handle from lParam.
  auto item = reinterpret_cast<HTREEITEM>(lp);
  switch (msg) {
    case TVM_INSERTITEMW:
      return InsertItem(w, reinterpret_cast<const TVINSERTSTRUCTW*>(lp));
    case TVM_INSERTITEMA:
      return InsertItem(w, reinterpret_cast<const TVINSERTSTRUCTA*>(lp));
    case TVM_GETITEMW:
      return GetItem(w, reinterpret_cast<TVITEMW*>(lp));
    case TVM_GETITEMA:
      return GetItem(w, reinterpret_cast<TVITEMA*>(lp));
    case TVM_SETITEMW:
      return SetItem(w, reinterpret_cast<const TVITEMW*>(lp));
    case TVM_SETITEMA:
      return SetItem(w, reinterpret_cast<const TVITEMA*>(lp));
    case TVM_GETNEXTITEM:
      return NextItem(w, wp, item);
    case TVM_GETCOUNT:
      // Counts items at every level, not only top-level ones.
      return static_cast<LRESULT>(StateOf<TreeState>(w)->items.size());
    case TVM_EXPAND:
      return Expand(w, wp, item);
    case TVM_SELECTITEM:
      return Select(w, wp, item);
    case TVM_DELETEITEM:
      return Delete(w, item);
    case TVM_GETITEMRECT:
      return ItemRect(w, static_cast<BOOL>(wp), reinterpret_cast<RECT*>(lp));
    case WM_STYLECHANGED:
      // Only root decoration needs updating here. drawBranches reads the style afresh on each
      // paint.
      if (wp == static_cast<WPARAM>(GWL_STYLE)) ShowDecoration(w);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Moves Qt's current index in or out so the selection's look follows the focus. Default
      // handling still follows.
      ShowFocus(w, msg == WM_SETFOCUS);
      return DefWindowProcW(h, msg, wp, lp);
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
      return SetFont(w, wp, lp);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(w->font);
    default:
      break;
  }
  // Left presses and double clicks are handled by LeftPress.
  if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) return LeftPress(h, w, msg, wp, lp);
  // Other presses, and right presses, are dropped when the click does not give the tree the focus.
  if (IsMouseMessage(msg) && (IsPress(msg) || msg == WM_RBUTTONDOWN) && !FocusForClick(h)) return 0;
  if (IsKeyMessage(msg) || IsMouseMessage(msg)) return DefaultInput(h, msg, wp, lp);
  return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace

void RegisterTreeViewClass() { RegisterControlClass<TreeState, TreeViewProc>(WC_TREEVIEWW, CreateTreeView); }

}  // namespace winapi::controls
