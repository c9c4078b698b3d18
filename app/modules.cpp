#include "modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

QObject* LoadModule(const QString& fileName, QString& failure)
{
    // The modules' place relative to the program: lib/raduzudu/plugins
    // beside bin/ once installed, and the same under the build folder.
    const QString path = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                         QStringLiteral("/" RADUZUDU_MODULE_RELDIR "/") + fileName);
    QPluginLoader loader(path);
    QObject* instance = loader.instance();
    if (!instance)
        failure = QDir::toNativeSeparators(path) + QStringLiteral(": ") + loader.errorString();
    return instance;
}
