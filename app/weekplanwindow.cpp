/*
 * Shows a configuration's week plan as a chart, and exports or prints it. CWeekPlanWindow resolves
 * the week of the chosen date from the document's record with qv::ResolveWeek, optionally groups
 * the rows into relay lanes, and hands both to CWeekPlanChart::SetPlan. It refreshes when the date
 * or row mode changes, when the view reports a change, and on activation. The chart measures
 * itself into a Geometry for a width and font and draws everything through Draw, which serves the
 * widget, the PNG image and CWeekPlanPages, the printed pages that split the rows across sheets.
 * The window holds the document weakly and locks it before each use.
 */
#include "weekplanwindow.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "childframe.h"
#include "documentcommands.h"
#include "printmodule.h"
#include "qvreport.h"
#include "raduzuduview.h"

namespace {

const QColor kHolidayShade(255, 226, 222);
const QColor kWeekendShade(244, 244, 246);
const QColor kSunriseColor(222, 130, 0);
const QColor kSunsetColor(48, 64, 170);
const QColor kGridColor(200, 200, 205);
const QColor kDayLineColor(110, 110, 120);
const QColor kRelayColor(58, 118, 178);
const QColor kGroupColor(46, 139, 87);
const QColor kPresetColor(128, 88, 172);
const QColor kHolSchColor(200, 84, 84);
const QColor kOtherColor(130, 130, 130);

// Latin-1 maps each byte to one character, so any byte value gives a character.
QString Text(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }

QString PlanTime(int minutes, bool time24) { return Text(qv::FormatPlanTime(minutes, time24)); }

// Names show on one line.
QString OneLine(const std::string& s)
{
    // Characters below 0x20, such as line breaks and tabs, become spaces: "A\nB" shows as "A B".
    QString t = Text(s);
    for (QChar& c : t)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return t;
}

QColor BarColor(const qv::QVPlanRow& row)
{
    // Checked in this order: a holiday schedule wins over its device, then the device's leading
    // word, else grey.
    if (row.kind == qv::QVPlanRow::HolidaySchedule)
        return kHolSchColor;
    // rfind from position 0 matches only at the start, so this is a prefix test on the device
    // name.
    if (row.device.rfind("Relay", 0) == 0)
        return kRelayColor;
    if (row.device.rfind("Group", 0) == 0)
        return kGroupColor;
    if (row.device.rfind("Preset", 0) == 0)
        return kPresetColor;
    return kOtherColor;
}

QString WeekDayShort(const qv::QVPlanDay& day)
{
    // The first three letters of the day's name, e.g. "Mon".
    return QString::fromLatin1(qv::WeekDayName(qv::WeekDay(day.date))).left(3);
}

QString EntryText(const qv::QVPlanRow& row, const qv::QVPlanEntry& e, const qv::QVPlanDay& day, bool time24)
{
    // The first line holds the label, the quoted name and the device; the second holds the weekday
    // and ISO date, then that day's times.
    QString s = QStringLiteral("%1 \"%2\" - %3\n%4 %5: ")
                    .arg(Text(row.label), OneLine(row.name), Text(row.device),
                         QString::fromLatin1(qv::WeekDayName(qv::WeekDay(day.date))), Text(qv::FormatIsoDate(day.date)));
    if (!e.runs)
        s += QObject::tr("does not run");
    else
        s += QStringLiteral("ON %1, OFF %2")
                 .arg(e.on ? PlanTime(*e.on, time24) : QStringLiteral("--"),
                      e.off ? PlanTime(*e.off, time24) : QStringLiteral("--"));
    for (const std::string& n : e.notes)
        s += QStringLiteral("\n") + OneLine(n);
    return s;
}

// As many whole words of `text` as fit in `width`, and how many more there
// are ("S03 S07 S11 +14"): a relay's list of schedules never ends in half a label.
QString WholeWords(const QFontMetricsF& fm, const QString& text, double width)
{
    // Text that fits whole is returned unchanged.
    if (fm.horizontalAdvance(text) <= width)
        return text;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Drops one word at a time from the end and counts the rest: with five words of which only two
    // fit, the result is "w1 w2 +3".
    for (int shown = int(words.size()) - 1; shown > 0; --shown) {
        const QString s = QStringList(words.mid(0, shown)).join(QLatin1Char(' ')) +
                          QStringLiteral(" +%1").arg(words.size() - shown);
        if (fm.horizontalAdvance(s) <= width)
            return s;
    }
    // When not even one word with its count fits, the plain text is cut with an ellipsis.
    return fm.elidedText(text, Qt::ElideRight, width);
}

// A font `factor` times as large, whether it is sized in points or pixels.
QFont Scaled(QFont font, double factor)
{
    // A font set in pixels has a positive pixelSize; otherwise it was set in points and pointSizeF
    // is scaled. Either size stays at least 1.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
    else
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * factor));
    return font;
}

// A font sized in pixels of a device of `dpi` dots per inch.
QFont InPixels(QFont font, double dpi)
{
    if (font.pixelSize() <= 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * dpi / 72))));
    return font;
}

QString Coordinate(int tenths, QChar positive, QChar negative)
{
    // Tenths of a degree: -1234 with 'N' and 'S' gives "123.4 S".
    return QStringLiteral("%1 %2").arg(std::abs(tenths) / 10.0, 0, 'f', 1).arg(tenths < 0 ? negative : positive);
}

// The week and the site, as the window's summary and the printout's heading say them.
QString WeekText(const qv::QVWeekPlan& plan)
{
    // days[0] is the Monday and the last of the kPlanDays days is the Sunday.
    return QObject::tr("Monday %1 to Sunday %2")
        .arg(Text(qv::FormatIsoDate(plan.days[0].date)), Text(qv::FormatIsoDate(plan.days[qv::kPlanDays - 1].date)));
}

QString SiteText(const qv::QVRecord& rec)
{
    const qv::QVPrefs& p = rec.PREFS;
    return QObject::tr("Site %1, %2; time zone %3; %4")
        .arg(Coordinate(p.ASTRO_LAT, QLatin1Char('N'), QLatin1Char('S')),
             Coordinate(p.ASTRO_LONG, QLatin1Char('E'), QLatin1Char('W')),
             Text(qv::CQVReport::FormatTimeZone(p.TIME_ZONE)),
             p.USE_DST ? QObject::tr("daylight saving time observed") : QObject::tr("no daylight saving time"));
}

