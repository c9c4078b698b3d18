#include "printmodule.h"

#include <QCoreApplication>
#include <dlfcn.h>

namespace {

// The module's file: found through the program's run path, next to the
// program in the build tree and under lib/raduzudu once installed. A
// process that links the module already (the tests do) gets that copy.
constexpr char kModuleFile[] = "libraduzuduprint.so";

} // namespace

CPrintModule* PrintModule(QString* error)
{
    static CPrintModule* module = nullptr;
    static QString failure;
    if (!module && failure.isEmpty()) {
        // Called from the program's own code, so that its run path applies.
        if (void* handle = dlopen(kModuleFile, RTLD_NOW | RTLD_LOCAL)) {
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
