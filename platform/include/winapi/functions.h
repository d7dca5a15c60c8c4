// The functions of the Windows API that this platform implements.
#pragma once

extern "C" {

// Windows and classes
ATOM WINAPI RegisterClassExW(const WNDCLASSEXW*);
// Each A function mirrors the W function above it, with char text in place of char16_t; the macros
// at the end of the header choose one by UNICODE.
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA*);
// The non-Ex forms take WNDCLASSW or WNDCLASSA, which lack cbSize and hIconSm.
ATOM WINAPI RegisterClassW(const WNDCLASSW*);
ATOM WINAPI RegisterClassA(const WNDCLASSA*);
// A class is named by its string together with the instance that registered it.
BOOL WINAPI UnregisterClassW(LPCWSTR, HINSTANCE);
BOOL WINAPI UnregisterClassA(LPCSTR, HINSTANCE);
// Fills the structure given in the third argument for the class named by the instance and the
// string.
BOOL WINAPI GetClassInfoExW(HINSTANCE, LPCWSTR, WNDCLASSEXW*);
BOOL WINAPI GetClassInfoExA(HINSTANCE, LPCSTR, WNDCLASSEXA*);
// Arguments in order: extended style, class, title, style, x, y, width, height, parent, menu,
// instance and creation parameter; CreateWindowW below forwards them with extended style 0.
HWND WINAPI CreateWindowExW(DWORD, LPCWSTR, LPCWSTR, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, LPVOID);
HWND WINAPI CreateWindowExA(DWORD, LPCSTR, LPCSTR, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, LPVOID);
BOOL WINAPI DestroyWindow(HWND);
BOOL WINAPI IsWindow(HWND);
BOOL WINAPI IsWindowVisible(HWND);
BOOL WINAPI IsWindowEnabled(HWND);
BOOL WINAPI IsWindowUnicode(HWND);
BOOL WINAPI EnableWindow(HWND, BOOL);
BOOL WINAPI ShowWindow(HWND, int);
// The second HWND is the window to insert after in the Z order; the final UINT holds the flags.
BOOL WINAPI SetWindowPos(HWND, HWND, int, int, int, int, UINT);
BOOL WINAPI MoveWindow(HWND, int, int, int, int, BOOL);
BOOL WINAPI GetWindowRect(HWND, LPRECT);
BOOL WINAPI GetClientRect(HWND, LPRECT);
BOOL WINAPI ClientToScreen(HWND, LPPOINT);
BOOL WINAPI ScreenToClient(HWND, LPPOINT);
// The UINT is the number of points, converted in place from the first window's coordinates to the
// second's.
int WINAPI MapWindowPoints(HWND, HWND, LPPOINT, UINT);
HWND WINAPI GetParent(HWND);
HWND WINAPI SetParent(HWND, HWND);
HWND WINAPI GetAncestor(HWND, UINT);
// The UINT chooses the relation to follow from the given window.
HWND WINAPI GetWindow(HWND, UINT);
HWND WINAPI GetTopWindow(HWND);
HWND WINAPI GetDesktopWindow(void);
BOOL WINAPI IsChild(HWND, HWND);
BOOL WINAPI IsIconic(HWND);
BOOL WINAPI IsZoomed(HWND);
int WINAPI GetDlgCtrlID(HWND);
// LONG is int32_t, too narrow for a pointer on a 64-bit build; the Ptr forms use LONG_PTR, which
// is intptr_t.
LONG WINAPI GetWindowLongW(HWND, int);
LONG WINAPI GetWindowLongA(HWND, int);
LONG WINAPI SetWindowLongW(HWND, int, LONG);
LONG WINAPI SetWindowLongA(HWND, int, LONG);
LONG_PTR WINAPI GetWindowLongPtrW(HWND, int);
LONG_PTR WINAPI GetWindowLongPtrA(HWND, int);
LONG_PTR WINAPI SetWindowLongPtrW(HWND, int, LONG_PTR);
LONG_PTR WINAPI SetWindowLongPtrA(HWND, int, LONG_PTR);
// The int gives the buffer's size in characters.
int WINAPI GetClassNameW(HWND, LPWSTR, int);
int WINAPI GetClassNameA(HWND, LPSTR, int);
int WINAPI GetWindowTextW(HWND, LPWSTR, int);
int WINAPI GetWindowTextA(HWND, LPSTR, int);
int WINAPI GetWindowTextLengthW(HWND);
int WINAPI GetWindowTextLengthA(HWND);
BOOL WINAPI SetWindowTextW(HWND, LPCWSTR);
BOOL WINAPI SetWindowTextA(HWND, LPCSTR);
// The procedure to call comes first; the window and message arguments are handed on to it.
LRESULT WINAPI CallWindowProcW(WNDPROC, HWND, UINT, WPARAM, LPARAM);
LRESULT WINAPI CallWindowProcA(WNDPROC, HWND, UINT, WPARAM, LPARAM);
LRESULT WINAPI DefWindowProcW(HWND, UINT, WPARAM, LPARAM);
LRESULT WINAPI DefWindowProcA(HWND, UINT, WPARAM, LPARAM);
// The LPARAM is passed unchanged to each call of the callback, which returns BOOL.
BOOL WINAPI EnumChildWindows(HWND, WNDENUMPROC, LPARAM);
BOOL WINAPI EnumThreadWindows(DWORD, WNDENUMPROC, LPARAM);
BOOL WINAPI EnumWindows(WNDENUMPROC, LPARAM);
HWND WINAPI FindWindowW(LPCWSTR, LPCWSTR);
HWND WINAPI FindWindowA(LPCSTR, LPCSTR);
DWORD WINAPI GetWindowThreadProcessId(HWND, LPDWORD);
// The final BOOL asks for the background to be erased.
BOOL WINAPI InvalidateRect(HWND, const RECT*, BOOL);
BOOL WINAPI UpdateWindow(HWND);
BOOL WINAPI ValidateRect(HWND, const RECT*);

