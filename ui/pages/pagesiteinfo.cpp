#include "pagesiteinfo.h"

#include <QFontMetrics>
#include <QVBoxLayout>

#include "multilineedit.h"
#include "qvcontrols.h"
#include "qvrecord.h"
#include "qvtext.h"
#include "raduzududoc.h"

namespace {

constexpr int kVisibleLines = 6;

} // namespace

CPageSiteInfo::CPageSiteInfo(qv::CRADuzuduDoc& doc, QWidget* parent) : CFormPageView(doc, tr("Site Info"), parent)
{
    auto* edit = WithId(new CMultiLineEdit(this), IDC_SITE_TEXT);
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * kVisibleLines + 2 * edit->frameWidth() + 8);
    BodyLayout()->addWidget(edit);
    BodyLayout()->addStretch(1);
    LimitText(IDC_SITE_TEXT, kMaxCharacters);
    ObserveChanges(edit);
}

QString CPageSiteInfo::GetInfoText() const
{
    return tr("Enter up to 200 characters of information about the site being configured.");
}

void CPageSiteInfo::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    AddAnchor(FindControl(this, IDC_SITE_TEXT), true, false);
    LoadText();
}

void CPageSiteInfo::LoadPage()
{
    CFormPageView::LoadPage();
    LoadText();
}

void CPageSiteInfo::LoadText()
{
    SetText(IDC_SITE_TEXT, CMultiLineEdit::FromStoredText(FromRecordText(GetDocument().Record().PREFS.INFO_TEXT)));
}

bool CPageSiteInfo::StorePage()
{
    if (!CFormPageView::StorePage())
        return false;
    // Line breaks are kept, as CR LF like the stored texts have them.
    const QString text = CMultiLineEdit::ToStoredText(GetText(IDC_SITE_TEXT));
    qv::SetText(GetDocument().Record().PREFS.INFO_TEXT, ToRecordText(text));
    return true;
}
