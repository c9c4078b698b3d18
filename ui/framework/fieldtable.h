#pragma once
// Field tables: the exchange between a page's (or dialog's) controls and the
// record, written once as a table instead of twice in code. Each row names a
// control, the record field it edits, how the field is shown and read, and
// the range with its check message. Generic walkers show a table in the
// controls and store it back through the form's checks; a failing row marks
// its control and leaves the stored value as it was.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <QString>

#include "qvrecord.h"
#include "qvtext.h"

class CFormValidate;

enum class CFieldKind {
    Int,        // edit: an integer within low..high
    Tenths,     // edit: a decimal with one place, stored in tenths within low..high
    ComboIndex, // drop-down list: the line index is the stored value
    Check,      // check box: the whole field 0/1, or one bit of it
    Code,       // item drop-down: the line's code is the stored value
    Text,       // edit: a text of the record (a character array), at most maxChars long
    Radio,      // radio buttons of one group from controlId on: the button index is the stored value
    PhotocellLevel, // edit: a stored percentage shown and read in the units of a photocell range
    Mapped,     // drop-down list of lines that each stand for a stored value (CFieldDesc::values)
    Bits,       // check list: each line's check box is one bit of a set of up to 64 bits (its item data)
    Time,       // time entry (CTimeEntryGroup from controlId on): a clock time or an offset, by a type field
    DateRange,  // date range group (CDateRangeGroup, controlId its check box): four bytes held in one int
    SchedTimes, // schedule time editor (CSchedTimeEditor, controlId its first type): the times and days of a time block
    PowerOn,    // power-on list (CPowerOnList): each device's Last/Off/On state in two sets, FIXED and STATE
    MultiLineText, // multi-line edit (CMultiLineEdit): a text of the record whose line breaks are kept as stored
};

// The part of a row that does not depend on the record type.
struct CFieldDesc {
    int controlId;
    CFieldKind kind;
    int low = 0;       // Int: the value; Tenths: tenths
    int high = 0;
    int messageId = 0; // check message of Int and Tenths rows
    int maxChars = 0;  // text limit of an edit, 0 for none
    unsigned bit = 0;  // Check: the bit of the field it sets, 0 for the whole field
    // Int: the value shown for a stored value the field does not take as it
    // is (a record rule in the model); nullptr shows the stored value.
    int (*shown)(int stored) = nullptr;
    // Stored also while its control is hidden (a field of the record that a
    // row only hides for the hardware at hand, such as a second panel's name).
    bool storeHidden = false;
    // PhotocellLevel: the range the level is shown in (held by the form, so
    // that a range change re-expresses the level), and its unit label's id.
    const int* range = nullptr;
    int unitId = 0;
    // Mapped: the stored value of each line (a constant array of
    // valueCount), and the line shown for a stored value no line has
    // (nullptr, or -1 from it: no line shows).
    const int* values = nullptr;
    int valueCount = 0;
    int (*lineOf)(int stored) = nullptr;
    // Bits: an edit writes the listed bits only, every bit no line stands
    // for becoming 0 (the record keeps no other bits in this set). Without
    // it a bit no line shows is kept as it was.
    bool clearUnlisted = false;
    // Time: the drop-down of the type the entry follows; picking it writes
    // the time even when the type shows no entry (the time becomes 0).
    int typeId = 0;
    // Int: the least number of digits shown, with leading zeros (a keypad
    // code); 0 shows the number as it is.
    int digits = 0;
    // DateRange and SchedTimes: the preferences whose date format and clock
    // display they show (the document's, which lives as long as the page).
    const qv::QVPrefs* prefs = nullptr;
    // Checked and stored only once every row before it in its table passed
    // (a date range after the times of its block: one message at a time).
    bool afterRowsPass = false;
    // Int and Tenths: a value that reads but is out of range is stored all
    // the same, held within storeLow..storeHigh (what the field can hold),
    // and the row still fails, so the page cannot be left that way.
    bool storeOutOfRange = false;
    int storeLow = 0;
    int storeHigh = 0;
};

