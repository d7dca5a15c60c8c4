/*
 * Builds the program's command line from argv. Each argument is converted from UTF-8 and put in
 * double quotes when it is empty or holds a space. CommandLine() gets the name plus the arguments,
 * and the caller gets only the arguments.
 */
#include "entry/entry.h"

#include "core/text.h"

namespace winapi {

std::u16string& CommandLine();

std::u16string StartUp(int argc, char** argv) {
  auto quoted = [](const char* a) {
    std::u16string s = FromUtf8(a);
    return (s.empty() || s.find(u' ') != std::u16string::npos) ? u'"' + s + u'"' : s;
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
