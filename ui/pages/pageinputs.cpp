#include "pageinputs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <iterator>
#include <optional>

#include "comboindex.h"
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
const char* const kSwitchTypes[] = {
    QT_TRANSLATE_NOOP("CPageInputs", "Momentary NO"), QT_TRANSLATE_NOOP("CPageInputs", "Momentary NC"),
    QT_TRANSLATE_NOOP("CPageInputs", "Toggle NO"), QT_TRANSLATE_NOOP("CPageInputs", "Toggle NC"),
    QT_TRANSLATE_NOOP("CPageInputs", "Momentary NO/Temp Pri"),
    QT_TRANSLATE_NOOP("CPageInputs", "Momentary NC/Temp Pri")};
const char* const kPriorities[] = {QT_TRANSLATE_NOOP("CPageInputs", "Low"), QT_TRANSLATE_NOOP("CPageInputs", "Normal"),
                                   QT_TRANSLATE_NOOP("CPageInputs", "High"),
                                   QT_TRANSLATE_NOOP("CPageInputs", "Master")};
const char* const kMaskings[] = {QT_TRANSLATE_NOOP("CPageInputs", "None"), QT_TRANSLATE_NOOP("CPageInputs", "ON + OFF"),
                                 QT_TRANSLATE_NOOP("CPageInputs", "ON only"),
                                 QT_TRANSLATE_NOOP("CPageInputs", "OFF only")};

const qv::QVPhotocellRange& RangeRow(int range) { return *qv::PhotocellRange(range); }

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
    auto addCombo = [this](QGridLayout* grid, const QString& label, QComboBox* combo, int column) {
        const int row = grid->rowCount();
        auto* caption = new QLabel(label, this);
        caption->setBuddy(combo);
        grid->addWidget(caption, row, column);
        grid->addWidget(combo, row, column + 1);
    };
    auto fill = [this](QComboBox* combo, const char* const* names, int count, int visible) {
        for (int i = 0; i < count; ++i)
            combo->addItem(tr(names[i]));
        combo->setMaxVisibleItems(visible);
    };

    // What the input is and what it controls.
    auto* general = new QGridLayout;
    m_type = WithId(new QComboBox(this), IDC_TYPE);
    static_assert(std::size(kTypes) == qv::kInputTypeCount, "one line per input type");
    fill(m_type, kTypes, qv::kInputTypeCount, qv::kInputTypeCount);
    m_control = WithId(new CRlyGrpComboBox(this), IDC_CONTROL);
    auto* priOn = WithId(new QComboBox(this), IDC_PRI_ON);
    auto* priOff = WithId(new QComboBox(this), IDC_PRI_OFF);
    for (QComboBox* combo : {priOn, priOff}) {
        fill(combo, kPriorities, 4, 4);
        combo->setCurrentIndex(kNormal);
    }
    m_masking = WithId(new QComboBox(this), IDC_MASKING);
    fill(m_masking, kMaskings, 4, 4);
    addCombo(general, tr("Type"), m_type, 0);
    addCombo(general, tr("Control"), m_control, 0);
    addCombo(general, tr("ON priority"), priOn, 0);
    addCombo(general, tr("OFF priority"), priOff, 0);
    addCombo(general, tr("Masking"), m_masking, 0);

    // The settings of each type; only the selected type's box shows.
    auto* switchGrid = new QGridLayout;
    m_switchType = WithId(new QComboBox(this), IDC_SWITCH_TYPE);
    fill(m_switchType, kSwitchTypes, 6, 8);
    addCombo(switchGrid, tr("Switch type"), m_switchType, 0);
    switchGrid->setRowStretch(1, 1);
    m_switchBox = MakeBox(this, switchGrid);

    auto* timedGrid = new QGridLayout;
    m_onTime = AddEditRow(timedGrid, tr("ON time"), IDC_ON_TIME, tr("min."), IDC_ON_TIME_UNIT);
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
    m_levels[LevelOn] = AddEditRow(photoGrid, tr("ON thresh."), IDC_ON_THRESH, QString(), IDC_ON_THRESH_UNIT);
    m_levels[LevelOff] = AddEditRow(photoGrid, tr("OFF thresh."), IDC_OFF_THRESH, QString(), IDC_OFF_THRESH_UNIT);
    m_offDelay = AddEditRow(photoGrid, tr("OFF delay"), IDC_OFF_DELAY, tr("min."), IDC_OFF_DELAY_UNIT);
    m_levels[LevelSensor] =
        AddEditRow(photoGrid, tr("Sensor level"), IDC_SENSOR_LEVEL, QString(), IDC_SENSOR_LEVEL_UNIT);
    m_levels[LevelDesign] =
        AddEditRow(photoGrid, tr("Design level"), IDC_DESIGN_LEVEL, QString(), IDC_DESIGN_LEVEL_UNIT);
    m_photocellBox = MakeBox(this, photoGrid);
    // Room for the longest entry, "7500" or "30.0".
    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_onTime), static_cast<QLineEdit*>(m_offDelay),
                            static_cast<QLineEdit*>(m_levels[LevelOn]), static_cast<QLineEdit*>(m_levels[LevelOff]),
                            static_cast<QLineEdit*>(m_levels[LevelSensor]),
                            static_cast<QLineEdit*>(m_levels[LevelDesign])})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    m_onTime->SetAllowedChars(QStringLiteral("0123456789"));
    m_offDelay->SetAllowedChars(QStringLiteral("0123456789"));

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

    // The masking schedule: when the input is ignored.
    m_editor = new CSchedTimeEditor(*this);
    m_editor->Bind(true, tr("Start"), tr("End"), tr("Mask start"), tr("Mask end"));
    m_dates = new CDateRangeGroup(*this, this);
    m_dates->Bind(true);
    auto* maskLayout = new QVBoxLayout;
    maskLayout->addLayout(m_editor->Layout());
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(tr("Mask date range:"), this), 0, Qt::AlignTop);
    dateRow->addLayout(m_dates->Layout());
    dateRow->addStretch(1);
    maskLayout->addLayout(dateRow);
    m_maskBox = MakeBox(this, maskLayout);
    ItemLayout()->addWidget(m_maskBox);
    ItemLayout()->addStretch(1);

    AddFields<qv::QVInputItem>(
        {
            CodeField<&qv::QVInputItem::DEVICE>(IDC_CONTROL),
            ComboField<&qv::QVInputItem::PRI_ON>(IDC_PRI_ON),
            ComboField<&qv::QVInputItem::PRI_OFF>(IDC_PRI_OFF),
            ComboField<&qv::QVInputItem::TYPE>(IDC_TYPE),
            ComboField<&qv::QVInputItem::MASK_TYPE>(IDC_MASKING),
        },
        [this] { return CurrentInput(); });
    ObserveChanges(m_switchType);
    ObserveChanges(m_onTime);
    // A photocell setting is checked as it is typed.
    for (QLineEdit* edit : {m_levels[LevelOn], m_levels[LevelOff], m_offDelay, m_levels[LevelSensor],
                            m_levels[LevelDesign]}) {
        ObserveChanges(edit);
        connect(edit, &QLineEdit::textEdited, this, [this] { ValidatePage(true); });
    }
    connect(m_type, QOverload<int>::of(&QComboBox::activated), this, &CPageInputs::ShowControls);
    connect(m_masking, QOverload<int>::of(&QComboBox::activated), this, &CPageInputs::OnMaskingChanged);
    connect(m_range, QOverload<int>::of(&QComboBox::activated), this, &CPageInputs::OnRangeChanged);
    connect(m_dates, &CDateRangeGroup::edited, this, [this] {
        MarkModified();
        ValidatePage(true);
    });
}

