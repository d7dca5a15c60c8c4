// Message maps: static tables that bind window messages and commands to
// member functions. Each class's map names its base class's map; a lookup
// walks from the object's class up to CCmdTarget.
#pragma once

#include "afxdefs.h"

class CCmdTarget;
class CWnd;

typedef void (CCmdTarget::*AFX_PMSG)();

// How a handler is called (its signature).
enum AfxSig : UINT_PTR {
  AfxSig_end = 0,     // marks the end of a map
  AfxSigCmd_v,        // void ()            command or control notification
  AfxSig_vv,          // void ()            window message
  AfxSig_hcv,         // HCURSOR ()         window message, result is the handle
  AfxSig_bHELPINFO,   // BOOL (HELPINFO*)   WM_HELP
  AfxSig_lwl,         // LRESULT (WPARAM, LPARAM)
};

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // window message
  UINT nCode;     // notification code (WM_COMMAND), else 0
  UINT nID;       // first control or command id (WM_COMMAND), else 0
  UINT nLastID;   // last id of the range
  UINT_PTR nSig;  // AfxSig
  AFX_PMSG pfn;   // the handler, cast to a common type
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// The first entry of the map chain for nMessage/nCode/nID, NULL when none.
const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID);

#define DECLARE_MESSAGE_MAP()                          \
 protected:                                            \
  static const AFX_MSGMAP* GetThisMessageMap();        \
  virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }        \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                         \
    typedef theClass ThisClass;                                                             \
    typedef baseClass TheBaseClass;                                                         \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                         \
  { 0, 0, 0, 0, AfxSig_end, static_cast<AFX_PMSG>(nullptr) }                      \
  };                                                                              \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                             \
  }

// Commands and control notifications: memberFxn is void ().
#define ON_COMMAND(id, memberFxn) \
  { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(id), AfxSigCmd_v, static_cast<AFX_PMSG>(memberFxn) },

#define ON_BN_CLICKED(id, memberFxn) \
  { WM_COMMAND, BN_CLICKED, (WORD)(id), (WORD)(id), AfxSigCmd_v, static_cast<AFX_PMSG>(memberFxn) },

// Window messages, handled by ThisClass::On<Message>.
#define ON_WM_PAINT()                                                                         \
  { WM_PAINT, 0, 0, 0, AfxSig_vv,                                                             \
    static_cast<AFX_PMSG>(static_cast<void (CWnd::*)()>(&ThisClass::OnPaint)) },

#define ON_WM_NCDESTROY()                                                                     \
  { WM_NCDESTROY, 0, 0, 0, AfxSig_vv,                                                         \
    static_cast<AFX_PMSG>(static_cast<void (CWnd::*)()>(&ThisClass::OnNcDestroy)) },

#define ON_WM_QUERYDRAGICON()                                                                 \
  { WM_QUERYDRAGICON, 0, 0, 0, AfxSig_hcv,                                                    \
    reinterpret_cast<AFX_PMSG>(static_cast<HCURSOR (CWnd::*)()>(&ThisClass::OnQueryDragIcon)) },

#define ON_WM_HELPINFO()                                                                      \
  { WM_HELP, 0, 0, 0, AfxSig_bHELPINFO,                                                       \
    reinterpret_cast<AFX_PMSG>(static_cast<BOOL (CWnd::*)(HELPINFO*)>(&ThisClass::OnHelpInfo)) },

// Any message, memberFxn is LRESULT (WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                        \
  { message, 0, 0, 0, AfxSig_lwl,                                                             \
    reinterpret_cast<AFX_PMSG>(static_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(memberFxn)) },