// Messages
LRESULT WINAPI SendMessageW(HWND, UINT, WPARAM, LPARAM);
// LRESULT and LPARAM are signed pointer-sized integers, and WPARAM is the unsigned one.
LRESULT WINAPI SendMessageA(HWND, UINT, WPARAM, LPARAM);
BOOL WINAPI PostMessageW(HWND, UINT, WPARAM, LPARAM);
BOOL WINAPI PostMessageA(HWND, UINT, WPARAM, LPARAM);
// Only a W form is declared, so both macro branches name PostThreadMessageW.
BOOL WINAPI PostThreadMessageW(DWORD, UINT, WPARAM, LPARAM);
void WINAPI PostQuitMessage(int);
// The two UINTs bound the range of message numbers taken; zero for both takes any message.
BOOL WINAPI GetMessageW(LPMSG, HWND, UINT, UINT);
BOOL WINAPI GetMessageA(LPMSG, HWND, UINT, UINT);
// The fifth argument holds the flags that say whether the message is removed from the queue.
BOOL WINAPI PeekMessageW(LPMSG, HWND, UINT, UINT, UINT);
BOOL WINAPI PeekMessageA(LPMSG, HWND, UINT, UINT, UINT);
BOOL WINAPI TranslateMessage(const MSG*);
LRESULT WINAPI DispatchMessageW(const MSG*);
LRESULT WINAPI DispatchMessageA(const MSG*);
BOOL WINAPI WaitMessage(void);
LONG WINAPI GetMessageTime(void);
DWORD WINAPI GetMessagePos(void);
BOOL WINAPI InSendMessage(void);
// The UINT_PTR is the timer's id and the UINT its period in milliseconds.
UINT_PTR WINAPI SetTimer(HWND, UINT_PTR, UINT, TIMERPROC);
BOOL WINAPI KillTimer(HWND, UINT_PTR);

