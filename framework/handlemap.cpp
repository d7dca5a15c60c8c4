// The handle map: which framework object owns which window (permanent), and
// the temporary objects that stand for other windows until the loop is idle.
#include "afximpl.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace {
struct PermanentEntry {
  HWND hWnd;
  CWnd* pWnd;
};

std::vector<PermanentEntry>& PermanentMap() {
  static std::vector<PermanentEntry> map;
  return map;
}

std::vector<std::unique_ptr<CWnd>>& TemporaryObjects() {
  static std::vector<std::unique_ptr<CWnd>> objects;
  return objects;
}
}  // namespace

void AfxReserveHandleMap() {
  std::vector<PermanentEntry>& map = PermanentMap();
  try {
    map.reserve(map.size() + 1);
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}

void AfxAttachPermanent(HWND hWnd, CWnd* pWnd) noexcept {
  PermanentMap().push_back({hWnd, pWnd});
  pWnd->m_hWnd = hWnd;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  if (hWnd == NULL) return NULL;
  for (const PermanentEntry& entry : PermanentMap())
    if (entry.hWnd == hWnd) return entry.pWnd;
  return NULL;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  if (hWnd == NULL) return NULL;
  if (CWnd* pWnd = FromHandlePermanent(hWnd)) return pWnd;
  std::vector<std::unique_ptr<CWnd>>& temporary = TemporaryObjects();
  for (const std::unique_ptr<CWnd>& pWnd : temporary)
    if (pWnd->m_hWnd == hWnd) return pWnd.get();

  std::unique_ptr<CWnd> pWnd(new CWnd);
  try {
    temporary.reserve(temporary.size() + 1);
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  temporary.push_back(std::move(pWnd));
  // Set last: a temporary object never owns its window.
  temporary.back()->m_hWnd = hWnd;
  return temporary.back().get();
}

void AfxPurgeTemporaryWindows() {
  std::vector<std::unique_ptr<CWnd>> objects;
  objects.swap(TemporaryObjects());
  for (std::unique_ptr<CWnd>& pWnd : objects) pWnd->m_hWnd = NULL;
}

void AfxOnIdle() {
  if (AfxGetProcessState().nDispatchDepth == 0) AfxPurgeTemporaryWindows();
}

BOOL CWnd::Attach(HWND hWndNew) {
  if (hWndNew == NULL || m_hWnd != NULL || FromHandlePermanent(hWndNew) != NULL) return FALSE;
  AfxReserveHandleMap();
  AfxAttachPermanent(hWndNew, this);
  return TRUE;
}

HWND CWnd::Detach() {
  const HWND hWnd = m_hWnd;
  std::vector<PermanentEntry>& map = PermanentMap();
  map.erase(std::remove_if(map.begin(), map.end(), [this](const PermanentEntry& entry) { return entry.pWnd == this; }),
            map.end());
  m_hWnd = NULL;
  return hWnd;
}
