#pragma once
// The controls of a whole time block on a page: the schedule time editor for
// times and days, and the date range group (whole year allowed).

#include <QObject>

#include "qvrecord.h"

class QVBoxLayout;
class CDateRangeGroup;
class CFormPageView;
class CSchedTimeEditor;

namespace qv {
class CRADuzuduDoc;
}

class CTimeBlockFields : public QObject {
    Q_OBJECT
public:
    CTimeBlockFields(CFormPageView& owner, bool openCloseTypes, const QString& firstTitle,
                     const QString& secondTitle);

    QVBoxLayout* Layout() const { return m_layout; }
    CSchedTimeEditor* Editor() const { return m_editor; }
    CDateRangeGroup* Dates() const { return m_dates; }
    // Takes the date format and the clock display from the preferences.
    void ApplyPrefs(const qv::CRADuzuduDoc& doc);
    void Load(const qv::QVTimeBlock& block);
    // Times first; the dates are stored (and checked) only once the times read.
    bool Store(qv::QVTimeBlock& block);

private:
    CFormPageView& m_owner;
    CSchedTimeEditor* m_editor;
    CDateRangeGroup* m_dates;
    QVBoxLayout* m_layout;
};
