#include "printmodule.h"

#include <QCoreApplication>
#include <QFile>
#include <dlfcn.h>

namespace {

constexpr char kModuleFile[] = "libraduzuduprint.so";

} // namespace

CPrintModule* PrintModule(QString* error)
{
    static CPrintModule* module = nullptr;
    static QString failure;
    if (!module && failure.isEmpty()) {
        // A process that links the module already (the tests do) uses that
        // copy. The program loads it from its place relative to the program:
        // lib/raduzudu beside bin/ once installed, and the same under the
        // build folder. (A run path would make the loader look there for
        // every library the program needs, at every start.)
        void* handle = dlopen(kModuleFile, RTLD_NOW | RTLD_NOLOAD);
        if (!handle) {
            const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/" RADUZUDU_MODULE_RELDIR "/") +
                                 QString::fromLatin1(kModuleFile);
            handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        }
        if (handle) {
            using Entry = CPrintModule* (*)();
            if (auto entry = reinterpret_cast<Entry>(dlsym(handle, RADUZUDU_PRINT_MODULE_ENTRY)))
                module = entry();
            if (!module)
                failure = QCoreApplication::translate("PrintModule", "%1 has no print functions.")
                              .arg(QString::fromLatin1(kModuleFile));
        } else {
            const char* why = dlerror();
            failure = why ? QString::fromLocal8Bit(why) : QString::fromLatin1(kModuleFile);
        }
    }
    if (!module && error)
        *error = failure;
    return module;
}
