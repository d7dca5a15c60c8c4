// CObject: the root of the framework's classes. Objects of every class derived
// from it are allocated by the framework (afxmem.h).
#pragma once

#include "afxmem.h"

class CObject {
 public:
  virtual ~CObject() = default;

  static void* operator new(size_t nSize);
  static void operator delete(void* p) noexcept;

  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;

 protected:
  CObject() = default;
};
