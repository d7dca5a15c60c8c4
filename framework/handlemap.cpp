// The handle map: which framework object owns which window (permanent), and
// the temporary objects that stand for other windows until the loop is idle.
// Both are hashed by handle: every message to a framework window looks its
// object up, however many windows exist.
#include "afximpl.h"

#include <memory>
#include <new>
#include <unordered_map>

namespace {
using PermanentMapType = std::unordered_map<HWND, CWnd*>;

PermanentMapType& PermanentMap() {
  static PermanentMapType map;
  return map;
}

// The entry that the next attachment takes: allocated ahead, with the table
// grown ahead, so that attaching cannot fail once a window exists.
PermanentMapType::node_type& SpareEntry() {
  static PermanentMapType::node_type spare;
  return spare;
}

std::unordered_map<HWND, std::unique_ptr<CWnd>>& TemporaryObjects() {
  static std::unordered_map<HWND, std::unique_ptr<CWnd>> objects;
  return objects;
}
}  // namespace

void AfxReserveHandleMap() {
  PermanentMapType& map = PermanentMap();
  try {
    if (SpareEntry().empty()) {
      PermanentMapType one;
      one.emplace(HWND(), nullptr);
      SpareEntry() = one.extract(one.begin());
    }
    map.reserve(map.size() + 1);  // the table grows geometrically
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}

void AfxAttachPermanent(HWND hWnd, CWnd* pWnd) noexcept {
  PermanentMapType::node_type& entry = SpareEntry();
  entry.key() = hWnd;
  entry.mapped() = pWnd;
  PermanentMap().insert(std::move(entry));
  entry = PermanentMapType::node_type();
  pWnd->m_hWnd = hWnd;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  if (hWnd == NULL) return NULL;
  const PermanentMapType& map = PermanentMap();
  auto it = map.find(hWnd);
  return it == map.end() ? NULL : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  if (hWnd == NULL) return NULL;
  if (CWnd* pWnd = FromHandlePermanent(hWnd)) return pWnd;
  auto& temporary = TemporaryObjects();
  auto it = temporary.find(hWnd);
  if (it != temporary.end()) return it->second.get();
  try {
    std::unique_ptr<CWnd> pWnd(new CWnd);
    it = temporary.emplace(hWnd, std::move(pWnd)).first;
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  // Set last: a temporary object never owns its window.
  it->second->m_hWnd = hWnd;
  return it->second.get();
}

void AfxPurgeTemporaryWindows() {
  std::unordered_map<HWND, std::unique_ptr<CWnd>> objects;
  objects.swap(TemporaryObjects());
  for (auto& entry : objects) entry.second->m_hWnd = NULL;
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
  PermanentMapType& map = PermanentMap();
  auto it = map.find(hWnd);
  if (it != map.end() && it->second == this) {
    map.erase(it);
    // Give back the table of a peak that has passed; a table that is
    // still in use keeps its room.
    if (map.bucket_count() > 64 && map.size() < map.bucket_count() / 8) {
      try {
        map.rehash(0);
      } catch (const std::bad_alloc&) {
      }
    }
  }
  m_hWnd = NULL;
  return hWnd;
}
