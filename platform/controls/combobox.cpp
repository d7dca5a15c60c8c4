// "ComboBox": CBS_DROPDOWN (an edit field with a drop-down list) and
// CBS_DROPDOWNLIST (a list only), on QComboBox. Items keep their exact text;
// CBS_SORT places each new item among the others, ignoring case.
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <optional>
#include <utility>

#include "controls/combo_items.h"
#include "controls/common.h"
#include "controls/controls.h"
#include "core/queue.h"
#include "qt/peer.h"

namespace winapi::controls {
namespace {

struct ComboState : ControlState {
  int droppedHeight = 0;  // the height a program gave: the field and the list
  bool quiet = false;     // the procedure changes the control: no notifications
};

void Notify(HWND h, WORD code) {
  Window* w = FromHandle(h);
  auto* st = StateOf<ComboState>(w);
  if (st && !st->quiet && w->created) NotifyParent(w, code);
}

class ComboPeer : public QComboBox {
 public:
  ComboPeer(HWND h, QWidget* parent) : QComboBox(parent), hwnd_(h), items_(new ComboItems(this)) {
    setModel(items_);
    // Installed after the list's own filter, this one sees the list's events first.
    view()->installEventFilter(this);
  }

  ComboItems* Items() const { return items_; }

  bool Dropped() const { return view()->window() != window() && view()->window()->isVisible(); }

  void showPopup() override {
    if (Dropped()) return;
    HWND h = hwnd_;
    Notify(h, CBN_DROPDOWN);
    if (!FromHandle(h)) return;
    fieldAtDrop_ = lineEdit() ? lineEdit()->text() : QString();
    QComboBox::showPopup();
    // The list opens on the item that the field's text begins; with nothing
    // chosen or typed, nothing is current in it, so that the first Down goes
    // to the first entry.
    int typed = fieldAtDrop_.isEmpty() ? -1 : findText(fieldAtDrop_, Qt::MatchStartsWith);
    int row = typed >= 0 ? typed : currentIndex();
    view()->setCurrentIndex(row >= 0 ? model()->index(row, modelColumn()) : QModelIndex());
    QWidget* popup = view()->window();
    if (popup != window() && !watching_) {
      popup->installEventFilter(this);
      watching_ = true;
    }
  }

  int Highlighted() const { return view()->currentIndex().row(); }

  // The field shows the entry that a key moved the open list to.
  void FollowHighlight() {
    int row = Highlighted();
    if (!Dropped() || !lineEdit() || row < 0) return;
    lineEdit()->setText(itemText(row));
    lineEdit()->selectAll();
  }

  // Closes the list; with `choose`, the entry current in it becomes the
  // selection, else the field gets back the text it had when the list opened.
  void CloseList(bool choose) {
    int row = view()->currentIndex().row();
    HWND h = hwnd_;
    hidePopup();
    if (!FromHandle(h)) return;
    if (!choose || row < 0) {
      if (lineEdit() && !choose) lineEdit()->setText(fieldAtDrop_);
      Notify(h, CBN_SELENDCANCEL);
      return;
    }
    if (row != currentIndex())
      setCurrentIndex(row);
    else if (lineEdit())
      lineEdit()->setText(itemText(row));
    Notify(h, CBN_SELENDOK);
  }

  bool ignoreRelease = false;  // the button release after the press that dropped the list

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // The keys that close the list are the procedure's (they come back as
    // messages): Qt would act on them before the dialog manager saw them.
    if (o == view() && e->type() == QEvent::ShortcutOverride && Dropped()) {
      auto* k = static_cast<QKeyEvent*>(e);
      bool alt = k->modifiers() & Qt::AltModifier;
      int key = k->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_F4 ||
          (alt && (key == Qt::Key_Up || key == Qt::Key_Down))) {
        e->accept();
        return true;
      }
    }
    if (e->type() == QEvent::Hide && o == view()->window()) Notify(hwnd_, CBN_CLOSEUP);
    return QComboBox::eventFilter(o, e);
  }

 private:
  HWND hwnd_;
  ComboItems* items_;  // the model, a child of the peer
  bool watching_ = false;
  QString fieldAtDrop_;
};

ComboPeer* Peer(Window* w) { return w ? dynamic_cast<ComboPeer*>(qt::WidgetOf(w)) : nullptr; }

bool Editable(Window* w) { return (w->style & 0x3) != CBS_DROPDOWNLIST; }

std::u16string FieldText(Window* w) {
  ComboPeer* c = Peer(w);
  if (!c) return {};
  if (c->lineEdit()) return FromQt(c->lineEdit()->text());
  return c->currentIndex() < 0 ? std::u16string() : FromQt(c->Items()->Text(c->currentIndex()));
}

