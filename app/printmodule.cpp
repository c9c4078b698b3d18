#include "printmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

CPrintModule* PrintModule(QString* error)
{
    static CPrintModule* module = nullptr;
    static QString failure;
    if (!module && failure.isEmpty()) {
        // The module's place relative to the program: lib/raduzudu/plugins
        // beside bin/ once installed, and the same under the build folder. It stays
        // loaded for the rest of the run.
        const QString path = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                             QStringLiteral("/" RADUZUDU_MODULE_RELDIR "/libraduzuduprint.so"));
        QPluginLoader loader(path);
        QObject* instance = loader.instance();
        module = qobject_cast<CPrintModule*>(instance);
        if (!instance)
            failure = QDir::toNativeSeparators(path) + QStringLiteral(": ") + loader.errorString();
        else if (!module)
            failure = QCoreApplication::translate("PrintModule", "%1 has no print functions.")
                          .arg(QDir::toNativeSeparators(path));
    }
    if (!module && error)
        *error = failure;
    return module;
}
