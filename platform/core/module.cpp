// Modules and resources. The executable carries its compiled resource file
// (.res) as bytes; FindResource and its kin read it with every length checked.
#include <climits>
#include <cstdlib>
#include <map>
#include <memory>

#include "core/resources.h"
#include "core/state.h"
#include "core/text.h"
#include "winapi_testing.h"

extern "C" {
// Weak symbols: when the build embeds no resource file they resolve to null and the module has no
// resources.
__attribute__((weak)) extern const unsigned char winapi_res_begin[];
__attribute__((weak)) extern const unsigned char winapi_res_end[];
}

namespace winapi {
namespace {

// `resources` is what lookups search, `original` is the parsed file to restore, and `overrides`
// owns the bytes of test replacements that entries may point into.
struct Module {
  std::vector<Resource> resources;
  std::vector<Resource> original;
  std::vector<std::unique_ptr<std::vector<unsigned char>>> overrides;
};

// Parsed once on first use and never freed.
Module& Main() {
  static Module* m = [] {
    auto* m = new Module;
    if (winapi_res_begin && winapi_res_end && winapi_res_end > winapi_res_begin)
      m->resources = ParseResFile(winapi_res_begin, static_cast<size_t>(winapi_res_end - winapi_res_begin));
    m->original = m->resources;
    return m;
  }();
  return *m;
}

// The module handle is the Module's address, so there is one module; Valid also accepts null for
// it.
HMODULE MainHandle() { return reinterpret_cast<HMODULE>(&Main()); }

bool Valid(HMODULE h) { return !h || h == MainHandle(); }

// Numeric and string names never match each other; string names compare as stored in ResName.
bool Same(const ResName& a, const ResName& b) { return a.isId == b.isId && (a.isId ? a.id == b.id : a.name == b.name); }

// With lang of 0 or more, only that exact language matches. With lang below 0, a language-neutral
// (0) entry wins, and otherwise the first match does. Entries in languages 1033, 0 and 1031 yield
// the 0 one; entries in 1033 and 1031 yield 1033.
HRSRC Find(HMODULE h, const ResName& name, const ResName& type, int lang) {
  if (!Valid(h)) return nullptr;
  Module& m = Main();
  const Resource* any = nullptr;
  for (const Resource& r : m.resources) {
    if (!Same(r.type, type) || !Same(r.name, name)) continue;
    if (lang >= 0 && r.language == lang) return reinterpret_cast<HRSRC>(const_cast<Resource*>(&r));
    if (lang < 0 && (r.language == 0 || !any)) any = &r;
  }
  if (lang < 0 && any) return reinterpret_cast<HRSRC>(const_cast<Resource*>(any));
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

// A path's file name without its last extension.
std::u16string BaseName(const std::u16string& path) {
  // With no slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole path is kept.
  std::u16string name = path.substr(path.find_last_of(u'/') + 1);
  size_t dot = name.find_last_of(u'.');
  return dot == std::u16string::npos ? name : name.substr(0, dot);
}

}  // namespace

const Resource* FindMainResource(WORD type, WORD id) {
  ResName t{true, type, {}}, n{true, id, {}};
  return reinterpret_cast<const Resource*>(Find(nullptr, n, t, -1));
}

const std::vector<Resource>& MainResources() { return Main().resources; }

std::u16string ExecutablePath() {
  char path[PATH_MAX];
  // realpath resolves the /proc/self/exe link to the executable's path; failure gives an empty
  // string.
  if (!realpath("/proc/self/exe", path)) return std::u16string();
  return FromUtf8(path);
}

}  // namespace winapi

using namespace winapi;

namespace winapi_testing {

// Replaces the resource with exactly this type, id and language; empty bytes only remove it. The
// copied bytes are owned by `overrides`. The entry goes to the front, so that a lookup in any
// language picks it first when no neutral entry matches.
void SetResource(WORD type, WORD id, WORD language, const std::vector<unsigned char>& bytes) {
  Module& m = Main();
  auto& v = m.resources;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->type.isId && it->type.id == type && it->name.isId && it->name.id == id && it->language == language) {
      v.erase(it);
      break;
    }
  if (bytes.empty()) return;
  m.overrides.push_back(std::make_unique<std::vector<unsigned char>>(bytes));
  Resource r;
  r.type = ResName{true, type, {}};
  r.name = ResName{true, id, {}};
  r.language = language;
  r.data = m.overrides.back()->data();
  r.size = static_cast<DWORD>(bytes.size());
  v.insert(v.begin(), r);
}

// The image is copied into `overrides` before parsing, because the parsed entries point into the
// bytes they were read from.
void UseResourceFile(const std::vector<unsigned char>& image) {
  Module& m = Main();
  m.overrides.push_back(std::make_unique<std::vector<unsigned char>>(image));
  const std::vector<unsigned char>& kept = *m.overrides.back();
  m.resources = ParseResFile(kept.data(), kept.size());
}

// Back to the embedded file; clearing overrides after the swap frees bytes that no entry still
// uses.
void RestoreResources() {
  Main().resources = Main().original;
  Main().overrides.clear();
}

}  // namespace winapi_testing

