/*
 * Implements the panel-derived counts and the behaviour of the item arrays. The base CQVDataArray
 * methods do nothing or return empty values. CQVItemArray adds validity, clearing and names over
 * items that live in the record. Each subclass here supplies its cleared field values. The
 * panel-dependent arrays also supply existence and labels, read through a reference to a shared
 * QVPanelConfig. Their Exists tests read only the counts that DeriveCounts fills, so those counts
 * follow a changed panel type only after DeriveCounts runs again.
 */
#include "qvdataarray.h"

#include <cstdio>
#include <cstring>

namespace qv {

namespace {

std::string Format(const char* fmt, int value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, value);
    return buf;
}

// The cleared time block: all zero, then Monday to Friday.
void ClearTimeBlock(QVTimeBlock& tb)
{
    // Every field is zeroed first, then only DAYS_TYPE is set.
    std::memset(&tb, 0, sizeof tb);
    tb.DAYS_TYPE = DT_MONFRI;
}

// These tables are indexed by the clamped panel type. For example, masterType 2 gives 16 relays, 4
// aux inputs and 2 dry contacts.
const int kMasterRelays[] = {4, 8, 16, 24};
const int kMasterAux[] = {2, 4, 4, 6};
const int kMasterDry[] = {0, 2, 2, 3};
const int kSecondaryRelays[] = {0, 8, 16, 24};
const int kSecondaryAux[] = {0, 4, 4, 6};
const int kSecondaryDry[] = {0, 2, 2, 3};

// Keeps any stored type inside the four-entry tables: -1 reads as 0 and 7 reads as 3.
int Clamp03(int v) { return v < 0 ? 0 : (v > 3 ? 3 : v); }

} // namespace

void QVPanelConfig::DeriveCounts()
{
    const int m = Clamp03(masterType);
    const int s = Clamp03(secondaryType);
    masterRelays = kMasterRelays[m];
    masterAux = kMasterAux[m];
    masterDryContacts = kMasterDry[m];
    secondaryRelays = kSecondaryRelays[s];
    secondaryAux = kSecondaryAux[s];
    secondaryDryContacts = kSecondaryDry[s];
}

uint32_t QVPanelConfig::InfoFlags(uint32_t old) const
{
    // Bits 0..3 hold masterType + 1, bits 4..7 hold secondaryType + 1, and bits 8..11 hold the low
    // nibble of dimmerBoards. For example, types 1 and 0 with boards 1, over old 0, give 0x112.
    return (old & 0xFFFFF000u) | static_cast<uint32_t>((masterType + 1) & 0xF) |
           (static_cast<uint32_t>((secondaryType + 1) & 0xF) << 4) |
           (static_cast<uint32_t>(dimmerBoards & 0xF) << 8);
}

// ---------------------------------------------------------------------------
// Base behaviour

bool CQVDataArray::IsValid(int) const { return false; }
bool CQVDataArray::Exists(int) const { return true; }
void CQVDataArray::SetValid(int) {}
void CQVDataArray::Clear(int) {}
int CQVDataArray::GetCount() const { return 0; }
std::string CQVDataArray::GetName(int) const { return std::string(); }
void CQVDataArray::SetName(int, const std::string&) {}

// Each subclass constructor calls this from its own body, so the virtual Clear and GetCount
// already resolve to that subclass.
void CQVDataArray::ClearAll()
{
    for (int i = 0; i < GetCount(); ++i)
        Clear(i);
}

// The prefix is followed by the index from 1 in two digits: prefix "G" with index 2 gives "G03".
std::string CQVDataArray::GetLabel(int index) const { return m_prefix + Format("%.2d", index + 1); }

std::string CQVDataArray::GetListText(int index, bool withMark) const
{
    std::string text;
    if (withMark)
        text = IsValid(index) ? std::string(1, kListBullet) : std::string("  ");
    text += GetLabel(index);
    text += ' ';
    text += GetName(index);
    return text;
}

// ---------------------------------------------------------------------------
// Cleared values

void CQVOpenClose::ClearFields(QVOpenCloseItem& item) { ClearTimeBlock(item.TIME); }

void CQVRelayFunc::ClearFields(QVRelayItem& item) { item.FUNC = 0; }

void CQVGroups::ClearFields(QVGroupItem& item)
{
    item.DIMMODE = 0;
    // A cleared group dims on to 100 rather than 0.
    item.DIMON = 100;
    item.DIMOFF = 0;
    item.RELAYS[0] = item.RELAYS[1] = 0;
    item.DIMMERS = 0;
}

void CQVSchedules::ClearFields(QVScheduleItem& item)
{
    item.DEVICE = 0;
    // Both priorities clear to 1, not 0, here and in the holiday schedules, inputs and dimmer
    // input switches.
    item.PRI_ON = 1;
    item.PRI_OFF = 1;
    ClearTimeBlock(item.TIME);
}

void CQVHolDates::ClearFields(QVHolidayItem& item)
{
    item.SCHEDULE = 0;
    item.YEAR = 0;
    std::memset(item.DATE_RANGE, 0, sizeof item.DATE_RANGE);
}

