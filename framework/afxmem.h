// The framework's allocation: every framework object and string buffer comes
// from here, and a failed allocation throws CMemoryException. Tests make
// allocations fail through the allocation hook.
#pragma once

#include "afxdefs.h"

#include <cstddef>
#include <limits>

// Called before each allocation; returning FALSE makes it fail. bObject is
// TRUE for framework objects, FALSE for other memory (string buffers).
typedef BOOL (*AFX_ALLOC_HOOK)(size_t nSize, BOOL bObject, LONG lRequestNumber);

// Installs a hook (NULL for none) and returns the previous one.
AFX_ALLOC_HOOK AFXAPI AfxSetAllocHook(AFX_ALLOC_HOOK pfnNewHook);

// Throws CMemoryException* when the memory cannot be had.
void* AFXAPI AfxAllocMemory(size_t nSize, BOOL bObject);
void AFXAPI AfxFreeMemory(void* p) noexcept;

[[noreturn]] void AFXAPI AfxThrowMemoryException();

// Standard-library allocator over the framework's allocation.
template <class T>
struct CAfxAllocator {
  typedef T value_type;

  CAfxAllocator() noexcept = default;
  template <class U>
  CAfxAllocator(const CAfxAllocator<U>&) noexcept {}

  T* allocate(size_t n) {
    if (n > std::numeric_limits<size_t>::max() / sizeof(T)) AfxThrowMemoryException();
    return static_cast<T*>(AfxAllocMemory(n * sizeof(T), FALSE));
  }
  void deallocate(T* p, size_t) noexcept { AfxFreeMemory(p); }

  template <class U>
  bool operator==(const CAfxAllocator<U>&) const noexcept { return true; }
  template <class U>
  bool operator!=(const CAfxAllocator<U>&) const noexcept { return false; }
};
