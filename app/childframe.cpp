#include "childframe.h"

#include <QCloseEvent>

#include "docundo.h"
#include "pagetable.h"
#include "raduzuduview.h"

CChildFrame::CChildFrame(std::shared_ptr<qv::CRADuzuduDoc> doc, const CNavEntry* table, QWidget* parent)
    : QMdiSubWindow(parent),
      m_doc(std::move(doc)),
      m_view(new CRADuzuduView(*m_doc, table ? table : NavigationTable(), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(550, 300);
    setWidget(m_view);
    UpdateTitle(0);
}

CChildFrame::~CChildFrame()
{
    // The view detaches itself from the document, which this window may be
    // the last to hold: it has to go before the document does.
    delete m_view;
    m_view = nullptr; // the window may still be asked for it on its way out
}

void CChildFrame::UpdateTitle(int windowNumber)
{
    QString name = QString::fromStdString(m_doc->GetTitle());
    if (windowNumber > 0)
        name += QStringLiteral(":%1").arg(windowNumber);
    setWindowTitle(name + QStringLiteral("[*]"));
    setWindowModified(m_doc->IsModified());
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (m_closeCheck && !m_closeCheck(this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
