// The contact form, created as the program creates it and made the main window.
#pragma once

#include <gtest/gtest.h>

#include "MireldaApp.h"
#include "MireldaDlg.h"
#include "program_fixture.h"
#include "resource.h"

class TestForm : public CMireldaDlg {
 public:
  HICON Icon() const { return m_hIcon; }
};

class MireldaForm : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  HWND Item(int id) const { return ::GetDlgItem(dlg->m_hWnd, id); }
  std::u16string Text(int id) const { return programs::TextOf(Item(id)); }
  void SetText(int id, const char16_t* t) const { ::SetDlgItemTextW(dlg->m_hWnd, id, t); }
  void Click(int id) const;

  TestForm* dlg = nullptr;
};
