/*
 * Translates captions and info lines in the navigation context; a null pointer gives an empty
 * string.
 */
#include "navtable.h"

#include <QCoreApplication>
#include <QString>

QString CNavEntry::Caption() const { return caption ? QCoreApplication::translate(kContext, caption) : QString(); }

QString CNavEntry::Info() const { return info ? QCoreApplication::translate(kContext, info) : QString(); }
