// CString: the framework's string of TCHAR (WCHAR in a wide build, char in an
// ANSI build). Its buffer comes from the framework's allocation, so running
// out of memory throws CMemoryException.
#pragma once

#include "afxmem.h"

#include <string>

class CString {
 public:
  CString() = default;
  CString(const TCHAR* psz);  // NULL gives an empty string
  CString(const TCHAR* pch, int nLength);

  CString& operator=(const TCHAR* psz);
  CString& operator+=(const CString& str);
  CString& operator+=(const TCHAR* psz);
  CString& operator+=(TCHAR ch);

  int GetLength() const { return static_cast<int>(m_str.size()); }
  bool IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }

  const TCHAR* GetString() const { return m_str.c_str(); }
  operator const TCHAR*() const { return m_str.c_str(); }
  TCHAR GetAt(int nIndex) const { return m_str.at(static_cast<size_t>(nIndex)); }

  // Index of the last ch, -1 when there is none.
  int ReverseFind(TCHAR ch) const;
  CString Left(int nCount) const;
  CString Mid(int nFirst) const;

  int Compare(const TCHAR* psz) const;

  // Replaces the text with the string resource nID of the resource module;
  // FALSE (and an empty string) when there is no such string.
  BOOL LoadString(UINT nID);

 private:
  std::basic_string<TCHAR, std::char_traits<TCHAR>, CAfxAllocator<TCHAR>> m_str;
};

CString operator+(const CString& left, const CString& right);
CString operator+(const CString& left, const TCHAR* right);
inline bool operator==(const CString& left, const TCHAR* right) { return left.Compare(right) == 0; }
inline bool operator!=(const CString& left, const TCHAR* right) { return left.Compare(right) != 0; }
