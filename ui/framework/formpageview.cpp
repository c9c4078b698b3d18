/*
 * Base of every form page: a title, a wrapping info line and a body layout, together with the
 * field tables that exchange the document's records with the page's controls. Rows are built into
 * grids from a field descriptor and a look, and their controls get ids. AddFieldTable then finds
 * each control by its id and connects its user signals to OnUserEdit, which touches the row, marks
 * the document modified and decides again which rows show. LoadPage clears the edit marks and
 * shows every table; ValidatePage stores every table between BeginChecks and EndChecks. Set-up
 * runs once through InitialisePage, and nothing is stored before it.
 */
#include "formpageview.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "choicetexts.h"
#include "accessibility.h"
#include "codecombobox.h"
#include "daterangegroup.h"
#include "editfilter.h"
#include "multilineedit.h"
#include "qvcontrols.h"
#include "radiobox.h"
#include "qvids.h"
#include "raduzududoc.h"
#include "schedtimeeditor.h"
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
    // The page carries an id of its own and takes no keyboard focus itself.
    SetControlId(this, qvid::IDC_PAGE);
    setWindowTitle(caption);
    setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMarginLeft, kMarginTop, kMarginRight, kMarginBottom);
    m_title = WithId(new QLabel(this), qvid::IDC_TITLE);
    m_info = WithId(new CWrapLabel(this), qvid::IDC_INFO);
    // The body gets the stretch, so the title and the info line keep their natural height.
    m_body = new QVBoxLayout;
    layout->addWidget(m_title);
    layout->addWidget(m_info);
    layout->addLayout(m_body, 1);

    // Check messages from CFormValidate reach the window through the statusMessage signal.
    SetStatusSink([this](const QString& text) { emit statusMessage(text); });
}

void CFormPageView::SetId(QWidget* control, int id) { SetControlId(control, id); }