// The key of the colours and marks, laid out in a flow `width` wide from
// the painter's origin; draws when `p` is given and returns the height.
double DrawLegend(QPainter* p, const QFont& font, double width)
{
    const QFontMetricsF fm(font);
    const double h = fm.height();
    const double box = h * 0.75;
    enum Mark { Bar, OnFlag, OffFlag, DashedLine, Shade };
    const struct {
        Mark mark;
        QColor color;
        QString text;
    } keys[] = {
        {Bar, kRelayColor, QObject::tr("Relay")},
        {Bar, kGroupColor, QObject::tr("Group")},
        {Bar, kPresetColor, QObject::tr("Preset")},
        {Bar, kHolSchColor, QObject::tr("Holiday schedule")},
        {OnFlag, kOtherColor, QObject::tr("ON without OFF")},
        {OffFlag, kOtherColor, QObject::tr("OFF without ON")},
        {DashedLine, kSunriseColor, QObject::tr("Sunrise")},
        {DashedLine, kSunsetColor, QObject::tr("Sunset")},
        {Shade, kHolidayShade, QObject::tr("Holiday")},
        {Shade, kWeekendShade, QObject::tr("Weekend")},
    };
    // Measuring and drawing share this loop, so the returned height matches what is drawn; without
    // a painter only x and y advance.
    double x = 0, y = 0;
    if (p)
        p->setFont(font);
    for (const auto& k : keys) {
        // Each entry's width is the mark, a 4-unit gap, the text and 14 units of trailing space.
        const double w = box + 4 + fm.horizontalAdvance(k.text) + 14;
        // Wraps only when the line already holds an entry, so an entry wider than the flow takes a
        // line of its own rather than wrapping forever.
        if (x > 0 && x + w > width) {
            x = 0;
            y += h + 2;
        }
        if (p) {
            // The mark box is 1.6 times as wide as it is high and is centred vertically in the
            // line.
            const QRectF r(x, y + (h - box) / 2, box * 1.6, box);
            p->setRenderHint(QPainter::Antialiasing, true);
            switch (k.mark) {
            case Bar:
                p->setPen(k.color.darker(130));
                p->setBrush(k.color);
                p->drawRect(r);
                break;
            case OnFlag:
            case OffFlag: {
                const bool on = k.mark == OnFlag;
                // The ON flag stands at the box's left and points right, filled; the OFF flag
                // stands at its right, points left and is hollow.
                const double fx = on ? r.left() + 2 : r.right() - 2;
                QPolygonF flag;
                flag << QPointF(fx, r.top()) << QPointF(fx + (on ? 1 : -1) * box * 0.6, r.center().y())
                     << QPointF(fx, r.bottom());
                p->setPen(k.color.darker(130));
                p->setBrush(on ? k.color : QColor(Qt::white));
                p->drawPolygon(flag);
                break;
            }
            case DashedLine:
                p->setPen(QPen(k.color, 1.5, Qt::DashLine));
                p->drawLine(QPointF(r.center().x(), r.top() - 1), QPointF(r.center().x(), r.bottom() + 1));
                break;
            case Shade:
                p->setPen(kGridColor);
                p->setBrush(k.color);
                p->drawRect(r);
                break;
            }
            p->setBrush(Qt::NoBrush);
            p->setPen(Qt::black);
            p->drawText(QPointF(x + box * 1.6 + 4, y + fm.ascent()), k.text);
        }
        x += w + box * 0.6;
    }
    // The height of the lines used: one line gives h, two give 2h + 2.
    return y + h;
}

// The week plan on paper: a heading with the file, the site and the week,
// the legend, then the chart's rows over as many pages as they need, each
// page with the day header.
class CWeekPlanPages : public CPrintPages {
public:
    // Keeps a reference to the chart, which must outlive the pages.
    CWeekPlanPages(const CWeekPlanChart& chart, const QString& title, const QString& site)
        : m_chart(chart), m_title(title), m_site(site)
    {
        // 9 points for the text, 12 for the heading, whatever the screen uses.
        m_font = InPixels(chart.font(), 96);
        // Fixed sizes of 12 and 16 pixels replace the converted size, so the printout does not
        // follow the screen's font size.
        m_font.setPixelSize(12);
        m_heading = m_font;
        m_heading.setPixelSize(16);
        m_heading.setBold(true);
    }

    int PageCount(const QSizeF& page) const override
    {
        const int perPage = RowsPerPage(page);
        // Rounds up, with at least one page: 45 rows at 20 per page give 3 pages, and no rows
        // still give one page with the heading.
        return std::max(1, (m_chart.RowCount() + perPage - 1) / perPage);
    }

