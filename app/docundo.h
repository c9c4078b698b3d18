#pragma once
// Undo and redo of one document: every recorded change of the record is a
// step holding the record before and after it.

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "qvdataarray.h"
#include "qvrecord.h"

class QUndoStack;
class CFormPageView;
class CRADuzuduView;

namespace qv {
class CRADuzuduDoc;
}

// The undo history of one document, shared by all its windows. A step is
// recorded when a page passes its shown check (leaving a page or an item,
// saving, undoing) and has changed the record, at Delete Item, at a change
// of the panel configuration and when a view is asked to (RecordChange).
// Steps keep whole copies of the record; consecutive steps share them.
class CDocUndo : public QObject {
    Q_OBJECT
public:
    static constexpr int kUndoLimit = 200;

    // The record with the panel configuration it was edited under.
    struct Snapshot {
        qv::QVRecord record;
        qv::QVPanelConfig panel;
    };

    explicit CDocUndo(qv::CRADuzuduDoc& doc, QObject* parent = nullptr);
    ~CDocUndo() override;

    // Records the changes the view's pages make.
    void AttachView(CRADuzuduView* view);
    QUndoStack* Stack() const { return m_stack; }

    // Stores the view's current page first (its own check, with a message),
    // so that typing not yet stored is the first thing undone; then makes
    // the page of the step current with its item and puts the record back.
    // Edits that fail the page's check are discarded instead (the record as
    // of the last step, shown again). False when the page check failed with
    // no edit of the user's or there is nothing to undo.
    bool Undo(CRADuzuduView* view);
    bool Redo(CRADuzuduView* view);
    // Undo applies to the last step, or to changes not yet stored.
    bool CanUndo() const;
    bool CanRedo() const;
    // The name of what Undo or Redo would take back or repeat.
    QString UndoText(CRADuzuduView* view) const;
    QString RedoText() const;
    // The document was saved: this state is the one the file holds.
    void SetClean();
    // The file no longer holds any state of the history (it was removed).
    void ForgetClean();
    // The document was read anew: the history starts over.
    void Reset();

    // Used by the steps: puts a record copy into the document and shows it
    // in every attached view.
    void Apply(const Snapshot& snapshot);

signals:
    // The modified flag changed because of an undo or a redo.
    void modifiedChanged();
    // What Undo and Redo would do may have changed.
    void stateChanged();

private:
    struct Place {
        int page = -1; // index in the view's page list
        int item = -1; // current item of an item page
    };
    void OnStored(CRADuzuduView* view, CFormPageView* page, const QString& text);
    Place PlaceOf(CRADuzuduView* view, CFormPageView* page) const;
    QString TextOf(CFormPageView* page) const;
    bool Step(CRADuzuduView* view, bool undo);
    // Shows the place of a step in the view, with the usual checks.
    void GoTo(CRADuzuduView* view, const Place& place);

    qv::CRADuzuduDoc& m_doc;
    QUndoStack* m_stack;
    std::shared_ptr<const Snapshot> TakeSnapshot() const;
    bool Differs(const Snapshot& snapshot) const;

    std::shared_ptr<const Snapshot> m_baseline; // the record as of the last step
    QList<QPointer<CRADuzuduView>> m_views;
    bool m_applying = false;
    bool m_pending = false; // edits made since the last step, maybe not yet stored

    friend class CDocStep;
};
