#include "pagepanelnames.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "qvrecord.h"
#include "qvtext.h"
#include "raduzududoc.h"

CPagePanelNames::CPagePanelNames(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("Panel Names"), parent)
{
    auto* grid = new QGridLayout;
    auto* master = WithId(new QLineEdit(this), IDC_MASTER_NAME);
    auto* secondary = WithId(new QLineEdit(this), IDC_SECONDARY_NAME);
    grid->addWidget(new QLabel(tr("Master"), this), 0, 0);
    grid->addWidget(master, 0, 1);
    grid->addWidget(WithId(new QLabel(tr("Secondary"), this), IDC_SECONDARY_LABEL), 1, 0);
    grid->addWidget(secondary, 1, 1);
    grid->setColumnStretch(2, 1);
    BodyLayout()->addLayout(grid);
    BodyLayout()->addStretch(1);
    LimitText(IDC_MASTER_NAME, qv::kNameMax);
    LimitText(IDC_SECONDARY_NAME, qv::kNameMax);
    // Wide enough to show a name of full length whole, even in wide letters.
    // The 8 pixels are the field's inner margins and the cursor.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    for (QLineEdit* edit : {master, secondary})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(qv::kNameMax, QLatin1Char('W'))) +
                              2 * frame + 8);
    ObserveChanges(master);
    ObserveChanges(secondary);
}

QString CPagePanelNames::GetInfoText() const
{
    return tr("Define the name of the master and (if present) secondary panel. Panel name is displayed on the main "
              "screen and recorded in log files.");
}

void CPagePanelNames::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    LoadPage();
    OnPanelChanged();
}

void CPagePanelNames::LoadPage()
{
    CFormPageView::LoadPage();
    const qv::QVPrefs& prefs = GetDocument().Record().PREFS;
    SetText(IDC_MASTER_NAME, FromRecordText(prefs.PANEL_NAME_M));
    SetText(IDC_SECONDARY_NAME, FromRecordText(prefs.PANEL_NAME_S));
}

void CPagePanelNames::OnPanelChanged()
{
    const bool secondary = GetDocument().GetPanel().secondaryRelays != 0;
    ShowControl(IDC_SECONDARY_LABEL, secondary);
    ShowControl(IDC_SECONDARY_NAME, secondary);
}

bool CPagePanelNames::StorePage()
{
    const bool ok = CFormPageView::StorePage();
    // The secondary name is kept also while its field is hidden.
    qv::QVPrefs& prefs = GetDocument().Record().PREFS;
    qv::SetText(prefs.PANEL_NAME_M, ToRecordText(GetText(IDC_MASTER_NAME)));
    qv::SetText(prefs.PANEL_NAME_S, ToRecordText(GetText(IDC_SECONDARY_NAME)));
    return ok;
}
