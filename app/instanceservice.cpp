/*
 * Implements CInstanceModule on top of CSingleInstance: a Listen that fails deletes its listener
 * at once; one that succeeds stays owned by `owner` and sends the files it receives to `take`.
 */
#include "instanceservice.h"

#include "singleinstance.h"

bool CInstanceService::HandOver(const QStringList& files) { return CSingleInstance::HandOver(files); }

bool CInstanceService::Listen(QObject* owner, std::function<void(const QStringList&)> take)
{
    auto* instance = new CSingleInstance(owner);
    if (!instance->Listen()) {
        delete instance;
        return false;
    }
    QObject::connect(instance, &CSingleInstance::filesReceived, owner, std::move(take));
    return true;
}