template <class Rec>
struct CField {
    CFieldDesc desc;
    int (*get)(const Rec&);
    void (*set)(Rec&, int);
    // Text rows: the record text as the editor shows it, and back.
    QString (*getText)(const Rec&) = nullptr;
    void (*setText)(Rec&, const QString&) = nullptr;
    // Bits rows: the set, wider than an int.
    std::uint64_t (*getBits)(const Rec&) = nullptr;
    void (*setBits)(Rec&, std::uint64_t) = nullptr;
    // Time rows: the entry mode (CTimeEntryGroup::Mode) of the record's
    // time type, -1 for a type no line offers.
    int (*getMode)(const Rec&) = nullptr;
    // Checked and stored only while this holds for the record (nullptr: always).
    bool (*storedFor)(const Rec&) = nullptr;
    // PowerOn rows: the STATE set (getBits and setBits are the FIXED set).
    std::uint64_t (*getStates)(const Rec&) = nullptr;
    void (*setStates)(Rec&, std::uint64_t) = nullptr;
};

// Accessors made from a member pointer (`&QVSweep::INTERVAL`) or from an
// element of a member array (`&QVDimInpItem::DEVICE`, index k).
template <auto Member>
struct CFieldMember;
template <class Rec, class T, T Rec::*Member>
struct CFieldMember<Member> {
    using Record = Rec;
    static int Get(const Rec& r) { return static_cast<int>(r.*Member); }
    static void Set(Rec& r, int v) { r.*Member = static_cast<T>(v); }
};

template <auto Member, std::size_t Index>
struct CFieldElement;
template <class Rec, class T, std::size_t N, T (Rec::*Member)[N], std::size_t Index>
struct CFieldElement<Member, Index> {
    static_assert(Index < N, "element beyond the array");
    using Record = Rec;
    static int Get(const Rec& r) { return static_cast<int>((r.*Member)[Index]); }
    static void Set(Rec& r, int v) { (r.*Member)[Index] = static_cast<T>(v); }
};

// A text of the record: a character array whose last place holds the end
// of the text. Text rows have no number.
template <auto Member>
struct CFieldText;
template <class Rec, std::size_t N, char (Rec::*Member)[N]>
struct CFieldText<Member> {
    using Record = Rec;
    static constexpr int kMaxChars = static_cast<int>(N) - 1;
    static int Get(const Rec&) { return 0; }
    static void Set(Rec&, int) {}
    static QString GetText(const Rec& r) { return FromRecordText(std::string(r.*Member, strnlen(r.*Member, N))); }
    static void SetText(Rec& r, const QString& text) { qv::SetText(r.*Member, ToRecordText(text)); }
};

// A set of bits of the record: one word (bit i of it), or an array of 32-bit
// words (bit i is bit i % 32 of word i / 32), at most 64 bits in all. Bits
// rows have no number.
template <auto Member>
struct CFieldBits;
template <class Rec, class T, T Rec::*Member>
struct CFieldBits<Member> {
    using Word = std::remove_all_extents_t<T>;
    static constexpr std::size_t kWords = std::is_array_v<T> ? std::extent_v<T> : 1;
    static_assert(std::rank_v<T> <= 1 && std::is_unsigned_v<Word>, "an unsigned word or an array of them");
    static_assert(!std::is_array_v<T> || sizeof(Word) == 4, "an array of 32-bit words");
    static_assert(kWords * sizeof(Word) <= 8, "at most 64 bits");
    using Record = Rec;
    static int Get(const Rec&) { return 0; }
    static void Set(Rec&, int) {}
    static std::uint64_t GetBits(const Rec& r)
    {
        if constexpr (std::is_array_v<T>) {
            std::uint64_t bits = 0;
            for (std::size_t k = 0; k < kWords; ++k)
                bits |= std::uint64_t{(r.*Member)[k]} << (32 * k);
            return bits;
        } else {
            return static_cast<std::uint64_t>(r.*Member);
        }
    }
    static void SetBits(Rec& r, std::uint64_t bits)
    {
        if constexpr (std::is_array_v<T>) {
            for (std::size_t k = 0; k < kWords; ++k)
                (r.*Member)[k] = static_cast<Word>(bits >> (32 * k));
        } else {
            r.*Member = static_cast<T>(bits);
        }
    }
};