void CQVHolScheds::ClearFields(QVHolSchItem& item)
{
    item.DEVICE = 0;
    item.PRI_ON = 1;
    item.PRI_OFF = 1;
    item.ON_TYPE = item.OFF_TYPE = 0;
    item.ON = item.OFF = 0;
}

void CQVInputs::ClearFields(QVInputItem& item)
{
    item.DEVICE = 0;
    item.TYPE = 0;
    item.INFO1 = 0;
    item.INFO2 = item.INFO3 = 0;
    item.RANGE = item.SENSORLVL = item.DESIGNLVL = 0;
    item.MASK_TYPE = 0;
    item.PRI_ON = 1;
    item.PRI_OFF = 1;
    ClearTimeBlock(item.MASK);
}

void CQVOutputs::ClearFields(QVOutputItem& item) { item.TYPE = item.CONTROL = item.DEVICE = item.SWEEP = 0; }

void CQVUsers::ClearFields(QVUserItem& item)
{
    item.USERLEVEL = 1; // LIMITED
    item.PASSWORD = 0;
}

void CQVPresets::ClearFields(QVPresetItem& item)
{
    std::memset(item.ACTION, 0, sizeof item.ACTION);
    std::memset(item.DEVICE, 0, sizeof item.DEVICE);
    std::memset(item.LEVEL, 0, sizeof item.LEVEL);
}

void CQVDimmers::ClearFields(QVDimmerItem& item)
{
    item.DIMTOOFF = item.DTOFFLVL = item.DTOFFTM = item.FADEDNTM = item.FADEUPTM = 0;
    item.RLSWITCH = item.RLMODE = 0;
    item.RLRATE = 1; // Medium
    item.TASKLVL = item.PHOTO = item.RELAY = 0;
}

void CQVDiminps::ClearFields(QVDimInpItem& item)
{
    for (int s = 0; s < kDimInpSwitches; ++s) {
        item.DEVICE[s] = 0;
        item.TYPE[s] = 0;
        item.INFO[s] = 0;
        item.PRI_ON[s] = 1;
        item.PRI_OFF[s] = 1;
    }
}

// ---------------------------------------------------------------------------
// Labels and existence of the panel-dependent arrays

bool CQVRelayFunc::Exists(int i) const
{
    if (!InRange(i))
        return false;
    // Indices 0..23 are master relays and 24 onward secondary ones, each compared with its derived
    // count. With masterType 0 (4 relays), index 5 does not exist.
    return i <= 23 ? i < m_panel.masterRelays : i - 24 < m_panel.secondaryRelays;
}

std::string CQVRelayFunc::GetLabel(int i) const
{
    return RelayLabel(i);
}

bool CQVInputs::Exists(int i) const
{
    if (!InRange(i))
        return false;
    // Input layout: 0..23 master relay inputs, 24..47 secondary relay inputs, 48..53 master aux,
    // 54 onward secondary aux.
    if (i <= 23)
        return i < m_panel.masterRelays;
    if (i <= 47)
        return i - 24 < m_panel.secondaryRelays;
    if (i <= 53)
        return i - 48 < m_panel.masterAux;
    return i - 54 < m_panel.secondaryAux;
}

std::string CQVInputs::GetLabel(int i) const
{
    // Each block numbers from 1: index 0 gives "MI01", 24 gives "SI01", 48 gives "MAX1" and 54
    // gives "SAX1".
    if (i <= 23)
        return Format("MI%.2d", i + 1);
    if (i <= 47)
        return Format("SI%.2d", i - 23);
    if (i <= 53)
        return Format("MAX%d", i - 47);
    return Format("SAX%d", i - 53);
}

bool CQVOutputs::Exists(int i) const
{
    if (!InRange(i))
        return false;
    // Indices 0..2 are master dry contacts and 3 onward are secondary ones.
    return i <= 2 ? i < m_panel.masterDryContacts : i - 3 < m_panel.secondaryDryContacts;
}

std::string CQVOutputs::GetLabel(int i) const { return i <= 2 ? Format("MDC%d", i + 1) : Format("SDC%d", i - 2); }

// Eight channels per board. An index exists only when the bit of its board is set, so dimmerBoards
// 1 leaves indices 0..7.
bool CQVDimmers::Exists(int i) const { return InRange(i) && ((m_panel.dimmerBoards >> (i / 8)) & 1); }

std::string CQVDimmers::GetLabel(int i) const
{
    char buf[16];
    // Board then channel, both from 1: index 9 gives "DM22".
    std::snprintf(buf, sizeof buf, "DM%.1d%.1d", i / 8 + 1, i % 8 + 1);
    return buf;
}

// Four switches per board, so index 5 needs bit 1 and is labelled "DI22".
bool CQVDiminps::Exists(int i) const { return InRange(i) && ((m_panel.dimmerBoards >> (i / 4)) & 1); }

std::string CQVDiminps::GetLabel(int i) const
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "DI%.1d%.1d", i / 4 + 1, i % 4 + 1);
    return buf;
}

} // namespace qv
