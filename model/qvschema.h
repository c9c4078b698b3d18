#pragma once
// The schema table: every section and key of the .qv file with its value
// type, default and place in the record. The reader, the writer and the
// reset are loops over this one table.

#include <cstddef>
#include <cstdint>

#include "qvrecord.h"

namespace qv {

// Value type codes (bits 0..3 of a key's type word).
enum ValueType : uint32_t {
    VT_U8 = 0,
    VT_S8 = 1,
    VT_MASK8 = 2,
    VT_U16 = 3,
    VT_S16 = 4,
    VT_MASK16 = 5,
    VT_U32 = 6,
    VT_S32 = 7,
    VT_MASK32 = 8,
    VT_BOOL = 9,
    VT_TEXT = 10,
    VT_VALID = 11,
};

constexpr uint32_t kTypeMask = 0x0F;
constexpr uint32_t kOptional = 0x40;

struct QVKeyDesc {
    const char* name;    // upper-case key name
    uint32_t type;       // type word: code, optional bit, count or text length
    int32_t defNumber;   // default of a number key
    const char* defText; // default of a text key
    std::size_t offset;  // place within the section or item

    ValueType Code() const { return static_cast<ValueType>(type & kTypeMask); }
    bool IsOptional() const { return (type & kOptional) != 0; }
    // Array element count, 0 for a single value; for a text, its maximum length.
    int Count() const { return static_cast<int>((type >> 8) & 0xFF); }
    bool IsArray() const { return Code() != VT_TEXT && Count() != 0; }
    std::size_t ElementSize() const;
};

struct QVSectionDesc {
    const char* name;       // upper-case section name
    const QVKeyDesc* keys;  // ends with a row whose name is null
    std::size_t offset;     // place of the section (or its first item) in the record
    std::size_t itemSize;   // size of one item (or of the section)
    int itemCount;          // 0 for a single section

    bool IsArray() const { return itemCount > 0; }
    // True when the first key is the item-in-use flag.
    bool HasValidFlag() const { return keys[0].name && keys[0].Code() == VT_VALID; }
    const QVKeyDesc* FindKey(const char* upperName, std::size_t len) const;
};

// The sections in file order, ending with a row whose name is null.
const QVSectionDesc* Schema();
const QVSectionDesc* FindSection(const char* upperName, std::size_t len);

// Sets every field of every section and item to its default.
void ResetToDefaults(QVRecord& rec);

// Stores a number into a field of the given type code, truncated to its
// width; booleans and in-use flags become 0 or 1.
void StoreNumber(uint8_t* field, ValueType code, int64_t value);
// Reads a field of the given type code (sign-extended for signed codes).
int64_t LoadNumber(const uint8_t* field, ValueType code);

// Address of a section's start, or of item `item` of an array section.
uint8_t* SectionBase(QVRecord& rec, const QVSectionDesc& sec, int item);
const uint8_t* SectionBase(const QVRecord& rec, const QVSectionDesc& sec, int item);

} // namespace qv
