#pragma once
// A multi-line edit with a character limit that typing and pasting respect.

#include <QPlainTextEdit>

class CMultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CMultiLineEdit(QWidget* parent = nullptr);

    // At most this many characters; a line break counts twice because the
    // record keeps it as CR LF. 0 means no limit.
    void SetMaxLength(int characters);
    int GetMaxLength() const { return m_maxLength; }
    // Length of a text as the record stores it.
    static int StoredLength(const QString& text);
    // Converts between the edit's line breaks and the record's CR LF.
    static QString ToStoredText(const QString& text);
    static QString FromStoredText(const QString& text);
    // The edit's text as the record stores it, with the line breaks the
    // stored text `like` has: bare line feeds when it has those and no
    // CR LF, CR LF otherwise.
    static QString ToStoredText(const QString& text, const QString& like);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Room left if the selection were replaced.
    int RoomLeft() const;

    int m_maxLength = 0;
};