CFormPageView::CRowWidgets CFormPageView::BuildRow(QGridLayout* grid, const CFieldDesc& desc, const CRowLook& look)
{
    // A grid already set on a widget (an edit area that is enabled as one)
    // owns the row's widgets; a grid still to be placed gives them to the page.
    QWidget* parent = grid->parentWidget() ? grid->parentWidget() : this;
    // Each row goes on the next free line of the grid.
    const int line = grid->rowCount();
    CRowWidgets row;
    // Check boxes and radio frames carry their own caption, so they also take the label column:
    // look.span + 1 columns from column 0.
    if (desc.kind == CFieldKind::Check) {
        auto* box = WithId(new QCheckBox(look.label, parent), desc.controlId);
        grid->addWidget(box, line, 0, 1, look.span + 1, look.align);
        row.control = box;
        if (look.deliver)
            look.deliver(box);
        return row;
    }
    if (desc.kind == CFieldKind::Radio) {
        // The frame's title is the caption; the row is found by its first button.
        const CRadioBox radio = MakeRadioBox(parent, look.label, look.lines, desc.controlId, look.orientation);
        grid->addWidget(radio.box, line, 0, 1, look.span + 1, look.align);
        row.control = radio.box;
        if (look.deliver)
            look.deliver(radio.box);
        return row;
    }
    if (desc.kind == CFieldKind::DateRange)
        return BuildDateRangeRow(grid, parent, look);
    if (desc.kind == CFieldKind::SchedTimes)
        return BuildSchedTimesRow(grid, look);
    if (desc.kind == CFieldKind::MultiLineText)
        return BuildMultiLineTextRow(grid, parent, desc, look);
    // Other kinds get a caption in column 0, the control from column 1 over look.span columns, and
    // an optional unit after it.
    auto* caption = new QLabel(look.label, parent);
    if (look.labelId != 0)
        SetId(caption, look.labelId);
    switch (desc.kind) {
    case CFieldKind::Int:
    case CFieldKind::Tenths:
    case CFieldKind::PhotocellLevel: {
        auto* edit = WithId(new CEditFilter(parent), desc.controlId);
        // Wide enough for a few digits; numbers need no more.
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
        row.control = edit;
        break;
    }
    case CFieldKind::Text: {
        auto* edit = WithId(new QLineEdit(parent), desc.controlId);
        // Wide enough to show a text of full length whole, even in wide
        // letters; the 8 pixels are the field's inner margins and the cursor.
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(desc.maxChars, QLatin1Char('W'))) +
                              2 * frame + 8);
        row.control = edit;
        break;
    }
    case CFieldKind::ComboIndex:
    case CFieldKind::Mapped: {
        auto* combo = WithId(new QComboBox(parent), desc.controlId);
        combo->addItems(look.lines);
        row.control = combo;
        break;
    }
    case CFieldKind::Code:
        // Without a maker, a Code row has no control: its caption is placed alone and deliver
        // receives nullptr.
        if (look.makeCodeList)
            row.control = WithId(look.makeCodeList(parent), desc.controlId);
        break;
    case CFieldKind::Check:
    case CFieldKind::Radio:
    // Bits, Time and PowerOn rows get only their caption (and unit), and row.control stays
    // nullptr, because the page makes those controls.
    case CFieldKind::Bits: // a check list is made and filled by its page
    case CFieldKind::Time: // a time entry is made and laid out by its page
    case CFieldKind::DateRange:
    case CFieldKind::SchedTimes:
    case CFieldKind::PowerOn: // a power-on list is made and filled by its page
    case CFieldKind::MultiLineText: // made by BuildMultiLineTextRow
        break;
    }
    if (look.deliver)
        look.deliver(row.control);
    row.label = caption;
    caption->setBuddy(row.control);
    grid->addWidget(caption, line, 0);
    if (row.control)
        grid->addWidget(row.control, line, 1, 1, look.span, look.align);
    // A unit given only by an id starts empty and can be found later by that id.
    if (!look.unit.isEmpty() || look.unitId != 0) {
        auto* unit = new QLabel(look.unit, parent);
        if (look.unitId != 0)
            SetId(unit, look.unitId);
        grid->addWidget(unit, line, 1 + look.span);
        row.unit = unit;
    }
    return row;
}

CFormPageView::CRowWidgets CFormPageView::BuildDateRangeRow(QGridLayout* grid, QWidget* parent, const CRowLook& look)
{
    const int line = grid->rowCount();
    auto* dates = new CDateRangeGroup(*this, parent);
    dates->Bind(look.wholeYearAllowed);
    CRowWidgets row;
    // The group's check box stands for the row.
    row.control = dates->CheckBox();
    // The group spans the grid's lines; a caption stays by its first line.
    if (look.label.isEmpty()) {
        grid->addLayout(dates->Layout(), line, 0, 1, -1);
    } else {
        auto* caption = new QLabel(look.label, parent);
        grid->addWidget(caption, line, 0, Qt::AlignTop);
        grid->addLayout(dates->Layout(), line, 1, 1, -1);
        row.label = caption;
    }
    // A click of the check box or a typed date is an edit of the row, checked as it is made.
    connect(dates, &CDateRangeGroup::edited, this, [this, check = row.control] {
        OnUserEdit(check);
        ValidatePage(true);
    });
    if (look.deliverGroup)
        look.deliverGroup(dates);
    return row;
}

CFormPageView::CRowWidgets CFormPageView::BuildSchedTimesRow(QGridLayout* grid, const CRowLook& look)
{
    const int line = grid->rowCount();
    // The editor makes its controls in the page; a typed time is checked at once.
    auto* editor = new CSchedTimeEditor(*this, *this);
    // A change of type or day only marks the page modified. A typed time also revalidates quietly,
    // so a bad time is marked at once.
    connect(editor, &CSchedTimeEditor::edited, this, [this] { MarkModified(); });
    connect(editor, &CSchedTimeEditor::timeEdited, this, [this] {
        MarkModified();
        ValidatePage(true);
    });
    // Four lines of the look are handed on; a missing one is passed as an empty string.
    editor->Bind(look.openCloseTypes, look.lines.value(0), look.lines.value(1), look.lines.value(2),
                 look.lines.value(3));
    grid->addLayout(editor->Layout(), line, 0, 1, -1);
    CRowWidgets row;
    // The editor's first type drop-down stands for the row.
    row.control = editor->FirstTypeCombo();
    if (look.deliverGroup)
        look.deliverGroup(editor);
    return row;
}