// Focus, activation, keyboard
HWND WINAPI SetFocus(HWND);
HWND WINAPI GetFocus(void);
HWND WINAPI SetActiveWindow(HWND);
HWND WINAPI GetActiveWindow(void);
BOOL WINAPI SetForegroundWindow(HWND);
HWND WINAPI GetForegroundWindow(void);
// Both return SHORT, so a state with the high bit set reads as negative.
SHORT WINAPI GetKeyState(int);
SHORT WINAPI GetAsyncKeyState(int);
HWND WINAPI GetCapture(void);
HWND WINAPI SetCapture(HWND);
BOOL WINAPI ReleaseCapture(void);
BOOL WINAPI MessageBeep(UINT);

// Dialogs
HWND WINAPI CreateDialogIndirectParamW(HINSTANCE, LPCDLGTEMPLATEW, HWND, DLGPROC, LPARAM);
HWND WINAPI CreateDialogIndirectParamA(HINSTANCE, LPCDLGTEMPLATEA, HWND, DLGPROC, LPARAM);
// A template named by LPCWSTR may be a string or an id made with MAKEINTRESOURCE.
HWND WINAPI CreateDialogParamW(HINSTANCE, LPCWSTR, HWND, DLGPROC, LPARAM);
HWND WINAPI CreateDialogParamA(HINSTANCE, LPCSTR, HWND, DLGPROC, LPARAM);
INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE, LPCDLGTEMPLATEW, HWND, DLGPROC, LPARAM);
INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE, LPCDLGTEMPLATEA, HWND, DLGPROC, LPARAM);
INT_PTR WINAPI DialogBoxParamW(HINSTANCE, LPCWSTR, HWND, DLGPROC, LPARAM);
INT_PTR WINAPI DialogBoxParamA(HINSTANCE, LPCSTR, HWND, DLGPROC, LPARAM);
BOOL WINAPI EndDialog(HWND, INT_PTR);
LRESULT WINAPI DefDlgProcW(HWND, UINT, WPARAM, LPARAM);
LRESULT WINAPI DefDlgProcA(HWND, UINT, WPARAM, LPARAM);
// Takes the dialog and a message that it may handle in place of dispatch.
BOOL WINAPI IsDialogMessageW(HWND, LPMSG);
BOOL WINAPI IsDialogMessageA(HWND, LPMSG);
HWND WINAPI GetDlgItem(HWND, int);
UINT WINAPI GetDlgItemTextW(HWND, int, LPWSTR, int);
UINT WINAPI GetDlgItemTextA(HWND, int, LPSTR, int);
BOOL WINAPI SetDlgItemTextW(HWND, int, LPCWSTR);
BOOL WINAPI SetDlgItemTextA(HWND, int, LPCSTR);
// The BOOL* reports whether the text converted, and the last BOOL says whether a sign is read.
UINT WINAPI GetDlgItemInt(HWND, int, BOOL*, BOOL);
BOOL WINAPI SetDlgItemInt(HWND, int, UINT, BOOL);
LRESULT WINAPI SendDlgItemMessageW(HWND, int, UINT, WPARAM, LPARAM);
LRESULT WINAPI SendDlgItemMessageA(HWND, int, UINT, WPARAM, LPARAM);
BOOL WINAPI CheckDlgButton(HWND, int, UINT);
UINT WINAPI IsDlgButtonChecked(HWND, int);
// The three ints are the first and last ids of the group and the id to check.
BOOL WINAPI CheckRadioButton(HWND, int, int, int);
HWND WINAPI GetNextDlgTabItem(HWND, HWND, BOOL);
HWND WINAPI GetNextDlgGroupItem(HWND, HWND, BOOL);
// The RECT is converted in place from dialog units to pixels.
BOOL WINAPI MapDialogRect(HWND, LPRECT);
LONG WINAPI GetDialogBaseUnits(void);
// The UINT holds style flags; the int returned is the id of the chosen button.
int WINAPI MessageBoxW(HWND, LPCWSTR, LPCWSTR, UINT);
int WINAPI MessageBoxA(HWND, LPCSTR, LPCSTR, UINT);