// A date range (start month, start day, end month, end day) as one row
// value, the first byte highest, and back.
inline int DateRangeValue(const std::uint8_t range[4])
{
    return static_cast<int>(std::uint32_t{range[0]} << 24 | std::uint32_t{range[1]} << 16 |
                            std::uint32_t{range[2]} << 8 | std::uint32_t{range[3]});
}
inline void DateRangeBytes(int value, std::uint8_t range[4])
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        range[i] = static_cast<std::uint8_t>(bits >> (8 * (3 - i)));
}

// A date range of the record: an array of four bytes.
template <auto Member>
struct CFieldDateRange;
template <class Rec, std::uint8_t (Rec::*Member)[4]>
struct CFieldDateRange<Member> {
    using Record = Rec;
    static int Get(const Rec& r) { return DateRangeValue(r.*Member); }
    static void Set(Rec& r, int v) { DateRangeBytes(v, r.*Member); }
};

// A time block as the record of its table (the block of a schedule, an
// open/close item or an input's mask); its SchedTimes row has no number.
struct CFieldTimeBlock {
    using Record = qv::QVTimeBlock;
    static int Get(const Record&) { return 0; }
    static void Set(Record&, int) {}
};

// Row makers; `Access` is CFieldMember<&S::F> or CFieldElement<&S::F, k>.
template <class Access>
CField<typename Access::Record> MakeField(const CFieldDesc& desc)
{
    return {desc, &Access::Get, &Access::Set};
}
template <auto Member>
auto TextField(int id)
{
    using Access = CFieldText<Member>;
    CField<typename Access::Record> field = MakeField<Access>(
        {id, CFieldKind::Text, 0, 0, 0, Access::kMaxChars, 0, nullptr});
    field.getText = &Access::GetText;
    field.setText = &Access::SetText;
    return field;
}
// A check list (a QListWidget the page makes and fills, whose lines carry
// their bit in Qt::UserRole) over a set of bits; see CFieldKind::Bits.
template <auto Member>
auto BitsField(int id, bool clearUnlisted = false)
{
    using Access = CFieldBits<Member>;
    CFieldDesc desc{id, CFieldKind::Bits, 0, 0, 0, 0, 0, nullptr};
    desc.clearUnlisted = clearUnlisted;
    CField<typename Access::Record> field = MakeField<Access>(desc);
    field.getBits = &Access::GetBits;
    field.setBits = &Access::SetBits;
    return field;
}
// A time entry (a CTimeEntryGroup the page makes and lays out, ids from
// idBase) over a time whose entry mode `ModeOf` gives for the stored type.
// A type no line offers (ModeOf gives -1) shows no entry and keeps the
// time; so does a type without entry until the user picks it.
template <auto Member, auto TypeMember, int (*ModeOf)(int)>
auto TimeField(int idBase, int typeId)
{
    using Access = CFieldMember<Member>;
    using Rec = typename Access::Record;
    CFieldDesc desc{idBase, CFieldKind::Time, 0, 0, 0, 0, 0, nullptr};
    // The time edit hides in offset mode; the group reads what its mode shows.
    desc.storeHidden = true;
    desc.typeId = typeId;
    CField<Rec> field = MakeField<Access>(desc);
    field.getMode = [](const Rec& r) { return ModeOf(CFieldMember<TypeMember>::Get(r)); };
    return field;
}
// A power-on list (a CPowerOnList the page makes and fills with the devices
// present) over the pair of sets FIXED and STATE (see qv::PowerOnState).
// Storing writes the state of each device the user changed and keeps the
// two bits of every other device, listed or not, as they are.
template <auto Fixed, auto State>
auto PowerOnField(int id)
{
    using FixedBits = CFieldBits<Fixed>;
    using StateBits = CFieldBits<State>;
    static_assert(std::is_same_v<typename FixedBits::Record, typename StateBits::Record>, "one record");
    CField<typename FixedBits::Record> field =
        MakeField<FixedBits>({id, CFieldKind::PowerOn, 0, 0, 0, 0, 0, nullptr});
    field.getBits = &FixedBits::GetBits;
    field.setBits = &FixedBits::SetBits;
    field.getStates = &StateBits::GetBits;
    field.setStates = &StateBits::SetBits;
    return field;
}

