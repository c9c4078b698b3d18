#pragma once
// One running editor per user and display: a second launch hands its files
// to the first one.

#include <QObject>
#include <QStringList>

class QLocalServer;

class CSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit CSingleInstance(QObject* parent = nullptr);
    ~CSingleInstance() override;

    // The local socket the running editor listens on: in the user's runtime
    // folder, one per display.
    static QString ServerName();
    // Hands `files` (absolute names; none: a new document) to a running
    // editor; true when it took them.
    static bool HandOver(const QStringList& files);
    // Starts listening; false when another editor already does.
    bool Listen();

signals:
    // A later launch asked this editor to open these files (none: a new document).
    void filesReceived(const QStringList& files);

private:
    void OnConnection();

    QLocalServer* m_server;
};
