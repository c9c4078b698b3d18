#include "codecombobox.h"

#include <QSignalBlocker>

#include "qvdataarray.h"
#include "qvtext.h"

CCodeComboBox::CCodeComboBox(QWidget* parent) : QComboBox(parent)
{
    setMaxVisibleItems(kVisibleLines);
    // Items named or put in use on other pages after the first showing can
    // bring longer lines; the list widens with them instead of cutting them.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] { m_unlisted = 0; });
}

QString CCodeComboBox::ItemText(const qv::CQVDataArray& array, int index)
{
    return FromRecordText(array.GetListText(index, false));
}

void CCodeComboBox::SelectCode(int code)
{
    const QSignalBlocker block(this);
    setCurrentIndex(count() > 0 ? 0 : -1);
    const int line = findData(code);
    if (line >= 0)
        setCurrentIndex(line);
    m_unlisted = m_keepUnlisted && line < 0 ? code : 0;
}

int CCodeComboBox::GetSelectedCode() const
{
    const int line = currentIndex();
    if (line == 0 && m_unlisted != 0)
        return m_unlisted;
    return line >= 0 ? itemData(line).toInt() : 0;
}

void CCodeComboBox::SetLines(const std::vector<Line>& lines)
{
    const int keep = GetSelectedCode();
    const QSignalBlocker block(this);
    clear();
    addItem(tr("(none)"), 0);
    for (const Line& line : lines)
        addItem(line.text, line.code);
    SelectCode(keep);
}