// Modules and resources
HMODULE WINAPI GetModuleHandleW(LPCWSTR);
HMODULE WINAPI GetModuleHandleA(LPCSTR);
// The DWORD is the buffer's capacity in characters.
DWORD WINAPI GetModuleFileNameW(HMODULE, LPWSTR, DWORD);
DWORD WINAPI GetModuleFileNameA(HMODULE, LPSTR, DWORD);
// The name comes before the type; the Ex forms add a WORD language, the same width as LANGID.
HRSRC WINAPI FindResourceW(HMODULE, LPCWSTR, LPCWSTR);
HRSRC WINAPI FindResourceA(HMODULE, LPCSTR, LPCSTR);
HRSRC WINAPI FindResourceExW(HMODULE, LPCWSTR, LPCWSTR, WORD);
HRSRC WINAPI FindResourceExA(HMODULE, LPCSTR, LPCSTR, WORD);
// Resource bytes come from FindResource, then LoadResource, then LockResource; SizeofResource
// takes the same module and HRSRC to give their count.
HGLOBAL WINAPI LoadResource(HMODULE, HRSRC);
LPVOID WINAPI LockResource(HGLOBAL);
DWORD WINAPI SizeofResource(HMODULE, HRSRC);
BOOL WINAPI FreeResource(HGLOBAL);
HICON WINAPI LoadIconW(HINSTANCE, LPCWSTR);
HICON WINAPI LoadIconA(HINSTANCE, LPCSTR);
HCURSOR WINAPI LoadCursorW(HINSTANCE, LPCWSTR);
HCURSOR WINAPI LoadCursorA(HINSTANCE, LPCSTR);
BOOL WINAPI DestroyIcon(HICON);
// The UINT is the string's id and the int the buffer's capacity.
int WINAPI LoadStringW(HINSTANCE, UINT, LPWSTR, int);
int WINAPI LoadStringA(HINSTANCE, UINT, LPSTR, int);
// The A form returns LPSTR and the W form LPWSTR; neither takes arguments.
LPWSTR WINAPI GetCommandLineW(void);
LPSTR WINAPI GetCommandLineA(void);

// Painting
HDC WINAPI BeginPaint(HWND, LPPAINTSTRUCT);
BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT*);
// A DC from GetDC goes back through ReleaseDC with the same window.
HDC WINAPI GetDC(HWND);
int WINAPI ReleaseDC(HWND, HDC);
BOOL WINAPI DrawIcon(HDC, int, int, HICON);
int WINAPI FillRect(HDC, const RECT*, HBRUSH);
// HGDIOBJ is void*, so every handle type converts to it without a cast; SelectObject returns the
// object it replaced.
HGDIOBJ WINAPI GetStockObject(int);
HGDIOBJ WINAPI SelectObject(HDC, HGDIOBJ);
// Text measuring exists only in W form, with no neutral macro below.
BOOL WINAPI GetTextExtentPoint32W(HDC, LPCWSTR, int, LPSIZE);
BOOL WINAPI GetTextMetricsW(HDC, LPTEXTMETRICW);
DWORD WINAPI GetSysColor(int);
HBRUSH WINAPI GetSysColorBrush(int);
int WINAPI GetDeviceCaps(HDC, int);

// System
int WINAPI GetSystemMetrics(int);
BOOL WINAPI SystemParametersInfoW(UINT, UINT, PVOID, UINT);
BOOL WINAPI SystemParametersInfoA(UINT, UINT, PVOID, UINT);
// The DWORD says which monitor to return when the window, point or rectangle lies on none.
HMONITOR WINAPI MonitorFromWindow(HWND, DWORD);
HMONITOR WINAPI MonitorFromPoint(POINT, DWORD);
HMONITOR WINAPI MonitorFromRect(LPCRECT, DWORD);
// MONITORINFO holds no text, so both forms take the same structure.
BOOL WINAPI GetMonitorInfoW(HMONITOR, LPMONITORINFO);
BOOL WINAPI GetMonitorInfoA(HMONITOR, LPMONITORINFO);
BOOL WINAPI WinHelpW(HWND, LPCWSTR, UINT, ULONG_PTR);
BOOL WINAPI WinHelpA(HWND, LPCSTR, UINT, ULONG_PTR);
// The int is the hook type and the DWORD the thread whose events are hooked.
HHOOK WINAPI SetWindowsHookExW(int, HOOKPROC, HINSTANCE, DWORD);
HHOOK WINAPI SetWindowsHookExA(int, HOOKPROC, HINSTANCE, DWORD);
BOOL WINAPI UnhookWindowsHookEx(HHOOK);
// A hook procedure passes the event on by handing its own arguments to CallNextHookEx.
LRESULT WINAPI CallNextHookEx(HHOOK, int, WPARAM, LPARAM);

