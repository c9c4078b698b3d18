#include "pageinputs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <iterator>

#include "comboindex.h"
#include "choicetexts.h"
#include "daterangegroup.h"
#include "editfilter.h"
#include "qvids.h"
#include "photocelllevel.h"
#include "qvinputrules.h"
#include "qvlimits.h"
#include "qvphotocell.h"
#include "raduzududoc.h"
#include "rlygrpcombobox.h"
#include "qvtimerules.h"
#include "schedtimeeditor.h"

namespace {

constexpr int kNormal = 1;

const char* const kTypes[] = {
    QT_TRANSLATE_NOOP("CPageInputs", "Switch"), QT_TRANSLATE_NOOP("CPageInputs", "Motion Sensor"),
    QT_TRANSLATE_NOOP("CPageInputs", "Photocell"), QT_TRANSLATE_NOOP("CPageInputs", "Timed-ON/OFF"),
    QT_TRANSLATE_NOOP("CPageInputs", "Timed-ON w/Extend")};
const char* const kMaskings[] = {QT_TRANSLATE_NOOP("CPageInputs", "None"), QT_TRANSLATE_NOOP("CPageInputs", "ON + OFF"),
                                 QT_TRANSLATE_NOOP("CPageInputs", "ON only"),
                                 QT_TRANSLATE_NOOP("CPageInputs", "OFF only")};

const qv::QVPhotocellRange& RangeRow(int range) { return *qv::PhotocellRange(range); }

// The settings of one type, as their rows show and compare them: another
// type's input shows 0 (its INFO fields mean something else).
int SwitchTypeOf(const qv::QVInputItem& item) { return item.TYPE == qv::IT_SWITCH ? item.INFO1 : 0; }
int TimedOnOf(const qv::QVInputItem& item) { return qv::IsTimedInput(item.TYPE) ? item.INFO1 : 0; }
int OffDelayOf(const qv::QVInputItem& item) { return item.TYPE == qv::IT_PHOTOCELL ? item.INFO3 : 0; }
int OnThresholdOf(const qv::QVInputItem& item) { return item.TYPE == qv::IT_PHOTOCELL ? item.INFO1 : 0; }
int OffThresholdOf(const qv::QVInputItem& item) { return item.TYPE == qv::IT_PHOTOCELL ? item.INFO2 : 0; }
int SensorLevelOf(const qv::QVInputItem& item) { return item.TYPE == qv::IT_PHOTOCELL ? item.SENSORLVL : 0; }
int DesignLevelOf(const qv::QVInputItem& item) { return item.TYPE == qv::IT_PHOTOCELL ? item.DESIGNLVL : 0; }

// A new type clears the old type's settings; a new photocell starts with
// the OFF threshold its entry shows for none, as the user sees it.
void StoreType(qv::QVInputItem& item, int type)
{
    const bool retyped = item.TYPE != type;
    qv::SetInputType(item, type);
    if (retyped && type == qv::IT_PHOTOCELL)
        item.INFO2 = static_cast<uint8_t>(qv::ShownOffThreshold(0));
}

// A container whose visibility follows the input type or the masking.
QWidget* MakeBox(QWidget* page, QLayout* layout)
{
    auto* box = new QWidget(page);
    layout->setContentsMargins(0, 0, 0, 0);
    box->setLayout(layout);
    return box;
}

} // namespace

const int CPageInputs::kLevelEdits[LevelCount] = {IDC_ON_THRESH, IDC_OFF_THRESH, IDC_SENSOR_LEVEL, IDC_DESIGN_LEVEL};
const int CPageInputs::kLevelUnits[LevelCount] = {IDC_ON_THRESH_UNIT, IDC_OFF_THRESH_UNIT, IDC_SENSOR_LEVEL_UNIT,
                                                  IDC_DESIGN_LEVEL_UNIT};

