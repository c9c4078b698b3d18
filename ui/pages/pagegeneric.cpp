/*
 * A page with a caption, a fixed info text and an empty stretched body.
 */
#include "pagegeneric.h"

#include <QVBoxLayout>

CPageGeneric::CPageGeneric(qv::CRADuzuduDoc& doc, const QString& caption, const QString& info, QWidget* parent)
    : CFormPageView(doc, caption, parent), m_info(info)
{
    BodyLayout()->addStretch(1);
}
