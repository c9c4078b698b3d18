#include "pageusers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "comboindex.h"
#include "editfilter.h"
#include "qvids.h"
#include "raduzududoc.h"

namespace {

constexpr int kPasswordChars = 4;
constexpr int kPasswordMax = 9999;

} // namespace

CPageUsers::CPageUsers(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Access Control"), doc.Users(), kListMaxHeight, parent)
{
    using U = qv::QVUserItem;
    auto* grid = new QGridLayout;
    AddItemRows(grid, doc.Users(),
                {
                    ComboRow<&U::USERLEVEL>(IDC_LEVEL, tr("User level"),
                                            {tr("Master"), tr("Limited"), tr("View-Only")})
                        .Align(Qt::AlignLeft)
                        .Into(&m_level),
                });

    // The password is the page's own: four digit slots that typed digits
    // overwrite, and no two users in use may share one.
    m_password = WithId(new CEditFilter(this), IDC_PASSWORD);
    m_password->SetAllowedChars(QStringLiteral("0123456789"));
    m_password->SetTemplate(QStringLiteral("0000"));
    m_password->setMaxLength(kPasswordChars);
    m_password->setText(QStringLiteral("0000"));
    m_password->setFixedWidth(m_password->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    auto* passwordLabel = new QLabel(tr("Password"), this);
    passwordLabel->setBuddy(m_password);
    const int passwordLine = grid->rowCount();
    grid->addWidget(passwordLabel, passwordLine, 0);
    grid->addWidget(m_password, passwordLine, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    ItemLayout()->addLayout(grid);
    ItemLayout()->addStretch(1);

    connect(m_password, &QLineEdit::textEdited, this, &CPageUsers::OnPasswordEdited);
}

QString CPageUsers::GetInfoText() const
{
    return tr("Configure password access to the panel. Note that user #1 is always a master user and its access "
              "level can not be changed.");
}

void CPageUsers::LoadItem()
{
    CFormIndexView::LoadItem();
    const qv::QVUserItem* user = CurrentItem(GetDocument().Users());
    if (!user)
        return;
    SetInt(IDC_PASSWORD, user->PASSWORD, "%.4d");
    // User #1 is always a master user, whatever the file says.
    const bool first = GetCurrentItem() == 0;
    if (first)
        SelectComboIndex(m_level, kLevelMaster);
    m_level->setEnabled(!first);
}

bool CPageUsers::StorePage()
{
    bool ok = CFormIndexView::StorePage();
    const int current = GetCurrentItem();
    // A user not in use is neither saved nor compared: it shows what it was
    // loaded with, and any edit puts it in use before it is checked.
    qv::CQVUsers& users = GetDocument().Users();
    if (current < 0 || !users.IsValid(current))
        return ok;
    int password = 0;
    if (!ReadInt(IDC_PASSWORD, password, qvid::IDS_PASSWORD) ||
        !CheckIntRange(IDC_PASSWORD, password, qvid::IDS_PASSWORD, 0, kPasswordMax))
        return false;
    users[current].PASSWORD = static_cast<uint16_t>(password);
    for (int i = 0; i < users.GetCount(); ++i) {
        if (i != current && users.IsValid(i) && users[i].PASSWORD == password) {
            AddError(IDC_PASSWORD, qvid::IDS_PASSWORD_IN_USE);
            return false;
        }
    }
    return ok;
}

void CPageUsers::OnPasswordEdited()
{
    MarkModified();
    ValidatePage(true);
}
