/*
 * Builds the Standard Holidays page: a single-selection list with one checkable row per entry of
 * qv::kStdHolidays, in table order, beside a wrapping description label. A bits field binds the
 * list to the record's AUTO_HOL word through its ENABLE bits, and selecting a row shows that
 * holiday's translated description. OnInitialUpdate loads the page before filling the label, so
 * the label starts from the loaded selection.
 */
#include "pagestdhol.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "qvsettingsrules.h"
#include "raduzududoc.h"
#include "wraplabel.h"

namespace {

constexpr int kListMaxHeight = 340;
constexpr int kDescriptionMaxWidth = 300;

// The holiday names and descriptions are the model's table, translated here.
QString Tr(const char* text) { return QCoreApplication::translate("StdHolidays", text); }

} // namespace

CPageStdHol::CPageStdHol(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("Standard Holidays"), parent)
{
    auto* row = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    m_list = WithId(new QListWidget(this), IDC_HOLIDAY_LIST);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const qv::StdHoliday& holiday : qv::kStdHolidays) {
        auto* line = new QListWidgetItem(Tr(holiday.name), m_list);
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(Qt::Unchecked);
        // The holiday's bit rides in Qt::UserRole; the row number equals the holiday's index in
        // qv::kStdHolidays, which ShowDescription relies on.
        line->setData(Qt::UserRole, holiday.bit);
    }
    // Fixed width is the widest name, both frame borders, a scroll bar and 8 pixels; e.g. a
    // 150-pixel name, 1-pixel frame and 16-pixel scroll bar give 150 + 2 + 16 + 8 = 176.
    m_list->setFixedWidth(m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() +
                          m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    AddAnchor(m_list, false, true, INT_MAX, kListMaxHeight);
    // The list takes the height it may have; the rest stays empty below it.
    listColumn->addWidget(m_list, 1);
    listColumn->addStretch(0);
    row->addLayout(listColumn);

    m_description = WithId(new CWrapLabel(this), IDC_DESCRIPTION);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddAnchor(m_description, true, false, kDescriptionMaxWidth);
    auto* descriptionColumn = new QVBoxLayout;
    descriptionColumn->addWidget(m_description);
    descriptionColumn->addStretch(1);
    row->addLayout(descriptionColumn, 1);
    row->addStretch(0);
    BodyLayout()->addLayout(row, 1);

    // An edit writes the holidays' bits only, every other bit becoming 0;
    // looking keeps the word as it is.
    AddFields<qv::QVAutoHol>({BitsField<&qv::QVAutoHol::ENABLE>(IDC_HOLIDAY_LIST, true)},
                             [this] { return &GetDocument().Record().AUTO_HOL; });
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CPageStdHol::ShowDescription);
}

QString CPageStdHol::GetInfoText() const
{
    return tr("Choose which standard United States holidays are observed by the facility. Weekday holidays that "
              "fall on a weekend are automatically adjusted to the nearest Monday or Friday.");
}

void CPageStdHol::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    LoadPage();
    ShowDescription();
}

void CPageStdHol::LoadPage()
{
    CFormPageView::LoadPage();
    // Repaints the list's viewport once the base class has loaded the fields.
    m_list->viewport()->update();
}

void CPageStdHol::ShowDescription()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // No selection clears the label; otherwise the selected row's number indexes the holiday
    // table, valid because rows were added in table order.
    m_description->setText(selected.isEmpty() ? QString() : Tr(qv::kStdHolidays[m_list->row(selected.first())].description));
}
