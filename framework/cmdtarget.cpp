// Message map lookup and command dispatch.
#include "afximpl.h"

const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID) {
  // The class's own map is searched first, then each base map through pfnGetBaseMap, and the first
  // match wins, so a derived entry hides a base entry for the same message.
  for (; pMap != NULL; pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
    for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfnCall != NULL; ++pEntry) {
      // Ids match inclusively: an entry with nID 100 and nLastID 110 matches 100, 105 and 110.
      if (pEntry->nMessage == nMessage && pEntry->nCode == nCode && nID >= pEntry->nID && nID <= pEntry->nLastID)
        return pEntry;
    }
  }
  return NULL;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The list ends at the entry whose pfnCall is NULL, so CCmdTarget's map has no entries and no
  // base, and it ends every chain of maps.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, NULL}};
  static const AFX_MSGMAP messageMap = {NULL, &entries[0]};
  return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void*, AFX_CMDHANDLERINFO* pHandlerInfo) {
  const AFX_MSGMAP_ENTRY* pEntry = AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, static_cast<UINT>(nCode), nID);
  if (pEntry == NULL) return FALSE;
  // With pHandlerInfo the handler is only found and reported, not called; AfxHelpEnabled asks this
  // way.
  if (pHandlerInfo != NULL) {
    pHandlerInfo->pTarget = this;
    pHandlerInfo->pfnCall = pEntry->pfnCall;
    return TRUE;
  }
  // The handler may destroy this object (a dialog closing itself): nothing
  // touches it afterwards.
  pEntry->pfnCall(this, 0, 0);
  return TRUE;
}
