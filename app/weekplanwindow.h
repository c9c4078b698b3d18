#pragma once
// The Week Plan window: when every schedule of a document switches in one
// week, drawn as bars over seven day columns with sunrise, sunset and
// holidays, one row per schedule or one row per relay.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "qvplan.h"
#include "raduzududoc.h"
#include "raduzuduview.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QScrollArea;
class CChildFrame;

// The picture itself: draws a resolved week into any painter, so the screen,
// the PNG and the PDF show the same thing.
class CWeekPlanChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLabelWidth = 250; // pixels of the row labels
    static constexpr int kHeaderHeight = 74;
    static constexpr int kRowHeight = 22;
    static constexpr int kMinDayWidth = 110;

    explicit CWeekPlanChart(QWidget* parent = nullptr);

    // Shows a plan: by schedule, or by relay when `lanes` is not null.
    void SetPlan(const qv::QVWeekPlan& plan, const std::vector<qv::QVRelayLane>* lanes);
    int RowCount() const;
    // Height the whole picture needs at the current row count.
    int PictureHeight() const;
    // Draws the whole picture `width` pixels wide.
    void Draw(QPainter& p, int width) const;
    // The picture as an image of the widget's width.
    QImage Render() const;

    // The tooltip text at a point of the picture; empty over nothing.
    QString ToolTipAt(const QPoint& pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The plan rows drawn in one picture row.
    std::vector<int> RowsOf(int pictureRow) const;
    double MinuteX(int dayIndex, double minutes, int width) const;
    double DayWidth(int width) const;

    qv::QVWeekPlan m_plan;
    std::vector<qv::QVRelayLane> m_lanes;
    bool m_byRelay = false;
};

class CWeekPlanWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr char kActionName[] = "viewWeekPlan"; // object name of the View menu entry

    // Opens the window for the document of `child`, or raises the one already open.
    static CWeekPlanWindow* ShowFor(CChildFrame* child, QWidget* parent);

    CWeekPlanWindow(std::shared_ptr<qv::CRADuzuduDoc> doc, CRADuzuduView* view, QWidget* parent = nullptr);

    CRADuzuduView* View() const { return m_view; }
    CWeekPlanChart* Chart() const { return m_chart; }
    // Any day of the week to show; the week starts on its Monday.
    void SetDate(const QDate& date);
    void SetByRelay(bool byRelay);
    // Resolves the week again from the document as it is now.
    void Refresh();
    // Writes the picture; false (with the reason in `error`) when the file cannot be written.
    bool ExportPng(const QString& fileName, QString* error = nullptr) const;
    bool ExportPdf(const QString& fileName, QString* error = nullptr) const;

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
    bool m_refreshQueued = false;
};