// Changes the items the Windows way: the field keeps its text, and the
// selection is `selection` afterwards (Qt would select on its own).
template <class F>
void ChangeItems(Window* w, int selection, F change) {
  ComboPeer* c = Peer(w);
  auto* st = StateOf<ComboState>(w);
  bool was = st->quiet;
  st->quiet = true;
  QString field = c->lineEdit() ? c->lineEdit()->text() : QString();
  change(c);
  if (c->currentIndex() != selection) c->setCurrentIndex(selection);
  if (c->lineEdit() && c->lineEdit()->text() != field) c->lineEdit()->setText(field);
  st->quiet = was;
}

LRESULT Insert(Window* w, int index, QString item) {
  ComboPeer* c = Peer(w);
  int n = c->count();
  if (index < 0) index = n;
  if (index > n) return CB_ERR;
  int sel = c->currentIndex();
  if (sel >= index) ++sel;
  ChangeItems(w, sel, [&](ComboPeer* p) { p->Items()->Insert(index, std::move(item)); });
  return index;
}

LRESULT Add(Window* w, const char16_t* text) {
  ComboPeer* c = Peer(w);
  QString item = ToQt(text);
  int at = w->style & CBS_SORT ? c->Items()->SortedPosition(item) : c->count();
  return Insert(w, at, std::move(item));
}

LRESULT Delete(Window* w, int index) {
  ComboPeer* c = Peer(w);
  if (index < 0 || index >= c->count()) return CB_ERR;
  int sel = c->currentIndex();
  sel = sel == index ? -1 : sel > index ? sel - 1 : sel;
  ChangeItems(w, sel, [&](ComboPeer* p) { p->removeItem(index); });
  return c->count();
}

// Searches after `start`, around to it; a prefix or the whole text, ignoring case.
LRESULT Find(Window* w, int start, const char16_t* text, bool exact) {
  ComboPeer* c = Peer(w);
  int n = c->count();
  if (n == 0 || !text) return CB_ERR;
  QString t = ToQt(text);
  auto matches = [&](const QString& item) {
    return exact ? CompareItemTexts(item, t) == 0 : item.startsWith(t, Qt::CaseInsensitive);
  };
  int from = (start < 0 || start >= n) ? 0 : start + 1;
  int found = c->Items()->FindFrom(from, matches);
  if (found < 0 && from > 0) found = c->Items()->FindFrom(0, matches);
  return found < 0 ? CB_ERR : found;
}

LRESULT SetCurSel(Window* w, int index) {
  ComboPeer* c = Peer(w);
  auto* st = StateOf<ComboState>(w);
  bool valid = index >= 0 && index < c->count();
  st->quiet = true;
  c->setCurrentIndex(valid ? index : -1);
  if (!valid && c->lineEdit()) c->lineEdit()->clear();
  st->quiet = false;
  w->text = FieldText(w);
  return valid ? index : CB_ERR;
}

// The field keeps the height of one line; the rest of the height a program
// asks for is the dropped list's.
void FitHeight(Window* w, ComboPeer* c) {
  auto* st = StateOf<ComboState>(w);
  int field = c->sizeHint().height();
  if (w->rect.bottom - w->rect.top != field) {
    w->rect.bottom = w->rect.top + field;
    if (qt::WidgetOf(w)) qt::SyncGeometry(w);  // a new control's peer follows its rectangle later
  }
  int item = std::max(1, c->fontMetrics().height() + 2);
  c->setMaxVisibleItems(std::max(1, (st->droppedHeight - field) / item));
}

QWidget* CreateComboBox(Window* w, QWidget* parentWidget) {
  auto* st = AttachState<ComboState>(w);
  HWND h = w->handle;
  auto* c = new ComboPeer(h, parentWidget);
  if (Editable(w)) {
    c->setEditable(true);
    c->setCompleter(nullptr);  // Windows completes nothing by itself
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, [h] {
      Notify(h, CBN_EDITUPDATE);
      Notify(h, CBN_EDITCHANGE);
    });
  }
  QObject::connect(c, &QComboBox::currentIndexChanged, [h] { Notify(h, CBN_SELCHANGE); });
  QObject::connect(c, &QComboBox::activated, [h] { Notify(h, CBN_SELENDOK); });
  QObject::connect(c, &QComboBox::currentTextChanged, [h] {
    if (Window* win = FromHandle(h)) win->text = FieldText(win);
  });
  PreparePeer(w, c);
  st->droppedHeight = w->rect.bottom - w->rect.top;
  FitHeight(w, c);
  return c;
}

LRESULT DlgCode(Window* w, LPARAM lp) {
  LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS;
  // While the list is dropped, it serves Enter and Escape itself.
  const MSG* m = DlgCodeMessage(lp);
  ComboPeer* c = Peer(w);
  if (c && c->Dropped() && (IsKeyDownOf(m, VK_RETURN) || IsKeyDownOf(m, VK_ESCAPE))) code |= DLGC_WANTMESSAGE;
  return code;
}