QString CPageInputs::GetInfoText() const
{
    return tr("Configure inputs for low-voltage switches, motion sensors, and photocells to control relays or "
              "groups.");
}

qv::QVInputItem* CPageInputs::CurrentInput() const
{
    const int current = GetCurrentItem();
    return current >= 0 ? &GetDocument().Inputs()[current] : nullptr;
}

void CPageInputs::ApplyPrefs()
{
    const qv::QVPrefs& prefs = GetDocument().Record().PREFS;
    m_dates->SetDateFormat(prefs.DATE_FMT);
    m_editor->Set24Hour(prefs.TIME_24HR != 0);
}

void CPageInputs::OnInitialUpdate()
{
    m_control->Fill(GetDocument());
    ApplyPrefs();
    CFormIndexView::OnInitialUpdate();
}

void CPageInputs::OnPanelChanged() { RefillItemList(); }

void CPageInputs::LoadPage()
{
    // Filled before the item is loaded, so a group or preset put in use on
    // another page is found when the input names it.
    m_control->Fill(GetDocument());
    ApplyPrefs();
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

void CPageInputs::ShowNumber(int controlId, const QString& text, int limit)
{
    LimitText(controlId, std::max(limit, static_cast<int>(text.size())));
    SetText(controlId, text);
}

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
    CFormIndexView::LoadItem();
    qv::QVInputItem* input = CurrentInput();
    qv::QVInputItem blank = {};
    const qv::QVInputItem& item = input ? *input : blank;
    const bool photocell = item.TYPE == qv::IT_PHOTOCELL;
    const bool timed = qv::IsTimedInput(item.TYPE);

    SelectComboIndex(m_switchType, item.TYPE == qv::IT_SWITCH ? item.INFO1 : 0);
    ShowNumber(IDC_ON_TIME, QString::number(timed ? item.INFO1 : 0), qv::kInputTimedOn.maxChars);

    m_shownRange = photocell ? item.RANGE : 0;
    SelectComboIndex(m_range, m_shownRange);
    int percent[LevelCount] = {0, qv::ShownOffThreshold(0), 0, 0};
    if (photocell)
        ShownLevels(item, percent);
    ShowLevels(percent);
    ShowNumber(IDC_OFF_DELAY, QString::number(photocell ? item.INFO3 : 0), qv::kInputOffDelay.maxChars);

    m_editor->Load(item.MASK);
    m_dates->Load(item.MASK.DATE_RANGE);
    ShowControls();
}

