#pragma once
// The base of every configuration page: title, info line, checks and the
// page operations the main view calls.

#include <QStringList>
#include <QWidget>
#include <climits>
#include <cstddef>
#include <memory>
#include <vector>

#include "fieldrows.h"
#include "fieldtable.h"
#include "formvalidate.h"

class QAbstractButton;
class QComboBox;
class QGridLayout;
class QLabel;
class CEditFilter;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class CRADuzuduView;

namespace qv {
class CRADuzuduDoc;
}

// A page is created with its controls, set up once (InitialisePage), and then
// loaded each time it becomes current and stored (checked) each time it is
// left. Pages put their controls into BodyLayout().
class CFormPageView : public QWidget, public CFormValidate {
    Q_OBJECT
public:
    CFormPageView(qv::CRADuzuduDoc& doc, const QString& caption, QWidget* parent = nullptr);

    // First-time set-up; runs once, later calls do nothing.
    void InitialisePage();
    bool IsInitialised() const { return m_initialised; }

    // Page operations, in the order every page knows them. Pages that
    // override one call their base first; StorePage runs every check (so
    // every failing control is marked) and returns false when any failed:
    //     bool ok = Base::StorePage();  ...  return ok;
    // Reads and checks the controls and writes accepted values to the
    // record; the base stores the page's field tables.
    virtual bool StorePage();
    virtual void OnPanelChanged();
    // Copies the record into the controls when the page becomes current;
    // the base shows the page's field tables (index pages: their LoadItem).
    virtual void LoadPage();
    virtual QString GetInfoText() const;
    virtual void DeleteItem();
    virtual bool CanDeleteItem() const;
    // Called after every edit: the document (and item) becomes modified.
    virtual void MarkModified();
    virtual void LoadItem();

    // OnPanelChanged, then panelChanged: how the main view tells the page.
    void PanelChanged();
    // BeginChecks, StorePage, EndChecks: the check run on leaving a page.
    // A failing value holds the user on the page only once they have edited
    // the page (or, on an item page, the current item): until then what was
    // loaded is marked and kept as it is, since looking never writes.
    bool ValidatePage(bool quiet);
    // Whether the user has edited the page (item pages: the current item)
    // since it was last loaded; MarkModified sets it.
    bool IsUserEdited() const { return m_userEdited; }
    // Forgets the user's edits: the page (or item) is loaded afresh.
    void ClearUserEdited()
    {
        m_userEdited = false;
        ForgetTouches();
    }

    qv::CRADuzuduDoc& GetDocument() const { return m_doc; }
    CRADuzuduView* GetMainView() const { return m_view; }
    void SetMainView(CRADuzuduView* view) { m_view = view; }
    QString GetCaption() const { return m_caption; }
    void ShowControl(int controlId, bool show);
    // Lets a control grow with the page (up to a maximum in pixels).
    void AddAnchor(QWidget* control, bool stretchWidth, bool stretchHeight, int maxWidth = INT_MAX,
                   int maxHeight = INT_MAX);
    // The field tables of the page, in the order they are stored.
    const std::vector<std::unique_ptr<CFieldTable>>& FieldTables() const { return m_fieldTables; }

signals:
    // The document was modified by this page.
    void documentModified();
    // Whether Delete Item applies may have changed.
    void commandStateChanged();
    // Text for the status bar.
    void statusMessage(const QString& text);
    // The page has followed a change of the panel configuration.
    void panelChanged();
    // A check run passed and the page's controls were written to the record
    // (quiet: a check that shows no message, such as after loading).
    void pageStored(bool quiet);

protected:
    // Page Parts extend the set-up: call the base first, then fill and load.
    virtual void OnInitialUpdate();

    QVBoxLayout* BodyLayout() const { return m_body; }
    // Gives a control its id (object name, tooltip) and returns it.
    template <class T>
    T* WithId(T* control, int id)
    {
        SetId(control, id);
        return control;
    }
    void SetId(QWidget* control, int id);
    // The lines of a drop-down, translated in the page's own context, from
    // texts marked QT_TRANSLATE_NOOP("CPageName", ...).
    template <std::size_t N>
    QStringList Lines(const char* const (&texts)[N]) const
    {
        return Lines(texts, static_cast<int>(N));
    }
    QStringList Lines(const char* const* texts, int count) const;

