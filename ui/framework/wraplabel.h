#pragma once
// A word-wrapped label that remembers the heights it gave for a few widths.

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QString>
#include <array>

// A layout asks a word-wrapped label for its height at the same few widths
// again and again (with and without a scroll bar beside it, at every pass),
// and the label lays its whole text out anew for each answer. This one keeps
// the last answers for as long as what they depend on is unchanged.
class CWrapLabel : public QLabel {
public:
    explicit CWrapLabel(QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

private:
    // What a height depends on besides the width.
    struct Key {
        QString text;
        QFont font;
        QMargins contents;
        int margin = 0;
        int indent = 0;
        Qt::TextFormat format = Qt::AutoText;
        bool wrap = false;
        bool operator==(const Key& other) const;
    };
    Key CurrentKey() const;

    struct Answer {
        int width = -1;
        int height = 0;
    };
    mutable Key m_key;
    mutable std::array<Answer, 4> m_answers;
    mutable std::size_t m_next = 0;
};
