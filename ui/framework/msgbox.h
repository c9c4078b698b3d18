#pragma once
// Message boxes of the program.

class QMessageBox;

// Makes the box at least as wide as its title needs, so that the title bar
// never cuts it; a message box otherwise sizes itself by its text alone.
void KeepTitleWhole(QMessageBox& box);