// Kernel
DWORD WINAPI GetCurrentThreadId(void);
DWORD WINAPI GetCurrentProcessId(void);
DWORD WINAPI GetLastError(void);
void WINAPI SetLastError(DWORD);
// Multiplies the first two ints and divides by the third, rounding: MulDiv(8, 96, 72) is 11 (768 /
// 72 = 10.67).
int WINAPI MulDiv(int, int, int);
// Code page, flags, source and its length, then destination and its capacity; a source length of
// -1 reads up to the terminating NUL.
int WINAPI MultiByteToWideChar(UINT, DWORD, LPCSTR, int, LPWSTR, int);
// The last two arguments are the default character and a flag that is set when it was used.
int WINAPI WideCharToMultiByte(UINT, DWORD, LPCWSTR, int, LPSTR, int, LPCSTR, LPBOOL);
UINT WINAPI GetACP(void);
int WINAPI lstrlenW(LPCWSTR);
int WINAPI lstrlenA(LPCSTR);
void WINAPI OutputDebugStringW(LPCWSTR);
void WINAPI OutputDebugStringA(LPCSTR);
void WINAPI Sleep(DWORD);
// The DWORD wraps to zero after 2^32 milliseconds, about 49.7 days.
DWORD WINAPI GetTickCount(void);

}  // extern "C"

