// The form run modally as the program runs it, and its failure paths.
#include "form_fixture.h"
#include "winapi_testing.h"

namespace {

class Modal : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static TCHAR cmd[] = _T("");
    AfxWinInit(GetModuleHandleW(nullptr), nullptr, cmd, SW_SHOWDEFAULT);
  }
  void TearDown() override {
    winapi_testing::RestoreResources();
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
};

void CALLBACK PressEscape(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
}

TEST_F(Modal, EscapeEndsTheFormWithCancel) {
  CMireldaDlg dlg;
  AfxGetApp()->m_pMainWnd = &dlg;
  SetTimer(nullptr, 0, 30, PressEscape);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(AfxGetApp()->m_pMainWnd, nullptr);  // the framework let go of the gone main window
  EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(Modal, MalformedTemplateFailsTheFormAtEveryCut) {
  HRSRC r = FindResourceW(nullptr, MAKEINTRESOURCEW(IDD_MIRELDA_DIALOG), MAKEINTRESOURCEW(5));
  ASSERT_NE(r, nullptr);
  auto* p = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, r)));
  std::vector<unsigned char> bytes(p, p + SizeofResource(nullptr, r));
  // Cuts inside the header, inside items and in the last item's strings.
  for (size_t n : {size_t(1), size_t(20), size_t(60), bytes.size() / 2, bytes.size() - 3, bytes.size() - 1}) {
    winapi_testing::SetResource(5, IDD_MIRELDA_DIALOG, 1033, std::vector<unsigned char>(bytes.begin(), bytes.begin() + static_cast<long>(n)));
    CMireldaDlg dlg;
    EXPECT_EQ(dlg.DoModal(), -1) << "cut at " << n;
    EXPECT_EQ(dlg.m_hWnd, nullptr);
  }
  winapi_testing::SetResource(5, IDD_MIRELDA_DIALOG, 1033, {});  // no template at all
  CMireldaDlg dlg;
  EXPECT_EQ(dlg.DoModal(), -1);
}

}  // namespace
