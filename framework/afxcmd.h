// CCmdTarget: an object that receives commands through its message map.
#pragma once

#include "afxmsgmap.h"
#include "afxobj.h"

// Filled by OnCmdMsg instead of calling the handler (a probe for a handler).
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
  AFX_PMSGCALL pfnCall;
};

class CCmdTarget : public CObject {
 public:
  CCmdTarget() = default;

  // Looks for a handler of command nID with notification nCode in the map
  // chain and calls it (or, with pHandlerInfo, only reports it). Derived
  // classes route on to other targets when their own maps have none.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};
