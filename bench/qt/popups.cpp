// Corvane's popups in plain Qt: a tool window owned by the main window, with
// a multi-line edit and a button, opened and closed at growing counts.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <string>
#include <vector>

#include "bench.h"

namespace bench {
namespace {

// The popup's client area and controls, in the pixels this platform gives them.
class Popup : public QWidget {
 public:
  explicit Popup(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setWindowTitle(QStringLiteral("Popup 1"));
    setFixedSize(236, 90);
    auto* edit = new QPlainTextEdit(this);
    edit->setGeometry(11, 11, 214, 49);
    edit->setPlainText(QStringLiteral("Datas de la Popup1"));
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setGeometry(11, 63, 75, 23);
    close_->setDefault(true);
  }
  void Open() {
    show();
    activateWindow();
    close_->setFocus();
  }

 private:
  QPushButton* close_;
};

class MainWindow : public QWidget {
 public:
  MainWindow() {
    setWindowTitle(QStringLiteral("Application Corvane"));
    setFixedSize(341, 214);
    new QPushButton(QStringLiteral("Popup1"), this);
    show();
  }
};

// With `asClicked`, opened as Corvane's popups are: each centred on the
// screen (the template's DS_CENTER), so that all lie on one another, and
// after the main window has been activated, as the click on its button does.
bool asClicked = false;

Popup* OpenPopup(QWidget* main) {
  if (asClicked) {
    main->raise();
    main->activateWindow();
  }
  auto* p = new Popup(main);
  if (asClicked) p->move(main->screen()->availableGeometry().center() - p->rect().center());
  p->Open();
  QApplication::processEvents();
  return p;
}

void ClosePopup(Popup* p) {
  delete p;
  QApplication::processEvents();
}

void OpenUpTo(QWidget* main, std::vector<Popup*>& open, size_t count) {
  while (open.size() < count) open.push_back(OpenPopup(main));
}

}  // namespace

void RunQtPopups(const Sizes& sizes, bool openedAsClicked) {
  asClicked = openedAsClicked;
  auto* main = new MainWindow;
  QApplication::processEvents();
  ClosePopup(OpenPopup(main));
  const int last = sizes.popupLevels[2];
  std::vector<Popup*> open;
  long long heapBefore = MeasurePopups(
      sizes, open, [&](size_t n) { OpenUpTo(main, open, n); }, ClosePopup, [] {}, [] {});

  OpenUpTo(main, open, static_cast<size_t>(last));
  for (Popup* p : open) p->hide();
  QApplication::processEvents();
  Report("popup_heap_per_hidden_popup", static_cast<double>(HeapInUse() - heapBefore) / last);
  double start = Seconds();
  delete main;
  QApplication::processEvents();
  Report("popup_end_ms_per_popup", (Seconds() - start) / last * 1e3);
}

}  // namespace bench
