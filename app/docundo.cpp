#include "docundo.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <cstring>

#include "arraylistbox.h"
#include "formindexview.h"
#include "formpageview.h"
#include "raduzududoc.h"
#include "raduzuduview.h"

// One recorded change: the record before and after it, and where it was made.
class CDocStep : public QUndoCommand {
public:
    CDocStep(CDocUndo& owner, const QString& text, std::shared_ptr<const CDocUndo::Snapshot> before,
             std::shared_ptr<const CDocUndo::Snapshot> after, int page, int item)
        : QUndoCommand(text), m_owner(owner), m_before(std::move(before)), m_after(std::move(after)), m_page(page),
          m_item(item)
    {
    }
    void undo() override { m_owner.Apply(*m_before); }
    void redo() override
    {
        // Pushing runs redo once: the change is already in the record then.
        if (m_done)
            m_owner.Apply(*m_after);
        m_done = true;
    }
    int Page() const { return m_page; }
    int Item() const { return m_item; }

private:
    CDocUndo& m_owner;
    std::shared_ptr<const CDocUndo::Snapshot> m_before;
    std::shared_ptr<const CDocUndo::Snapshot> m_after;
    int m_page;
    int m_item;
    bool m_done = false;
};

CDocUndo::CDocUndo(qv::CRADuzuduDoc& doc, QObject* parent)
    : QObject(parent), m_doc(doc), m_stack(new QUndoStack(this))
{
    m_stack->setUndoLimit(kUndoLimit);
    m_baseline = TakeSnapshot();
}

CDocUndo::~CDocUndo() = default;

std::shared_ptr<const CDocUndo::Snapshot> CDocUndo::TakeSnapshot() const
{
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->record = m_doc.Record();
    snapshot->panel = m_doc.GetPanel();
    return snapshot;
}

bool CDocUndo::Differs(const Snapshot& snapshot) const
{
    // The record is one block of plain fields, always copied whole, so its
    // bytes compare as its values do.
    return std::memcmp(&snapshot.record, &m_doc.Record(), sizeof(qv::QVRecord)) != 0;
}

void CDocUndo::AttachView(CRADuzuduView* view)
{
    m_views << view;
    connect(view, &CRADuzuduView::pageStored, this, [this, view](CFormPageView* page, bool quiet) {
        // Quiet checks run while loading and as the user types; what they
        // store joins the next step.
        if (!quiet)
            OnStored(view, page, TextOf(page));
    });
    connect(view, &CRADuzuduView::documentModified, this, [this] {
        if (m_applying || m_pending)
            return;
        m_pending = true;
        emit stateChanged();
    });
    connect(view, &CRADuzuduView::changeRecorded, this,
            [this, view](CFormPageView* page, const QString& text) { OnStored(view, page, text); });
    connect(view, &CRADuzuduView::panelConfigChanged, this, [this, view] {
        CFormPageView* page = view->GetCurrentPage();
        OnStored(view, page, TextOf(page));
    });
}

QString CDocUndo::TextOf(CFormPageView* page) const
{
    if (!page)
        return tr("Change");
    QString text = page->GetCaption();
    if (const auto* index = qobject_cast<const CFormIndexView*>(page); index && index->GetCurrentItem() >= 0)
        text += QStringLiteral(": ") + QString::fromStdString(index->GetArray().GetLabel(index->GetCurrentItem()));
    return text;
}

CDocUndo::Place CDocUndo::PlaceOf(CRADuzuduView* view, CFormPageView* page) const
{
    Place place;
    const auto& pages = view->GetPages();
    const auto it = std::find(pages.begin(), pages.end(), page);
    if (it == pages.end())
        return place;
    place.page = static_cast<int>(it - pages.begin());
    if (const auto* index = qobject_cast<const CFormIndexView*>(page))
        place.item = index->GetCurrentItem();
    return place;
}

bool CDocUndo::CanUndo() const { return m_pending || m_stack->canUndo(); }