void CPageInputs::ShownLevels(const qv::QVInputItem& item, int percent[LevelCount])
{
    percent[LevelOn] = item.INFO1;
    percent[LevelOff] = qv::ShownOffThreshold(item.INFO2);
    percent[LevelSensor] = item.SENSORLVL;
    percent[LevelDesign] = item.DESIGNLVL;
}

bool CPageInputs::ShowsNumber(int controlId, int stored) const
{
    return !IsTouched(controlId) && GetText(controlId) == QString::number(stored);
}

bool CPageInputs::StorePage()
{
    qv::QVInputItem* input = CurrentInput();
    const int storedType = input ? input->TYPE : 0;
    bool ok = CFormIndexView::StorePage();
    const int current = GetCurrentItem();
    if (!input)
        return ok;
    // Device, priorities, type and masking are stored by the field table. A
    // new type brings the settings of its own controls; otherwise only what
    // the user changed is written, and a stored value is kept as it is.
    const bool retyped = input->TYPE != storedType;
    if (retyped) {
        input->RANGE = 0;
        input->INFO1 = 0;
        input->INFO2 = 0;
        input->INFO3 = 0;
    }
    switch (input->TYPE) {
    case qv::IT_SWITCH:
        if (m_switchType->currentIndex() >= 0 && (retyped || IsTouched(IDC_SWITCH_TYPE)))
            input->INFO1 = static_cast<uint16_t>(m_switchType->currentIndex());
        break;
    case qv::IT_PHOTOCELL: {
        // A new range re-expresses every level, so all of them are written.
        const bool rescaled = retyped || m_shownRange != input->RANGE;
        input->RANGE = static_cast<uint8_t>(m_shownRange);
        int shown[LevelCount] = {};
        ShownLevels(*input, shown);
        int percent[LevelCount] = {};
        bool read[LevelCount] = {};
        for (int level = 0; level < LevelCount; ++level) {
            const int id = kLevelEdits[level];
            const bool keep = !rescaled && !IsTouched(id) && GetText(id) == photocelllevel::Text(ShownRange(), shown[level]);
            read[level] = ReadLevel(id, percent[level]);
            ok = read[level] && ok;
            if (!read[level] || keep)
                continue;
            switch (level) {
            case LevelOn:
                input->INFO1 = static_cast<uint16_t>(percent[level]);
                break;
            case LevelOff:
                input->INFO2 = static_cast<uint8_t>(percent[level]);
                break;
            case LevelSensor:
                input->SENSORLVL = static_cast<uint8_t>(percent[level]);
                break;
            default:
                input->DESIGNLVL = static_cast<uint8_t>(percent[level]);
                break;
            }
        }
        const bool keepDelay = !retyped && ShowsNumber(IDC_OFF_DELAY, input->INFO3);
        int delay = 0;
        if (ReadInt(IDC_OFF_DELAY, delay, qvid::IDS_OFF_DELAY) &&
            CheckIntRange(IDC_OFF_DELAY, delay, qvid::IDS_OFF_DELAY, qv::kInputOffDelay.low, qv::kInputOffDelay.high)) {
            if (!keepDelay)
                input->INFO3 = static_cast<uint8_t>(delay);
        } else {
            ok = false;
        }
        const auto readPercent = [&](int level) {
            return read[level] ? std::optional<int>(percent[level]) : std::nullopt;
        };
        if (!qv::PhotocellThresholdsInOrder(readPercent(LevelOn), readPercent(LevelOff))) {
            AddError(IDC_ON_THRESH, qvid::IDS_OFF_ABOVE_ON);
            ok = false;
        }
        break;
    }
    case qv::IT_TIMED_ON_OFF:
    case qv::IT_TIMED_EXTEND: {
        const bool keep = !retyped && ShowsNumber(IDC_ON_TIME, input->INFO1);
        int minutes = 0;
        if (ReadInt(IDC_ON_TIME, minutes, qvid::IDS_TIMED_ON) &&
            CheckIntRange(IDC_ON_TIME, minutes, qvid::IDS_TIMED_ON, qv::kInputTimedOn.low, qv::kInputTimedOn.high)) {
            if (!keep)
                input->INFO1 = static_cast<uint16_t>(minutes);
        } else {
            ok = false;
        }
        break;
    }
    default:
        break;
    }
    // The masking schedule counts only while masking is on: hidden, it is
    // neither checked nor written. Both parts are checked, so every bad
    // field is marked.
    if (SelectedMasking() != 0) {
        ok = m_editor->Store(input->MASK) && ok;
        ok = m_dates->Store(input->MASK.DATE_RANGE) && ok;
    }
    // An input that was never edited never keeps the user on the page; its
    // failures are still marked and shown in the status bar.
    return ok || !GetArray().IsValid(current);
}
