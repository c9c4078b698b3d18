#pragma once
// The program's modules: Qt plugins that the program loads with
// QPluginLoader the first time it needs them, so that their libraries cost
// nothing to a start that does not. They live in lib/raduzudu/plugins beside
// bin/ once installed, and in the same place under the build folder.

#include <QCoreApplication>
#include <QObject>
#include <QString>

// The plugin object of the module file `fileName`; null, with the reason
// in `failure`, when it cannot be loaded (a broken installation).
QObject* LoadModule(const QString& fileName, QString& failure);

// The module's interface `Interface`, loaded on the first call and kept for
// the rest of the run; a module that cannot be had stays so, and every call
// gives the same reason. `notThisModule` (with %1 for the file) says that
// the file loaded but offers another interface.
template <class Interface>
Interface* ModuleOnce(const QString& fileName, const char* notThisModule, QString* error)
{
    static Interface* module = nullptr;
    static QString failure;
    if (!module && failure.isEmpty()) {
        QObject* instance = LoadModule(fileName, failure);
        module = qobject_cast<Interface*>(instance);
        if (instance && !module)
            failure = QCoreApplication::translate("Modules", notThisModule).arg(fileName);
    }
    if (!module && error)
        *error = failure;
    return module;
}
