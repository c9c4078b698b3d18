#pragma once
// One running editor per user and display: a second launch hands its files
// to the first one.

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <sys/types.h>

class QSocketNotifier;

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
    bool Bind(const QByteArray& path);
    void OnConnection();

    // The listening socket (a plain local stream socket: the editor needs
    // no more of a network library than this), and the file it is bound to.
    int m_fd = -1;
    QByteArray m_path;
    // The bound file, so that only it is removed at the end.
    dev_t m_dev = 0;
    ino_t m_ino = 0;
    QSocketNotifier* m_notifier = nullptr;
};