    void DrawPage(QPainter& p, const QSizeF& page, int number) const override
    {
        const double width = page.width();
        const QFontMetricsF fh(m_heading), fm(m_font);
        p.setPen(Qt::black);
        p.setFont(m_heading);
        // The total is recomputed for each page from the same page size.
        const QString pageText = QObject::tr("Page %1 of %2").arg(number).arg(PageCount(page));
        const double pageWidth = fh.horizontalAdvance(pageText);
        // The title's box ends 12 units short of the page number, so the two cannot overlap.
        p.drawText(QRectF(0, 0, width - pageWidth - 12, fh.height()), Qt::AlignLeft | Qt::AlignTop, m_title);
        p.drawText(QRectF(width - pageWidth, 0, pageWidth, fh.height()), Qt::AlignRight | Qt::AlignTop, pageText);
        p.setFont(m_font);
        const QRectF siteRect(0, fh.height() + 2, width, SiteHeight(width));
        p.drawText(siteRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_site);
        p.save();
        // DrawLegend draws from the painter's origin, so the origin is moved below the site text
        // and restored afterwards.
        p.translate(0, siteRect.bottom() + 4);
        DrawLegend(&p, m_font, width);
        p.restore();

        const CWeekPlanChart::Geometry g = m_chart.Measure(width, m_font);
        const int perPage = RowsPerPage(page);
        const int first = (number - 1) * perPage;
        // The last page gets only the rows left: with 45 rows at 20 per page, page 3 starts at row
        // 40 and shows 5.
        const int count = std::clamp(m_chart.RowCount() - first, 0, perPage);
        p.save();
        p.translate(0, ChartTop(width));
        // The clip keeps the chart inside the page below the heading.
        p.setClipRect(QRectF(0, 0, width, page.height() - ChartTop(width)));
        m_chart.Draw(p, g, first, count);
        p.restore();
    }

private:
    double SiteHeight(double width) const
    {
        return QFontMetricsF(m_font)
            .boundingRect(QRectF(0, 0, width, 1000), Qt::AlignLeft | Qt::TextWordWrap, m_site)
            .height();
    }
    double ChartTop(double width) const
    {
        // Must add up the same gaps that DrawPage uses (2 after the heading, 4 after the site
        // text), or the rows would cover the legend or run off the page.
        return QFontMetricsF(m_heading).height() + 2 + SiteHeight(width) + 4 + DrawLegend(nullptr, m_font, width) +
               10;
    }
    int RowsPerPage(const QSizeF& page) const
    {
        const CWeekPlanChart::Geometry g = m_chart.Measure(page.width(), m_font);
        const double room = page.height() - ChartTop(page.width()) - g.headerHeight - 2;
        // At least one row per page, even when the heading leaves no room.
        return std::max(1, int(room / g.rowHeight));
    }

    const CWeekPlanChart& m_chart;
    QString m_title;
    QString m_site;
    QFont m_font;
    QFont m_heading;
};

} // namespace

// ---------------------------------------------------------------------------
// The picture

