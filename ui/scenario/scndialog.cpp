#include "scndialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "accessibility.h"
#include "qvcontrols.h"
#include "qvscenario.h"
#include "raduzududoc.h"
#include "scngroup.h"

namespace {

constexpr int kTopMargin = 20;
constexpr int kBottomMargin = 20;
constexpr int kSmallContent = 80; // below this the dialog keeps its minimum height

} // namespace

CScnDialog::CScnDialog(qv::CRADuzuduDoc& doc, qv::QVScenarioSet& working, QWidget* parent,
                       std::function<void(const QString&)> status)
    : CScrollDialog(parent), CFormValidate(this), m_doc(doc), m_working(working)
{
    SetControlId(this, kDialogId);
    if (status)
        SetStatusSink(std::move(status));
    const qv::QVScenario* scenario = qv::Scenario(working.scenario);
    setWindowTitle(scenario ? tr(scenario->shortName) : tr("Create Scenario"));
    if (!qApp->windowIcon().isNull())
        setWindowIcon(qApp->windowIcon());

    // The steps place their controls in pixels on one canvas of the dialog's
    // width; only the height scrolls.
    GetScrollArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(GetContent());
    layout->setContentsMargins(0, 0, 0, 0);
    m_canvas = new QWidget(GetContent());
    layout->addWidget(m_canvas);
    setMinimumSize(kWidth, kMinHeight);
    setMaximumSize(kWidth, kMaxHeight);

    for (int kind : qv::ScenarioSteps(working.scenario))
        if (auto step = MakeScnStep(kind, *this))
            m_steps.push_back(std::move(step));
    for (const auto& step : m_steps) {
        step->CreateControls();
        step->ShowRows();
    }

    // The template's buttons come last in the tab order, Cancel last of all.
    m_create = new QPushButton(tr("Create Scenario"), m_canvas);
    SetControlId(m_create, IDC_CREATE);
    m_create->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), m_canvas);
    SetControlId(m_cancel, IDC_CANCEL);
    m_cancel->setAutoDefault(false);
    connect(m_create, &QPushButton::clicked, this, &CScnDialog::OnCreate);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetDefaultButtons(m_create, m_cancel);
    // Alt+letters for every caption and button, unique in the dialog.
    ApplyAccessibility(this, false);

    Refresh();
    LayoutSteps();
    // The first control of the first step has the focus when the dialog opens.
    for (QWidget* w : m_canvas->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if ((w->focusPolicy() & Qt::TabFocus) && !w->isHidden()) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
}

CScnDialog::~CScnDialog()
{
    // Steps go first: they refer to controls that the dialog's children hold.
    m_steps.clear();
}

bool CScnDialog::Is24Hour() const { return m_doc.Record().PREFS.TIME_24HR != 0; }

void CScnDialog::LayoutSteps()
{
    int y = kTopMargin;
    for (const auto& step : m_steps)
        step->LayoutStep(y);
    const int height = y < kSmallContent ? kMinHeight : y + kBottomMargin;
    m_canvas->setFixedSize(kWidth, height);
    GetContent()->setFixedSize(kWidth, height);
    resize(kWidth, std::clamp(height, kMinHeight, kMaxHeight));
}

void CScnDialog::Refresh()
{
    // Two passes, so that each input step's duplicate test sees the choices
    // of the steps after it.
    for (const auto& step : m_steps)
        step->StoreStep(true);
    BeginChecks();
    for (const auto& step : m_steps)
        step->StoreStep(true);
    EndChecks(true);
}

bool CScnDialog::CheckSteps()
{
    for (const auto& step : m_steps)
        step->StoreStep(false);
    BeginChecks();
    bool ok = true;
    for (const auto& step : m_steps)
        ok = step->CheckStep() && ok;
    EndChecks(ok);
    if (!ok)
        return false;
    for (const auto& step : m_steps)
        ok = step->CheckStep() && ok;
    return ok;
}

// A control the user has edited is touched: its field row is written from
// it from then on, even where it shows what the row put there.
void CScnDialog::Watch(QLineEdit* edit)
{
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
        Touch(ControlId(edit));
        OnEditChange(ControlId(edit));
    });
}

void CScnDialog::Watch(QComboBox* combo)
{
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, combo] {
        Touch(ControlId(combo));
        OnSelectionChange(ControlId(combo));
    });
}

void CScnDialog::Watch(QAbstractButton* button)
{
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        Touch(ControlId(button));
        OnButtonClick(ControlId(button));
    });
}

void CScnDialog::OnEditChange(int id)
{
    for (const auto& step : m_steps)
        step->OnEditChange(id);
    Refresh();
}

void CScnDialog::OnButtonClick(int id)
{
    for (const auto& step : m_steps)
        step->OnButtonClick(id);
}

void CScnDialog::OnSelectionChange(int id)
{
    for (const auto& step : m_steps)
        step->OnSelectionChange(id);
    // A new choice changes what passes (an input chosen twice, a list left
    // at "(none)"): the marks follow at once.
    Refresh();
}

void CScnDialog::OnCreate()
{
    if (CheckSteps())
        accept();
}