LRESULT GetItemText(ComboPeer* c, int index, LPARAM lp) {
  if (index < 0 || index >= c->count()) return CB_ERR;
  std::u16string item = FromQt(c->Items()->Text(index));
  if (lp) std::char_traits<char16_t>::copy(reinterpret_cast<char16_t*>(lp), item.c_str(), item.size() + 1);
  return static_cast<LRESULT>(item.size());
}

// The list's items and which of them is selected.
std::optional<LRESULT> ItemMessage(Window* w, ComboPeer* c, UINT msg, WPARAM wp, LPARAM lp) {
  auto* text = reinterpret_cast<const char16_t*>(lp);
  int index = static_cast<int>(wp);
  bool valid = index >= 0 && index < c->count();
  switch (msg) {
    case CB_ADDSTRING:
      return text ? Add(w, text) : CB_ERR;
    case CB_INSERTSTRING:
      return text ? Insert(w, index, ToQt(text)) : CB_ERR;
    case CB_DELETESTRING:
      return Delete(w, index);
    case CB_RESETCONTENT:
      ChangeItems(w, -1, [](ComboPeer* p) { p->clear(); });
      if (c->lineEdit()) c->lineEdit()->clear();
      w->text.clear();
      return CB_OKAY;
    case CB_GETCOUNT:
      return c->count();
    case CB_GETCURSEL:
      return c->currentIndex();
    case CB_SETCURSEL:
      return SetCurSel(w, index);
    case CB_GETLBTEXTLEN:
      return valid ? c->Items()->Text(index).size() : CB_ERR;
    case CB_GETLBTEXT:
      return GetItemText(c, index, lp);
    case CB_FINDSTRING:
      return Find(w, index, text, false);
    case CB_FINDSTRINGEXACT:
      return Find(w, index, text, true);
    case CB_SELECTSTRING: {
      LRESULT found = Find(w, index, text, false);
      return found == CB_ERR ? CB_ERR : SetCurSel(w, static_cast<int>(found));
    }
    case CB_GETITEMDATA:
      return valid ? c->Items()->Data(index) : CB_ERR;
    case CB_SETITEMDATA:
      if (!valid) return CB_ERR;
      c->Items()->SetData(index, lp);
      return TRUE;
    default:
      return std::nullopt;
  }
}

LRESULT GetEditSel(QLineEdit* e, WPARAM wp, LPARAM lp) {
  int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
  int end = e->hasSelectedText() ? e->selectionEnd() : start;
  if (wp) *reinterpret_cast<DWORD*>(wp) = static_cast<DWORD>(start);
  if (lp) *reinterpret_cast<DWORD*>(lp) = static_cast<DWORD>(end);
  return MAKELRESULT(start, end);
}

LRESULT SetEditSel(QLineEdit* e, LPARAM lp) {
  int start = static_cast<short>(LOWORD(lp)), end = static_cast<short>(HIWORD(lp));
  int len = static_cast<int>(e->text().size());
  if (start < 0) {
    e->deselect();
    return TRUE;
  }
  start = std::min(start, len);
  if (end < 0 || end > len) end = len;
  e->setSelection(start, end - start);
  return TRUE;
}

// A drop-down list has no field of its own: its text is one of the items.
LRESULT SetText(Window* w, ComboPeer* c, const char16_t* text) {
  if (!c->lineEdit()) {
    LRESULT found = Find(w, -1, text, true);
    if (found == CB_ERR) return CB_ERR;
    SetCurSel(w, static_cast<int>(found));
    return TRUE;
  }
  auto* st = StateOf<ComboState>(w);
  st->quiet = true;
  c->lineEdit()->setText(ToQt(text));
  st->quiet = false;
  w->text = text ? text : u"";
  return TRUE;
}

// The field: its text, its selection and its limit.
std::optional<LRESULT> FieldMessage(Window* w, ComboPeer* c, UINT msg, WPARAM wp, LPARAM lp) {
  QLineEdit* e = c->lineEdit();
  switch (msg) {
    case WM_SETTEXT:
      return SetText(w, c, reinterpret_cast<const char16_t*>(lp));
    case WM_GETTEXT:
      return CopyText(FieldText(w), wp, lp);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(FieldText(w).size());
    case CB_LIMITTEXT:
      if (!e) return CB_ERR;
      e->setMaxLength(wp ? static_cast<int>(std::min<WPARAM>(wp, 0x7FFFFFFE)) : 0x7FFFFFFE);
      return TRUE;
    case CB_GETEDITSEL:
      return e ? GetEditSel(e, wp, lp) : CB_ERR;
    case CB_SETEDITSEL:
      return e ? SetEditSel(e, lp) : CB_ERR;
    default:
      return std::nullopt;
  }
}

