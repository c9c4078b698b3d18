/*
 * Keeps the recent-file list in memory, loads it from the settings group when constructed, and
 * writes all kCount slots back through Store after each change unless a hold defers the write.
 * Each change also calls UpdateMenu, which relabels the fixed set of numbered actions and shows
 * only those with a file; AddToMenu places them in a menu behind a separator. Choosing an action
 * emits openRequested with whatever file is in its slot at that moment.
 */
#include "recentfiles.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>

#include "appsettings.h"
#include "menuentries.h"

namespace {

constexpr char kGroup[] = "Recent File List";
constexpr char kKey[] = "File%1";

} // namespace

CRecentFiles::CRecentFiles(QObject* parent) : QObject(parent)
{
    QSettings settings = AppSettings();
    settings.beginGroup(kGroup);
    // Keys run File1 to File4 (kCount is 4); empty values are skipped, so a gap in the store
    // closes up in the list.
    for (int i = 1; i <= kCount; ++i) {
        const QString file = settings.value(QString::fromLatin1(kKey).arg(i)).toString();
        if (!file.isEmpty())
            m_files.append(file);
    }
    settings.endGroup();

    for (int i = 1; i <= kCount; ++i) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(cmd::kRecentFile) + QString::number(i));
        a->setStatusTip(tr("Open this document"));
        // The lambda captures the slot number, not the name, so the action opens the file in that
        // slot now; the size check covers a slot emptied since the menu was shown.
        connect(a, &QAction::triggered, this, [this, i] {
            if (i <= m_files.size())
                emit openRequested(m_files.at(i - 1));
        });
        m_actions << a;
    }
    UpdateMenu();
}

// Ending the hold here writes any change deferred while it was held, so it is not lost when the
// list goes.
CRecentFiles::~CRecentFiles() { Hold(false); }

void CRecentFiles::Add(const QString& fileName)
{
    // Opening the file that is already first changes nothing: the settings
    // store is not written again (it costs time while the program starts).
    if (m_files.value(0) == fileName)
        return;
    // removeAll then prepend keeps each name once: list A, B, C with B added becomes B, A, C.
    m_files.removeAll(fileName);
    m_files.prepend(fileName);
    while (m_files.size() > kCount)
        m_files.removeLast();
    Store();
    UpdateMenu();
}

void CRecentFiles::Remove(const QString& fileName)
{
    if (m_files.removeAll(fileName) == 0)
        return;
    Store();
    UpdateMenu();
}

void CRecentFiles::Hold(bool hold)
{
    m_hold = hold;
    if (!hold && m_storePending)
        Store();
}

void CRecentFiles::AddToMenu(QMenu* menu)
{
    m_separator = menu->addSeparator();
    menu->addActions(m_actions);
    UpdateMenu();
}

void CRecentFiles::Store()
{
    // Remembers a deferred write while held; Hold(false) calls Store again for it.
    m_storePending = m_hold;
    if (m_hold)
        return;
    QSettings settings = AppSettings();
    settings.beginGroup(kGroup);
    // Every slot is written, the unused ones with an empty value, so names dropped from the list
    // do not linger in the store.
    for (int i = 1; i <= kCount; ++i)
        settings.setValue(QString::fromLatin1(kKey).arg(i), m_files.value(i - 1));
    settings.endGroup();
}

void CRecentFiles::UpdateMenu()
{
    for (int i = 0; i < m_actions.size(); ++i) {
        QAction* a = m_actions.at(i);
        const bool used = i < m_files.size();
        a->setVisible(used);
        if (used)
            a->setText(NumberedEntry(i + 1, QDir::toNativeSeparators(m_files.at(i))));
    }
    // Null until AddToMenu has run.
    if (m_separator)
        m_separator->setVisible(!m_files.isEmpty());
}
