// What the framework's sources share and the programs do not see.
#pragma once

#include "afxwin.h"

#include <cstring>

// Little-endian fields of resource data, which need not be aligned.
inline WORD AfxReadWord(const BYTE* p) {
  WORD value;
  std::memcpy(&value, p, sizeof(value));
  return value;
}

inline DWORD AfxReadDword(const BYTE* p) {
  DWORD value;
  std::memcpy(&value, p, sizeof(value));
  return value;
}

// The framework's state for the process (the programs have one thread).
struct AfxProcessState {
  CWinApp* pApp;
  CWinThread* pThread;
  HINSTANCE hInstance;
  HINSTANCE hResource;

  // Window creation: the hook that attaches pWndInit to the next window created.
  HHOOK hHookCbt;
  CWnd* pWndInit;
  HWND hWndInitAttached;  // the window the hook attached, for the creator's checks

  MSG lastSentMsg;    // the message being handled, for CWnd::Default
  int nDispatchDepth; // window procedures of ours currently running

  BOOL bControlContainer;
  BOOL bDialogClassesRegistered;
};

AfxProcessState& AfxGetProcessState();

// Window procedures
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

// Creation hook: attach and subclass pWnd's window as it is created. Hooking
// throws CMemoryException when it cannot be prepared; unhooking returns FALSE
// when no window was attached.
void AfxHookWindowCreate(CWnd* pWnd);
BOOL AfxUnhookWindowCreate();

// Handle map
void AfxReserveHandleMap();                            // room for one more permanent entry
void AfxAttachPermanent(HWND hWnd, CWnd* pWnd) noexcept;  // after AfxReserveHandleMap
void AfxPurgeTemporaryWindows();

// Idle step of a message loop: temporary objects go when no handler runs.
void AfxOnIdle();

// Message loop
BOOL AfxPumpMessage();
BOOL AfxWalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
HWND AfxGetParentOwner(HWND hWnd);  // the parent of a child, else the owner

// Dialog creation
void AfxRegisterDialogClasses();

struct AfxDialogResource {
  LPCDLGTEMPLATE pTemplate;
  DWORD cbTemplate;
  HGLOBAL hGlobal;
};
BOOL AfxLoadDialogResource(HINSTANCE hInst, LPCTSTR lpszTemplateName, AfxDialogResource* pResource);
void AfxFreeDialogResource(const AfxDialogResource& resource);

// Style and position of a DLGTEMPLATE or DIALOGEX header of cbTemplate bytes.
BOOL AfxReadDialogPlacement(const void* pTemplate, size_t cbTemplate, DWORD* pStyle, int* pX, int* pY);

// Auto-centring of a dialog after WM_INITDIALOG
struct AfxInitDialogState {
  DWORD dwStyle;
  RECT rect;
};
void AfxPreInitDialog(HWND hWnd, AfxInitDialogState* pState);
void AfxPostInitDialog(CWnd* pWnd, HWND hWnd, const AfxInitDialogState& before);

// Help
BOOL AfxHelpEnabled();

// Class names compare without regard to case.
BOOL AfxClassNameIs(HWND hWnd, LPCTSTR lpszClassName);
