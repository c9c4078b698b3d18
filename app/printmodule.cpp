/*
 * Returns the print module through ModuleOnce, naming its library and the message for missing
 * print functions.
 */
#include "printmodule.h"

#include "modules.h"

CPrintModule* PrintModule(QString* error)
{
    return ModuleOnce<CPrintModule>(QStringLiteral("libraduzuduprint.so"), QT_TRANSLATE_NOOP("Modules", "%1 has no print functions."),
                                    error);
}