// Character-set forms: the W functions with UNICODE, the A functions without.
#ifdef UNICODE
#define RegisterClassEx RegisterClassExW
#define RegisterClass RegisterClassW
#define UnregisterClass UnregisterClassW
#define GetClassInfoEx GetClassInfoExW
// Structure names are mapped too, so neutral code can declare a WNDCLASSEX.
#define WNDCLASSEX WNDCLASSEXW
#define WNDCLASS WNDCLASSW
#define CREATESTRUCT CREATESTRUCTW
#define LPCREATESTRUCT LPCREATESTRUCTW
#define CBT_CREATEWND CBT_CREATEWNDW
#define LPCBT_CREATEWND LPCBT_CREATEWNDW
#define CreateWindowEx CreateWindowExW
#define GetWindowLong GetWindowLongW
#define SetWindowLong SetWindowLongW
#define GetWindowLongPtr GetWindowLongPtrW
#define SetWindowLongPtr SetWindowLongPtrW
#define GetClassName GetClassNameW
#define GetWindowText GetWindowTextW
#define GetWindowTextLength GetWindowTextLengthW
#define SetWindowText SetWindowTextW
#define CallWindowProc CallWindowProcW
#define DefWindowProc DefWindowProcW
#define FindWindow FindWindowW
#define SendMessage SendMessageW
#define PostMessage PostMessageW
#define PostThreadMessage PostThreadMessageW
#define GetMessage GetMessageW
#define PeekMessage PeekMessageW
#define DispatchMessage DispatchMessageW
#define CreateDialogIndirectParam CreateDialogIndirectParamW
#define CreateDialogParam CreateDialogParamW
#define DialogBoxIndirectParam DialogBoxIndirectParamW
#define DialogBoxParam DialogBoxParamW
#define DefDlgProc DefDlgProcW
#define IsDialogMessage IsDialogMessageW
#define GetDlgItemText GetDlgItemTextW
#define SetDlgItemText SetDlgItemTextW
#define SendDlgItemMessage SendDlgItemMessageW
#define MessageBox MessageBoxW
#define GetModuleHandle GetModuleHandleW
#define GetModuleFileName GetModuleFileNameW
#define FindResource FindResourceW
#define FindResourceEx FindResourceExW
#define LoadIcon LoadIconW
#define LoadCursor LoadCursorW
#define LoadString LoadStringW
#define GetCommandLine GetCommandLineW
#define SystemParametersInfo SystemParametersInfoW
#define GetMonitorInfo GetMonitorInfoW
#define WinHelp WinHelpW
#define SetWindowsHookEx SetWindowsHookExW
#define lstrlen lstrlenW
#define OutputDebugString OutputDebugStringW
// Yields LPWSTR here, matching the W functions it is passed to.
#define MAKEINTRESOURCE MAKEINTRESOURCEW
#else
#define RegisterClassEx RegisterClassExA
#define RegisterClass RegisterClassA
#define UnregisterClass UnregisterClassA
#define GetClassInfoEx GetClassInfoExA
#define WNDCLASSEX WNDCLASSEXA
#define WNDCLASS WNDCLASSA
#define CREATESTRUCT CREATESTRUCTA
#define LPCREATESTRUCT LPCREATESTRUCTA
#define CBT_CREATEWND CBT_CREATEWNDA
#define LPCBT_CREATEWND LPCBT_CREATEWNDA
#define CreateWindowEx CreateWindowExA
#define GetWindowLong GetWindowLongA
#define SetWindowLong SetWindowLongA
#define GetWindowLongPtr GetWindowLongPtrA
#define SetWindowLongPtr SetWindowLongPtrA
#define GetClassName GetClassNameA
#define GetWindowText GetWindowTextA
#define GetWindowTextLength GetWindowTextLengthA
#define SetWindowText SetWindowTextA
#define CallWindowProc CallWindowProcA
#define DefWindowProc DefWindowProcA
#define FindWindow FindWindowA
#define SendMessage SendMessageA
#define PostMessage PostMessageA
#define PostThreadMessage PostThreadMessageW
#define GetMessage GetMessageA
#define PeekMessage PeekMessageA
#define DispatchMessage DispatchMessageA
#define CreateDialogIndirectParam CreateDialogIndirectParamA
#define CreateDialogParam CreateDialogParamA
#define DialogBoxIndirectParam DialogBoxIndirectParamA
#define DialogBoxParam DialogBoxParamA
#define DefDlgProc DefDlgProcA
#define IsDialogMessage IsDialogMessageA
#define GetDlgItemText GetDlgItemTextA
#define SetDlgItemText SetDlgItemTextA
#define SendDlgItemMessage SendDlgItemMessageA
#define MessageBox MessageBoxA
#define GetModuleHandle GetModuleHandleA
#define GetModuleFileName GetModuleFileNameA
#define FindResource FindResourceA
#define FindResourceEx FindResourceExA
#define LoadIcon LoadIconA
#define LoadCursor LoadCursorA
#define LoadString LoadStringA
#define GetCommandLine GetCommandLineA
#define SystemParametersInfo SystemParametersInfoA
#define GetMonitorInfo GetMonitorInfoA
#define WinHelp WinHelpA
#define SetWindowsHookEx SetWindowsHookExA
#define lstrlen lstrlenA
#define OutputDebugString OutputDebugStringA
// Yields LPSTR here, for the A functions.
#define MAKEINTRESOURCE MAKEINTRESOURCEA
#endif

// Forwards all eleven arguments with extended style 0.
#define CreateWindowW(c, n, s, x, y, w, h, p, m, i, l) CreateWindowExW(0, c, n, s, x, y, w, h, p, m, i, l)
#define CreateWindowA(c, n, s, x, y, w, h, p, m, i, l) CreateWindowExA(0, c, n, s, x, y, w, h, p, m, i, l)
// Expands through CreateDialogIndirectParam and DialogBoxParam, so the character set follows
// UNICODE; the final LPARAM is 0.
#define CreateDialogIndirect(i, t, p, f) CreateDialogIndirectParam(i, t, p, f, 0)
#define DialogBox(i, t, p, f) DialogBoxParam(i, t, p, f, 0)
