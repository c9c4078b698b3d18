/*
 * Builds the Holiday Dates page: a form over the document's holiday date items, where each item's
 * schedule, year and date range are edited. Each row passes a field pointer into QVHolidayItem to
 * AddItemRows, so the form index view loads and stores that field for the item shown. Once laid
 * out, the year editor is moved into a row behind a fixed "20" label.
 */
#include "pageholdates.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editfilter.h"
#include "qvids.h"
#include "qvlimits.h"
#include "raduzududoc.h"

// INT_MAX sets no height limit on the item list, unlike pages that pass a pixel cap.
CPageHolDates::CPageHolDates(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Holiday Dates"), doc.HolDates(), INT_MAX, parent)
{
    using H = qv::QVHolidayItem;
    // A holiday not in use is neither checked nor stored until an edit puts
    // it in use.
    auto inUse = [](const H& item) { return item.VALID == 1; };
    auto* grid = new QGridLayout;
    AddItemRows(grid, doc.HolDates(),
                {
                    ComboRow<&H::SCHEDULE>(
                        IDC_SCHEDULE, tr("Schedule"),
                        {tr("None"), tr("Hol. Sch. #1"), tr("Hol. Sch. #2"), tr("Hol. Sch. #3"), tr("Hol. Sch. #4")})
                        .Align(Qt::AlignLeft),
                    IntRow<&H::YEAR>(IDC_YEAR, tr("Year"), qv::kHolidayYear, qvid::IDS_YEAR)
                        .Digits(qv::kHolidayYear.maxChars)
                        .CheckWhileTyping()
                        .StoredWhen(inUse)
                        .Into(&m_year),
                });
    // The year is entered as its last two digits after a fixed "20", in two
    // slots that typed digits overwrite.
    m_year->SetTemplate(QString(qv::kHolidayYear.maxChars, QLatin1Char('0')));
    // The width fits four zero digits plus 12 pixels, whatever the font.
    m_year->setFixedWidth(m_year->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    // The year row was the last one AddItemRows added, so the grid's last line is where it goes
    // back.
    const int yearLine = grid->rowCount() - 1;
    grid->removeWidget(m_year);
    auto* yearRow = new QHBoxLayout;
    yearRow->setSpacing(1);
    yearRow->addWidget(new QLabel(QStringLiteral("20"), this));
    yearRow->addWidget(m_year);
    yearRow->addStretch(1);
    grid->addLayout(yearRow, yearLine, 1);
    // Extra width goes to column 2, so the combo and year row keep their size.
    grid->setColumnStretch(2, 1);
    ItemLayout()->addLayout(grid);

    // The dates, read after the year.
    auto* dateGrid = new QGridLayout;
    // A grid of its own, so the date range row's column widths are not tied to the columns above.
    AddItemRows(dateGrid, doc.HolDates(),
                {
                    DateRangeRow<&H::DATE_RANGE>(QString(), doc.Record().PREFS, false).StoredWhen(inUse),
                });
    ItemLayout()->addLayout(dateGrid);
    // The stretch keeps both grids at the top of the item area.
    ItemLayout()->addStretch(1);
}

QString CPageHolDates::GetInfoText() const
{
    return tr("Create custom holidays for single dates or date ranges. The year is required and applies to the "
              "first date in a date range.");
}
