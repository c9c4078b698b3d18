#include "pageholdates.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editfilter.h"
#include "qvids.h"
#include "raduzududoc.h"

namespace {

constexpr int kYearMax = 99;

} // namespace

CPageHolDates::CPageHolDates(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Holiday Dates"), doc.HolDates(), INT_MAX, parent)
{
    auto* grid = new QGridLayout;
    AddItemRows(grid, doc.HolDates(),
                {
                    ComboRow<&qv::QVHolidayItem::SCHEDULE>(
                        IDC_SCHEDULE, tr("Schedule"),
                        {tr("None"), tr("Hol. Sch. #1"), tr("Hol. Sch. #2"), tr("Hol. Sch. #3"), tr("Hol. Sch. #4")})
                        .Align(Qt::AlignLeft),
                });

    // The year is the page's own (shown with two digits after a fixed "20"):
    // a holiday not in use is neither checked nor stored until an edit puts
    // it in use. The year is entered as its last two digits after a fixed "20".
    m_year = WithId(new CEditFilter(this), IDC_YEAR);
    m_year->SetAllowedChars(QStringLiteral("0123456789"));
    m_year->SetTemplate(QStringLiteral("00"));
    m_year->setMaxLength(kYearChars);
    m_year->setText(QStringLiteral("00"));
    m_year->setFixedWidth(m_year->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    auto* yearLabel = new QLabel(tr("Year"), this);
    yearLabel->setBuddy(m_year);
    auto* yearRow = new QHBoxLayout;
    yearRow->setSpacing(1);
    yearRow->addWidget(new QLabel(QStringLiteral("20"), this));
    yearRow->addWidget(m_year);
    yearRow->addStretch(1);
    const int yearLine = grid->rowCount();
    grid->addWidget(yearLabel, yearLine, 0);
    grid->addLayout(yearRow, yearLine, 1);
    grid->setColumnStretch(2, 1);
    ItemLayout()->addLayout(grid);

    // The dates of a holiday not in use are neither checked nor stored
    // either, and they are read after the year (see StorePage).
    auto* dateGrid = new QGridLayout;
    AddItemRows(dateGrid, doc.HolDates(),
                {
                    DateRangeRow<&qv::QVHolidayItem::DATE_RANGE>(QString(), doc.Record().PREFS, false)
                        .StoredWhen([](const qv::QVHolidayItem& item) { return item.VALID == 1; }),
                });
    ItemLayout()->addLayout(dateGrid);
    ItemLayout()->addStretch(1);

    connect(m_year, &QLineEdit::textEdited, this, &CPageHolDates::OnEdited);
}

QString CPageHolDates::GetInfoText() const
{
    return tr("Create custom holidays for single dates or date ranges. The year is required and applies to the "
              "first date in a date range.");
}

void CPageHolDates::LoadItem()
{
    CFormIndexView::LoadItem();
    const qv::QVHolidayItem* item = CurrentItem(GetDocument().HolDates());
    if (!item)
        return;
    SetInt(IDC_YEAR, item->YEAR, "%.2d");
}

bool CPageHolDates::StorePage()
{
    // The year is read before the base stores the rows, so that its message
    // comes before the dates'. A holiday not in use is neither saved nor
    // checked: it shows what it was loaded with, and any edit puts it in use
    // before it is checked.
    bool ok = true;
    const int current = GetCurrentItem();
    if (current >= 0 && GetDocument().HolDates().IsValid(current)) {
        int year = 0;
        if (ReadInt(IDC_YEAR, year, qvid::IDS_YEAR) && CheckIntRange(IDC_YEAR, year, qvid::IDS_YEAR, 0, kYearMax))
            GetDocument().HolDates()[current].YEAR = static_cast<uint8_t>(year);
        else
            ok = false;
    }
    return CFormIndexView::StorePage() && ok;
}

void CPageHolDates::OnEdited()
{
    MarkModified();
    ValidatePage(true);
}