// One table bound to the record it edits, without its record type: what the
// walkers, the pages and the tests see.
class CFieldTable {
public:
    virtual ~CFieldTable() = default;

    virtual int RowCount() const = 0;
    virtual const CFieldDesc& Desc(int row) const = 0;
    // Whether there is a record to edit (an item page with no item has none).
    virtual bool HasRecord() const = 0;
    // The stored value of a row; 0 without a record.
    virtual int Get(int row) const = 0;
    virtual void Set(int row, int value) = 0;
    // The text of a Text row; empty without a record.
    virtual QString GetRowText(int row) const = 0;
    virtual void SetRowText(int row, const QString& text) = 0;
    // The set of a Bits row; 0 without a record.
    virtual std::uint64_t GetRowBits(int row) const = 0;
    virtual void SetRowBits(int row, std::uint64_t bits) = 0;
    // The entry mode of a Time row for the stored type; 0 without a record.
    virtual int GetRowMode(int row) const = 0;
    // The time block of a SchedTimes row; nullptr without a record.
    virtual qv::QVTimeBlock* RowTimes(int /*row*/) const { return nullptr; }
    // Whether a row is checked and stored for the record as it is.
    virtual bool IsRowStored(int /*row*/) const { return true; }
    // The STATE set of a PowerOn row (GetRowBits is its FIXED set); 0 without a record.
    virtual std::uint64_t GetRowStates(int row) const = 0;
    virtual void SetRowStates(int row, std::uint64_t states) = 0;

    // Text limits and allowed characters of the edits; once, at set-up.
    void Setup(CFormValidate& form) const;
    // Copies the record into the controls; without a record the controls
    // show nothing rather than the last item's values.
    void Show(CFormValidate& form) const;
    void ShowEmpty(CFormValidate& form) const;
    // Reads and checks every row whose control shows and is enabled. A row
    // the user has edited (or that no longer shows what Show put there) is
    // written when it passes; a row that still shows what was loaded keeps
    // the stored value as it is (looking never writes), even when the
    // record has changed since (another window of the document stored the
    // field), and a failing row marks its control and keeps it too. Hidden
    // and disabled controls are neither checked nor written. True when all
    // passed.
    bool Store(CFormValidate& form);
    // A rule across the table's rows (such as one threshold above another),
    // checked each time its rows have been stored; false fails the store.
    void CheckAfterRows(std::function<bool()> rule) { m_afterRows = std::move(rule); }
    // The text an edit row shows for a stored value.
    static QString FormatValue(const CFieldDesc& desc, int value);
    // Whether a row's control still shows the stored value as loading shows it.
    static bool ShowsStored(CFormValidate& form, const CFieldDesc& desc, int stored);
    // Reads one row from its control, with its checks.
    static bool ReadRow(CFormValidate& form, const CFieldDesc& desc, int stored, int& value);

private:
    void StoreBits(CFormValidate& form, int row, bool shown);
    bool StoreTime(CFormValidate& form, int row, bool shown);
    bool StoreDateRange(CFormValidate& form, int row, bool shown);
    bool StoreSchedTimes(CFormValidate& form, int row);
    void StorePowerOn(CFormValidate& form, int row, bool shown);
    void StoreMultiLineText(CFormValidate& form, int row, bool shown);
    bool StoreOutOfRange(CFormValidate& form, int row, bool shown);

