#pragma once
// Helpers of the shell tests: a main window with file dialogs that answer
// from the test, and answers to the message boxes it shows.

#include <functional>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>

#include "appsettings.h"
#include "childframe.h"
#include "mainframe.h"
#include "qvids.h"
#include "raduzuduapp.h"
#include "raduzududoc.h"
#include "raduzuduview.h"
#include "testutil.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace apptest {

// Clicks `button` on every message box that comes up while it lives, and
// keeps the boxes' texts.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button) : m_button(button)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_texts << box->text();
            m_details << box->informativeText();
            QAbstractButton* target = box->button(m_button);
            QTest::mouseClick(target ? target : box->buttons().value(0), Qt::LeftButton);
        });
        m_timer.start();
    }
    const QStringList& Texts() const { return m_texts; }
    const QStringList& Details() const { return m_details; }

private:
    QMessageBox::StandardButton m_button;
    QTimer m_timer;
    QStringList m_texts;
    QStringList m_details;
};

// Keeps the settings store of this test in its own folder: ctest runs the
// tests of this program side by side.
inline void IsolateSettings(const qvtest::TempDir& dir)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.File("settings")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(dir.File("settings")));
}

// Pages in a PDF file written by Qt (page objects, not the page tree).
inline int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

// Lets windows closed with delete-on-close go.
inline void DeleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A shown main window on fresh settings, whose file dialogs return the names
// a test puts in `openName`, `saveName` and `reportName` (and record the
// proposed names).
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        IsolateSettings(m_dir);
        m_frame = std::make_unique<CMainFrame>();
        Inject(*m_frame);
        m_frame->show();
    }
    void TearDown() override
    {
        MessageBoxAnswer discard(QMessageBox::Discard);
        m_frame->close();
        m_frame.reset();
        DeleteClosed();
    }
    void Inject(CMainFrame& frame)
    {
        frame.Documents()->SetOpenDialog([this](QWidget*, const QString&) { return openName; });
        frame.Documents()->SetSaveDialog([this](QWidget*, const QString& proposed) {
            proposedSave = proposed;
            return saveName;
        });
        frame.SetReportDialog([this](QWidget*, const QString& proposed) {
            proposedReport = proposed;
            return reportName;
        });
    }
    QAction* Action(const QString& id) const
    {
        QAction* action = m_frame->findChild<QAction*>(id);
        EXPECT_NE(action, nullptr) << id.toStdString();
        return action;
    }
    void Trigger(const QString& id) { Action(id)->trigger(); }
    // Copies a fixture into the test's folder.
    QString Copy(const std::string& fixture, const std::string& name)
    {
        const std::string path = m_dir.File(name);
        qvtest::WriteFile(path, qvtest::ReadFile(qvtest::DataPath(fixture)));
        return QString::fromStdString(path);
    }
    QString File(const std::string& name) const { return QString::fromStdString(m_dir.File(name)); }
    // Runs File > Print with the main window's printer writing the PDF file
    // `pdf`, accepting the print dialog as a user would; returns the printer.
    // Accepting the dialog hands the printer chosen in it (on a machine with a
    // default printer, that one) to the QPrinter, so the PDF file is set on the
    // QPrinter itself once more after the dialog's choice and before the job
    // prints: whatever printers the machine has, nothing reaches a real one.
    QPrinter* PrintToPdf(const QString& pdf) { return PrintToPdf(pdf, [this] { Trigger(cmd::kFilePrint); }); }
    // The same for the print command that `print` starts (a window's own).
    QPrinter* PrintToPdf(const QString& pdf, const std::function<void()>& print)
    {
        QPrinter* printer = m_frame->Printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        QTimer accept;
        accept.setInterval(5);
        QObject::connect(&accept, &QTimer::timeout, [pdf] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QObject::connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), dialog, [pdf](QPrinter* p) {
                p->setOutputFormat(QPrinter::PdfFormat);
                p->setOutputFileName(pdf);
            });
            dialog->accept();
        });
        accept.start();
        print();
        accept.stop();
        return printer;
    }
    CChildFrame* Active() const { return m_frame->ActiveChild(); }
    // Marks the active document changed, the way a page does.
    void Edit()
    {
        Active()->GetDocument().SetModifiedFlag(true);
        emit Active()->GetView()->documentModified();
    }

    std::unique_ptr<CMainFrame> m_frame;
    qvtest::TempDir m_dir;
    QString openName, saveName, reportName, proposedSave, proposedReport;
};

} // namespace apptest
