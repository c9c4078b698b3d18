#pragma once
// An item drop-down: a list whose lines carry the item-reference codes stored
// in the record, with "(none)" (code 0) always first.

#include <QComboBox>

#include "qvitemref.h"

// A stored code that the list does not offer (an item not in use or not on
// this panel) is never dropped: it shows as a line of its own that names it
// and says why it is not offered ("G02 (not in use)"), stays selected and is
// given back until the user picks another line, which removes it.
class CCodeComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kVisibleLines = 20;

    explicit CCodeComboBox(QWidget* parent = nullptr);

    // Selects the line of this code: "(none)" for 0, an offered item's line,
    // or the line of an unoffered code.
    void SelectCode(int code);
    // The code of the selected line, 0 when nothing is selected.
    int GetSelectedCode() const;
    // The code of the line that shows a code the list does not offer, 0 when
    // there is none.
    int GetUnlistedCode() const { return m_unlisted; }
    // The text of the line of an unoffered code.
    static QString UnlistedText(const qv::CItemRefs& refs, int code);

protected:
    // Replaces the lines by "(none)" and the offered items of `refs`,
    // keeping the selected code.
    void SetRefs(qv::CItemRefs refs);
    // For a list that picks an item to create rather than showing a stored
    // reference (the scenario wizard): a code it does not offer selects
    // "(none)" instead of a line of its own.
    void SetOfferedOnly(bool offeredOnly) { m_offeredOnly = offeredOnly; }

private:
    void OnActivated(int line);
    void RemoveUnlisted();

    qv::CItemRefs m_refs;
    int m_unlisted = 0; // the code of the unoffered line, 0 when none
    bool m_offeredOnly = false;
};
