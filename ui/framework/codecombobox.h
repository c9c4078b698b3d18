#pragma once
// A drop-down list whose lines carry the codes stored in the record, with
// "(none)" (code 0) always first.

#include <QComboBox>
#include <vector>

#include "qvdataarray.h"

class CCodeComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kVisibleLines = 20;

    explicit CCodeComboBox(QWidget* parent = nullptr);

    // Selects "(none)", then the first line with this code, if any.
    void SelectCode(int code);
    // The code of the selected line, 0 when nothing is selected.
    int GetSelectedCode() const;
    // With keeping on, a code that no line shows (an item of a board or panel
    // that is not configured) shows "(none)" but is given back by
    // GetSelectedCode until the user chooses a line, so browsing never drops
    // a reference. Off by default: the code then falls back to 0.
    void SetKeepUnlisted(bool keep) { m_keepUnlisted = keep; }

protected:
    struct Line {
        QString text;
        int code;
    };
    // Replaces the lines by "(none)" and `lines`, keeping the selected code
    // when it is still listed and falling back to "(none)" otherwise.
    void SetLines(const std::vector<Line>& lines);
    // Lines for the items of `array` that pass `take`, coded index + `base`.
    template <class Take>
    static void AddItems(std::vector<Line>& lines, const qv::CQVDataArray& array, int base, Take take);
    static QString ItemText(const qv::CQVDataArray& array, int index);

private:
    bool m_keepUnlisted = false;
    int m_unlisted = 0; // the kept code, 0 when none
};

template <class Take>
void CCodeComboBox::AddItems(std::vector<Line>& lines, const qv::CQVDataArray& array, int base, Take take)
{
    for (int i = 0; i < array.GetCount(); ++i)
        if (take(i))
            lines.push_back({ItemText(array, i), i + base});
}
