// The platform's control classes. Each function registers one window class
// once; RegisterBuiltinClasses() (builtin.cpp) calls them all.
#pragma once

namespace winapi::controls {

void RegisterButtonClass();    // "Button"
void RegisterEditClass();      // "Edit"
void RegisterStaticClass();    // "Static"
void RegisterComboBoxClass();  // "ComboBox"
void RegisterProgressClass();  // "msctls_progress32"
void RegisterTreeViewClass();  // "SysTreeView32"
void RegisterDateTimeClass();  // "SysDateTimePick32"

}  // namespace winapi::controls

// The platform's own window classes: the controls and the dialog class.
// Safe to call any number of times.
void RegisterBuiltinClasses();