    // What Show last put into the controls, row by row; empty before the
    // first Show and after ShowEmpty.
    mutable std::vector<int> m_shown;
    mutable std::vector<QString> m_shownText;
    mutable std::vector<std::uint64_t> m_shownBits;
    std::function<bool()> m_afterRows;
    // The STATE sets of PowerOn rows; their FIXED sets are in m_shownBits.
    // Both become what the list shows once it is stored.
    mutable std::vector<std::uint64_t> m_shownStates;
};

template <class Rec>
class CFieldTableOf : public CFieldTable {
public:
    CFieldTableOf(std::vector<CField<Rec>> rows, std::function<Rec*()> record)
        : m_rows(std::move(rows)), m_record(std::move(record))
    {
    }
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    const CFieldDesc& Desc(int row) const override { return m_rows[static_cast<std::size_t>(row)].desc; }
    bool HasRecord() const override { return m_record() != nullptr; }
    int Get(int row) const override
    {
        const Rec* r = m_record();
        return r ? m_rows[static_cast<std::size_t>(row)].get(*r) : 0;
    }
    void Set(int row, int value) override
    {
        if (Rec* r = m_record())
            m_rows[static_cast<std::size_t>(row)].set(*r, value);
    }
    QString GetRowText(int row) const override
    {
        const Rec* r = m_record();
        const CField<Rec>& field = m_rows[static_cast<std::size_t>(row)];
        return r && field.getText ? field.getText(*r) : QString();
    }
    void SetRowText(int row, const QString& text) override
    {
        const CField<Rec>& field = m_rows[static_cast<std::size_t>(row)];
        if (Rec* r = m_record(); r && field.setText)
            field.setText(*r, text);
    }
    std::uint64_t GetRowBits(int row) const override
    {
        const Rec* r = m_record();
        const CField<Rec>& field = m_rows[static_cast<std::size_t>(row)];
        return r && field.getBits ? field.getBits(*r) : 0;
    }
    void SetRowBits(int row, std::uint64_t bits) override
    {
        const CField<Rec>& field = m_rows[static_cast<std::size_t>(row)];
        if (Rec* r = m_record(); r && field.setBits)
            field.setBits(*r, bits);
    }

    int GetRowMode(int row) const override
    {
        const Rec* r = m_record();
        const CField<Rec>& field = m_rows[static_cast<std::size_t>(row)];
        return r && field.getMode ? field.getMode(*r) : 0;
    }
    // A SchedTimes row's record is the time block the editor loads and stores.
    qv::QVTimeBlock* RowTimes(int /*row*/) const override
    {
        if constexpr (std::is_same_v<Rec, qv::QVTimeBlock>)
            return m_record();
        else
            return nullptr;
    }
    bool IsRowStored(int row) const override
    {
        const Rec* r = m_record();
        const CField<Rec>& field = m_rows[static_cast<std::size_t>(row)];
        return !r || !field.storedFor || field.storedFor(*r);
    }
    std::uint64_t GetRowStates(int row) const override
    {
        const Rec* r = m_record();
        const CField<Rec>& field = m_rows[static_cast<std::size_t>(row)];
        return r && field.getStates ? field.getStates(*r) : 0;
    }
    void SetRowStates(int row, std::uint64_t states) override
    {
        const CField<Rec>& field = m_rows[static_cast<std::size_t>(row)];
        if (Rec* r = m_record(); r && field.setStates)
            field.setStates(*r, states);
    }

private:
    std::vector<CField<Rec>> m_rows;
    std::function<Rec*()> m_record;
};

template <class Rec>
std::unique_ptr<CFieldTable> MakeFieldTable(std::vector<CField<Rec>> rows, std::function<Rec*()> record)
{
    return std::make_unique<CFieldTableOf<Rec>>(std::move(rows), std::move(record));
}
