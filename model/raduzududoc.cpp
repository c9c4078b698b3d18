#include "raduzududoc.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

std::unique_ptr<QVRecord> MakeRecord()
{
    auto rec = std::make_unique<QVRecord>(); // zeroed, padding included
    ResetToDefaults(*rec);
    return rec;
}

// Highest item number (from 1) in use among items [first, last], 0 if none.
template <class Item>
int HighestInUse(const Item* items, int first, int last)
{
    for (int i = last; i >= first; --i)
        if (items[i].VALID == 1)
            return i - first + 1;
    return 0;
}

// Raises m and s to the highest relay bit set in a relay mask.
void RaiseByMask(const uint32_t* mask, int& m, int& s)
{
    for (int n = 0; n < 48; ++n) {
        if (!MaskBit(mask, n))
            continue;
        if (n < 24)
            m = std::max(m, n + 1);
        else
            s = std::max(s, n - 23);
    }
}

} // namespace

CRADuzuduDoc::CRADuzuduDoc()
    : m_rec(MakeRecord()),
      m_openClose(*m_rec),
      m_relayFunc(*m_rec, m_panel),
      m_groups(*m_rec),
      m_schedules(*m_rec),
      m_holDates(*m_rec),
      m_holScheds(*m_rec),
      m_inputs(*m_rec, m_panel),
      m_outputs(*m_rec, m_panel),
      m_users(*m_rec),
      m_presets(*m_rec),
      m_dimmers(*m_rec, m_panel),
      m_diminps(*m_rec, m_panel)
{
    SetPanelConfig(1, 0, 1);
}