CFormPageView::CRowWidgets CFormPageView::BuildMultiLineTextRow(QGridLayout* grid, QWidget* parent,
                                                              const CFieldDesc& desc, const CRowLook& look)
{
    const int line = grid->rowCount();
    CRowWidgets row;
    auto* edit = WithId(new CMultiLineEdit(parent), desc.controlId);
    row.control = edit;
    if (look.deliver)
        look.deliver(edit);
    // Without a caption the edit takes column 0 as well. For look.span 1 it spans two columns from
    // column 0; with a caption it spans one column from column 1.
    int column = 0;
    if (!look.label.isEmpty()) {
        auto* caption = new QLabel(look.label, parent);
        if (look.labelId != 0)
            SetId(caption, look.labelId);
        caption->setBuddy(edit);
        grid->addWidget(caption, line, 0);
        row.label = caption;
        column = 1;
    }
    grid->addWidget(edit, line, column, 1, look.span + 1 - column, look.align);
    return row;
}

void CFormPageView::AddShownRow(const CRowWidgets& widgets, std::function<bool()> shown)
{
    // The shown predicate is evaluated again on every UpdateShownRows.
    m_shownRows.push_back({widgets, std::move(shown)});
}

void CFormPageView::CheckRowWhileTyping(QWidget* control)
{
    // Only line edits are checked while typing; any other control is ignored.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        CheckWhileTyping(edit);
}

void CFormPageView::UpdateShownRows()
{
    for (const CShownRow& row : m_shownRows) {
        // Visibility changes only where it differs from the predicate, so an unchanged widget is
        // neither shown nor hidden. A missing label, control or unit is skipped.
        const bool show = row.shown();
        for (QWidget* w : {row.widgets.label, row.widgets.control, row.widgets.unit})
            if (w && w->isHidden() == show)
                w->setVisible(show);
    }
}

int CFormPageView::ControlValue(const QWidget* control)
{
    // The code list is tested before the plain drop-down, so it yields its code rather than its
    // line index.
    if (const auto* codes = qobject_cast<const CCodeComboBox*>(control))
        return codes->GetSelectedCode();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentIndex();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isChecked() ? 1 : 0;
    // An edit whose text is not a number reads as 0, as do any other control and nullptr.
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text().toInt();
    return 0;
}

void CFormPageView::InitialisePage()
{
    // The base OnInitialUpdate sets m_initialised, so later calls do nothing.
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
    // Set last: ValidatePage and StorePage treat the page as holding nothing until here.
    m_initialised = true;
}

bool CFormPageView::StorePage()
{
    bool ok = true;
    if (!m_initialised)
        return ok;
    // Store runs before the &&, so every table is stored and marks its failures even after an
    // earlier table failed.
    for (const auto& table : m_fieldTables)
        ok = table->Store(*this) && ok;
    return ok;
}

void CFormPageView::OnPanelChanged() {}

void CFormPageView::PanelChanged()
{
    // The page's own reaction runs first, then rows are hidden or shown for the new panel, then
    // listeners are told.
    OnPanelChanged();
    UpdateShownRows();
    emit panelChanged();
}

void CFormPageView::LoadPage()
{
    // The edit marks are cleared before the controls are filled, so loaded values count as
    // unedited.
    ClearUserEdited();
    ShowFields();
}

void CFormPageView::ShowFields()
{
    for (const auto& table : m_fieldTables)
        table->Show(*this);
    // This runs after all tables are shown, so the shown predicates see the newly loaded values.
    UpdateShownRows();
}

