// The platform's control classes. Each function registers one window class
// once; RegisterControlClasses() (builtin.cpp) calls them all.
#pragma once

namespace winapi::controls {

void RegisterButtonClass();    // "Button"
void RegisterEditClass();      // "Edit"
void RegisterStaticClass();    // "Static"
void RegisterComboBoxClass();  // "ComboBox"
void RegisterProgressClass();  // "msctls_progress32"
void RegisterTreeViewClass();  // "SysTreeView32"
void RegisterDateTimeClass();  // "SysDateTimePick32"

// Every control class; the driver's start-up calls it.
void RegisterControlClasses();

}  // namespace winapi::controls
