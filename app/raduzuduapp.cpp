#include "raduzuduapp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "appsettings.h"
#include "childframe.h"
#include "instancemodule.h"
#include "lazyicon.h"
#include "mainframe.h"
#include "qvstyle.h"
#include "openreason.h"
#include "printmodule.h"
#include "raduzududoc.h"

namespace {

constexpr char kPrintOption[] = "print";
constexpr char kPdfOption[] = "pdf";
// How long after the window is shown the work the start-up left for later
// (writing the recent-file list, watching the open files, listening for
// later launches) is done.
constexpr int kStartUpWorkAfterMs = 500;

// Later launches hand their files to this editor from now on.
void Listen(CMainFrame* frame)
{
    CInstanceModule* module = InstanceModule();
    if (!module)
        return; // every launch opens its files itself
    module->Listen(frame, [frame](const QStringList& names) {
        frame->setWindowState(frame->windowState() & ~Qt::WindowMinimized);
        frame->show();
        frame->raise();
        frame->activateWindow();
        if (names.isEmpty())
            frame->NewDocument();
        for (const QString& name : names)
            frame->OpenDocumentFile(name);
    });
}

void ErrorLine(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }

// The print module for a command-line job; null, after saying why, when it
// cannot be loaded.
CPrintModule* CommandLinePrintModule()
{
    QString why;
    CPrintModule* module = PrintModule(&why);
    if (!module)
        ErrorLine(QApplication::translate("CRADuzuduApp", "Printing is not available: %1").arg(why));
    return module;
}

void DefineOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QApplication::translate("CRADuzuduApp", "Editor for the configuration of a lighting-control relay panel."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption({QStringLiteral("p"), QString::fromLatin1(kPrintOption)},
                                        QApplication::translate("CRADuzuduApp",
                                                                "Print the report of <file> on the default printer and exit."),
                                        QStringLiteral("file")));
    parser.addOption(QCommandLineOption(QString::fromLatin1(kPdfOption),
                                        QApplication::translate("CRADuzuduApp",
                                                                "Write the printed report of <file> as the PDF file "
                                                                "named after it (raduzudu --pdf IN.qv OUT.pdf) and exit."),
                                        QStringLiteral("file")));
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QApplication::translate("CRADuzuduApp", "Configuration files (.qv) to open."),
                                 QStringLiteral("[files...]"));
}

} // namespace

CRADuzuduApp::CRADuzuduApp() = default;

CRADuzuduApp::~CRADuzuduApp() = default;

void CRADuzuduApp::SetupApplication()
{
    // The icon lives in this library's resources, which a static library
    // has to register itself.
    Q_INIT_RESOURCE(app);
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("raduzudu"));
    // Read when first drawn: a window shown without a desktop never needs it.
    QApplication::setWindowIcon(CLazyIconEngine::Make([] { return QIcon(QPixmap(QStringLiteral(":/raduzudu.png"))); }));
    CQVStyle::Install();
}

bool CRADuzuduApp::IsWindowless(const QStringList& arguments)
{
    for (const QString& arg : arguments.mid(1)) {
        if (arg == QLatin1String("--"))
            break;
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version", "-p", "--print", "--pdf"})
            if (arg == QLatin1String(option) || arg.startsWith(QLatin1String("--print=")) ||
                arg.startsWith(QLatin1String("--pdf=")))
                return true;
    }
    return false;
}

