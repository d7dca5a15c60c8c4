// The peers on the desktop accessibility bus (AT-SPI).
//
// Qt's widget accessibility already gives each control peer its role, text
// and states. What is ours:
//
// Control ids. AT-SPI names the automation id "AccessibleId", a property of
// every accessible object, but Qt 6.4's bridge does not export it. The bridge
// serves all its objects through one virtual D-Bus object on its connection
// to the accessibility bus; once it is registered we register in its place an
// object that answers AccessibleId itself and hands every other message to
// the bridge's object. If Qt's connection or path is not found (another Qt),
// nothing changes.
//
// Dialog windows. A top-level peer is a plain QWidget, which Qt presents with
// the role "filler"; a dialog gets the role "dialog", as on Windows, and the
// state that its style gives (Qt never disables a top-level peer).
//
// Radio buttons. Their peers are not auto-exclusive (the procedure keeps the
// groups), and Qt presents such a button as a check box; every QRadioButton
// gets the role "radio button" back.
//
// Names from labels. A control that shows no caption of its own (an edit, a
// combo box, a tree, a date picker, a progress bar) is named, as on Windows,
// by the static text before it in the Z order of its siblings: the search
// goes back from the control and stops at the first static, or with no name
// at a control that has WS_GROUP or WS_TABSTOP. The name is the label's text
// as it shows, without its "&" markers. It is given when the control is
// first shown and again when a label's text changes.
//
// The focus of list items. Qt reports the current item of a view as focused;
// the list of a combo box keeps its current item when it closes, and so
// would keep the focus after the combo box lost it. When the list closes it
// keeps no current item (the combo box sets it again when the list opens).
#include "qt/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>
#include <QtDBus/QDBusVirtualObject>

#include <algorithm>

#include "dialog/dialog.h"
#include "qt/peer.h"

namespace winapi::qt {
namespace {

// Where Qt 6.4's bridge serves its objects: its connection's name and the
// root of the paths "/org/a11y/atspi/accessible/<QAccessible::Id>".
const char kBridgeConnection[] = "a11y";
const char kAccessiblePath[] = "/org/a11y/atspi/accessible";

// The control id of the peer an accessible object stands for, in decimal;
// empty for anything else (windows, a control's inner parts, list items).
QString ControlIdAt(const QString& path) {
  bool ok = false;
  QAccessible::Id id = path.section(QLatin1Char('/'), -1).toUInt(&ok);
  QAccessibleInterface* iface = ok ? QAccessible::accessibleInterface(id) : nullptr;
  auto* widget = iface ? qobject_cast<QWidget*>(iface->object()) : nullptr;
  Window* w = widget ? WindowOfWidget(widget) : nullptr;
  if (!w || WidgetOf(w) != widget || !w->parent || QAccessible::queryAccessibleInterface(widget) != iface)
    return QString();
  return QString::number(static_cast<int>(w->id));
}

bool IsAccessibleIdGet(const QDBusMessage& m) {
  if (m.type() != QDBusMessage::MethodCallMessage || m.interface() != QLatin1String("org.freedesktop.DBus.Properties") ||
      m.member() != QLatin1String("Get"))
    return false;
  const QList<QVariant> args = m.arguments();
  return args.size() == 2 && args[0].toString() == QLatin1String("org.a11y.atspi.Accessible") &&
         args[1].toString() == QLatin1String("AccessibleId");
}

// Stands in for the bridge's object: answers AccessibleId, passes the rest on.
class IdentifyingObject : public QDBusVirtualObject {
 public:
  explicit IdentifyingObject(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

  QString introspect(const QString& path) const override { return bridge_ ? bridge_->introspect(path) : QString(); }

  bool handleMessage(const QDBusMessage& m, const QDBusConnection& c) override {
    if (IsAccessibleIdGet(m)) {
      c.send(m.createReply(QVariant::fromValue(QDBusVariant(ControlIdAt(m.path())))));
      return true;
    }
    return bridge_ && bridge_->handleMessage(m, c);
  }

 private:
  QPointer<QDBusVirtualObject> bridge_;
};

// True once our object serves the bridge's paths, or when that cannot be.
bool TakeOverBridgeObject() {
  QDBusConnection c(QString::fromLatin1(kBridgeConnection));
  if (!c.isConnected()) return false;
  const QString path = QString::fromLatin1(kAccessiblePath);
  auto* bridge = qobject_cast<QDBusVirtualObject*>(c.objectRegisteredAt(path));
  if (!bridge) return false;
  if (dynamic_cast<IdentifyingObject*>(bridge)) return true;
  c.unregisterObject(path);
  auto* ours = new IdentifyingObject(bridge);
  if (!c.registerVirtualObject(path, ours, QDBusConnection::SubPath)) {
    delete ours;
    c.registerVirtualObject(path, bridge, QDBusConnection::SubPath);
  }
  return true;
}

// The bridge registers its object right after it reports itself active;
// a few retries, 100 ms apart, cover a bridge that is slower than that.
constexpr int kAttempts = 20;

void TakeOverSoon(int attemptsLeft) {
  QTimer::singleShot(attemptsLeft == kAttempts ? 0 : 100, QCoreApplication::instance(), [attemptsLeft] {
    if (!TakeOverBridgeObject() && attemptsLeft > 1) TakeOverSoon(attemptsLeft - 1);
  });
}

class ActivationObserver : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (active) TakeOverSoon(kAttempts);
  }
};

// Asked for when Qt first meets the widget, which may be before the widget
// is a window's peer: the role is looked up each time.
class TopLevelInterface : public QAccessibleWidget {
 public:
  explicit TopLevelInterface(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    Window* w = WindowOfWidget(widget());
    if (w && WidgetOf(w) == widget() && !w->parent && DialogOf(w->handle)) return QAccessible::Dialog;
    return QAccessibleWidget::role();
  }

