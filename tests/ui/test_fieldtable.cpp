// Field tables: every table of every page, walked generically.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "formindexview.h"
#include "formpageview.h"
#include "pagetable.h"
#include "qvcontrols.h"
#include "raduzududoc.h"
#include "raduzuduview.h"
#include "uiformutil.h"
#include "uitestutil.h"

namespace {

// For every edit row of every page's field tables: one past its upper limit
// fails with the row's message and leaves the record alone (a row stored
// even out of range stores it and still fails); its lower limit passes and
// reaches the record.
TEST(FieldTables, EveryEditRowChecksItsLimitsAndStoresItsLowerLimit)
{
    qv::CRADuzuduDoc doc;
    doc.OnNewDocument();
    // Typing a holiday's year puts it in use, and a holiday in use needs
    // dates: the unused holidays get one (January 1st), so that the year's
    // lower limit is all that is checked.
    for (int i = 0; i < doc.HolDates().GetCount(); ++i) {
        uint8_t* range = doc.HolDates()[i].DATE_RANGE;
        range[0] = range[1] = range[2] = range[3] = 1;
    }
    CRADuzuduView view(doc, NavigationTable());
    view.resize(900, 700);
    view.show();
    int rowsSeen = 0;
    for (CFormPageView* page : view.GetPages()) {
        ASSERT_TRUE(view.SetCurrentPage(page)) << page->GetCaption().toStdString();
        for (const auto& table : page->FieldTables()) {
            if (!table->HasRecord())
                continue;
            for (int row = 0; row < table->RowCount(); ++row) {
                const CFieldDesc& desc = table->Desc(row);
                if (desc.kind != CFieldKind::Int && desc.kind != CFieldKind::Tenths)
                    continue;
                SCOPED_TRACE(page->GetCaption().toStdString() + " control " + std::to_string(desc.controlId));
                auto* edit = FindControlAs<QLineEdit>(page, desc.controlId);
                ASSERT_NE(edit, nullptr);
                // A row whose control the page hides (the ON time of a
                // switch that is not timed) is not the user's to type into.
                if (!edit->isVisibleTo(page))
                    continue;
                ++rowsSeen;
                const int before = table->Get(row);
                const int above = desc.high + 1; // one unit (a tenth for Tenths rows) past the top
                edit->setMaxLength(32767); // the limit of characters is not what is checked here
                PasteOver(edit, CFieldTable::FormatValue(desc, above));
                EXPECT_FALSE(page->ValidatePage(true));
                EXPECT_EQ(page->GetFirstFailId(), desc.controlId);
                EXPECT_EQ(page->GetFirstMessageId(), desc.messageId);
                EXPECT_EQ(table->Get(row), desc.storeOutOfRange ? above : before);

                PasteOver(edit, CFieldTable::FormatValue(desc, desc.low));
                EXPECT_TRUE(page->ValidatePage(true));
                EXPECT_EQ(table->Get(row), desc.low);
                page->LoadPage();
            }
        }
    }
    // The pages built so far carry edit rows; the walk must have met them.
    EXPECT_GT(rowsSeen, 0);
}

} // namespace
