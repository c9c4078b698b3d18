/*
 * Builds a titled frame of radio buttons joined in one button group and checks a group's button
 * quietly; group ids are caption indexes, so checkedId() gives the chosen caption's position.
 */
#include "radiobox.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "qvcontrols.h"

CRadioBox MakeRadioBox(QWidget* page, const QString& title, const QStringList& captions, int firstId,
                       Qt::Orientation orientation)
{
    auto* box = new QGroupBox(title, page);
    auto* layout = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, box);
    auto* group = new QButtonGroup(page);
    for (int i = 0; i < captions.size(); ++i) {
        auto* radio = new QRadioButton(captions[i], box);
        SetControlId(radio, firstId + i);
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    // The stretch keeps a row of buttons packed at the left instead of spread across the frame.
    if (orientation == Qt::Horizontal)
        layout->addStretch(1);
    return {box, group};
}

void CheckRadio(QButtonGroup* group, int id)
{
    // Keeps the group's own signals from reporting these changes to its listeners.
    const QSignalBlocker block(group);
    // An exclusive group cannot uncheck its last button.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == id);
    group->setExclusive(true);
}
