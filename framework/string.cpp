// CString.
#include "afximpl.h"

// A null pointer leaves the string empty.
CString::CString(const TCHAR* psz) {
  if (psz != NULL) m_str.assign(psz);
}

// Null or a length of zero or less gives an empty string; no terminator is sought, so pch needs to
// hold only nLength characters.
CString::CString(const TCHAR* pch, int nLength) {
  if (pch != NULL && nLength > 0) m_str.assign(pch, static_cast<size_t>(nLength));
}

CString& CString::operator=(const TCHAR* psz) {
  if (psz != NULL)
    m_str.assign(psz);
  else
    m_str.clear();
  return *this;
}

CString& CString::operator+=(const CString& str) {
  m_str.append(str.m_str);
  return *this;
}

CString& CString::operator+=(const TCHAR* psz) {
  if (psz != NULL) m_str.append(psz);
  return *this;
}

CString& CString::operator+=(TCHAR ch) {
  m_str.push_back(ch);
  return *this;
}

// Gives the index of the last match, or -1 when there is none: '\\' in "a\b\c" gives 3.
int CString::ReverseFind(TCHAR ch) const {
  const size_t pos = m_str.rfind(ch);
  return pos == m_str.npos ? -1 : static_cast<int>(pos);
}

// A count past the end is clipped: Left(10) of "abc" is "abc".
CString CString::Left(int nCount) const {
  if (nCount <= 0) return CString();
  return CString(m_str.c_str(), nCount < GetLength() ? nCount : GetLength());
}

// A start past the end gives an empty string; Mid(2) of "abcd" is "cd".
CString CString::Mid(int nFirst) const {
  if (nFirst < 0) nFirst = 0;
  if (nFirst >= GetLength()) return CString();
  return CString(m_str.c_str() + nFirst, GetLength() - nFirst);
}

int CString::Compare(const TCHAR* psz) const {
  const TCHAR empty = 0;
  return m_str.compare(psz != NULL ? psz : &empty);
}

BOOL CString::LoadString(UINT nID) {
  // LoadString reports a full buffer as a possibly cut text: grow until it fits.
  for (int nSize = 256; nSize <= 65536; nSize *= 2) {
    std::basic_string<TCHAR, std::char_traits<TCHAR>, CAfxAllocator<TCHAR>> buffer(static_cast<size_t>(nSize), TCHAR(0));
    const int nLength = ::LoadString(AfxGetResourceHandle(), nID, &buffer[0], nSize);
    if (nLength <= 0) {
      Empty();
      return FALSE;
    }
    // A length of nSize - 1 fills the buffer and may be cut, so the size doubles from 256 up to
    // 65536; a text that fills even that returns FALSE and keeps the old contents.
    if (nLength < nSize - 1) {
      m_str.assign(buffer.c_str(), static_cast<size_t>(nLength));
      return TRUE;
    }
  }
  return FALSE;
}

CString operator+(const CString& left, const CString& right) {
  CString result(left);
  result += right;
  return result;
}

CString operator+(const CString& left, const TCHAR* right) {
  CString result(left);
  result += right;
  return result;
}