// The window itself: its font and height, the focus, the dropped list.
std::optional<LRESULT> WindowMessage(Window* w, ComboPeer* c, UINT msg, WPARAM wp, LPARAM lp) {
  HWND h = w->handle;
  switch (msg) {
    case WM_GETDLGCODE:
      return DlgCode(w, lp);
    case WM_SETFONT:
      SetFont(w, wp, lp);
      FitHeight(w, c);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(w->font);
    case WM_WINDOWPOSCHANGED:
      // A new height is the dropped height; the field keeps its own.
      if (w->rect.bottom - w->rect.top != c->sizeHint().height()) {
        StateOf<ComboState>(w)->droppedHeight = w->rect.bottom - w->rect.top;
        FitHeight(w, c);
      }
      return 0;
    case WM_SETFOCUS:
      if (c->lineEdit()) c->lineEdit()->selectAll();
      Notify(h, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // The focus moving on (Tab, a click elsewhere) keeps the entry the list shows.
      if (c->Dropped()) c->CloseList(true);
      if (!FromHandle(h)) return 0;
      if (c->lineEdit()) c->lineEdit()->deselect();
      Notify(h, CBN_KILLFOCUS);
      return 0;
    case CB_SHOWDROPDOWN:
      if (wp)
        c->showPopup();
      else if (c->Dropped())
        c->hidePopup();
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return c->Dropped();
    default:
      return std::nullopt;
  }
}

// Keys while the list is dropped: Enter takes the entry of the list, Escape
// leaves the selection as it was; F4, Alt+Up and Alt+Down close the list as
// Enter does. Other keys move in the list.
LRESULT KeyWhileDropped(HWND h, ComboPeer* c, UINT msg, WPARAM wp, LPARAM lp) {
  bool down = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN, alt = msg == WM_SYSKEYDOWN;
  if (down && !alt && (wp == VK_RETURN || wp == VK_ESCAPE)) {
    c->CloseList(wp == VK_RETURN);
    return 0;
  }
  if (down && ((!alt && wp == VK_F4) || (alt && (wp == VK_UP || wp == VK_DOWN)))) {
    c->CloseList(true);
    return 0;
  }
  // Keys a program sent while the list is dropped are the list's.
  bool key = down || msg == WM_KEYUP || msg == WM_SYSKEYUP;
  LRESULT r = 0;
  int highlighted = c->Highlighted();
  if (key && !CurrentInputEvent(h, msg)) {
    SendKey(c->view(), msg, wp);
    r = SystemKeys(h, msg, wp, lp);
  } else {
    r = DefaultInput(h, msg, wp, lp);
  }
  if ((c = Peer(FromHandle(h))) && c->Highlighted() != highlighted) c->FollowHighlight();
  return r;
}

LRESULT Mouse(HWND h, ComboPeer* c, UINT msg, WPARAM wp, LPARAM lp) {
  if (IsPress(msg)) {
    if (!FocusForClick(h)) return 0;
    bool wasDropped = c->Dropped();
    LRESULT r = DefaultInput(h, msg, wp, lp);
    if ((c = Peer(FromHandle(h))) && !wasDropped && c->Dropped()) c->ignoreRelease = true;
    return r;
  }
  if (msg == WM_LBUTTONUP && c->ignoreRelease) {
    // Windows keeps a list open that a press dropped, unless the button goes
    // up over the list.
    c->ignoreRelease = false;
    POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    ClientToScreen(h, &p);
    if (!c->view()->window()->geometry().contains(QPoint(p.x, p.y))) return 0;
  }
  return DefaultInput(h, msg, wp, lp);
}

LRESULT CALLBACK ComboBoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = FromHandle(h);
  ComboPeer* c = Peer(w);
  if (!c) return DefWindowProcW(h, msg, wp, lp);
  if (auto r = ItemMessage(w, c, msg, wp, lp)) return *r;
  if (auto r = FieldMessage(w, c, msg, wp, lp)) return *r;
  if (auto r = WindowMessage(w, c, msg, wp, lp)) return *r;
  if (IsKeyMessage(msg)) return c->Dropped() ? KeyWhileDropped(h, c, msg, wp, lp) : DefaultInput(h, msg, wp, lp);
  if (IsMouseMessage(msg)) return Mouse(h, c, msg, wp, lp);
  return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace

void RegisterComboBoxClass() {
  ClassTextMessages text{{CB_ADDSTRING, CB_INSERTSTRING, CB_FINDSTRING, CB_FINDSTRINGEXACT, CB_SELECTSTRING},
                         CB_GETLBTEXT, CB_GETLBTEXTLEN};
  RegisterControlClass<ComboState, ComboBoxProc>(u"ComboBox", CreateComboBox, text);
}

}  // namespace winapi::controls