    // One line per control: user edits of it mark the page modified.
    void ObserveChanges(QLineEdit* edit);
    void ObserveChanges(QPlainTextEdit* edit);
    void ObserveChanges(QAbstractButton* button);
    void ObserveChanges(QComboBox* combo);
    // User edits of the field re-check the page quietly: a value put right
    // loses its mark, and the status bar its message, as it is typed.
    void CheckWhileTyping(QLineEdit* edit);
    // A user edit of a control: the control is touched and the page modified.
    void OnUserEdit(QWidget* control);

    // Adds a field table: its edits get their limits, user edits of its
    // controls mark the page modified, the base LoadPage/LoadItem show it and
    // the base StorePage stores it.
    template <class Rec>
    CFieldTable* AddFields(std::vector<CField<Rec>> rows, std::function<Rec*()> record)
    {
        return AddFieldTable(MakeFieldTable<Rec>(std::move(rows), std::move(record)));
    }
    CFieldTable* AddFieldTable(std::unique_ptr<CFieldTable> table);
    // Shows every field table in its controls.
    void ShowFields();

    // Adds field rows: makes each row's caption, control and unit in a new
    // line of the grid (in row order, which is also the tab order), then adds
    // their field table as AddFields does. Rows with a "shown when" condition
    // show or hide with their caption and unit on loading, on every user edit
    // and when the panel changes.
    template <class Rec>
    CFieldTable* AddRows(QGridLayout* grid, std::vector<CRow<Rec>> rows, std::function<Rec*()> record)
    {
        std::vector<CField<Rec>> fields;
        std::vector<QWidget*> liveEdits;
        fields.reserve(rows.size());
        for (CRow<Rec>& row : rows) {
            const CRowWidgets built = BuildRow(grid, row.field.desc, row.look);
            if (row.shownForRecord) {
                AddShownRow(built, [record, test = std::move(row.shownForRecord)] {
                    const Rec* r = record();
                    return !r || test(*r);
                });
            } else if (row.shownForValue) {
                AddShownRow(built, [this, id = row.shownAfterId, test = std::move(row.shownForValue)] {
                    return test(ControlValue(Control(id)));
                });
            }
            if (row.look.checkWhileTyping)
                liveEdits.push_back(built.control);
            fields.push_back(row.field);
        }
        CFieldTable* table = AddFields<Rec>(std::move(fields), std::move(record));
        for (QWidget* edit : liveEdits)
            CheckRowWhileTyping(edit);
        UpdateShownRows();
        return table;
    }
    // Shows or hides the rows that have a "shown when" condition.
    void UpdateShownRows();
    // The value a row's control shows: a drop-down's code or line, a check
    // box's state, an edit's number (0 when it does not read).
    static int ControlValue(const QWidget* control);

private:
    struct CRowWidgets {
        QWidget* label = nullptr;
        QWidget* control = nullptr;
        QWidget* unit = nullptr;
    };
    struct CShownRow {
        CRowWidgets widgets;
        std::function<bool()> shown;
    };
    CRowWidgets BuildRow(QGridLayout* grid, const CFieldDesc& desc, const CRowLook& look);
    CRowWidgets BuildDateRangeRow(QGridLayout* grid, QWidget* parent, const CRowLook& look);
    CRowWidgets BuildSchedTimesRow(QGridLayout* grid, const CRowLook& look);
    CRowWidgets BuildMultiLineTextRow(QGridLayout* grid, QWidget* parent, const CFieldDesc& desc,
                                      const CRowLook& look);
    void AddShownRow(const CRowWidgets& widgets, std::function<bool()> shown);
    void CheckRowWhileTyping(QWidget* control);

    qv::CRADuzuduDoc& m_doc;
    CRADuzuduView* m_view = nullptr;
    QString m_caption;
    bool m_initialised = false;
    bool m_userEdited = false;
    QLabel* m_title;
    QLabel* m_info;
    QVBoxLayout* m_body;
    std::vector<std::unique_ptr<CFieldTable>> m_fieldTables;
    std::vector<CShownRow> m_shownRows;
};
