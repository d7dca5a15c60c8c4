// The Qt peers of windows: what the core asks of the widget that stands for a window.
#pragma once

#include "core/window.h"

class QWidget;
class QFont;

namespace winapi {

// What a class of the driver's own contributes besides its procedure: the
// widget that stands for its windows (null: the generic widget).
using WidgetFactory = QWidget* (*)(Window* w, QWidget* parentWidget);
WindowClass* RegisterSystemClass(const char16_t* name, WNDPROC proc, int wndExtra, WidgetFactory factory,
                                 const ClassTextMessages& textMessages = {});

}  // namespace winapi

namespace winapi::qt {

QWidget* WidgetOf(const Window* w);  // the window's peer (null for none)
WidgetFactory FactoryOf(const WindowClass* cls);

void EnsureApplication();
QWidget* CreateGenericWidget(Window* w, QWidget* parentWidget);
void AttachWidget(Window* w, QWidget* widget);  // marks the widget as the window's peer
Window* WindowOfWidget(const QWidget* widget);  // the window a widget (or its nearest peer ancestor) stands for

void SyncGeometry(Window* w);
void SyncVisible(Window* w);
void SyncEnabled(Window* w);
void SyncTitle(Window* w);
void SyncZOrder(Window* w);
void SyncIcons(Window* w);
void SyncHints(Window* w);
void RequestActivation(Window* w);
// The window manager activated a top-level window: the platform follows,
// unless that activation only lags behind one the platform asked for.
void ReflectActivation(Window* top);
void FocusWidget(Window* w);
void Repaint(Window* w);
void ReleaseWidget(Window* w);  // hides and detaches now; deletes when collected
void DeleteReleasedWidgets();

// The font a dialog gives its controls (WM_SETFONT); null: the dialog font.
QFont FontOf(HFONT font);

}  // namespace winapi::qt
