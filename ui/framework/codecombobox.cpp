#include "codecombobox.h"

#include <QSignalBlocker>

#include "qvtext.h"

namespace {

constexpr int kUnlistedLine = 1; // right below "(none)", where it is seen

} // namespace

CCodeComboBox::CCodeComboBox(QWidget* parent) : QComboBox(parent)
{
    setMaxVisibleItems(kVisibleLines);
    // Items named or put in use on other pages after the first showing can
    // bring longer lines; the list widens with them instead of cutting them.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    addItem(tr("(none)"), 0);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &CCodeComboBox::OnActivated);
}

QString CCodeComboBox::UnlistedText(const qv::CItemRefs& refs, int code)
{
    const QString label = QString::fromStdString(refs.Label(code));
    switch (refs.StateOf(code)) {
    case qv::RefState::NotInUse:
        return tr("%1 (not in use)").arg(label);
    case qv::RefState::NotOnPanel:
        return tr("%1 (not on this panel)").arg(label);
    default:
        return tr("%1 (no such item)").arg(label);
    }
}

void CCodeComboBox::RemoveUnlisted()
{
    if (m_unlisted == 0)
        return;
    const int line = findData(m_unlisted);
    m_unlisted = 0;
    if (line >= 0)
        removeItem(line);
}

void CCodeComboBox::SelectCode(int code)
{
    const QSignalBlocker block(this);
    RemoveUnlisted();
    int line = findData(code);
    if (line < 0 && code != 0 && !m_offeredOnly) {
        insertItem(kUnlistedLine, UnlistedText(m_refs, code), code);
        m_unlisted = code;
        line = kUnlistedLine;
    }
    setCurrentIndex(line >= 0 ? line : (count() > 0 ? 0 : -1));
}

int CCodeComboBox::GetSelectedCode() const
{
    const int line = currentIndex();
    return line >= 0 ? itemData(line).toInt() : 0;
}

void CCodeComboBox::OnActivated(int line)
{
    // Picking another line lets go of the code the list does not offer.
    if (m_unlisted == 0 || itemData(line).toInt() == m_unlisted)
        return;
    const int code = itemData(line).toInt();
    const QSignalBlocker block(this);
    RemoveUnlisted();
    setCurrentIndex(findData(code));
}

void CCodeComboBox::SetRefs(qv::CItemRefs refs)
{
    const int keep = GetSelectedCode();
    m_refs = std::move(refs);
    const QSignalBlocker block(this);
    m_unlisted = 0;
    clear();
    addItem(tr("(none)"), 0);
    for (int code : m_refs.OfferedCodes())
        addItem(ListText(m_refs.LineText(code)), code);
    SelectCode(keep);
}
