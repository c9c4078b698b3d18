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
    edit->setAccessibleName(tr("Information about the site"));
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
    LoadPage();
}

void CPageSiteInfo::LoadPage()
{
    CFormPageView::LoadPage();
    m_loaded = FromRecordText(GetDocument().Record().PREFS.INFO_TEXT);
    m_shown = CMultiLineEdit::FromStoredText(m_loaded);
    SetText(IDC_SITE_TEXT, m_shown);
}

// The site text is the page's own: several lines, whose line breaks are
// stored the way the loaded text had them.
bool CPageSiteInfo::StorePage()
{
    const bool ok = CFormPageView::StorePage();
    const QString text = GetText(IDC_SITE_TEXT);
    if (text == m_shown)
        return ok; // untouched: the stored text stays exactly as it was
    // Line breaks are stored the way the loaded text had them (CR LF when
    // it had none), so an edit does not rewrite the others.
    QString lineBreak = QStringLiteral("\r\n");
    if (!m_loaded.contains(lineBreak) && m_loaded.contains(QLatin1Char('\n')))
        lineBreak = QStringLiteral("\n");
    QString stored = text;
    stored.replace(QLatin1Char('\n'), lineBreak);
    qv::SetText(GetDocument().Record().PREFS.INFO_TEXT, ToRecordText(stored));
    m_loaded = stored;
    m_shown = text;
    return ok;
}
