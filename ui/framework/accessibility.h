#pragma once
// Names and mnemonics for keyboard and screen-reader users, given to a page
// or dialog once its controls exist; nothing is moved.

class QLabel;
class QWidget;
class QString;

// Every label that stands just before a control in its layout row becomes
// that control's buddy; every control gets an accessible name (its label,
// else its own text, else its hint, else the title of its frame); and each
// label of a control and each button gets an Alt+letter mnemonic that is
// unique on the page (or dialog) and, on a page of the main window, leaves
// the menus' letters alone. A text with no free letter left stays without.
void ApplyAccessibility(QWidget* page, bool reserveMenuLetters = true);

// Replaces a label's text, keeping its Alt+letter where the new text has
// that letter too ("&Start" becomes "&Start (Mon-Fri)").
void SetTextKeepingMnemonic(QLabel* label, const QString& text);

// The mnemonic letters used on a page (lower case), for the tests.
QString MnemonicsOf(const QWidget* page);

// The name a screen reader announces for a control.
QString AccessibleNameOf(const QWidget* control);