CWeekPlanChart::CWeekPlanChart(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CWeekPlanChart::SetPlan(const qv::QVWeekPlan& plan, const std::vector<qv::QVRelayLane>* lanes)
{
    // The plan and the lanes are copied, so the caller's objects may go away.
    m_plan = plan;
    m_byRelay = lanes != nullptr;
    m_lanes = lanes ? *lanes : std::vector<qv::QVRelayLane>();
    // The minimum height follows the row count, so the scroll area scrolls instead of squeezing
    // the rows.
    setMinimumHeight(PictureHeight());
    updateGeometry();
    update();
}

int CWeekPlanChart::RowCount() const
{
    // Relay lanes in relay mode, plan rows otherwise.
    return static_cast<int>(m_byRelay ? m_lanes.size() : m_plan.rows.size());
}

// Fills the three texts of picture row r; r must be below RowCount.
void CWeekPlanChart::RowTexts(int r, QString& label, QString& name, QString& device) const
{
    if (m_byRelay) {
        const qv::QVRelayLane& lane = m_lanes[r];
        // mid(6) drops the first six characters of the label.
        label = Text(lane.label).mid(6); // "MR01" of "Relay MR01"
        name = OneLine(lane.name);
        QStringList rows;
        // A lane's lower line lists the labels of the schedule rows that switch that relay.
        for (int i : lane.rows)
            rows << Text(m_plan.rows[i].label);
        device = rows.join(QLatin1Char(' '));
    } else {
        const qv::QVPlanRow& row = m_plan.rows[r];
        label = Text(row.label);
        name = OneLine(row.name);
        device = Text(row.device);
    }
}

// Everything the drawing needs comes from the width and font alone, so the screen, the image and
// the printout are measured the same way.
CWeekPlanChart::Geometry CWeekPlanChart::Measure(double width, const QFont& font) const
{
    Geometry g;
    g.width = width;
    g.base = font;
    g.bold = font;
    g.bold.setBold(true);
    // The small font is 85% of the base.
    g.small = Scaled(font, 0.85);
    const QFontMetricsF fb(g.bold), fs(g.small), fm(g.base);
    // A row: item and name above, what it switches below.
    g.rowHeight = fb.height() + fs.height() + 6;
    // The label column takes what the longest label needs, up to a third of the width.
    double need = fb.horizontalAdvance(QStringLiteral("HS00")) + 100;
    for (int r = 0; r < RowCount(); ++r) {
        QString label, name, device;
        RowTexts(r, label, name, device);
        need = std::max({need, fb.horizontalAdvance(label) + 6 + fm.horizontalAdvance(name),
                         fs.horizontalAdvance(device)});
    }
    // Adds 12 units of padding, caps the result at a third of the width and rounds up: a need of
    // 180 gives 192 at width 900 and 150 at width 450.
    g.labelWidth = std::ceil(std::min(need + 12, width / 3));
    // Header: the day, sunrise, sunset, the holidays on as many lines as
    // their names need (up to three; the tooltip has them all) and the hour scale.
    for (const qv::QVPlanDay& day : m_plan.days) {
        if (day.holidays.empty())
            continue;
        QStringList names;
        for (const qv::QVHolidayHit& h : day.holidays)
            names << OneLine(h.name);
        const QRectF wrapped = fs.boundingRect(QRectF(0, 0, std::max(1.0, g.DayWidth() - 8), 1000),
                                               Qt::AlignLeft | Qt::TextWordWrap, names.join(QStringLiteral(", ")));
        // Lines of the wrapped names, rounded up (the 0.01 keeps an exact 2.0 at 2). The result
        // never falls below an earlier day's count and never exceeds three, so the header fits the
        // fullest day.
        g.holidayLines = std::clamp(int(std::ceil(wrapped.height() / fs.height() - 0.01)), g.holidayLines, 3);
    }
    // Below the day title come the sunrise, sunset, holiday and hour-scale lines, each in the
    // small font, plus margins.
    g.headerHeight = 2 + fb.height() + (3 + g.holidayLines) * fs.height() + 6;
    return g;
}

// Uses the widget's own width and its font in pixels at the screen's resolution.
CWeekPlanChart::Geometry CWeekPlanChart::Shown() const { return Measure(width(), InPixels(font(), logicalDpiY())); }

double CWeekPlanChart::MinDayWidth(const Geometry& g)
{
    const QFontMetricsF fb(g.bold), fs(g.small);
    // The widest day title and sun line the header must fit, with 4 units of margin on each side.
    return std::ceil(std::max(fb.horizontalAdvance(QStringLiteral("Wed 28")),
                              fs.horizontalAdvance(QStringLiteral("Rise 12:00 AM"))) +
                     8);
}

int CWeekPlanChart::PictureHeight() const
{
    const Geometry g = Shown();
    // Leaves room for at least one row, which holds the message of an empty chart.
    return int(std::ceil(g.RowTop(std::max(1, RowCount())) + 8));
}

QSize CWeekPlanChart::sizeHint() const
{
    const Geometry g = Shown();
    // Gives each day 20 units beyond its minimum width.
    return QSize(int(g.labelWidth + 7 * (MinDayWidth(g) + 20)), PictureHeight());
}

QSize CWeekPlanChart::minimumSizeHint() const
{
    // Narrower than this, the scroll area scrolls sideways rather than cut a day.
    const Geometry g = Measure(1000, InPixels(font(), logicalDpiY()));
    return QSize(int(g.labelWidth + 7 * MinDayWidth(g)), PictureHeight());
}

std::vector<int> CWeekPlanChart::RowsOf(int pictureRow) const
{
    // An index out of range gives an empty list, which the tooltip uses below the last row.
    if (pictureRow < 0 || pictureRow >= RowCount())
        return {};
    // A relay lane stands for several plan rows; in schedule mode a picture row is its own plan
    // row.
    if (m_byRelay)
        return m_lanes[pictureRow].rows;
    return {pictureRow};
}

double CWeekPlanChart::MinuteX(const Geometry& g, int dayIndex, double minutes)
{
    const double weekMinutes = qv::kPlanDays * double(qv::kMinutesPerDay);
    // Minutes from Monday 00:00, clamped to the week. Day -1, the Sunday before, clamps to the
    // left edge: its ON at 23:00 maps to 0, while an OFF at 1560 maps to Monday 02:00.
    const double week = std::clamp(dayIndex * double(qv::kMinutesPerDay) + minutes, 0.0, weekMinutes);
    // Scaled at DayWidth per 1440 minutes from the right edge of the label column.
    return g.labelWidth + week * g.DayWidth() / qv::kMinutesPerDay;
}

// Returns the title line, the sunrise and sunset lines, and a fourth line with the holidays when
// there are any.
QStringList CWeekPlanChart::DayHeaderLines(int dayIndex, const Geometry& g) const
{
    const qv::QVPlanDay& day = m_plan.days[dayIndex];
    // The date as whole as the columns allow, the same on every day:
    // 2027-11-25, 11-25 or 25.
    const auto titleOf = [](const qv::QVPlanDay& of, int form) {
        const QString iso = Text(qv::FormatIsoDate(of.date));
        return WeekDayShort(of) + QLatin1Char(' ') +
               (form == 0 ? iso : form == 1 ? iso.mid(5) : QString::number(of.date.day));
    };
    const QFontMetricsF fb(g.bold);
    int form = 0;
    // Chosen over all the days, so each column uses the same form; it only grows, up to 2, until
    // each title fits in the column less 8 units.
    for (const qv::QVPlanDay& each : m_plan.days)
        while (form < 2 && fb.horizontalAdvance(titleOf(each, form)) > g.DayWidth() - 8)
            ++form;
    const QString title = titleOf(day, form);
    QStringList lines{
        title, tr("Rise %1").arg(day.sun.sunrise ? PlanTime(*day.sun.sunrise, m_plan.time24) : QStringLiteral("--")),
        tr("Set %1").arg(day.sun.sunset ? PlanTime(*day.sun.sunset, m_plan.time24) : QStringLiteral("--"))};
    // Draw tests the line count to find out whether this holiday line is there.
    if (!day.holidays.empty()) {
        QStringList names;
        for (const qv::QVHolidayHit& h : day.holidays)
            names << OneLine(h.name);
        lines << names.join(QStringLiteral(", "));
    }
    return lines;
}

void CWeekPlanChart::Draw(QPainter& p, const Geometry& g, int firstRow, int rowCount) const
{
    // Zero rows still reserve the height of one row for the empty-chart message.
    const int rows = std::max(1, rowCount);
    const double width = g.width;
    const double bottom = g.RowTop(rows);
    const double dayWidth = g.DayWidth();
    const QFontMetricsF fb(g.bold), fs(g.small), fm(g.base);
    // White under everything, so the image and the printout get a solid background.
    p.fillRect(QRectF(0, 0, width, bottom + 8), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Day columns: holidays shaded, weekends lightly.
    for (int d = 0; d < qv::kPlanDays; ++d) {
        const qv::QVPlanDay& day = m_plan.days[d];
        const QRectF column(g.labelWidth + d * dayWidth, 0, dayWidth, bottom);
        if (!day.holidays.empty())
            p.fillRect(column, kHolidayShade);
        else if (d >= 5)
            p.fillRect(column, kWeekendShade);
    }
    // Alternate rows, for reading across.
    for (int r = 0; r < rowCount; ++r)
        if ((firstRow + r) % 2 == 0)
            p.fillRect(QRectF(0, g.RowTop(r), g.labelWidth, g.rowHeight), QColor(247, 247, 250));

    // Header: day, sun times whole, holidays, hour scale.
    const double scaleTop = 2 + fb.height() + (2 + g.holidayLines) * fs.height();
    for (int d = 0; d < qv::kPlanDays; ++d) {
        const qv::QVPlanDay& day = m_plan.days[d];
        const double x = g.labelWidth + d * dayWidth + 4;
        const double w = dayWidth - 8;
        const QStringList lines = DayHeaderLines(d, g);
        p.setPen(Qt::black);
        p.setFont(g.bold);
        p.drawText(QRectF(x, 2, w, fb.height()), Qt::AlignLeft | Qt::AlignVCenter, lines[0]);
        p.setFont(g.small);
        p.setPen(QColor(60, 60, 60));
        double y = 2 + fb.height();
        // If only one sun time is missing, both lines still show, the missing time as "--".
        if (day.sun.sunrise || day.sun.sunset) {
            for (int i = 1; i <= 2; ++i) {
                p.drawText(QRectF(x, y, w, fs.height()), Qt::AlignLeft | Qt::AlignVCenter,
                           fs.elidedText(lines[i], Qt::ElideRight, w));
                y += fs.height();
            }
        } else {
            // Why there are no sun times, over both lines.
            p.drawText(QRectF(x, y, w, 2 * fs.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       Text(day.sunNote));
            y += 2 * fs.height();
        }
        if (lines.size() > 3) {
            p.setPen(QColor(160, 30, 30));
            p.drawText(QRectF(x, y, w, g.holidayLines * fs.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       lines[3]);
        }
        p.setPen(QColor(90, 90, 90));
        // Labels at hours 0, 6, 12 and 18, each with a tick running from just below its number
        // down to the header's bottom.
        for (int h = 0; h < 24; h += 6) {
            const double tx = MinuteX(g, d, h * 60);
            p.drawLine(QPointF(tx, scaleTop + fs.height() - 3), QPointF(tx, g.headerHeight));
            p.drawText(QRectF(tx + 2, scaleTop, dayWidth / 4, fs.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(h));
        }
    }

    // Grid: hours 6, 12 and 18 lightly, the days firmly.
    p.setPen(QPen(kGridColor, 1, Qt::DotLine));
    // Starts at hour 6, because the day lines drawn next already mark midnight.
    for (int d = 0; d < qv::kPlanDays; ++d)
        for (int h = 6; h < 24; h += 6) {
            const double gx = MinuteX(g, d, h * 60);
            p.drawLine(QPointF(gx, g.headerHeight), QPointF(gx, bottom));
        }
    p.setPen(kDayLineColor);
    // kPlanDays + 1 lines, so the last column is closed on the right.
    for (int d = 0; d <= qv::kPlanDays; ++d) {
        const double x = g.labelWidth + d * dayWidth;
        p.drawLine(QPointF(x, 0), QPointF(x, bottom));
    }
    p.drawLine(QPointF(0, g.headerHeight), QPointF(width, g.headerHeight));

    // Row labels: item and name, and below them what it switches.
    const double textWidth = g.labelWidth - 8;
    for (int r = 0; r < rowCount; ++r) {
        const double y = g.RowTop(r);
        QString label, name, device;
        RowTexts(firstRow + r, label, name, device);
        p.setFont(g.bold);
        p.setPen(Qt::black);
        const double labelWidth = fb.horizontalAdvance(label);
        // The label's box is only as wide as the label, so the name follows right after it.
        p.drawText(QRectF(4, y + 2, labelWidth + 1, fb.height()), Qt::AlignLeft | Qt::AlignVCenter, label);
        p.setFont(g.base);
        const double nameX = 4 + labelWidth + 6;
        // Clamped at 0, so a name with no room left gets an empty box rather than one of negative
        // width.
        p.drawText(QRectF(nameX, y + 2, std::max(0.0, textWidth - nameX + 4), fb.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(name, Qt::ElideRight, textWidth - nameX + 4));
        p.setFont(g.small);
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(4, y + 2 + fb.height(), textWidth, fs.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   WholeWords(fs, device, textWidth));
        p.setPen(QColor(232, 232, 236));
        p.drawLine(QPointF(0, y + g.rowHeight), QPointF(width, y + g.rowHeight));
    }
    p.setFont(g.base);
    // Tests the chart's own row count, so a call that asks for zero rows of a non-empty chart
    // draws no message.
    if (RowCount() == 0) {
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(8, g.headerHeight, width - 16, g.rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   m_byRelay ? tr("No schedule switches a relay.") : tr("No schedule is in use."));
    }

    // ON periods as bars; a time without its partner as a mark. A period of
    // the Sunday before that runs past midnight shows on Monday morning.
    p.setRenderHint(QPainter::Antialiasing, true);
    const double inset = g.rowHeight * 0.22;
    for (int r = 0; r < rowCount; ++r) {
        const double y = g.RowTop(r);
        for (int index : RowsOf(firstRow + r)) {
            const qv::QVPlanRow& row = m_plan.rows[index];
            const QColor color = BarColor(row);
            // d = -1 is the Sunday before the week; only its periods running past midnight are
            // drawn, and MinuteX clamps their start to Monday 00:00.
            for (int d = -1; d < qv::kPlanDays; ++d) {
                const qv::QVPlanEntry& e = d < 0 ? row.dayBefore : row.days[d];
                if (!e.runs || (d < 0 && !qv::RunsPastMidnight(e)))
                    continue;
                // A bar needs both times with OFF after ON; any other entry falls through to marks
                // for whichever times it has.
                if (e.on && e.off && *e.off > *e.on) {
                    const double x1 = MinuteX(g, d, *e.on), x2 = MinuteX(g, d, *e.off);
                    p.setPen(color.darker(130));
                    p.setBrush(color);
                    // At least 2 units wide, so a very short period stays visible.
                    p.drawRect(QRectF(x1, y + inset, std::max(2.0, x2 - x1), g.rowHeight - 2 * inset));
                    continue;
                }
                // ON alone: a flag pointing on; OFF alone: a flag pointing back.
                auto mark = [&](int minutes, bool on) {
                    const double x = MinuteX(g, d, minutes);
                    const double dir = on ? 1 : -1;
                    QPolygonF flag;
                    // The flag is 7 units deep and points right for ON, left for OFF.
                    flag << QPointF(x, y + inset) << QPointF(x + 7 * dir, y + g.rowHeight / 2.0)
                         << QPointF(x, y + g.rowHeight - inset);
                    p.setPen(color.darker(130));
                    p.setBrush(on ? color : QColor(Qt::white));
                    p.drawPolygon(flag);
                };
                if (e.on)
                    mark(*e.on, true);
                if (e.off)
                    mark(*e.off, false);
            }
        }
    }
    p.setBrush(Qt::NoBrush);

    // Sunrise and sunset across each day.
    for (int d = 0; d < qv::kPlanDays; ++d) {
        const qv::QVPlanDay& day = m_plan.days[d];
        if (day.sun.sunrise) {
            p.setPen(QPen(kSunriseColor, 1.5, Qt::DashLine));
            const double x = MinuteX(g, d, *day.sun.sunrise);
            p.drawLine(QPointF(x, scaleTop), QPointF(x, bottom));
        }
        if (day.sun.sunset) {
            p.setPen(QPen(kSunsetColor, 1.5, Qt::DashLine));
            const double x = MinuteX(g, d, *day.sun.sunset);
            p.drawLine(QPointF(x, scaleTop), QPointF(x, bottom));
        }
    }
}

QImage CWeekPlanChart::Render() const
{
    // Uses the widget's width and the full picture height, so rows scrolled out of view are
    // included, and draws once without paintEvent's pinned copies.
    QImage image(width(), PictureHeight(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    Draw(p, Shown(), 0, RowCount());
    return image;
}

QPoint CWeekPlanChart::VisibleTopLeft() const
{
    // visibleRegion is in the chart's coordinates, so its top-left corner tells how far the scroll
    // area has scrolled.
    const QRect shown = visibleRegion().boundingRect();
    return QPoint(std::max(0, shown.left()), std::max(0, shown.top()));
}

void CWeekPlanChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const Geometry g = Shown();
    // The whole chart is drawn first; parts are then drawn again over it at the visible corner.
    Draw(p, g, 0, RowCount());
    // Scrolled, the day header stays at the top of what is shown and the
    // row labels at its left.
    const QPoint corner = VisibleTopLeft();
    // Each repeat moves the origin to the given place and clips to a strip of that size, so only
    // the picture's top or left strip covers what lies beneath.
    const auto again = [&](int x, int y, double w, double h, int rows) {
        p.save();
        p.translate(x, y);
        p.setClipRect(QRectF(0, 0, w, h));
        Draw(p, g, 0, rows);
        p.restore();
    };
    if (corner.x() > 0)
        again(corner.x(), 0, g.labelWidth + 1, height(), RowCount());
    if (corner.y() > 0)
        again(0, corner.y(), width(), g.headerHeight + 1, 0);
    if (corner.x() > 0 && corner.y() > 0)
        again(corner.x(), corner.y(), g.labelWidth + 1, g.headerHeight + 1, 0);
}

QString CWeekPlanChart::ToolTipAt(const QPoint& pos) const
{
    const Geometry g = Shown();
    // No tooltip outside the picture's width or above its top.
    if (pos.x() < 0 || pos.x() >= g.width || pos.y() < 0)
        return QString();
    const QPoint corner = VisibleTopLeft();
    const int top = corner.y();
    // Over the label column, including its copy pinned at the visible left while scrolled
    // sideways, the tip describes rows, not days.
    const bool inDays = pos.x() >= g.labelWidth && !(corner.x() > 0 && pos.x() < corner.x() + g.labelWidth);
    // Clamped, so the right border still counts as Sunday.
    const int d = inDays ? std::min(qv::kPlanDays - 1, int((pos.x() - g.labelWidth) / g.DayWidth())) : -1;
    // In the header at the picture's top, or in its copy pinned at the visible top.
    if (pos.y() < g.headerHeight || (top > 0 && pos.y() >= top && pos.y() < top + g.headerHeight)) {
        if (d < 0)
            return QString();
        const qv::QVPlanDay& day = m_plan.days[d];
        QString s = QStringLiteral("%1 %2\n")
                        .arg(QString::fromLatin1(qv::WeekDayName(qv::WeekDay(day.date))), Text(qv::FormatIsoDate(day.date)));
        s += tr("Sunrise %1, sunset %2")
                 .arg(day.sun.sunrise ? PlanTime(*day.sun.sunrise, m_plan.time24) : QStringLiteral("--"),
                      day.sun.sunset ? PlanTime(*day.sun.sunset, m_plan.time24) : QStringLiteral("--"));
        if (day.clock.dst)
            s += tr(" (daylight saving time)");
        if (!day.sunNote.empty())
            s += QStringLiteral("\n") + Text(day.sunNote);
        for (const qv::QVHolidayHit& h : day.holidays)
            s += tr("\nHoliday: %1").arg(OneLine(h.name));
        return s;
    }
    // The row under the pointer; RowsOf returns nothing below the last row.
    const int r = int((pos.y() - g.headerHeight) / g.rowHeight);
    const std::vector<int> rows = RowsOf(r);
    if (rows.empty())
        return QString();
    QStringList parts;
    if (!inDays) {
        // In relay mode the lane comes first, then each schedule that switches it.
        if (m_byRelay)
            parts << QStringLiteral("%1 \"%2\"").arg(Text(m_lanes[r].label), OneLine(m_lanes[r].name));
        for (int i : rows)
            parts << QStringLiteral("%1 \"%2\" - %3")
                         .arg(Text(m_plan.rows[i].label), OneLine(m_plan.rows[i].name), Text(m_plan.rows[i].device));
        return parts.join(QLatin1Char('\n'));
    }
    // The minute within day d: a pointer a quarter of the way into the column gives 360.
    const double minute = (pos.x() - g.labelWidth) * qv::kMinutesPerDay / g.DayWidth() - d * qv::kMinutesPerDay;
    for (int i : rows) {
        const qv::QVPlanRow& row = m_plan.rows[i];
        parts << EntryText(row, row.days[d], m_plan.days[d], m_plan.time24);
        // A period of the day before (on Monday, the Sunday before the week)
        // that runs on into this one.
        const qv::QVPlanEntry& before = d > 0 ? row.days[d - 1] : row.dayBefore;
        // The earlier day's period is added only while the pointer lies before its OFF time
        // counted from this midnight: an OFF of 1560 ends at minute 120.
        if (qv::RunsPastMidnight(before) && minute < *before.off - qv::kMinutesPerDay)
            parts << EntryText(row, before, d > 0 ? m_plan.days[d - 1] : m_plan.dayBefore, m_plan.time24);
    }
    return parts.join(QStringLiteral("\n\n"));
}

bool CWeekPlanChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ToolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // Handled here in both cases, so an empty tip hides any tip on show instead of passing the
        // event on.
        return true;
    }
    return QWidget::event(event);
}

// ---------------------------------------------------------------------------
// The window

CWeekPlanWindow* CWeekPlanWindow::ShowFor(CChildFrame* child, QWidget* parent, std::function<QPrinter*()> printer,
                                          std::function<void()> help)
{
    if (!child || !child->GetView())
        return nullptr;
    // One window per view: an existing window under this parent is refreshed and brought forward
    // instead of a second one being made.
    for (CWeekPlanWindow* w : parent->findChildren<CWeekPlanWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->View() == child->GetView()) {
            w->Refresh();
            w->show();
            w->raise();
            w->activateWindow();
            return w;
        }
    }
    // The document is shared; the window keeps only a weak reference and locks it for each use.
    auto* w = new CWeekPlanWindow(child->GetDocumentPtr(), child->GetView(), parent);
    if (printer)
        w->SetPrinterSource(std::move(printer));
    w->m_help = std::move(help);
    w->show();
    return w;
}

CWeekPlanWindow::CWeekPlanWindow(std::shared_ptr<qv::CRADuzuduDoc> doc, CRADuzuduView* view, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_doc(doc), m_view(view)
{
    // Deleted on close, which also removes it from the search above.
    setAttribute(Qt::WA_DeleteOnClose);
    // Kept as a member that can be replaced; AskExport asks it for the file name.
    m_fileDialog = [](QWidget* parent, const QString& proposed, bool pdf) {
        return QFileDialog::getSaveFileName(parent, pdf ? tr("Export PDF") : tr("Export PNG"), proposed,
                                            pdf ? tr("PDF files (*.pdf)") : tr("PNG images (*.png)"));
    };

    // The commands, in the File menu and (the exports and Print) on the toolbar.
    auto command = [this](const char* id, const QString& text, const QString& tip) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(id));
        a->setStatusTip(tip);
        a->setToolTip(tip);
        return a;
    };
    QAction* png = command(kExportPng, tr("Export P&NG..."), tr("Write the week plan as a picture"));
    QAction* pdf = command(kExportPdf, tr("Export P&DF..."), tr("Write the printed week plan to a PDF file"));
    QAction* print = command(kPrint, tr("&Print..."), tr("Print the week plan"));
    print->setShortcut(QKeySequence::Print);
    QAction* preview = command(kPrintPreview, tr("Print Pre&view"), tr("Show the printed week plan"));
    QAction* close = command(kClose, tr("&Close"), tr("Close the week plan"));
    // Both Escape and Ctrl+W close the window.
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(png, &QAction::triggered, this, [this] { AskExport(false); });
    connect(pdf, &QAction::triggered, this, [this] { AskExport(true); });
    connect(print, &QAction::triggered, this, [this] { Print(false); });
    connect(preview, &QAction::triggered, this, [this] { Print(true); });
    connect(close, &QAction::triggered, this, &QWidget::close);
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(png);
    file->addAction(pdf);
    file->addSeparator();
    file->addAction(print);
    file->addAction(preview);
    file->addSeparator();
    file->addAction(close);
    // F1 opens the manual at its chapter on the week plan.
    QAction* help = command(kHelp, tr("&Week Plan Help"), tr("Open the user's manual at the week plan"));
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, [this] {
        if (m_help)
            m_help();
    });
    menuBar()->addMenu(tr("&Help"))->addAction(help);

    auto* previous = new QToolButton(this);
    previous->setObjectName(QString::fromLatin1(kPreviousWeek));
    previous->setText(tr("< Week"));
    previous->setToolTip(tr("The week before"));
    auto* next = new QToolButton(this);
    next->setObjectName(QString::fromLatin1(kNextWeek));
    next->setText(tr("Week >"));
    next->setToolTip(tr("The week after"));
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setObjectName(QString::fromLatin1(kDate));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_date->setDateRange(QDate(qv::kFirstYear, 1, 8), QDate(qv::kLastYear, 12, 24));
    m_date->setToolTip(tr("Any day of the week to show; the week starts on its Monday"));
    m_rows = new QComboBox(this);
    m_rows->setObjectName(QString::fromLatin1(kRows));
    m_rows->addItems({tr("One row per schedule"), tr("One row per relay")});
    m_rows->setToolTip(tr("Show the schedules, or the relays with every schedule that switches them"));
    auto* dateLabel = new QLabel(tr("&Week of:"), this);
    dateLabel->setBuddy(m_date);
    m_rows->setAccessibleName(tr("Rows"));

    // A toolbar keeps what does not fit behind its extension button, so a
    // narrow window cuts nothing.
    QToolBar* bar = addToolBar(tr("Week"));
    bar->setObjectName(QStringLiteral("weekToolBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(dateLabel);
    bar->addWidget(previous);
    bar->addWidget(m_date);
    bar->addWidget(next);
    bar->addSeparator();
    bar->addWidget(m_rows);
    bar->addSeparator();
    bar->addAction(png);
    bar->addAction(pdf);
    bar->addAction(print);
    // Each toolbar button is named after its action, e.g. the PNG action's name followed by
    // "Button".
    for (QAction* a : {png, pdf, print})
        if (QWidget* button = bar->widgetForAction(a))
            button->setObjectName(a->objectName() + QStringLiteral("Button"));

    m_summary = new QLabel(this);
    m_summary->setObjectName(QString::fromLatin1(kSummary));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Created without a parent; the scroll area takes ownership through setWidget.
    m_chart = new CWeekPlanChart;
    m_chart->setAccessibleName(tr("Week plan chart"));
    m_scroll = new QScrollArea(this);
    // Resizable: the chart takes the area's width down to its minimum size hint, and below that
    // the area scrolls.
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_chart);
    m_scroll->setBackgroundRole(QPalette::Base);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_summary);
    layout->addWidget(m_scroll, 1);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("weekStatusBar"));

    // As large as the chart would like, but never larger than the screen.
    QSize size(1200, 760);
    // Bounded by the parent's screen, or by the window's own when there is no parent.
    if (const QScreen* s = parent ? parent->screen() : screen())
        size = size.boundedTo(s->availableGeometry().size());
    resize(size);

    // The chart draws its header at the top of what is shown and its labels
    // at the left: scrolling repaints it whole rather than moving them along.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, m_chart, qOverload<>(&QWidget::update));
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, m_chart, qOverload<>(&QWidget::update));
    connect(m_date, &QDateEdit::dateChanged, this, [this] { Refresh(); });
    connect(previous, &QToolButton::clicked, this, [this] { m_date->setDate(m_date->date().addDays(-7)); });
    connect(next, &QToolButton::clicked, this, [this] { m_date->setDate(m_date->date().addDays(7)); });
    connect(m_rows, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    if (view) {
        // A page writes the record when it is stored (leaving the page or the
        // item, a quiet check after a change); the view then reports the
        // change or the new page, and the plan is resolved again once.
        const auto queueRefresh = [this] {
            if (m_refreshQueued)
                return;
            m_refreshQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_refreshQueued = false;
                Refresh();
            });
        };
        connect(view, &CRADuzuduView::documentModified, this, queueRefresh);
        connect(view, &CRADuzuduView::commandStateChanged, this, queueRefresh);
        // The window closes when the view it shows goes.
        connect(view, &QObject::destroyed, this, &QWidget::close);
    }
    // Fills the chart and the summary at once with the current date's week.
    Refresh();
}

