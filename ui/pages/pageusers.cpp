/*
 * Builds the Access Control page, an indexed form over doc.Users() whose item rows edit the
 * current user's level in a combo and password in a digit-filtered edit checked while typing.
 * LoadItem pins user #1 to the master level and locks its combo; StorePage, after the base class
 * has stored the current user, refuses a password that another user in use already has.
 */
#include "pageusers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "comboindex.h"
#include "editfilter.h"
#include "qvids.h"
#include "qvlimits.h"
#include "raduzududoc.h"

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
                    IntRow<&U::PASSWORD>(IDC_PASSWORD, tr("Password"), qv::kUserPassword, qvid::IDS_PASSWORD)
                        .Digits(qv::kUserPassword.maxChars)
                        .Align(Qt::AlignLeft)
                        .CheckWhileTyping()
                        .Into(&m_password),
                });
    // Four digit slots that typed digits overwrite.
    m_password->SetTemplate(QString(qv::kUserPassword.maxChars, QLatin1Char('0')));
    // Width fits six zeros in the edit's own font plus 12 pixels of padding.
    m_password->setFixedWidth(m_password->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    // Column 2 takes all spare width, so the columns before it keep their natural width.
    grid->setColumnStretch(2, 1);
    ItemLayout()->addLayout(grid);
    // The stretch keeps the grid at the top of the item area.
    ItemLayout()->addStretch(1);
}

QString CPageUsers::GetInfoText() const
{
    return tr("Configure password access to the panel. Note that user #1 is always a master user and its access "
              "level can not be changed.");
}

void CPageUsers::LoadItem()
{
    CFormIndexView::LoadItem();
    // User #1 is always a master user, whatever the file says.
    const bool first = GetCurrentItem() == 0;
    // Index 0 is the first user; the level is forced only when CurrentItem finds a current record.
    if (first && CurrentItem(GetDocument().Users()))
        SelectComboIndex(m_level, kLevelMaster);
    // Disabled for the first user only, and enabled again each time any other user loads.
    m_level->setEnabled(!first);
}

// No two users in use may share a password: a rule across the users, which
// the page checks once the current user's fields are stored.
bool CPageUsers::StorePage()
{
    if (!CFormIndexView::StorePage())
        return false;
    const int current = GetCurrentItem();
    const qv::CQVUsers& users = GetDocument().Users();
    // No current user, or one not in use, leaves nothing to compare, so the store passes.
    if (current < 0 || !users.IsValid(current))
        return true;
    for (int i = 0; i < users.GetCount(); ++i) {
        // Slots not in use are skipped; e.g. with index 2 current and index 4 holding the same
        // password, the store fails and the error is attached to the password control.
        if (i != current && users.IsValid(i) && users[i].PASSWORD == users[current].PASSWORD) {
            AddError(IDC_PASSWORD, qvid::IDS_PASSWORD_IN_USE);
            return false;
        }
    }
    return true;
}