int CRADuzuduApp::InitInstance(const QStringList& arguments)
{
    SetupApplication();

    QCommandLineParser parser;
    DefineOptions(parser);
    if (!parser.parse(arguments)) {
        ErrorLine(parser.errorText());
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fprintf(stdout, "%s", parser.helpText().toLocal8Bit().constData());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::fprintf(stdout, "%s\n", QApplication::translate("CRADuzuduApp", "RIZOdevov Version 2.07a").toLocal8Bit().constData());
        return 0;
    }
    if (parser.isSet(QString::fromLatin1(kPdfOption))) {
        if (parser.positionalArguments().size() != 1) {
            ErrorLine(QApplication::translate("CRADuzuduApp", "Usage: raduzudu --pdf IN.qv OUT.pdf"));
            return 2;
        }
        return ExportPdf(parser.value(QString::fromLatin1(kPdfOption)), parser.positionalArguments().front());
    }
    if (parser.isSet(QString::fromLatin1(kPrintOption)))
        return PrintFiles(parser.values(QString::fromLatin1(kPrintOption)) + parser.positionalArguments());

    const QStringList files = parser.positionalArguments();
    if (m_useSingleInstance && InstanceMayBeRunning()) {
        // Only where something has the socket's name can an editor be
        // running; without it, the instance module loads with the rest of
        // the start-up work, when this editor starts listening itself.
        QStringList absolute;
        for (const QString& file : files)
            absolute << QFileInfo(file).absoluteFilePath();
        if (CInstanceModule* module = InstanceModule(); module && module->HandOver(absolute))
            return 0;
    }

    m_mainFrame = std::make_unique<CMainFrame>();
    m_mainFrame->LoadWindowSettings();
    m_mainFrame->HoldStartUpWork(true);

    if (files.isEmpty()) {
        m_mainFrame->NewDocument();
    } else {
        int opened = 0;
        for (const QString& file : files)
            opened += m_mainFrame->OpenDocumentFile(file) != nullptr;
        if (opened == 0)
            return 1;
    }
    m_mainFrame->show();
    // The recent-file list reaches the settings store, the open files are
    // watched, and later launches are listened for, once the window is up.
    QTimer::singleShot(kStartUpWorkAfterMs, m_mainFrame.get(), [frame = m_mainFrame.get(), listen = m_useSingleInstance] {
        frame->HoldStartUpWork(false);
        if (listen)
            Listen(frame);
    });
    return -1;
}

int CRADuzuduApp::ExportPdf(const QString& in, const QString& out)
{
    qv::CRADuzuduDoc doc;
    const QFileInfo info(in);
    if (!doc.OnOpenDocument(QFile::encodeName(info.absoluteFilePath()).toStdString())) {
        ErrorLine(in + QStringLiteral(": ") + QApplication::translate("CRADuzuduApp", "Failed to open document."));
        return 1;
    }
    doc.SetTitle(info.fileName().toStdString());
    CPrintModule* module = CommandLinePrintModule();
    if (!module)
        return 1;
    QString error;
    if (!module->WriteReportPdf(doc, out, &error)) {
        ErrorLine(out + QStringLiteral(": ") + error);
        return 1;
    }
    return 0;
}

int CRADuzuduApp::PrintFiles(const QStringList& files)
{
    // Every file is read first: a file that cannot be read is named as such,
    // whether or not there is a printer to print the others on.
    int status = 0;
    std::vector<std::pair<QString, std::unique_ptr<qv::CRADuzuduDoc>>> docs;
    for (const QString& file : files) {
        auto doc = std::make_unique<qv::CRADuzuduDoc>();
        const QFileInfo info(file);
        if (!doc->OnOpenDocument(QFile::encodeName(info.absoluteFilePath()).toStdString())) {
            ErrorLine(file + QStringLiteral(": ") + QApplication::translate("CRADuzuduApp", "Failed to open document."));
            const QString reason = OpenFailureReason(info.absoluteFilePath());
            if (!reason.isEmpty())
                ErrorLine(file + QStringLiteral(": ") + reason);
            status = 1;
            continue;
        }
        doc->SetTitle(info.fileName().toStdString());
        docs.emplace_back(file, std::move(doc));
    }
    CPrintModule* module = CommandLinePrintModule();
    if (!module)
        return 1;
    if (!module->HasDefaultPrinter()) {
        ErrorLine(QApplication::translate("CRADuzuduApp", "No printer is installed: nothing was printed."));
        return 1;
    }
    for (const auto& [file, doc] : docs) {
        if (!module->PrintOnDefault(*doc, QFileInfo(file).fileName())) {
            ErrorLine(file + QStringLiteral(": ") +
                      QApplication::translate("CRADuzuduApp", "The report could not be printed."));
            status = 1;
        }
    }
    return status;
}