extern "C" {

HMODULE WINAPI GetModuleHandleW(LPCWSTR name) {
  if (!name) return MainHandle();
  // A name whose file name, without directory or last extension, equals the executable's, ignoring
  // ASCII case, names the main module: "dir/Demo.EXE" matches "/usr/bin/demo".
  if (SameAsciiNoCase(BaseName(name), BaseName(ExecutablePath()))) return MainHandle();
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

HMODULE WINAPI GetModuleHandleA(LPCSTR name) {
  if (!name) return MainHandle();
  return GetModuleHandleW(ToWide(name).c_str());
}

DWORD WINAPI GetModuleFileNameW(HMODULE h, LPWSTR buf, DWORD cch) {
  if (!Valid(h) || !buf || cch == 0) return 0;
  std::u16string p = ExecutablePath();
  int n = CopyOut(p, buf, static_cast<int>(cch));
  // For a path of cch characters or more, CopyOut writes what fits, and the call returns cch and
  // sets ERROR_INSUFFICIENT_BUFFER.
  if (p.size() >= cch) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return cch;
  }
  return static_cast<DWORD>(n);
}

DWORD WINAPI GetModuleFileNameA(HMODULE h, LPSTR buf, DWORD cch) {
  if (!Valid(h) || !buf || cch == 0) return 0;
  std::string p = ToAnsi(ExecutablePath());
  int n = CopyOut(p, buf, static_cast<int>(cch));
  if (p.size() >= cch) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return cch;
  }
  return static_cast<DWORD>(n);
}

HRSRC WINAPI FindResourceW(HMODULE h, LPCWSTR name, LPCWSTR type) {
  if (!name || !type) return nullptr;
  return Find(h, ResName::From(name), ResName::From(type), -1);
}

HRSRC WINAPI FindResourceA(HMODULE h, LPCSTR name, LPCSTR type) {
  if (!name || !type) return nullptr;
  return Find(h, ResName::From(name), ResName::From(type), -1);
}

HRSRC WINAPI FindResourceExW(HMODULE h, LPCWSTR type, LPCWSTR name, WORD lang) {
  if (!name || !type) return nullptr;
  return Find(h, ResName::From(name), ResName::From(type), lang);
}

HRSRC WINAPI FindResourceExA(HMODULE h, LPCSTR type, LPCSTR name, WORD lang) {
  if (!name || !type) return nullptr;
  return Find(h, ResName::From(name), ResName::From(type), lang);
}

// The resource's bytes serve as its HGLOBAL, so LockResource just returns them and FreeResource
// has nothing to free.
HGLOBAL WINAPI LoadResource(HMODULE, HRSRC r) {
  if (!r) return nullptr;
  return const_cast<unsigned char*>(reinterpret_cast<const Resource*>(r)->data);
}

LPVOID WINAPI LockResource(HGLOBAL g) { return g; }

DWORD WINAPI SizeofResource(HMODULE, HRSRC r) { return r ? reinterpret_cast<const Resource*>(r)->size : 0; }

BOOL WINAPI FreeResource(HGLOBAL) { return FALSE; }

int WINAPI LoadStringW(HINSTANCE h, UINT id, LPWSTR buf, int cch) {
  if (!buf) return 0;
  std::u16string s;
  if (!Valid(h) || !LoadStringFromTable(id, &s)) {
    if (cch > 0) buf[0] = 0;
    return 0;
  }
  if (cch == 0) {  // a pointer to the resource's own text is asked for
    *reinterpret_cast<const char16_t**>(buf) = nullptr;
    return 0;
  }
  return CopyOut(s, buf, cch);
}

int WINAPI LoadStringA(HINSTANCE h, UINT id, LPSTR buf, int cch) {
  if (!buf || cch <= 0) return 0;
  std::u16string s;
  if (!Valid(h) || !LoadStringFromTable(id, &s)) {
    buf[0] = 0;
    return 0;
  }
  return CopyOut(ToAnsi(s), buf, cch);
}

}  // extern "C"
