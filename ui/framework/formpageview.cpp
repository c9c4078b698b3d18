#include "formpageview.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "accessibility.h"
#include "editfilter.h"
#include "qvcontrols.h"
#include "qvids.h"
#include "raduzududoc.h"
#include "wraplabel.h"

namespace {

constexpr int kMarginLeft = 7;
constexpr int kMarginTop = 7;
constexpr int kMarginRight = 20;  // the info line and anchored controls keep this right margin
constexpr int kMarginBottom = 20; // anchored lists keep this bottom margin

} // namespace

CFormPageView::CFormPageView(qv::CRADuzuduDoc& doc, const QString& caption, QWidget* parent)
    : QWidget(parent), CFormValidate(this), m_doc(doc), m_caption(caption)
{
    SetControlId(this, qvid::IDC_PAGE);
    setWindowTitle(caption);
    setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMarginLeft, kMarginTop, kMarginRight, kMarginBottom);
    m_title = WithId(new QLabel(this), qvid::IDC_TITLE);
    m_info = WithId(new CWrapLabel(this), qvid::IDC_INFO);
    m_body = new QVBoxLayout;
    layout->addWidget(m_title);
    layout->addWidget(m_info);
    layout->addLayout(m_body, 1);

    SetStatusSink([this](const QString& text) { emit statusMessage(text); });
}

void CFormPageView::SetId(QWidget* control, int id) { SetControlId(control, id); }

CEditFilter* CFormPageView::AddEditRow(QGridLayout* grid, const QString& label, int id, const QString& unit,
                                       int unitId)
{
    const int row = grid->rowCount();
    auto* caption = new QLabel(label, this);
    auto* edit = WithId(new CEditFilter(this), id);
    caption->setBuddy(edit);
    // Wide enough for a few digits; numbers need no more.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    if (!unit.isEmpty() || unitId != 0) {
        auto* unitLabel = new QLabel(unit, this);
        if (unitId != 0)
            SetId(unitLabel, unitId);
        grid->addWidget(unitLabel, row, 2);
    }
    return edit;
}

void CFormPageView::InitialisePage()
{
    if (m_initialised)
        return;
    OnInitialUpdate();
    // Labels lead to their controls and every control has a name.
    ApplyAccessibility(this);
}

void CFormPageView::OnInitialUpdate()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(18);
    font.setBold(true);
    m_title->setFont(font);
    m_title->setText(m_caption);
    AddAnchor(m_info, true, false);
    m_info->setText(GetInfoText());
    m_initialised = true;
}

bool CFormPageView::StorePage()
{
    bool ok = true;
    if (!m_initialised)
        return ok;
    for (const auto& table : m_fieldTables)
        ok = table->Store(*this) && ok;
    return ok;
}

void CFormPageView::OnPanelChanged() {}

void CFormPageView::PanelChanged()
{
    OnPanelChanged();
    emit panelChanged();
}

void CFormPageView::LoadPage()
{
    ClearUserEdited();
    ShowFields();
}

void CFormPageView::ShowFields()
{
    for (const auto& table : m_fieldTables)
        table->Show(*this);
}

CFieldTable* CFormPageView::AddFieldTable(std::unique_ptr<CFieldTable> table)
{
    table->Setup(*this);
    for (int row = 0; row < table->RowCount(); ++row) {
        QWidget* control = Control(table->Desc(row).controlId);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            ObserveChanges(edit);
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            ObserveChanges(combo);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            ObserveChanges(button);
    }
    m_fieldTables.push_back(std::move(table));
    return m_fieldTables.back().get();
}

QString CFormPageView::GetInfoText() const { return QString(); }

void CFormPageView::DeleteItem() {}

bool CFormPageView::CanDeleteItem() const { return false; }

void CFormPageView::MarkModified()
{
    m_userEdited = true;
    m_doc.SetModifiedFlag(true);
    emit documentModified();
    emit commandStateChanged();
}

void CFormPageView::LoadItem() {}

bool CFormPageView::ValidatePage(bool quiet)
{
    BeginChecks();
    // Until its set-up the page's controls hold nothing to store.
    const bool passed = !m_initialised || StorePage();
    // Values that fail are marked and shown in the status bar either way.
    const bool ok = passed || !m_userEdited;
    EndChecks(quiet || ok);
    if (ok && m_initialised)
        emit pageStored(quiet);
    return ok;
}

void CFormPageView::ShowControl(int controlId, bool show)
{
    if (QWidget* w = Control(controlId))
        w->setVisible(show);
}

void CFormPageView::AddAnchor(QWidget* control, bool stretchWidth, bool stretchHeight, int maxWidth, int maxHeight)
{
    QSizePolicy policy = control->sizePolicy();
    if (stretchWidth)
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
    if (stretchHeight)
        policy.setVerticalPolicy(QSizePolicy::Expanding);
    control->setSizePolicy(policy);
    if (maxWidth != INT_MAX)
        control->setMaximumWidth(maxWidth);
    if (maxHeight != INT_MAX)
        control->setMaximumHeight(maxHeight);
}

void CFormPageView::ObserveChanges(QLineEdit* edit)
{
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { OnUserEdit(edit); });
}

void CFormPageView::CheckWhileTyping(QLineEdit* edit)
{
    connect(edit, &QLineEdit::textEdited, this, [this] { ValidatePage(true); });
}

void CFormPageView::ObserveChanges(QPlainTextEdit* edit)
{
    // Texts put in by loading are not edits.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, edit] {
        if (!IsSettingText())
            OnUserEdit(edit);
    });
}

void CFormPageView::ObserveChanges(QAbstractButton* button)
{
    connect(button, &QAbstractButton::clicked, this, [this, button] { OnUserEdit(button); });
}

void CFormPageView::ObserveChanges(QComboBox* combo)
{
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, combo] { OnUserEdit(combo); });
}

void CFormPageView::OnUserEdit(QWidget* control)
{
    Touch(ControlId(control));
    MarkModified();
}