void CWeekPlanWindow::SetDate(const QDate& date) { m_date->setDate(date); }

// Index 1 is the relay rows and 0 the schedule rows, as in the combo box.
void CWeekPlanWindow::SetByRelay(bool byRelay) { m_rows->setCurrentIndex(byRelay ? 1 : 0); }

void CWeekPlanWindow::UpdateTitle()
{
    const auto doc = m_doc.lock();
    setWindowTitle(tr("Week Plan - %1").arg(doc ? QString::fromStdString(doc->GetTitle()) : QString()));
}

void CWeekPlanWindow::Refresh()
{
    // The title is set even after the document has gone, then with an empty name.
    const auto doc = m_doc.lock();
    UpdateTitle();
    if (!doc)
        return;
    const QDate d = m_date->date();
    const qv::QVRecord& rec = doc->Record();
    // The date may be any day of the week; the resolved plan's days run from its Monday.
    const qv::QVWeekPlan plan = qv::ResolveWeek(rec, {d.year(), d.month(), d.day()});
    if (m_rows->currentIndex() == 1) {
        // The lanes live only in this scope; SetPlan copies them.
        const std::vector<qv::QVRelayLane> lanes = qv::RelayLanes(plan, rec);
        m_chart->SetPlan(plan, &lanes);
    } else {
        m_chart->SetPlan(plan, nullptr);
    }
    m_summary->setText(tr("%1.  %2.  Bars: ON periods; dashed lines: sunrise (orange) and sunset (blue); "
                          "shaded days: holidays.")
                           .arg(WeekText(plan), SiteText(rec)));
    m_chart->setAccessibleDescription(m_summary->text());
}

