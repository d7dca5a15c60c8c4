// Icons: HICON handles over the images of an icon group resource.
#pragma once

#include <windows.h>

#include <QIcon>
#include <QPixmap>

namespace winapi::qt {

QIcon CombinedIcon(HICON big, HICON small);
QPixmap IconPixmap(HICON icon, int size);
const QIcon* IconFromHandle(HICON icon);

}  // namespace winapi::qt
