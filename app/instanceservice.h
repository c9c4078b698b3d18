#pragma once
// The instance module's side of CInstanceModule: the local socket of the
// single running editor (CSingleInstance).

#include <QObject>

#include "instancemodule.h"

class CInstanceService : public QObject, public CInstanceModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RADUZUDU_INSTANCE_MODULE_IID)
    Q_INTERFACES(CInstanceModule)

public:
    bool HandOver(const QStringList& files) override;
    bool Listen(QObject* owner, std::function<void(const QStringList&)> take) override;
};
