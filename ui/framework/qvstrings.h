#pragma once
// The string table: every numbered text of the editor. A control's tooltip is
// the text whose id equals the control id; check messages and status texts
// are looked up the same way.

#include <QString>

// The text with this id, translated; empty when the table has none.
QString LoadString(int id);
// The program's title: main window caption and the title of its message boxes.
QString AppTitle();
