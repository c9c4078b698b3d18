#pragma once
// Icons of the toolbar and menus: the desktop theme's where it has one,
// else the program's own.

#include <QIcon>

namespace qvicons {

// The desktop theme's icon of this freedesktop name, or the program's own
// drawing of it ("document-new", "document-open", "document-save",
// "edit-cut", "edit-copy", "edit-paste", "edit-delete", "document-print",
// "help-about"). The program's own icons are drawn, not decoded from image
// files, so that no image reader has to be set up before the first window.
QIcon Icon(const char* themeName);

// The program's own drawing alone (empty for an unknown name).
QIcon OwnIcon(const char* themeName);

} // namespace qvicons