QString CWeekPlanWindow::ProposedName(bool pdf) const
{
    const auto doc = m_doc.lock();
    const QString base = doc ? ProposedOutputName(*doc) : QStringLiteral("week-plan");
    // A base of "plant" and a Monday of 2027-11-22 give "plant-week-2027-11-22.pdf".
    return QStringLiteral("%1-week-%2.%3")
        .arg(base, Text(qv::FormatIsoDate(m_chart->Plan().monday)), pdf ? QStringLiteral("pdf") : QStringLiteral("png"));
}

bool CWeekPlanWindow::ExportPng(const QString& fileName, QString* error) const
{
    // Render draws the whole picture at the widget's width; save fails on a path that cannot be
    // written.
    if (m_chart->Render().save(fileName, "PNG"))
        return true;
    if (error)
        *error = tr("The picture could not be written to %1.").arg(fileName);
    return false;
}

bool CWeekPlanWindow::ExportPdf(const QString& fileName, QString* error) const
{
    const auto doc = m_doc.lock();
    QString why;
    // why receives the reason when the print module is missing, and it is added to the message
    // below.
    CPrintModule* module = PrintModule(&why);
    if (doc && module) {
        // Same title and site text as printing, so the PDF and the printout match.
        const CWeekPlanPages pages(*m_chart, windowTitle(), WeekText(m_chart->Plan()) + QStringLiteral(".  ") +
                                                               SiteText(doc->Record()) + QLatin1Char('.'));
        if (module->WritePagesPdf(*doc, pages, windowTitle(), fileName, &why))
            return true;
    }
    if (error)
        *error = tr("The week plan could not be written to %1.").arg(fileName) +
                 (why.isEmpty() ? QString() : QLatin1Char('\n') + why);
    return false;
}

