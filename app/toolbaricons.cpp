#include "toolbaricons.h"

#include <QFile>

#include "lazyicon.h"

namespace qvicons {

QIcon Icon(const char* themeName)
{
    // The theme is looked up, and the picture read, when the icon is first
    // drawn, not while the window is being made.
    const QString name = QString::fromLatin1(themeName);
    return CLazyIconEngine::Make([name] {
        const QString own = QStringLiteral(":/icons/%1.svg").arg(name);
        return QIcon::fromTheme(name, QFile::exists(own) ? QIcon(own) : QIcon());
    });
}

} // namespace qvicons
