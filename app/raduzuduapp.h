#pragma once
// The application: its names and settings store, start-up in a fixed
// order, and the command line.

#include <QStringList>
#include <memory>

class CMainFrame;

class CRADuzuduApp {
public:
    static constexpr char kVersion[] = "2.07a";

    CRADuzuduApp();
    ~CRADuzuduApp();

    // Sets the application's names and icon on the running QApplication.
    static void SetupApplication();
    // True when the command line only asks for help, the version or printing,
    // which need no window.
    static bool IsWindowless(const QStringList& arguments);

    // Runs the start-up with the command line. Returns the exit status when
    // the program is to end at once, or -1 when the event loop is to run.
    int InitInstance(const QStringList& arguments);
    // With it, a start that finds an editor running hands its files to that
    // one and ends (the program sets it; tests of the start-up do not).
    void UseSingleInstance(bool use) { m_useSingleInstance = use; }
    CMainFrame* GetMainFrame() const { return m_mainFrame.get(); }

private:
    static int PrintFiles(const QStringList& files);
    // --pdf: the printed report of one file as a PDF, without a display.
    static int ExportPdf(const QString& in, const QString& out);

    bool m_useSingleInstance = false;
    std::unique_ptr<CMainFrame> m_mainFrame;
};
