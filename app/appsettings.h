#pragma once
// The program's names and its per-user settings store, known to every window
// without knowing the application object that starts them.

#include <QSettings>
#include <QString>

inline constexpr char kOrganisationName[] = "Velmora Building Automation";
inline constexpr char kApplicationName[] = "RADuzudu";

// The per-user settings store: recent files and window settings.
inline QSettings AppSettings()
{
    return QSettings(QString::fromLatin1(kOrganisationName), QString::fromLatin1(kApplicationName));
}
