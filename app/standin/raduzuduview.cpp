/*
 * Shows a single label instead of pages. Registers itself with the document for its lifetime and
 * removes itself on destruction.
 */
#include "raduzuduview.h"

#include <QLabel>
#include <QVBoxLayout>

CRADuzuduView::CRADuzuduView(qv::CRADuzuduDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The configuration pages are not part of this build."), this));
    m_doc.AddView(this);
}

CRADuzuduView::~CRADuzuduView() { m_doc.RemoveView(this); }
