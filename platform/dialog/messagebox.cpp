// MessageBox: a dialog built in memory with the icon, the text and the buttons.
#include <algorithm>
#include <vector>

#include "core/driver.h"
#include "core/text.h"
#include "dialog/dialog.h"

namespace {

constexpr int kIconId = 20;
constexpr int kTextId = 0xFFFF;

class TemplateWriter {
 public:
  // Low byte first.
  void Word(WORD w) { bytes_.push_back(static_cast<unsigned char>(w)), bytes_.push_back(static_cast<unsigned char>(w >> 8)); }
  void Dword(DWORD d) { Word(LOWORD(d)), Word(HIWORD(d)); }
  void Str(const std::u16string& s) {
    for (char16_t c : s) Word(c);
    Word(0);
  }
  void Align() {
    while (bytes_.size() % 4) bytes_.push_back(0);
  }
  // Coordinates are 16-bit in a template: each is kept within 0..32767.
  void Coord(int v) { Word(static_cast<WORD>(std::clamp(v, 0, 0x7FFF))); }
  // Each item is written in the extended layout: help id and extended style zero, class by
  // ordinal, the text and a zero creation-data count, starting on a 4-byte boundary.
  void Item(DWORD style, int x, int y, int cx, int cy, DWORD id, WORD atom, const std::u16string& text) {
    Align();
    Dword(0), Dword(0), Dword(style | WS_CHILD | WS_VISIBLE);
    Coord(x), Coord(y), Coord(cx), Coord(cy);
    Dword(id);
    Word(0xFFFF), Word(atom);
    Str(text);
    Word(0);
  }
  std::vector<unsigned char>& Bytes() { return bytes_; }