bool CDocUndo::CanRedo() const { return m_stack->canRedo(); }

QString CDocUndo::UndoText(CRADuzuduView* view) const
{
    if (m_pending && view)
        return TextOf(view->GetCurrentPage());
    return m_stack->undoText();
}

QString CDocUndo::RedoText() const { return m_stack->redoText(); }

void CDocUndo::OnStored(CRADuzuduView* view, CFormPageView* page, const QString& text)
{
    if (m_applying)
        return;
    if (!Differs(*m_baseline)) {
        if (m_pending) {
            m_pending = false;
            emit stateChanged();
        }
        return;
    }
    m_pending = false;
    const Place place = PlaceOf(view, page);
    auto after = TakeSnapshot();
    m_stack->push(new CDocStep(*this, text, m_baseline, after, place.page, place.item));
    m_baseline = std::move(after);
}

void CDocUndo::GoTo(CRADuzuduView* view, const Place& place)
{
    const auto& pages = view->GetPages();
    if (place.page < 0 || place.page >= static_cast<int>(pages.size()))
        return;
    CFormPageView* page = pages[static_cast<std::size_t>(place.page)];
    if (!view->SetCurrentPage(page))
        return;
    auto* index = qobject_cast<CFormIndexView*>(page);
    if (index && place.item >= 0 && index->GetCurrentItem() != place.item)
        index->GetItemList()->SelectItem(place.item);
}

bool CDocUndo::Step(CRADuzuduView* view, bool undo)
{
    // Edits that fail their check cannot become a step: Undo takes them
    // back first, with the page's controls shown from the record again and
    // their marks gone. The next Undo goes back in the history.
    if (undo && view && m_pending && !view->ValidateCurrentPage(true)) {
        Apply(*m_baseline);
        m_doc.SetModifiedFlag(!m_stack->isClean());
        emit modifiedChanged();
        emit stateChanged();
        return true;
    }
    // Typing not yet stored becomes a step of its own first, so it is what
    // the user takes back; an entry that fails its check stops here.
    if (view && !view->ValidateCurrentPage(false))
        return false;
    if (undo ? !CanUndo() || !m_stack->canUndo() : !m_stack->canRedo())
        return false;
    const auto* step = static_cast<const CDocStep*>(m_stack->command(m_stack->index() - (undo ? 1 : 0)));
    if (view && step)
        GoTo(view, {step->Page(), step->Item()});
    if (undo)
        m_stack->undo();
    else
        m_stack->redo();
    m_doc.SetModifiedFlag(!m_stack->isClean());
    emit modifiedChanged();
    return true;
}

bool CDocUndo::Undo(CRADuzuduView* view) { return Step(view, true); }

bool CDocUndo::Redo(CRADuzuduView* view) { return Step(view, false); }

void CDocUndo::Apply(const Snapshot& snapshot)
{
    m_applying = true;
    qv::QVRecord& record = m_doc.Record();
    const uint32_t flags = record.PREFS.INFO_FLAGS;
    record = snapshot.record;
    // The panel configuration follows its flags word through the document,
    // which tells the views; the word itself then is the snapshot's.
    record.PREFS.INFO_FLAGS = flags;
    const qv::QVPanelConfig& panel = snapshot.panel;
    m_doc.SetPanelConfig(panel.masterType, panel.secondaryType, panel.dimmerBoards);
    record.PREFS.INFO_FLAGS = snapshot.record.PREFS.INFO_FLAGS;
    for (const QPointer<CRADuzuduView>& view : m_views)
        if (view)
            view->ReloadCurrentPage();
    m_applying = false;
    m_pending = false;
    m_baseline = TakeSnapshot();
}

void CDocUndo::SetClean() { m_stack->setClean(); }

void CDocUndo::ForgetClean() { m_stack->resetClean(); }

void CDocUndo::Reset()
{
    m_pending = false;
    m_stack->clear();
    m_baseline = TakeSnapshot();
}
