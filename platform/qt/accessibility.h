// The peers on the desktop accessibility bus (AT-SPI).
#pragma once

namespace winapi::qt {

// Call once, right after the QApplication exists. Qt's own accessibility
// gives each control peer its role, text and states; this adds:
// - each control's id, as the AT-SPI AccessibleId property (the automation
//   id of Windows tools), in decimal, so that a tool finds a control by id;
// - the role "dialog" for top-level dialog windows (Qt would say "filler");
// - the role "radio button" for radio buttons (Qt would say "check box").
void InstallAccessibility();

}  // namespace winapi::qt
