// Events in plain Qt: a sent event that reads an edit's text, and posting and
// processing many events.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>

#include "bench.h"

namespace bench {
namespace {

const QEvent::Type kGetText = static_cast<QEvent::Type>(QEvent::User + 1);
const QEvent::Type kPosted = static_cast<QEvent::Type>(QEvent::User + 2);

// Answers kGetText by copying its text out, as WM_GETTEXT does.
class Edit : public QLineEdit {
 public:
  char16_t buffer[64];

 protected:
  bool event(QEvent* e) override {
    if (e->type() != kGetText) return QLineEdit::event(e);
    QString t = text();
    qsizetype n = std::min<qsizetype>(t.size(), 63);
    std::copy_n(t.utf16(), n, buffer);
    buffer[n] = 0;
    return true;
  }
};

class Sink : public QObject {
 public:
  long received = 0;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != kPosted) return QObject::event(e);
    ++received;
    return true;
  }
};

}  // namespace

void RunQtMessages(const Sizes& sizes) {
  Edit edit;
  edit.setText(QStringLiteral("Datas de la Popup1"));
  QEvent get(kGetText);
  double start = Seconds();
  for (int i = 0; i < sizes.sends; ++i) QCoreApplication::sendEvent(&edit, &get);
  Report("send_gettext_ns", (Seconds() - start) / sizes.sends * 1e9);

  Sink sink;
  const int batch = 10000;
  start = Seconds();
  for (int done = 0; done < sizes.messages; done += batch) {
    for (int i = 0; i < batch; ++i) QCoreApplication::postEvent(&sink, new QEvent(kPosted));
    QCoreApplication::processEvents();
  }
  Report("post_dispatch_ns", (Seconds() - start) / sizes.messages * 1e9);
  Report("post_dispatch_received", static_cast<double>(sink.received));
}

}  // namespace bench