void CWeekPlanWindow::Print(bool preview)
{
    const auto doc = m_doc.lock();
    // The printer comes from the source that ShowFor set; without it, a document or the print
    // module, Print does nothing.
    QPrinter* printer = m_printerSource ? m_printerSource() : nullptr;
    CPrintModule* module = PrintModule();
    if (!doc || !printer || !module)
        return;
    const CWeekPlanPages pages(*m_chart, windowTitle(),
                               WeekText(m_chart->Plan()) + QStringLiteral(".  ") + SiteText(doc->Record()) +
                                   QLatin1Char('.'));
    switch (module->PrintPages(this, printer, pages, windowTitle(), preview)) {
    case CPrintModule::Outcome::Printed:
        // A preview leaves no message in the status bar.
        if (!preview)
            statusBar()->showMessage(tr("The week plan was sent to the printer."));
        break;
    case CPrintModule::Outcome::Failed:
        QMessageBox::warning(this, windowTitle(), tr("The week plan could not be printed."));
        break;
    case CPrintModule::Outcome::Cancelled:
        break;
    }
}

void CWeekPlanWindow::AskExport(bool pdf)
{
    const QString name = m_fileDialog(this, ProposedName(pdf), pdf);
    // An empty name means the dialog was cancelled.
    if (name.isEmpty())
        return;
    QString error;
    if (!(pdf ? ExportPdf(name, &error) : ExportPng(name, &error)))
        QMessageBox::warning(this, windowTitle(), error);
    else
        statusBar()->showMessage(tr("The week plan was written to %1.").arg(QDir::toNativeSeparators(name)));
}

bool CWeekPlanWindow::event(QEvent* event)
{
    // Coming back from the document window: the page just left has been stored.
    if (event->type() == QEvent::WindowActivate)
        Refresh();
    return QMainWindow::event(event);
}
