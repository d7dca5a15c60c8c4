// The framework's allocation and its test hook.
#include "afxobj.h"

#include <cstdlib>

namespace {
// Returns the hook it replaces, so a caller can put it back later; passing NULL removes any hook.
AFX_ALLOC_HOOK g_pfnAllocHook = NULL;
LONG g_lRequestNumber = 0;
}  // namespace

AFX_ALLOC_HOOK AFXAPI AfxSetAllocHook(AFX_ALLOC_HOOK pfnNewHook) {
  const AFX_ALLOC_HOOK pfnOld = g_pfnAllocHook;
  g_pfnAllocHook = pfnNewHook;
  return pfnOld;
}

void* AFXAPI AfxAllocMemory(size_t nSize, BOOL bObject) {
  // Each call takes the next request number, the first being 1, even when no hook is set.
  const LONG lRequest = ++g_lRequestNumber;
  if (g_pfnAllocHook != NULL && !g_pfnAllocHook(nSize, bObject, lRequest)) AfxThrowMemoryException();
  // malloc(0) may return NULL, which the next line would take for failure, so zero becomes one
  // byte.
  void* p = std::malloc(nSize != 0 ? nSize : 1);
  if (p == NULL) AfxThrowMemoryException();
  return p;
}

void AFXAPI AfxFreeMemory(void* p) noexcept { std::free(p); }

void* CObject::operator new(size_t nSize) { return AfxAllocMemory(nSize, TRUE); }

void CObject::operator delete(void* p) noexcept { AfxFreeMemory(p); }
