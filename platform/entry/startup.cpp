#include <QString>

#include "entry/entry.h"

namespace winapi {

std::u16string& CommandLine();

std::u16string StartUp(int argc, char** argv) {
  auto quoted = [](const char* a) {
    QString s = QString::fromLocal8Bit(a);
    if (s.contains(QLatin1Char(' ')) || s.isEmpty()) s = QLatin1Char('"') + s + QLatin1Char('"');
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
  };
  std::u16string all = argc > 0 ? quoted(argv[0]) : std::u16string(u"program");
  std::u16string args;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) args += u' ';
    args += quoted(argv[i]);
  }
  CommandLine() = args.empty() ? all : all + u' ' + args;
  return args;
}

}  // namespace winapi
