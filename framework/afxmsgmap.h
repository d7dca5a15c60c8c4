// Message maps: static tables that bind window messages and commands to
// member functions. Each class's map names its base class's map; a lookup
// walks from the object's class up to CCmdTarget.
//
// An entry holds a small function made from the handler's member pointer: it
// calls the handler on the target with the message's arguments and gives the
// message's result, so each handler's signature is checked where the map
// names it.
#pragma once

#include "afxdefs.h"

class CCmdTarget;

typedef LRESULT (*AFX_PMSGCALL)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;         // window message
  UINT nCode;            // notification code (WM_COMMAND), else 0
  UINT nID;              // first control or command id (WM_COMMAND), else 0
  UINT nLastID;          // last id of the range
  AFX_PMSGCALL pfnCall;  // NULL ends the map
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// The first entry of the map chain for nMessage/nCode/nID, NULL when none.
const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID);

// The class of a member function pointer.
template <class F>
struct AfxMemberClass;
template <class C, class R, class... A>
struct AfxMemberClass<R (C::*)(A...)> {
  typedef C type;
};

template <auto pfn>
typename AfxMemberClass<decltype(pfn)>::type* AfxTargetOf(CCmdTarget* pTarget) {
  return static_cast<typename AfxMemberClass<decltype(pfn)>::type*>(pTarget);
}

// void ()
template <auto pfn>
LRESULT AfxCall_v(CCmdTarget* pTarget, WPARAM, LPARAM) {
  (AfxTargetOf<pfn>(pTarget)->*pfn)();
  return 0;
}

// A handle () whose value is the result.
template <auto pfn>
LRESULT AfxCall_h(CCmdTarget* pTarget, WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>((AfxTargetOf<pfn>(pTarget)->*pfn)());
}

// BOOL (HELPINFO*)
template <auto pfn>
LRESULT AfxCall_bHELPINFO(CCmdTarget* pTarget, WPARAM, LPARAM lParam) {
  return (AfxTargetOf<pfn>(pTarget)->*pfn)(reinterpret_cast<HELPINFO*>(lParam));
}

// LRESULT (WPARAM, LPARAM)
template <auto pfn>
LRESULT AfxCall_lwl(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam) {
  return (AfxTargetOf<pfn>(pTarget)->*pfn)(wParam, lParam);
}

#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                  \
    [[maybe_unused]] typedef theClass ThisClass;                                     \
    typedef baseClass TheBaseClass;                                                  \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                        \
  {0, 0, 0, 0, NULL}                                                                             \
  };                                                                                             \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                            \
  }

// Commands and control notifications: memberFxn is void ().
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(id), &AfxCall_v<memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) {WM_COMMAND, BN_CLICKED, (WORD)(id), (WORD)(id), &AfxCall_v<memberFxn>},

// Window messages, handled by ThisClass::On<Message>.
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, &AfxCall_v<&ThisClass::OnPaint>},
#define ON_WM_NCDESTROY() {WM_NCDESTROY, 0, 0, 0, &AfxCall_v<&ThisClass::OnNcDestroy>},
#define ON_WM_QUERYDRAGICON() {WM_QUERYDRAGICON, 0, 0, 0, &AfxCall_h<&ThisClass::OnQueryDragIcon>},
#define ON_WM_HELPINFO() {WM_HELP, 0, 0, 0, &AfxCall_bHELPINFO<&ThisClass::OnHelpInfo>},

// Any message: memberFxn is LRESULT (WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) {message, 0, 0, 0, &AfxCall_lwl<memberFxn>},
