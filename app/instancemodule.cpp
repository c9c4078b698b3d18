/*
 * Returns the instance module from its shared library through ModuleOnce, with a translatable
 * message for when it cannot be loaded.
 */
#include "instancemodule.h"

#include "modules.h"

CInstanceModule* InstanceModule(QString* error)
{
    return ModuleOnce<CInstanceModule>(QStringLiteral("libraduzuduinstance.so"),
                                       QT_TRANSLATE_NOOP("Modules", "%1 cannot hand files to a running editor."), error);
}