CFieldTable* CFormPageView::AddFieldTable(std::unique_ptr<CFieldTable> table)
{
    // The rows' controls must already exist: each is found by its control id, and a row whose
    // control is not found gets no signal.
    table->Setup(*this);
    for (int row = 0; row < table->RowCount(); ++row) {
        QWidget* control = Control(table->Desc(row).controlId);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            ObserveChanges(edit);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
            ObserveChanges(text);
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            ObserveChanges(combo);
        else if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->group())
            // A click on any button of a radio row is an edit of the row.
            for (QAbstractButton* other : button->group()->buttons())
                connect(other, &QAbstractButton::clicked, this, [this, button] { OnUserEdit(button); });
        else if (button)
            ObserveChanges(button);
        else if (auto* list = qobject_cast<QListWidget*>(control))
            // A tick of a line (filling and loading block the signal).
            connect(list, &QListWidget::itemChanged, this, [this, list] { OnUserEdit(list); });
    }
    // The page owns the table; the pointer returned stays valid while the page lives.
    m_fieldTables.push_back(std::move(table));
    return m_fieldTables.back().get();
}

QString CFormPageView::GetInfoText() const { return QString(); }

void CFormPageView::DeleteItem() {}

bool CFormPageView::CanDeleteItem() const { return false; }

void CFormPageView::MarkModified()
{
    // m_userEdited lets ValidatePage refuse a failing page only after the user has changed
    // something.
    m_userEdited = true;
    m_doc.SetModifiedFlag(true);
    emit documentModified();
    emit commandStateChanged();
}

void CFormPageView::LoadItem() {}

bool CFormPageView::ValidatePage(bool quiet)
{
    // Example: a loud check after an edit in which one row fails gives passed false and ok false,
    // so EndChecks(false) is called, pageStored is not emitted, and the index page refuses the
    // item change. A page whose loaded values fail but which the user has not edited still counts
    // as ok.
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
    // An unknown id is ignored.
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
    // INT_MAX leaves that size limit as it was.
    if (maxWidth != INT_MAX)
        control->setMaximumWidth(maxWidth);
    if (maxHeight != INT_MAX)
        control->setMaximumHeight(maxHeight);
}

void CFormPageView::ObserveChanges(QLineEdit* edit)
{
    // textEdited fires only for the user's typing, not for setText, so loading is never an edit.
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { OnUserEdit(edit); });
}

void CFormPageView::CheckWhileTyping(QLineEdit* edit)
{
    // A quiet validation on every keystroke, in addition to any ObserveChanges connection.
    connect(edit, &QLineEdit::textEdited, this, [this] { ValidatePage(true); });
}

void CFormPageView::ObserveChanges(QPlainTextEdit* edit)
{
    // Texts put in by loading are not edits.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, edit] {
        // textChanged also fires for text set in code, so IsSettingText tells loading apart from
        // typing.
        if (!IsSettingText())
            OnUserEdit(edit);
    });
}

void CFormPageView::ObserveChanges(QAbstractButton* button)
{
    // clicked is not emitted by setChecked, so only the user's clicks count.
    connect(button, &QAbstractButton::clicked, this, [this, button] { OnUserEdit(button); });
}

void CFormPageView::ObserveChanges(QComboBox* combo)
{
    // activated is emitted only for the user's choice, not for setCurrentIndex.
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, combo] { OnUserEdit(combo); });
}

void CFormPageView::OnUserEdit(QWidget* control)
{
    // Touch marks the row as edited so that Store writes it. Then the document is marked modified,
    // and rows are shown or hidden for the edited value.
    Touch(ControlId(control));
    MarkModified();
    UpdateShownRows();
}

QStringList CFormPageView::Lines(const char* const* texts, int count) const
{
    // The translation context is the concrete page's class name, taken from its meta-object.
    return qvchoices::TranslatedLines(metaObject()->className(), texts, count);
}
