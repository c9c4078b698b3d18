#pragma once
// The fixed ids of the main window's commands, and the text of a numbered
// menu entry.

#include <QString>

// Fixed ids (object names) of the main window's commands; Delete Item and
// Save Report are named by their numeric command ids.
namespace cmd {
inline constexpr char kFileNew[] = "fileNew";
inline constexpr char kFileOpen[] = "fileOpen";
inline constexpr char kFileClose[] = "fileClose";
inline constexpr char kFileSave[] = "fileSave";
inline constexpr char kFileSaveAs[] = "fileSaveAs";
inline constexpr char kFilePrint[] = "filePrint";
inline constexpr char kFilePrintPreview[] = "filePrintPreview";
inline constexpr char kFilePrintSetup[] = "filePrintSetup";
inline constexpr char kRecentFile[] = "recentFile"; // followed by 1..4
inline constexpr char kAppExit[] = "appExit";
inline constexpr char kEditUndo[] = "editUndo";
inline constexpr char kEditRedo[] = "editRedo";
inline constexpr char kEditCut[] = "editCut";
inline constexpr char kEditCopy[] = "editCopy";
inline constexpr char kEditPaste[] = "editPaste";
inline constexpr char kViewToolbar[] = "viewToolbar";
inline constexpr char kViewStatusBar[] = "viewStatusBar";
inline constexpr char kWindowNew[] = "windowNew";
inline constexpr char kWindowCascade[] = "windowCascade";
inline constexpr char kWindowTile[] = "windowTile";
inline constexpr char kWindowArrange[] = "windowArrange";
inline constexpr char kAppAbout[] = "appAbout";
inline constexpr char kHelpContents[] = "helpContents";
inline constexpr char kNextPane[] = "nextPane";
inline constexpr char kPreviousPane[] = "previousPane";
} // namespace cmd

// A numbered menu entry ("&1 name") for a name that may hold "&", which a
// menu would otherwise take for an accelerator.
inline QString NumberedEntry(int number, QString name)
{
    return QStringLiteral("&%1 %2").arg(number).arg(name.replace(QLatin1Char('&'), QLatin1String("&&")));
}
