// The peers on the desktop accessibility bus (AT-SPI).
#pragma once

#include "core/window.h"

namespace winapi::qt {

// Call once, right after the QApplication exists. Qt's own accessibility
// gives each control peer its role, text and states; this adds:
// - each control's id, as the AT-SPI AccessibleId property (the automation
//   id of Windows tools), in decimal, so that a tool finds a control by id;
// - the role "dialog" for top-level dialog windows (Qt would say "filler");
// - the role "radio button" for radio buttons (Qt would say "check box");
// - the name of a control without a caption (an edit, say) from the static
//   label before it in the Z order, as Windows names it.
void InstallAccessibility();

// A static's text changed: the controls it labels take the new name.
void LabelChanged(Window* label);

}  // namespace winapi::qt
