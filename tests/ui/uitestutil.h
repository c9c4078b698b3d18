#pragma once
// Helpers of the UI tests: closing the message boxes a check shows.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <ostream>

// While alive, closes every modal message box with its OK button and keeps
// the texts and icons it saw.
class MessageBoxCloser {
public:
    MessageBoxCloser()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            icons << box->icon();
            buttons << box->buttons().size();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        m_timer.start();
    }

    QStringList texts;
    QList<QMessageBox::Icon> icons;
    QList<int> buttons;

private:
    QTimer m_timer;
};

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
