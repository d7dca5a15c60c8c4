// Resource identifiers of Corvane, shared by its code and Corvane.rc.
// Plain numeric defines only, so that windres reads it as well as C++.
#ifndef CORVANE_RESOURCE_H
#define CORVANE_RESOURCE_H

#define IDD_CORVANE_DIALOG      102
#define IDR_MAINFRAME           128
#define IDD_POPUP1              129
#define IDD_POPUP2              130

#define IDC_POPUP1              1000
#define IDC_POPUP2              1001
#define IDC_MAIN_TEXT           1002
#define IDC_START               1003
#define IDC_POPUP_TEXT          1004

#endif // CORVANE_RESOURCE_H