  // A disabled window stays enabled for Qt (its controls would look
  // disabled): its own style tells.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    Window* w = WindowOfWidget(widget());
    if (w && WidgetOf(w) == widget() && !w->parent) s.disabled = (w->style & WS_DISABLED) != 0;
    return s;
  }
};

class RadioButtonInterface : public QAccessibleWidget {
 public:
  explicit RadioButtonInterface(QAbstractButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = button()->isChecked();
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return button()->text();
    return QAccessibleWidget::text(t);
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The peers of controls that take their name from a label.
bool NamedByLabel(const QWidget* peer) {
  return qobject_cast<const QLineEdit*>(peer) || qobject_cast<const QPlainTextEdit*>(peer) ||
         qobject_cast<const QComboBox*>(peer) || qobject_cast<const QAbstractItemView*>(peer) ||
         qobject_cast<const QAbstractSpinBox*>(peer) || qobject_cast<const QProgressBar*>(peer);
}

QString LabelBefore(const Window* w) {
  if (!w->parent) return QString();
  const auto& siblings = w->parent->children;  // the Z order, from the top
  for (const Window* before = siblings.Prev(w); before; before = siblings.Prev(before)) {
    if (auto* label = qobject_cast<const QLabel*>(WidgetOf(before))) return label->text();
    if (before->style & (WS_GROUP | WS_TABSTOP)) break;
  }
  return QString();
}

void NameByLabel(Window* w) {
  QWidget* peer = WidgetOf(w);
  if (!peer || !w->parent || !NamedByLabel(peer)) return;
  QString name = LabelBefore(w);
  if (peer->accessibleName() != name) peer->setAccessibleName(name);
}

// The closing list of a combo box: its item no longer reports the focus.
void ListClosed(QWidget* popup) {
  auto* combo = popup->isWindow() ? qobject_cast<QComboBox*>(popup->parentWidget()) : nullptr;
  QAbstractItemView* list = combo ? combo->view() : nullptr;
  if (list && popup->isAncestorOf(list) && list->selectionModel())
    list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// Names each control peer from its label when it is first shown, and takes
// the current item from a combo box's list as it closes.
class PeerWatcher : public QObject {
 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show && e->type() != QEvent::Hide) return false;
    auto* widget = qobject_cast<QWidget*>(o);
    if (!widget) return false;
    if (e->type() == QEvent::Hide) {
      ListClosed(widget);
      return false;
    }
    Window* w = WindowOfWidget(widget);
    if (w && WidgetOf(w) == widget) NameByLabel(w);
    return false;
  }
};

// Qt asks for each class of an object, the most derived first; the peers
// declare no classes of their own, so the first name is Qt's class.
QAccessibleInterface* PeerFactory(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (className == QLatin1String("QWidget") && widget->isWindow()) return new TopLevelInterface(widget);
  if (className == QLatin1String("QRadioButton")) return new RadioButtonInterface(static_cast<QAbstractButton*>(widget));
  return nullptr;
}

}  // namespace

void LabelChanged(Window* label) {
  if (!label->parent) return;
  std::vector<Window*> siblings(label->parent->children.begin(), label->parent->children.end());
  for (auto at = std::find(siblings.begin(), siblings.end(), label); at != siblings.end(); ++at)
    if (FromHandle((*at)->handle)) NameByLabel(*at);
}

void InstallAccessibility() {
  static bool installed = false;
  if (installed || !QCoreApplication::instance()) return;
  installed = true;
  QAccessible::installFactory(PeerFactory);
  static PeerWatcher watcher;
  QCoreApplication::instance()->installEventFilter(&watcher);
  static ActivationObserver observer;
  QAccessible::installActivationObserver(&observer);
  if (QAccessible::isActive()) TakeOverSoon(kAttempts);
}

}  // namespace winapi::qt
