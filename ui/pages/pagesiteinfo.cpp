/*
 * Edits the site text stored in the record's PREFS.INFO_TEXT as one multi-line edit, sized to show
 * six lines.
 */
#include "pagesiteinfo.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QVBoxLayout>

#include "multilineedit.h"
#include "qvrecord.h"
#include "raduzududoc.h"

namespace {

// The number of text lines the edit shows without scrolling.
constexpr int kVisibleLines = 6;

} // namespace

CPageSiteInfo::CPageSiteInfo(qv::CRADuzuduDoc& doc, QWidget* parent) : CFormPageView(doc, tr("Site Info"), parent)
{
    auto* grid = new QGridLayout;
    CMultiLineEdit* edit = nullptr;
    AddRows<qv::QVPrefs>(grid, {
        MultiLineTextRow<&qv::QVPrefs::INFO_TEXT>(IDC_SITE_TEXT, QString(), kMaxCharacters).Into(&edit),
    }, [this] { return &GetDocument().Record().PREFS; });
    edit->setAccessibleName(tr("Information about the site"));
    // The height is six line spacings plus the frame on both sides plus 8 pixels. With a line
    // spacing of 16 and a frame of 1, that is 96 + 2 + 8 = 106.
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * kVisibleLines + 2 * edit->frameWidth() + 8);
    BodyLayout()->addLayout(grid);
    BodyLayout()->addStretch(1);
}

QString CPageSiteInfo::GetInfoText() const
{
    return tr("Enter up to 200 characters of information about the site being configured.");
}

void CPageSiteInfo::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    // The anchor is added once the base class has run its initial update.
    AddAnchor(Control(IDC_SITE_TEXT), true, false);
    // Fills the edit with the stored site text.
    LoadPage();
}
