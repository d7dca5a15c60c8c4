// The plain Qt reference. Arguments: "form mirelda|corvane" shows that form
// (its start-up is measured from outside); otherwise the parts to run
// (popups, messages; both when none is named), --quick for small counts and
// --as-clicked for popups placed and opened as Corvane's.
#include <QApplication>
#include <QStyleFactory>

#include <cstring>

#include "bench.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  if (argc >= 3 && std::strcmp(argv[1], "form") == 0) return bench::RunQtForm(argv[2]);

  // The style Corvane's classic look is drawn in.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(style);
  bench::Sizes sizes = bench::SizesFor(argc, argv);
  bool named = bench::HasFlag(argc, argv, "popups") || bench::HasFlag(argc, argv, "messages");
  if (!named || bench::HasFlag(argc, argv, "popups")) bench::RunQtPopups(sizes, bench::HasFlag(argc, argv, "--as-clicked"));
  if (!named || bench::HasFlag(argc, argv, "messages")) bench::RunQtMessages(sizes);
  return 0;
}
