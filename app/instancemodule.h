#pragma once
// One running editor per user and display, through a module of its own: the
// local socket and the network library under it load only when a launch
// finds a socket that a running editor may listen on, or when the editor,
// its window up, starts listening itself. The program reaches the module
// through this interface alone.

#include <QStringList>
#include <QtPlugin>
#include <functional>

class QObject;

class CInstanceModule {
public:
    virtual ~CInstanceModule() = default;

    // Hands `files` (absolute names; none: a new document) to a running
    // editor of this user; true when it took them.
    virtual bool HandOver(const QStringList& files) = 0;
    // Starts listening for later launches, for as long as `owner` lives;
    // the files each one hands over go to `take`. False when another editor
    // already listens or there is no safe place for the socket.
    virtual bool Listen(QObject* owner, std::function<void(const QStringList&)> take) = 0;
};

#define RADUZUDU_INSTANCE_MODULE_IID "com.velmora.raduzudu.InstanceModule/1.0"
Q_DECLARE_INTERFACE(CInstanceModule, RADUZUDU_INSTANCE_MODULE_IID)

// The module, loaded with QPluginLoader on the first call; null, with the
// reason in `error`, when it cannot be loaded (every launch then opens its
// files itself).
CInstanceModule* InstanceModule(QString* error = nullptr);

// The local socket a running editor listens on, one per user and display:
// in a folder that belongs to this user and no one else (the runtime folder,
// or a folder of its own with mode 0700 in the temporary folder). Empty when
// there is no such folder: nothing is handed over then.
QString InstanceServerName();
// Whether anything has the socket's name: only then can an editor be
// running, and only then need a launch load the module to ask it.
bool InstanceMayBeRunning();
