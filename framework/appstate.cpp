// The framework's process state and the accessors to it.
#include "afximpl.h"

namespace {
// The one process state, zero-initialised, that every accessor in this file reads or writes.
AfxProcessState g_state = {};
}

AfxProcessState& AfxGetProcessState() { return g_state; }

CWinApp* AFXAPI AfxGetApp() { return g_state.pApp; }
CWinThread* AFXAPI AfxGetThread() { return g_state.pThread; }

CWnd* AFXAPI AfxGetMainWnd() {
  CWinThread* pThread = AfxGetThread();
  return pThread != NULL ? pThread->GetMainWnd() : NULL;
}

HINSTANCE AFXAPI AfxGetInstanceHandle() {
  // Until a handle is set, this and the resource handle below fall back to the executable's
  // module.
  return g_state.hInstance != NULL ? g_state.hInstance : ::GetModuleHandle(NULL);
}

HINSTANCE AFXAPI AfxGetResourceHandle() {
  return g_state.hResource != NULL ? g_state.hResource : ::GetModuleHandle(NULL);
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) { g_state.hResource = hInstResource; }

// The manager argument is ignored; only the flag is set.
void AFXAPI AfxEnableControlContainer(COccManager*) { g_state.bControlContainer = TRUE; }
