#pragma once
// A titled frame of radio buttons that form one choice.

#include <QString>
#include <QStringList>
#include <Qt>

class QButtonGroup;
class QGroupBox;
class QWidget;

// The frame and its button group: button i has the control id firstId + i
// and the group id i, so checkedId() is the chosen index.
struct CRadioBox {
    QGroupBox* box;
    QButtonGroup* group;
};

// Builds the frame as a child of `page`, its buttons laid out along `orientation`.
CRadioBox MakeRadioBox(QWidget* page, const QString& title, const QStringList& captions, int firstId,
                       Qt::Orientation orientation);

// Checks the button with group id `id`, or none when no button has it (a
// stored value no button stands for), without sending clicks.
void CheckRadio(QButtonGroup* group, int id);