CPageInputs::CPageInputs(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Inputs"), doc.Inputs(), INT_MAX, parent)
{
    qv::CQVInputs& inputs = doc.Inputs();

    // What the input is and what it controls. The type is stored first, so
    // that a new type has cleared the old type's settings before the rows
    // of its own settings are stored.
    auto* general = new QGridLayout;
    static_assert(std::size(kTypes) == qv::kInputTypeCount, "one line per input type");
    auto typeRow = ComboRow<&qv::QVInputItem::TYPE>(IDC_TYPE, tr("Type"), Lines(kTypes))
                       .Into(&m_type);
    typeRow.field.set = &StoreType;
    QComboBox* priOn = nullptr;
    QComboBox* priOff = nullptr;
    AddItemRows(general, inputs,
                {
                    std::move(typeRow),
                    CodeRow<&qv::QVInputItem::DEVICE>(IDC_CONTROL, tr("Control"), &m_control),
                    ComboRow<&qv::QVInputItem::PRI_ON>(IDC_PRI_ON, tr("ON priority"), qvchoices::Priorities())
                        .Into(&priOn),
                    ComboRow<&qv::QVInputItem::PRI_OFF>(IDC_PRI_OFF, tr("OFF priority"), qvchoices::Priorities())
                        .Into(&priOff),
                    ComboRow<&qv::QVInputItem::MASK_TYPE>(IDC_MASKING, tr("Masking"), Lines(kMaskings))
                        .Into(&m_masking),
                });
    m_type->setMaxVisibleItems(qv::kInputTypeCount);
    for (QComboBox* combo : {priOn, priOff}) {
        combo->setMaxVisibleItems(4);
        combo->setCurrentIndex(kNormal);
    }
    m_masking->setMaxVisibleItems(4);

    // The settings of each type; only the selected type's box shows, and a
    // hidden box's rows are neither checked nor stored.
    auto* switchGrid = new QGridLayout;
    auto switchRow =
        ComboRow<&qv::QVInputItem::INFO1>(IDC_SWITCH_TYPE, tr("Switch type"), qvchoices::SwitchTypes()).Into(&m_switchType);
    switchRow.field.get = &SwitchTypeOf;
    AddItemRows(switchGrid, inputs, {std::move(switchRow)});
    m_switchType->setMaxVisibleItems(8);
    switchGrid->setRowStretch(1, 1);
    m_switchBox = MakeBox(this, switchGrid);

    auto* timedGrid = new QGridLayout;
    auto onTimeRow = IntRow<&qv::QVInputItem::INFO1>(IDC_ON_TIME, tr("ON time"), qv::kInputTimedOn,
                                                     qvid::IDS_TIMED_ON)
                         .Unit(tr("min."), IDC_ON_TIME_UNIT)
                         .Into(&m_onTime);
    onTimeRow.field.get = &TimedOnOf;
    AddItemRows(timedGrid, inputs, {std::move(onTimeRow)});
    timedGrid->setRowStretch(1, 1);
    m_timedBox = MakeBox(this, timedGrid);

    auto* photoGrid = new QGridLayout;
    m_range = WithId(new QComboBox(this), IDC_RANGE);
    for (int range = 0; range < qv::kPhotocellRangeCount; ++range)
        m_range->addItem(QString::fromLatin1(RangeRow(range).text));
    m_range->setMaxVisibleItems(qv::kPhotocellRangeCount);
    auto* rangeLabel = new QLabel(tr("Range"), this);
    rangeLabel->setBuddy(m_range);
    photoGrid->addWidget(rangeLabel, 0, 0);
    photoGrid->addWidget(m_range, 0, 1, 1, 2);
    auto levelRow = [this](auto row, Level level, int (*get)(const qv::QVInputItem&)) {
        row.field.get = get;
        return std::move(row).CheckWhileTyping().Into(&m_levels[level]);
    };
    auto offDelayRow = IntRow<&qv::QVInputItem::INFO3>(IDC_OFF_DELAY, tr("OFF delay"), qv::kInputOffDelay,
                                                       qvid::IDS_OFF_DELAY)
                           .Unit(tr("min."), IDC_OFF_DELAY_UNIT)
                           .CheckWhileTyping()
                           .Into(&m_offDelay);
    offDelayRow.field.get = &OffDelayOf;
    AddItemRows(photoGrid, inputs,
                {
                    levelRow(PhotocellLevelRow<&qv::QVInputItem::INFO1>(IDC_ON_THRESH, tr("ON thresh."),
                                                                        &m_shownRange, IDC_ON_THRESH_UNIT),
                             LevelOn, &OnThresholdOf),
                    levelRow(PhotocellLevelRow<&qv::QVInputItem::INFO2>(IDC_OFF_THRESH, tr("OFF thresh."),
                                                                        &m_shownRange, IDC_OFF_THRESH_UNIT)
                                 .ShownAs(&qv::ShownOffThreshold),
                             LevelOff, &OffThresholdOf),
                    std::move(offDelayRow),
                    levelRow(PhotocellLevelRow<&qv::QVInputItem::SENSORLVL>(IDC_SENSOR_LEVEL, tr("Sensor level"),
                                                                            &m_shownRange, IDC_SENSOR_LEVEL_UNIT),
                             LevelSensor, &SensorLevelOf),
                    levelRow(PhotocellLevelRow<&qv::QVInputItem::DESIGNLVL>(IDC_DESIGN_LEVEL, tr("Design level"),
                                                                            &m_shownRange, IDC_DESIGN_LEVEL_UNIT),
                             LevelDesign, &DesignLevelOf),
                });
    // The photocell's own rules, checked right after its levels (so before
    // the masking schedule).
    FieldTables().back()->CheckAfterRows([this] { return StoreRangeAndCheckThresholds(); });
    m_photocellBox = MakeBox(this, photoGrid);
    // Room for the longest entry, "7500" or "30.0".
    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_onTime), static_cast<QLineEdit*>(m_offDelay),
                            static_cast<QLineEdit*>(m_levels[LevelOn]), static_cast<QLineEdit*>(m_levels[LevelOff]),
                            static_cast<QLineEdit*>(m_levels[LevelSensor]),
                            static_cast<QLineEdit*>(m_levels[LevelDesign])})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);

    auto* top = new QHBoxLayout;
    auto* generalColumn = new QVBoxLayout;
    generalColumn->addLayout(general);
    generalColumn->addStretch(1);
    top->addLayout(generalColumn);
    top->addSpacing(16);
    auto* typeColumn = new QVBoxLayout;
    typeColumn->addWidget(m_switchBox);
    typeColumn->addWidget(m_timedBox);
    typeColumn->addWidget(m_photocellBox);
    typeColumn->addStretch(1);
    top->addLayout(typeColumn);
    top->addStretch(1);
    ItemLayout()->addLayout(top);

    // The masking schedule: when the input is ignored. Its times and dates
    // are both checked, so every bad field is marked; while masking is off
    // they are hidden, and so neither checked nor stored.
    const qv::QVPrefs& prefs = doc.Record().PREFS;
    auto* maskGrid = new QGridLayout;
    AddItemBlockRows(maskGrid, inputs, &qv::QVInputItem::MASK,
                     {
                         SchedTimesRow(prefs, true, {tr("Start"), tr("End"), tr("Mask start"), tr("Mask end")},
                                       &m_editor),
                         DateRangeRow<&qv::QVTimeBlock::DATE_RANGE>(tr("Mask date range:"), prefs, true, &m_dates),
                     });
    maskGrid->setColumnStretch(1, 1);
    m_maskBox = MakeBox(this, maskGrid);
    ItemLayout()->addWidget(m_maskBox);
    ItemLayout()->addStretch(1);

    connect(m_type, QOverload<int>::of(&QComboBox::activated), this, &CPageInputs::ShowControls);
    connect(m_masking, QOverload<int>::of(&QComboBox::activated), this, &CPageInputs::OnMaskingChanged);
    connect(m_range, QOverload<int>::of(&QComboBox::activated), this, &CPageInputs::OnRangeChanged);
}

