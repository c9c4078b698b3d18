#pragma once
// The document: one open configuration with its record, item arrays and file
// engine. It knows no window; views attach through CQVDocView.

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qvdataarray.h"
#include "qvfile.h"
#include "qvrecord.h"
#include "qvsafefile.h"

namespace qv {

// What a document asks of the views that show it.
class CQVDocView {
public:
    virtual ~CQVDocView() = default;
    // The panel configuration changed: lists must show only existing items.
    virtual void OnPanelChanged() = 0;
    // The current page's check before a save; false refuses the save.
    virtual bool CheckBeforeSave() = 0;
};

class CRADuzuduDoc {
public:
    CRADuzuduDoc();
    CRADuzuduDoc(const CRADuzuduDoc&) = delete;
    CRADuzuduDoc& operator=(const CRADuzuduDoc&) = delete;

    // Document state.
    const std::string& GetPathName() const { return m_pathName; }
    void SetPathName(const std::string& path) { m_pathName = path; }
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // Views; the first one answers the question before a save.
    void AddView(CQVDocView* view);
    void RemoveView(CQVDocView* view);
    const std::vector<CQVDocView*>& GetViews() const { return m_views; }

    // Empties the document and starts a new configuration.
    bool OnNewDocument();
    // The empty-contents step run before a new document and before reading.
    void DeleteContents();
    // Reads a file into the document. On failure the document is unchanged
    // and `error` holds "Failed to open document.".
    bool OnOpenDocument(const std::string& path, std::string* error = nullptr);
    // Reads a stream the way a file is opened (used by the file open above).
    bool Load(std::istream& in);
    bool LoadFromString(std::string_view text);
    // Checks the current page through the first view; with no view the save proceeds.
    bool CanSave();
    // Checks, then writes the file safely; the modified flag is cleared only on success.
    bool OnSaveDocument(const std::string& path, std::string* error = nullptr);
    // Writes the configuration text to a stream.
    bool Store(std::ostream& out) const;
    std::string StoreToString(const std::tm* stamp = nullptr) const;

    // Panel configuration.
    const QVPanelConfig& GetPanel() const { return m_panel; }
    void SetPanelConfig(int masterType, int secondaryType, int dimmerBoards);
    // The smallest panel configuration that covers the items in use.
    static QVPanelConfig RequiredConfig(const QVRecord& rec);

    QVRecord& Record() { return *m_rec; }
    const QVRecord& Record() const { return *m_rec; }

    CQVOpenClose& OpenClose() { return m_openClose; }
    CQVRelayFunc& RelayFunc() { return m_relayFunc; }
    CQVGroups& Groups() { return m_groups; }
    CQVSchedules& Schedules() { return m_schedules; }
    CQVHolDates& HolDates() { return m_holDates; }
    CQVHolScheds& HolScheds() { return m_holScheds; }
    CQVInputs& Inputs() { return m_inputs; }
    CQVOutputs& Outputs() { return m_outputs; }
    CQVUsers& Users() { return m_users; }
    CQVPresets& Presets() { return m_presets; }
    CQVDimmers& Dimmers() { return m_dimmers; }
    CQVDiminps& Diminps() { return m_diminps; }
    const CQVOpenClose& OpenClose() const { return m_openClose; }
    const CQVRelayFunc& RelayFunc() const { return m_relayFunc; }
    const CQVGroups& Groups() const { return m_groups; }
    const CQVSchedules& Schedules() const { return m_schedules; }
    const CQVHolDates& HolDates() const { return m_holDates; }
    const CQVHolScheds& HolScheds() const { return m_holScheds; }
    const CQVInputs& Inputs() const { return m_inputs; }
    const CQVOutputs& Outputs() const { return m_outputs; }
    const CQVUsers& Users() const { return m_users; }
    const CQVPresets& Presets() const { return m_presets; }
    const CQVDimmers& Dimmers() const { return m_dimmers; }
    const CQVDiminps& Diminps() const { return m_diminps; }

    // The file as this document last read or saved it (its bytes, not read
    // again): a change by another program since is told from it.
    const FileStamp& GetDiskStamp() const { return m_diskStamp; }

    // Wraps the output of the next saves (tests make it fail on purpose).
    void SetOutputFilter(StreamFilter filter) { m_outputFilter = std::move(filter); }

private:
    bool FinishLoad(bool readOk, const QVRecord& read);
    // The item arrays that a new document starts with cleared.
    std::vector<CQVDataArray*> ClearedArrays();

    std::unique_ptr<QVRecord> m_rec; // one fixed-size block, kept off the stack
    QVPanelConfig m_panel;
    CQVOpenClose m_openClose;
    CQVRelayFunc m_relayFunc;
    CQVGroups m_groups;
    CQVSchedules m_schedules;
    CQVHolDates m_holDates;
    CQVHolScheds m_holScheds;
    CQVInputs m_inputs;
    CQVOutputs m_outputs;
    CQVUsers m_users;
    CQVPresets m_presets;
    CQVDimmers m_dimmers;
    CQVDiminps m_diminps;

    std::string m_pathName;
    std::string m_title;
    bool m_modified = false;
    std::vector<CQVDocView*> m_views;
    StreamFilter m_outputFilter;
    FileStamp m_diskStamp;
};

} // namespace qv
