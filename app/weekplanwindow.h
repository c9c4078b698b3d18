#pragma once
// The Week Plan window: when every schedule of a document switches in one
// week, drawn as bars over seven day columns with sunrise, sunset and
// holidays, one row per schedule or one row per relay; exported as a
// picture or a PDF, and printed.

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "qvplan.h"
#include "raduzududoc.h"
#include "raduzuduview.h"

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QPrinter;
class QScrollArea;
class CChildFrame;

// The picture itself: draws a resolved week into any painter, so the screen,
// the PNG, the PDF and the printout show the same thing.
class CWeekPlanChart : public QWidget {
    Q_OBJECT
public:
    // How one drawing is laid out, measured from its fonts (sized in pixels)
    // and its width.
    struct Geometry {
        double width = 0;
        double labelWidth = 0; // the row labels' column
        double headerHeight = 0;
        double rowHeight = 0;
        int holidayLines = 1; // lines of holiday names in the header
        QFont base, bold, small;
        double DayWidth() const { return (width - labelWidth) / qv::kPlanDays; }
        double RowTop(int row) const { return headerHeight + row * rowHeight; }
    };

    explicit CWeekPlanChart(QWidget* parent = nullptr);

    // Shows a plan: by schedule, or by relay when `lanes` is not null.
    void SetPlan(const qv::QVWeekPlan& plan, const std::vector<qv::QVRelayLane>* lanes);
    const qv::QVWeekPlan& Plan() const { return m_plan; }
    int RowCount() const;
    // The layout of a drawing `width` wide whose text is in `font`.
    Geometry Measure(double width, const QFont& font) const;
    // The layout of the widget as it is shown.
    Geometry Shown() const;
    // The narrowest day column whose header text shows whole.
    static double MinDayWidth(const Geometry& g);
    // Height the whole picture needs as shown.
    int PictureHeight() const;
    // The x of a minute of a day (-1: the Sunday before, 7: the Monday after).
    static double MinuteX(const Geometry& g, int dayIndex, double minutes);
    // The texts of a day's header as drawn: the day, sunrise, sunset and
    // its holidays (the last one only on a holiday).
    QStringList DayHeaderLines(int dayIndex, const Geometry& g) const;
    // Draws the header and then `rowCount` rows from `firstRow` beneath it,
    // with the painter's origin at the top left corner.
    void Draw(QPainter& p, const Geometry& g, int firstRow, int rowCount) const;
    // The whole picture as shown, as an image.
    QImage Render() const;

    // The tooltip text at a point of the picture; empty over nothing.
    QString ToolTipAt(const QPoint& pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The top left corner of the part of the widget its scroll area shows.
    QPoint VisibleTopLeft() const;
    // The plan rows drawn in one picture row.
    std::vector<int> RowsOf(int pictureRow) const;
    // The three texts of a picture row's label: item, name, what it switches.
    void RowTexts(int pictureRow, QString& label, QString& name, QString& device) const;

    qv::QVWeekPlan m_plan;
    std::vector<qv::QVRelayLane> m_lanes;
    bool m_byRelay = false;
};

class CWeekPlanWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr char kActionName[] = "viewWeekPlan"; // object name of the View menu entry
    // Object names of the window's commands and controls.
    static constexpr char kPreviousWeek[] = "weekPrevious";
    static constexpr char kNextWeek[] = "weekNext";
    static constexpr char kDate[] = "weekDate";
    static constexpr char kRows[] = "weekRows";
    static constexpr char kExportPng[] = "weekExportPng";
    static constexpr char kExportPdf[] = "weekExportPdf";
    static constexpr char kPrint[] = "weekPrint";
    static constexpr char kPrintPreview[] = "weekPrintPreview";
    static constexpr char kClose[] = "weekClose";
    static constexpr char kSummary[] = "weekSummary";
    static constexpr char kHelp[] = "weekHelp";

    // Asks for a file name, proposing one; an empty result cancels.
    using FileNameDialog = std::function<QString(QWidget* parent, const QString& proposed, bool pdf)>;

    // Opens the window for the document of `child`, or raises the one already open.
    // The window is given the printer to print on (the main window's, so
    // that a choice made there holds here too) and what its Help does.
    static CWeekPlanWindow* ShowFor(CChildFrame* child, QWidget* parent, std::function<QPrinter*()> printer = {},
                                    std::function<void()> help = {});

    CWeekPlanWindow(std::shared_ptr<qv::CRADuzuduDoc> doc, CRADuzuduView* view, QWidget* parent = nullptr);

    CRADuzuduView* View() const { return m_view; }
    CWeekPlanChart* Chart() const { return m_chart; }
    QScrollArea* ScrollArea() const { return m_scroll; }
    // Any day of the week to show; the week starts on its Monday.
    void SetDate(const QDate& date);
    void SetByRelay(bool byRelay);
    // Resolves the week again from the document as it is now.
    void Refresh();
    // Writes the picture, or the printout as a PDF file; false (with the
    // reason in `error`) when the file cannot be written.
    bool ExportPng(const QString& fileName, QString* error = nullptr) const;
    bool ExportPdf(const QString& fileName, QString* error = nullptr) const;
    // The name proposed for an export: the document's and the week's Monday.
    QString ProposedName(bool pdf) const;
    // The file dialog of the exports; tests put their own in place.
    void SetFileDialog(FileNameDialog dialog) { m_fileDialog = std::move(dialog); }
    // Where the printer comes from (the main window's, shared with the report).
    void SetPrinterSource(std::function<QPrinter*()> source) { m_printerSource = std::move(source); }
    // Print (with the print dialog) or Print Preview of the printout.
    void Print(bool preview);

protected:
    bool event(QEvent* event) override;

private:
    void AskExport(bool pdf);
    void UpdateTitle();

    std::weak_ptr<qv::CRADuzuduDoc> m_doc;
    QPointer<CRADuzuduView> m_view;
    QDateEdit* m_date;
    QComboBox* m_rows;
    QLabel* m_summary;
    QScrollArea* m_scroll;
    CWeekPlanChart* m_chart;
    FileNameDialog m_fileDialog;
    std::function<QPrinter*()> m_printerSource;
    std::function<void()> m_help; // opens the manual at the week plan
    bool m_refreshQueued = false;
};
