#pragma once
// Names and mnemonics for keyboard and screen-reader users, given to a page
// or dialog once its controls exist; nothing is moved.

class QWidget;
class QString;

// Every label that stands just before a control in its layout row becomes
// that control's buddy; every control gets an accessible name (its label,
// else its own text, else its hint, else the title of its frame); and each
// label of a control gets an Alt+letter mnemonic that is unique on the page
// and leaves the main window's menu letters alone.
void ApplyAccessibility(QWidget* page);

// The mnemonic letters used on a page (lower case), for the tests.
QString MnemonicsOf(const QWidget* page);

// The name a screen reader announces for a control.
QString AccessibleNameOf(const QWidget* control);