QString CPageInputs::GetInfoText() const
{
    return tr("Configure inputs for low-voltage switches, motion sensors, and photocells to control relays or "
              "groups.");
}

qv::QVInputItem* CPageInputs::CurrentInput() const { return CurrentItem(GetDocument().Inputs()); }

void CPageInputs::OnInitialUpdate()
{
    m_control->Fill(GetDocument());
    CFormIndexView::OnInitialUpdate();
}

void CPageInputs::OnPanelChanged() { RefillItemList(); }

void CPageInputs::LoadPage()
{
    // Filled before the item is loaded, so a group or preset put in use on
    // another page is found when the input names it.
    m_control->Fill(GetDocument());
    CFormIndexView::LoadPage();
}

int CPageInputs::SelectedType() const
{
    const qv::QVInputItem* input = CurrentInput();
    if (m_type->currentIndex() >= 0 || !input)
        return m_type->currentIndex();
    return input->TYPE; // a type the page does not offer stays as stored
}

int CPageInputs::SelectedMasking() const
{
    const qv::QVInputItem* input = CurrentInput();
    if (m_masking->currentIndex() >= 0 || !input)
        return m_masking->currentIndex();
    return input->MASK_TYPE;
}

int CPageInputs::ShownRange() const { return qv::PhotocellRange(m_shownRange) ? m_shownRange : 0; }

