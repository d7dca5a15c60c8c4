// What the controls report to the desktop's accessibility, read through Qt's
// accessibility interface, which the desktop bridge serves.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include <string>
#include <vector>

#include "control_fixture.h"

namespace {

using ctltest::Control;
using ctltest::Scope;

QString NameOf(int id) {
  if (QWidget* w = ctltest::ShownPeer(id))
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) return a->text(QAccessible::Name);
  ADD_FAILURE() << "no control " << id;
  return QString();
}

// A control without a caption is named by the static before it in the Z
// order; the search stops at a control with WS_TABSTOP or WS_GROUP.
TEST(Accessibility, ControlsWithoutCaptionsTakeTheNameOfTheLabelBeforeThem) {
  Scope s;
  Control(s.parent, u"Static", WS_GROUP, -1, u"Contract &Id :");
  Control(s.parent, u"Edit", WS_BORDER | WS_TABSTOP, 1000);
  Control(s.parent, u"Button", WS_TABSTOP, 1001, u"Search");
  Control(s.parent, u"Static", WS_GROUP, -1, u"Name :");
  Control(s.parent, u"Static", WS_GROUP, -1, u"Salt && pepper");
  Control(s.parent, u"Edit", WS_BORDER | WS_TABSTOP, 1002);
  Control(s.parent, u"Edit", WS_BORDER | WS_TABSTOP, 1003);  // after an edit: no label
  Control(s.parent, u"Static", WS_GROUP, -1, u"Progress :");
  Control(s.parent, PROGRESS_CLASSW, WS_BORDER, 1022);
  Control(s.parent, WC_TREEVIEWW, WS_BORDER | WS_TABSTOP, 1023);  // after a control that is no tab stop
  Control(s.parent, u"Button", WS_TABSTOP, 1024, u"1");
  Control(s.parent, u"ComboBox", WS_TABSTOP | CBS_DROPDOWN, 1027);  // after a tab stop
  struct Case {
    int id;
    const char* name;
  } cases[] = {{1000, "Contract Id :"}, {1001, "Search"}, {1002, "Salt & pepper"}, {1003, ""},
               {1022, "Progress :"},    {1023, "Progress :"}, {1027, ""}};
  for (const Case& c : cases) EXPECT_EQ(NameOf(c.id).toStdString(), c.name) << c.id;
}

TEST(Accessibility, ANewLabelTextRenamesTheControl) {
  Scope s;
  HWND label = Control(s.parent, u"Static", WS_GROUP, -1, u"City :");
  Control(s.parent, u"Edit", WS_BORDER | WS_TABSTOP, 1006);
  EXPECT_EQ(NameOf(1006).toStdString(), "City :");
  SetWindowTextW(label, u"&Town :");
  EXPECT_EQ(NameOf(1006).toStdString(), "Town :");
}

// The items of the list of the shown combo box 1027 that report the focus.
std::vector<std::string> FocusedListItems() {
  std::vector<std::string> found;
  if (auto* combo = qobject_cast<QComboBox*>(ctltest::ShownPeer(1027))) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo->view());
    for (int i = 0; list && i < list->childCount(); ++i)
      if (QAccessibleInterface* item = list->child(i); item && item->state().focused)
        found.push_back(item->text(QAccessible::Name).toStdString());
  }
  return found;
}

// The item chosen in a combo box's list reports the focus only while the
// list is open.
TEST(Accessibility, AClosedComboListHasNoFocusedItem) {
  Scope s;
  HWND combo = Control(s.parent, u"ComboBox", WS_TABSTOP | CBS_DROPDOWN, 1027, u"", 10, 10, 120, 100);
  HWND edit = Control(s.parent, u"Edit", WS_BORDER | WS_TABSTOP, 1030, u"", 10, 150);
  for (const char16_t* c : {u"France", u"Italy"}) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c));
  SetFocus(combo);
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  ctltest::PostKey(combo, VK_DOWN);
  ctltest::PostKey(combo, VK_RETURN);
  EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE);
  SetFocus(edit);
  EXPECT_EQ(FocusedListItems(), std::vector<std::string>{});
}

}  // namespace
