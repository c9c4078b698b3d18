#include "pageholdates.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "daterangegroup.h"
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

    // The year and the dates are the page's own: a holiday not in use is
    // neither checked nor stored until an edit puts it in use.
    // The year is entered as its last two digits after a fixed "20".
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

    m_dates = new CDateRangeGroup(*this, this);
    m_dates->Bind(false); // "One day" instead of "All Year"
    ItemLayout()->addLayout(m_dates->Layout());
    ItemLayout()->addStretch(1);

    connect(m_year, &QLineEdit::textEdited, this, &CPageHolDates::OnEdited);
    connect(m_dates, &CDateRangeGroup::edited, this, &CPageHolDates::OnEdited);
}

QString CPageHolDates::GetInfoText() const
{
    return tr("Create custom holidays for single dates or date ranges. The year is required and applies to the "
              "first date in a date range.");
}

void CPageHolDates::OnInitialUpdate()
{
    m_dates->SetDateFormat(GetDocument().Record().PREFS.DATE_FMT);
    CFormIndexView::OnInitialUpdate();
}

void CPageHolDates::LoadPage()
{
    m_dates->SetDateFormat(GetDocument().Record().PREFS.DATE_FMT);
    CFormIndexView::LoadPage();
}

void CPageHolDates::LoadItem()
{
    CFormIndexView::LoadItem();
    const qv::QVHolidayItem* item = CurrentItem(GetDocument().HolDates());
    if (!item)
        return;
    SetInt(IDC_YEAR, item->YEAR, "%.2d");
    m_dates->Load(item->DATE_RANGE);
}

bool CPageHolDates::StorePage()
{
    bool ok = CFormIndexView::StorePage();
    const int current = GetCurrentItem();
    // A holiday not in use is neither saved nor checked: it shows what it
    // was loaded with, and any edit puts it in use before it is checked.
    if (current < 0 || !GetDocument().HolDates().IsValid(current))
        return ok;
    qv::QVHolidayItem& item = GetDocument().HolDates()[current];
    int year = 0;
    if (ReadInt(IDC_YEAR, year, qvid::IDS_YEAR) && CheckIntRange(IDC_YEAR, year, qvid::IDS_YEAR, 0, kYearMax))
        item.YEAR = static_cast<uint8_t>(year);
    else
        ok = false;
    return m_dates->Store(item.DATE_RANGE) && ok;
}

void CPageHolDates::OnEdited()
{
    MarkModified();
    ValidatePage(true);
}
