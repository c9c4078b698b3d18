#pragma once
// One running editor per user and display: a second launch hands its files
// to the first one, through a local socket that only this user can reach.

#include <QObject>
#include <QStringList>

class QLocalServer;

class CSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit CSingleInstance(QObject* parent = nullptr);
    ~CSingleInstance() override;

    // The local socket the running editor listens on (InstanceServerName).
    static QString ServerName();
    // Hands `files` (absolute names; none: a new document) to a running
    // editor of this user; true when it took them.
    static bool HandOver(const QStringList& files);
    // Starts listening; false when another editor already does or there is
    // no safe place for the socket.
    bool Listen();
    // True when the other end of the connected local socket `descriptor`
    // runs as this user.
    static bool PeerIsThisUser(qintptr descriptor);

signals:
    // A later launch asked this editor to open these files (none: a new document).
    void filesReceived(const QStringList& files);

private:
    void OnConnection();

    QLocalServer* m_server = nullptr;
};
