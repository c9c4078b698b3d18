#pragma once
// Icons of the toolbar and menus: the desktop theme's where it has one,
// else the program's own.

#include <QIcon>

namespace qvicons {

// The desktop theme's icon of this freedesktop name ("document-new",
// "document-open", "document-save", "document-print", "edit-cut",
// "edit-copy", "edit-paste", "edit-delete", "help-contents", "help-about"),
// or else the program's own picture of it, ":/icons/NAME.svg".
QIcon Icon(const char* themeName);

} // namespace qvicons