void CPageInputs::ShowLevels(const int percent[LevelCount])
{
    for (int level = 0; level < LevelCount; ++level)
        photocelllevel::Show(*this, kLevelEdits[level], kLevelUnits[level], ShownRange(), percent[level]);
}

bool CPageInputs::ReadLevel(int controlId, int& percent)
{
    return photocelllevel::Read(*this, controlId, ShownRange(), percent);
}

void CPageInputs::ShowControls()
{
    const int type = SelectedType();
    m_switchBox->setVisible(type == qv::IT_SWITCH);
    m_photocellBox->setVisible(type == qv::IT_PHOTOCELL);
    m_timedBox->setVisible(qv::IsTimedInput(type));
    m_maskBox->setVisible(SelectedMasking() != 0);
}

void CPageInputs::OnMaskingChanged()
{
    const bool wasOn = !m_maskBox->isHidden();
    ShowControls();
    if (SelectedMasking() == 0)
        return;
    // Masking switched on starts from a weekday pattern.
    if (!wasOn)
        m_editor->SetDaysType(qv::MaskingDaysType(m_editor->GetDaysType()));
    m_dates->Display();
    m_editor->RebuildDayList();
}

void CPageInputs::OnRangeChanged(int range)
{
    if (range == m_shownRange)
        return;
    // The levels keep their percentages; only their expression changes, so
    // each must read in the range they are shown in.
    BeginChecks();
    int percent[LevelCount] = {};
    bool ok = true;
    for (int level = 0; level < LevelCount; ++level)
        ok = ReadLevel(kLevelEdits[level], percent[level]) && ok;
    if (!ok) {
        SelectComboIndex(m_range, m_shownRange);
        ValidatePage(false);
        return;
    }
    m_shownRange = range;
    ShowLevels(percent);
    EndChecks(true);
    MarkModified();
}

void CPageInputs::LoadItem()
{
    // The levels are shown in the input's range, which the page holds and
    // changes (see OnRangeChanged); it is set before the rows show them.
    qv::QVInputItem* input = CurrentInput();
    m_shownRange = input && input->TYPE == qv::IT_PHOTOCELL ? input->RANGE : 0;
    SelectComboIndex(m_range, m_shownRange);
    CFormIndexView::LoadItem();
    ShowControls();
}

bool CPageInputs::StoreRangeAndCheckThresholds()
{
    // The rows have stored the type (a new type clears the old type's
    // settings) and the settings of the type's own box. The range is the
    // page's own: the levels were read in it, and "OFF must be higher than
    // ON" compares the two thresholds as they read (one that failed is
    // marked already).
    qv::QVInputItem* input = CurrentInput();
    if (!input || input->TYPE != qv::IT_PHOTOCELL)
        return true;
    input->RANGE = static_cast<uint8_t>(m_shownRange);
    return photocelllevel::CheckThresholdOrder(*this, IDC_ON_THRESH, IDC_OFF_THRESH, ShownRange());
}

bool CPageInputs::StorePage()
{
    const bool ok = CFormIndexView::StorePage();
    const int current = GetCurrentItem();
    // An input that was never edited never keeps the user on the page; its
    // failures are still marked and shown in the status bar.
    return ok || !GetArray().IsValid(current);
}
