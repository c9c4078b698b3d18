/*
 * Wraps a QLabel and keeps up to four width and height answers. The cache is cleared whenever the
 * text, font, margins, indent, format or wrap flag change, and otherwise the oldest answer is
 * overwritten in turn.
 */
#include "wraplabel.h"

#include <algorithm>

CWrapLabel::CWrapLabel(QWidget* parent) : QLabel(parent) { setWordWrap(true); }

bool CWrapLabel::Key::operator==(const Key& other) const
{
    return wrap == other.wrap && format == other.format && margin == other.margin && indent == other.indent &&
           contents == other.contents && font == other.font && text == other.text;
}

CWrapLabel::Key CWrapLabel::CurrentKey() const
{
    return Key{text(), font(), contentsMargins(), margin(), indent(), textFormat(), wordWrap()};
}

int CWrapLabel::heightForWidth(int width) const
{
    // A layout offers the width of its column; a label kept narrower wraps
    // at its own maximum.
    width = std::min(width, maximumWidth());
    Key key = CurrentKey();
    // Any change to the key empties all four slots; a width of -1 marks a slot as empty.
    if (!(key == m_key)) {
        m_key = std::move(key);
        m_answers.fill(Answer());
        m_next = 0;
    }
    for (const Answer& answer : m_answers)
        if (answer.width == width)
            return answer.height;
    const int height = QLabel::heightForWidth(width);
    // Slots are reused round robin, so a fifth new width overwrites the first one stored.
    m_answers[m_next] = Answer{width, height};
    m_next = (m_next + 1) % m_answers.size();
    return height;
}