void CRADuzuduDoc::AddView(CQVDocView* view)
{
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CRADuzuduDoc::RemoveView(CQVDocView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CRADuzuduDoc::SetPanelConfig(int masterType, int secondaryType, int dimmerBoards)
{
    QVPanelConfig next;
    next.masterType = std::clamp(masterType, 0, 3);
    next.secondaryType = std::clamp(secondaryType, 0, 3);
    next.dimmerBoards = dimmerBoards & 0xF;
    const uint32_t word = next.InfoFlags(m_rec->PREFS.INFO_FLAGS);
    if (word == m_rec->PREFS.INFO_FLAGS)
        return;
    m_rec->PREFS.INFO_FLAGS = word;
    next.DeriveCounts();
    m_panel = next;
    // Copy the list: a view may detach itself while it refreshes.
    const std::vector<CQVDocView*> views = m_views;
    for (CQVDocView* v : views)
        v->OnPanelChanged();
}

QVPanelConfig CRADuzuduDoc::RequiredConfig(const QVRecord& rec)
{
    int m = HighestInUse(rec.RELAYS, 0, 23);
    int s = HighestInUse(rec.RELAYS, 24, 47);
    RaiseByMask(rec.SWEEP.RELAYS, m, s);
    for (const QVGroupItem& g : rec.GROUPS)
        if (g.VALID == 1)
            RaiseByMask(g.RELAYS, m, s);
    const int a = HighestInUse(rec.INPUTS, 48, 53);
    const int b = HighestInUse(rec.INPUTS, 54, 59);
    const int c = HighestInUse(rec.OUTPUTS, 0, 2);
    const int d = HighestInUse(rec.OUTPUTS, 3, 5);

    QVPanelConfig cfg;
    int master = 0;
    if (m > 4) master = std::max(master, 1);
    if (m > 8) master = std::max(master, 2);
    if (m > 16) master = std::max(master, 3);
    if (a > 2) master = std::max(master, 1);
    if (a > 4) master = std::max(master, 3);
    if (c > 0) master = std::max(master, 1);
    if (c > 2) master = std::max(master, 3);
    int secondary = 0;
    if (s > 0) secondary = std::max(secondary, 1);
    if (s > 8) secondary = std::max(secondary, 2);
    if (s > 16) secondary = std::max(secondary, 3);
    if (b > 0) secondary = std::max(secondary, 1);
    if (b > 4) secondary = std::max(secondary, 3);
    if (d > 0) secondary = std::max(secondary, 1);
    if (d > 2) secondary = std::max(secondary, 3);
    int boards = 0;
    for (int n = 0; n < kDimmerCount; ++n)
        if (rec.DIMMERS[n].VALID == 1)
            boards |= 1 << (n / 8);
    for (int n = 0; n < kDimInpCount; ++n)
        if (rec.DIMINPS[n].VALID == 1)
            boards |= 1 << (n / 4);
    // A group's dimming channels need their boards, as its relays need their
    // panel: a channel of a missing board would not be listed on the Groups
    // page, and storing the page would drop it from the group.
    for (const QVGroupItem& g : rec.GROUPS)
        if (g.VALID == 1)
            for (int n = 0; n < kDimmerCount; ++n)
                if (g.DIMMERS & (uint32_t{1} << n))
                    boards |= 1 << (n / 8);
    cfg.masterType = master;
    cfg.secondaryType = secondary;
    cfg.dimmerBoards = boards;
    cfg.DeriveCounts();
    return cfg;
}

void CRADuzuduDoc::DeleteContents()
{
    SetPanelConfig(1, 0, 1);
    QVRecord& r = *m_rec;
    r.POWER_ON = QVPowerOn{};
    r.DIMPOWERON = QVDimPowerOn{};
    r.AUTO_HOL.ENABLE = 0;
    r.PREFS.PANEL_NAME_M[0] = r.PREFS.PANEL_NAME_S[0] = r.PREFS.INFO_TEXT[0] = '\0';
    ResetToDefaults(r);
    for (CQVDataArray* array : ClearedArrays())
        array->ClearAll();
}

std::vector<CQVDataArray*> CRADuzuduDoc::ClearedArrays()
{
    return {&m_openClose, &m_relayFunc, &m_groups,  &m_schedules, &m_holDates,
            &m_holScheds, &m_inputs,    &m_outputs, &m_users};
}

bool CRADuzuduDoc::OnNewDocument()
{
    DeleteContents();
    m_pathName.clear();
    m_modified = false;
    return true;
}

bool CRADuzuduDoc::FinishLoad(bool readOk, const QVRecord& read)
{
    if (!readOk)
        return false;
    DeleteContents();
    *m_rec = read;
    // The reader leaves the items it found no key for at the schema's
    // defaults; they take the cleared values of a new document instead, so
    // that an item coming into use starts the same (a user at "Limited")
    // however the document was made. Nothing of them is written.
    for (CQVDataArray* array : ClearedArrays())
        for (int i = 0; i < array->GetCount(); ++i)
            if (!array->IsValid(i))
                array->Clear(i);

    const QVPanelConfig need = RequiredConfig(*m_rec);
    int master = need.masterType;
    int secondary = need.secondaryType;
    int boards = need.dimmerBoards;
    const uint32_t flags = m_rec->PREFS.INFO_FLAGS;
    if ((flags & 0xFFF) != 0) {
        master = std::max(master, static_cast<int>(flags & 0xF) - 1);
        secondary = std::max(secondary, static_cast<int>((flags >> 4) & 0xF) - 1);
        boards |= static_cast<int>((flags >> 8) & 0xF);
    }
    m_rec->PREFS.INFO_FLAGS = 0;
    SetPanelConfig(master, secondary, boards);
    m_modified = false;
    return true;
}

bool CRADuzuduDoc::Load(std::istream& in)
{
    // Read into a scratch record so that a failed read leaves the document as it was.
    auto read = std::make_unique<QVRecord>();
    CQVFile engine;
    const bool ok = engine.Read(*read, in);
    return FinishLoad(ok, *read);
}

bool CRADuzuduDoc::LoadFromString(std::string_view text)
{
    auto read = std::make_unique<QVRecord>();
    CQVFile engine;
    const bool ok = engine.Read(*read, text);
    return FinishLoad(ok, *read);
}

bool CRADuzuduDoc::OnOpenDocument(const std::string& path, std::string* error)
{
    // Only regular files are read, checked on the opened file itself, and
    // nothing is waited for: a pipe, a device or a file that would block the
    // read fails the open instead of freezing the program.
    const int fd = OpenForReading(path);
    bool ok = false;
    FileStamp stamp;
    if (fd >= 0) {
        ContentDigest digest;
        FdInBuf buf(fd, &digest);
        std::istream in(&buf);
        ok = Load(in);
        // The digest covers the whole file, also what follows the last line read.
        try {
            while (ok && buf.sbumpc() != std::streambuf::traits_type::eof()) {
            }
        } catch (...) {
            ok = false;
        }
        struct stat st {};
        if (ok && ::fstat(fd, &st) == 0)
            stamp = FileStamp{FileStamp::Kind::Regular, st.st_dev, st.st_ino, digest.Size(), digest.Value()};
        ::close(fd);
    }
    if (!ok) {
        if (error)
            *error = "Failed to open document.";
        return false;
    }
    m_pathName = path;
    m_diskStamp = stamp;
    RunAfterFileHook(path);
    return true;
}

bool CRADuzuduDoc::CanSave()
{
    if (m_views.empty())
        return true;
    return m_views.front()->CheckBeforeSave();
}

bool CRADuzuduDoc::Store(std::ostream& out) const { return CQVFile::Write(*m_rec, out); }

std::string CRADuzuduDoc::StoreToString(const std::tm* stamp) const { return CQVFile::WriteToString(*m_rec, stamp); }

bool CRADuzuduDoc::OnSaveDocument(const std::string& path, std::string* error)
{
    if (!CanSave()) {
        if (error)
            error->clear(); // the page has shown its own message
        return false;
    }
    const std::string text = StoreToString();
    const bool ok = WriteFileSafely(
        path,
        [&text](std::ostream& out) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            return static_cast<bool>(out);
        },
        error, m_outputFilter, &m_diskStamp);
    if (!ok)
        return false;
    m_pathName = path;
    m_modified = false;
    RunAfterFileHook(path);
    return true;
}

} // namespace qv
