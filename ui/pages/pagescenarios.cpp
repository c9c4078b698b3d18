/*
 * Lists the scenario templates under "Outdoor" and "Indoor" header lines. Selecting a template
 * shows its description and enables Create. Create, Enter or a double click runs it. RunScenario
 * resets the working set to that template and lets a dialog edit it. Only on acceptance does it
 * write the set into the record and record one undo step.
 */
#include "pagescenarios.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "qvids.h"
#include "qvstrings.h"
#include "raduzududoc.h"
#include "raduzuduview.h"
#include "scndialog.h"
#include "wraplabel.h"

namespace {

// Item data for header lines, and the value SelectedScenario returns when no template is selected.
constexpr int kHeaderData = -1;
constexpr int kListWidth = 260;
constexpr int kDescriptionWidth = 300;

} // namespace

CPageScenarios::CPageScenarios(qv::CRADuzuduDoc& doc, QWidget* parent) : CFormPageView(doc, tr("Scenarios"), parent)
{
    m_list = WithId(new QListWidget(this), IDC_LIST);
    m_list->setFixedWidth(kListWidth);
    m_create = WithId(new QPushButton(tr("Create"), this), IDC_CREATE);
    m_description = WithId(new CWrapLabel(this), IDC_DESCRIPTION);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_description->setMaximumWidth(kDescriptionWidth);

    auto* side = new QVBoxLayout;
    side->addWidget(m_create, 0, Qt::AlignLeft);
    side->addWidget(m_description);
    side->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(m_list);
    row->addLayout(side, 1);
    BodyLayout()->addLayout(row, 1);
    AddAnchor(m_list, false, true);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &CPageScenarios::OnSelectionChanged);
    connect(m_create, &QPushButton::clicked, this, &CPageScenarios::OnCreate);
    // Enter or a double click on a scenario creates it, as the button does.
    connect(m_list, &QListWidget::itemActivated, this, [this] { OnCreate(); });
}

QString CPageScenarios::GetInfoText() const
{
    return tr("Create programming for inputs, schedules, and relays using templates of common lighting "
              "configurations.");
}

void CPageScenarios::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    m_list->clear();
    m_list->addItem(tr("Outdoor"));
    // Each line keeps its table row in Qt::UserRole. Headers keep kHeaderData, so the line
    // position never has to be mapped back to a row.
    m_list->item(m_list->count() - 1)->setData(Qt::UserRole, kHeaderData);
    for (int row = 0; row < qv::kScenarioCount; ++row) {
        // The Indoor header goes in just before the first indoor row. Scenario r below
        // kScenarioOutdoorCount sits at line r + 1, and the later ones sit at line r + 2.
        if (row == qv::kScenarioOutdoorCount) {
            m_list->addItem(tr("Indoor"));
            m_list->item(m_list->count() - 1)->setData(Qt::UserRole, kHeaderData);
        }
        m_list->addItem(QStringLiteral("    ") + tr(qv::Scenario(row)->shortName));
        m_list->item(m_list->count() - 1)->setData(Qt::UserRole, row);
    }
    // The list starts with nothing selected, and Create stays disabled until a template line is
    // picked.
    m_list->setCurrentRow(-1);
    m_create->setEnabled(false);
}

int CPageScenarios::SelectedScenario() const
{
    const QListWidgetItem* line = m_list->currentItem();
    // The current item may be unselected, which counts as no selection.
    if (!line || !line->isSelected())
        return kHeaderData;
    const int row = line->data(Qt::UserRole).toInt();
    // A row the scenario table does not know also counts as no selection.
    return qv::Scenario(row) ? row : kHeaderData;
}

void CPageScenarios::OnSelectionChanged()
{
    const int row = SelectedScenario();
    m_description->setText(row >= 0 ? tr(qv::Scenario(row)->description) : QString());
    m_create->setEnabled(row >= 0);
}

void CPageScenarios::OnCreate()
{
    const int row = SelectedScenario();
    if (row >= 0)
        RunScenario(row);
}

bool CPageScenarios::RunScenario(int row)
{
    if (!qv::Scenario(row))
        return false;
    // The status line is reset before the dialog, whose checks can post messages through the
    // callback below.
    emit statusMessage(LoadString(qvid::IDS_READY));
    // The dialog edits m_working, which starts from the template of this row.
    m_working.Reset(row);
    bool created = false;
    {
        CScnDialog dialog(GetDocument(), m_working, this, [this](const QString& text) { emit statusMessage(text); });
        created = dialog.exec() == QDialog::Accepted;
    }
    if (!created) {
        // The dialog's checks may have left a message: a cancelled run leaves none.
        emit statusMessage(LoadString(qvid::IDS_READY));
        return false;
    }
    // The page is marked, the set is written into the record, and then the change is recorded
    // under the scenario's short name.
    MarkModified();
    qv::WriteScenario(GetDocument().Record(), m_working);
    // The whole scenario is one step that Undo takes back.
    if (CRADuzuduView* view = GetMainView())
        view->RecordChange(tr("Scenario: %1").arg(tr(qv::Scenario(row)->shortName)));
    // A message is posted only after the set has been written.
    emit statusMessage(LoadString(IDS_SCENARIO_SAVED));
    return true;
}