 private:
  std::vector<unsigned char> bytes_;
};

struct Box {
  UINT type;
};

INT_PTR CALLBACK BoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_INITDIALOG: {
      UINT type = static_cast<UINT>(lp);
      LPCWSTR icon = nullptr;
      switch (type & MB_ICONMASK) {
        case MB_ICONHAND: icon = MAKEINTRESOURCEW(32513); break;
        case MB_ICONQUESTION: icon = MAKEINTRESOURCEW(32514); break;
        case MB_ICONEXCLAMATION: icon = MAKEINTRESOURCEW(32515); break;
        case MB_ICONASTERISK: icon = MAKEINTRESOURCEW(32516); break;
        default: break;
      }
      if (icon) SendDlgItemMessageW(h, kIconId, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, icon)), 0);
      // The type is kept in DWLP_USER because WM_COMMAND needs it later to decide what Escape
      // means.
      SetWindowLongPtrW(h, DWLP_USER, static_cast<LONG_PTR>(type));
      return TRUE;
    }
    case WM_COMMAND: {
      int id = LOWORD(wp);
      UINT type = static_cast<UINT>(GetWindowLongPtrW(h, DWLP_USER)) & MB_TYPEMASK;
      if (id == IDCANCEL && type == MB_OK) id = IDOK;  // a lone OK also answers Escape
      if (id == IDCANCEL && type == MB_YESNO) return TRUE;  // Yes/No has no cancel
      // Only ids from IDOK to IDNO end the box, and that id becomes the value
      // DialogBoxIndirectParamW returns.
      if (id >= IDOK && id <= IDNO) EndDialog(h, id);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

extern "C" {

int WINAPI MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  std::u16string body = text ? text : u"";
  std::u16string title = caption ? caption : u"Error";
  HFONT font = winapi::DefaultDialogFont();
  int bx, by;
  winapi::DialogBaseUnitsOf(font, &bx, &by);
  // The box stays within the work area: the text wraps at five eighths of
  // its width, and what is still too long for its height is cut.
  RECT work{0, 0, 640, 480};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  int wrapWidth = std::max(1, (work.right - work.left) * 5 / 8);
  // Work-area pixels become dialog units, 4 per horizontal base unit and 8 per vertical one; with
  // bx 8, 1024 pixels give 512 units.
  int workCx = MulDiv(work.right - work.left, 4, bx), workCy = MulDiv(work.bottom - work.top, 8, by);
  SIZE extent = winapi::TheDriver().TextExtent(font, body, wrapWidth);
  bool hasIcon = (type & MB_ICONMASK) != 0;
  int textX = hasIcon ? 42 : 10;
  // Text width in dialog units, at least 40: a 300-pixel extent with bx 6 gives 200 + 4 = 204.
  int textCx = std::max(40, MulDiv(std::min<int>(extent.cx, wrapWidth), 4, bx) + 4);
  int textCy = std::max(8, MulDiv(extent.cy, 8, by) + 2);
  constexpr int kFrameCx = 8, kFrameCy = 24;  // borders and caption, in dialog units
  // The text height is capped so that the margins (10 + 10), the button (14), the bottom gap (8)
  // and the frame (24) still fit in the work area, but never below 8.
  textCy = std::min(textCy, std::max(8, workCy - kFrameCy - (10 + 10 + 14 + 8)));
  struct Btn {
    int id;
    const char16_t* label;
  };
  std::vector<Btn> buttons;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}}; break;
    case MB_YESNO: buttons = {{IDYES, u"&Yes"}, {IDNO, u"&No"}}; break;
    default: buttons = {{IDOK, u"OK"}}; break;
  }
  // With an icon, the body row is at least the icon's 22 units, even for shorter text.
  int bodyCy = std::max(textCy, hasIcon ? 22 : 0);
  int buttonsCx = static_cast<int>(buttons.size()) * 56;
  // The width is the wider of the text row and the button row plus margins, capped at the work
  // area minus the frame unless the buttons alone need more; two buttons need 112 + 20 = 132.
  int cx = std::min(std::max(textX + textCx + 10, buttonsCx + 20), std::max(buttonsCx + 20, workCx - kFrameCx));
  textCx = std::min(textCx, cx - textX - 10);
  int cy = 10 + bodyCy + 10 + 14 + 8;

  TemplateWriter t;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_VISIBLE;
  // Extended header: version 1 and signature 0xFFFF, then a zero help id.
  t.Word(1), t.Word(0xFFFF), t.Dword(0);
  t.Dword((type & MB_SYSTEMMODAL) ? WS_EX_TOPMOST : 0);
  t.Dword(style);
  t.Word(static_cast<WORD>(buttons.size() + 1 + (hasIcon ? 1 : 0)));  // at most four
  // The position is 0,0; DS_CENTER places the box.
  t.Word(0), t.Word(0), t.Coord(cx), t.Coord(cy);
  t.Word(0), t.Word(0), t.Str(title);
  t.Word(8), t.Word(400), t.Word(0x0100), t.Str(u"MS Shell Dlg");
  if (hasIcon) t.Item(SS_ICON, 10, 10, 21, 20, kIconId, 0x82, u"");
  // Shorter text is centred vertically against the icon row, and SS_NOPREFIX shows an ampersand as
  // written.
  t.Item(SS_LEFT | SS_NOPREFIX, textX, 10 + (bodyCy - textCy) / 2, textCx, textCy, kTextId, 0x82, body);
  // Buttons are 50 wide at a 56-unit pitch, so the row counts 6 spare units after the last one;
  // adding 3 splits them evenly on both sides.
  int x = (cx - buttonsCx) / 2 + 3;
  // The first button is the default and starts the tab group.
  for (size_t i = 0; i < buttons.size(); ++i, x += 56)
    t.Item(WS_TABSTOP | (i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | (i == 0 ? WS_GROUP : 0), x, cy - 22, 50, 14,
           static_cast<DWORD>(buttons[i].id), 0x80, buttons[i].label);
  t.Align();
  // The template stays in t's vector for the whole modal call; the result is the id that BoxProc
  // passed to EndDialog.
  return static_cast<int>(DialogBoxIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(t.Bytes().data()),
                                                  owner, BoxProc, static_cast<LPARAM>(type)));
}

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  std::u16string t = winapi::ToWide(text), c = winapi::ToWide(caption);
  // A null pointer stays null, so MessageBoxW applies its own empty text or "Error" caption.
  return MessageBoxW(owner, text ? t.c_str() : nullptr, caption ? c.c_str() : nullptr, type);
}

}  // extern "C"
