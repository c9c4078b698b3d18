#include "weekplanwindow.h"

#include <QComboBox>
#include <cstdlib>
#include <QDateEdit>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include "childframe.h"
#include "qvreport.h"
#include "raduzuduview.h"

namespace {

constexpr int kWeekMinutes = qv::kPlanDays * qv::kMinutesPerDay;
constexpr int kScaleTop = 54; // the hour scale at the foot of the header

const QColor kHolidayShade(255, 226, 222);
const QColor kWeekendShade(244, 244, 246);
const QColor kSunriseColor(222, 130, 0);
const QColor kSunsetColor(48, 64, 170);
const QColor kGridColor(200, 200, 205);
const QColor kDayLineColor(110, 110, 120);

QString Text(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }

QString PlanTime(int minutes, bool time24) { return Text(qv::FormatPlanTime(minutes, time24)); }

// Names show on one line.
QString OneLine(const std::string& s)
{
    QString t = Text(s);
    for (QChar& c : t)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return t;
}

QColor BarColor(const qv::QVPlanRow& row)
{
    if (row.kind == qv::QVPlanRow::HolidaySchedule)
        return QColor(200, 84, 84);
    if (row.device.rfind("Relay", 0) == 0)
        return QColor(58, 118, 178);
    if (row.device.rfind("Group", 0) == 0)
        return QColor(46, 139, 87);
    if (row.device.rfind("Preset", 0) == 0)
        return QColor(128, 88, 172);
    return QColor(130, 130, 130);
}

QString DayTitle(const qv::QVPlanDay& day)
{
    return QString::fromLatin1(qv::WeekDayName(qv::WeekDay(day.date))).left(3) + QLatin1Char(' ') +
           Text(qv::FormatIsoDate(day.date));
}

QString EntryText(const qv::QVPlanRow& row, const qv::QVPlanEntry& e, const qv::QVPlanDay& day, bool time24)
{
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
    m_plan = plan;
    m_byRelay = lanes != nullptr;
    m_lanes = lanes ? *lanes : std::vector<qv::QVRelayLane>();
    setMinimumHeight(PictureHeight());
    updateGeometry();
    update();
}

int CWeekPlanChart::RowCount() const
{
    return static_cast<int>(m_byRelay ? m_lanes.size() : m_plan.rows.size());
}

int CWeekPlanChart::PictureHeight() const { return kHeaderHeight + std::max(1, RowCount()) * kRowHeight + 8; }

QSize CWeekPlanChart::sizeHint() const { return QSize(kLabelWidth + 7 * 130, PictureHeight()); }

QSize CWeekPlanChart::minimumSizeHint() const { return QSize(kLabelWidth + 7 * kMinDayWidth, PictureHeight()); }

std::vector<int> CWeekPlanChart::RowsOf(int pictureRow) const
{
    if (pictureRow < 0 || pictureRow >= RowCount())
        return {};
    if (m_byRelay)
        return m_lanes[pictureRow].rows;
    return {pictureRow};
}

double CWeekPlanChart::DayWidth(int width) const { return (width - kLabelWidth) / double(qv::kPlanDays); }

double CWeekPlanChart::MinuteX(int dayIndex, double minutes, int width) const
{
    const double week = std::clamp(dayIndex * double(qv::kMinutesPerDay) + minutes, 0.0, double(kWeekMinutes));
    return kLabelWidth + week * DayWidth(width) / qv::kMinutesPerDay;
}

void CWeekPlanChart::Draw(QPainter& p, int width) const
{
    const int height = PictureHeight();
    const int bottom = kHeaderHeight + std::max(1, RowCount()) * kRowHeight;
    const double dayWidth = DayWidth(width);
    p.fillRect(QRect(0, 0, width, height), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, false);

    const QFont base = p.font();
    QFont bold = base;
    bold.setBold(true);
    QFont small = base;
    small.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() * 0.85 : 8);

    // Day columns: holidays shaded, weekends lightly.
    for (int d = 0; d < qv::kPlanDays; ++d) {
        const qv::QVPlanDay& day = m_plan.days[d];
        const QRectF column(kLabelWidth + d * dayWidth, 0, dayWidth, bottom);
        if (!day.holidays.empty())
            p.fillRect(column, kHolidayShade);
        else if (d >= 5)
            p.fillRect(column, kWeekendShade);
    }
    // Alternate rows, for reading across.
    for (int r = 0; r < RowCount(); r += 2)
        p.fillRect(QRect(0, kHeaderHeight + r * kRowHeight, kLabelWidth, kRowHeight), QColor(247, 247, 250));

    // Header: day, sun times, holidays, hour scale.
    for (int d = 0; d < qv::kPlanDays; ++d) {
        const qv::QVPlanDay& day = m_plan.days[d];
        const int x = int(kLabelWidth + d * dayWidth) + 4;
        const int w = int(dayWidth) - 8;
        p.setPen(Qt::black);
        p.setFont(bold);
        p.drawText(QRect(x, 2, w, 17), Qt::AlignLeft | Qt::AlignVCenter, DayTitle(day));
        p.setFont(small);
        const QFontMetrics fm(small);
        QString sun;
        if (day.sun.sunrise || day.sun.sunset)
            sun = tr("Rise %1  Set %2")
                      .arg(day.sun.sunrise ? PlanTime(*day.sun.sunrise, m_plan.time24) : QStringLiteral("--"),
                           day.sun.sunset ? PlanTime(*day.sun.sunset, m_plan.time24) : QStringLiteral("--"));
        else
            sun = Text(day.sunNote);
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRect(x, 19, w, 15), Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(sun, Qt::ElideRight, w));
        if (!day.holidays.empty()) {
            QStringList names;
            for (const qv::QVHolidayHit& h : day.holidays)
                names << OneLine(h.name);
            p.setPen(QColor(160, 30, 30));
            p.drawText(QRect(x, 34, w, 15), Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(names.join(QStringLiteral(", ")), Qt::ElideRight, w));
        }
        p.setPen(QColor(90, 90, 90));
        for (int h = 0; h < 24; h += 6) {
            const int tx = int(MinuteX(d, h * 60, width));
            p.drawLine(tx, kScaleTop + 12, tx, kHeaderHeight);
            p.drawText(QRect(tx + 2, kScaleTop, 30, 14), Qt::AlignLeft | Qt::AlignVCenter, QString::number(h));
        }
    }
    p.setFont(base);

    // Grid: hours 6, 12 and 18 lightly, the days firmly.
    for (int d = 0; d < qv::kPlanDays; ++d) {
        p.setPen(QPen(kGridColor, 1, Qt::DotLine));
        for (int h = 6; h < 24; h += 6) {
            const int gx = int(MinuteX(d, h * 60, width));
            p.drawLine(gx, kHeaderHeight, gx, bottom);
        }
    }
    p.setPen(kDayLineColor);
    for (int d = 0; d <= qv::kPlanDays; ++d) {
        const int x = int(kLabelWidth + d * dayWidth);
        p.drawLine(x, 0, x, bottom);
    }
    p.drawLine(0, kHeaderHeight, width, kHeaderHeight);

    // Row labels.
    const QFontMetrics fm(p.font());
    const QFontMetrics fmSmall(small);
    for (int r = 0; r < RowCount(); ++r) {
        const int y = kHeaderHeight + r * kRowHeight;
        QString label, name, device;
        if (m_byRelay) {
            const qv::QVRelayLane& lane = m_lanes[r];
            label = Text(lane.label).mid(6); // "MR01" of "Relay MR01"
            name = OneLine(lane.name);
            QStringList rows;
            for (int i : lane.rows)
                rows << Text(m_plan.rows[i].label);
            device = rows.join(QLatin1Char(' '));
        } else {
            const qv::QVPlanRow& row = m_plan.rows[r];
            label = Text(row.label);
            name = OneLine(row.name);
            device = Text(row.device);
        }
        p.setFont(bold);
        p.setPen(Qt::black);
        p.drawText(QRect(4, y, 44, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, label);
        p.setFont(base);
        p.drawText(QRect(50, y, 96, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(name, Qt::ElideRight, 96));
        p.setFont(small);
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRect(150, y, kLabelWidth - 154, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   fmSmall.elidedText(device, Qt::ElideRight, kLabelWidth - 154));
        p.setPen(QColor(232, 232, 236));
        p.drawLine(0, y + kRowHeight, width, y + kRowHeight);
    }
    p.setFont(base);
    if (RowCount() == 0) {
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRect(8, kHeaderHeight, width - 16, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   m_byRelay ? tr("No schedule switches a relay.") : tr("No schedule is in use."));
    }

    // ON periods as bars; a time without its partner as a mark.
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int r = 0; r < RowCount(); ++r) {
        const int y = kHeaderHeight + r * kRowHeight;
        for (int index : RowsOf(r)) {
            const qv::QVPlanRow& row = m_plan.rows[index];
            const QColor color = BarColor(row);
            for (int d = 0; d < qv::kPlanDays; ++d) {
                const qv::QVPlanEntry& e = row.days[d];
                if (!e.runs)
                    continue;
                if (e.on && e.off && *e.off > *e.on) {
                    const double x1 = MinuteX(d, *e.on, width), x2 = MinuteX(d, *e.off, width);
                    p.setPen(color.darker(130));
                    p.setBrush(color);
                    p.drawRect(QRectF(x1, y + 5, std::max(2.0, x2 - x1), kRowHeight - 10));
                    continue;
                }
                // ON alone: a flag pointing on; OFF alone: a flag pointing back.
                auto mark = [&](int minutes, bool on) {
                    const double x = MinuteX(d, minutes, width);
                    const double dir = on ? 1 : -1;
                    QPolygonF flag;
                    flag << QPointF(x, y + 4) << QPointF(x + 7 * dir, y + kRowHeight / 2.0) << QPointF(x, y + kRowHeight - 4);
                    p.setPen(color.darker(130));
                    p.setBrush(on ? color : Qt::white);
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
            const double x = MinuteX(d, *day.sun.sunrise, width);
            p.drawLine(QPointF(x, kScaleTop + 4), QPointF(x, bottom));
        }
        if (day.sun.sunset) {
            p.setPen(QPen(kSunsetColor, 1.5, Qt::DashLine));
            const double x = MinuteX(d, *day.sun.sunset, width);
            p.drawLine(QPointF(x, kScaleTop + 4), QPointF(x, bottom));
        }
    }
}

QImage CWeekPlanChart::Render() const
{
    QImage image(width(), PictureHeight(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font());
    Draw(p, width());
    return image;
}

void CWeekPlanChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    Draw(p, width());
}

QString CWeekPlanChart::ToolTipAt(const QPoint& pos) const
{
    const int w = width();
    if (pos.x() < 0 || pos.x() >= w || pos.y() < 0)
        return QString();
    const bool inDays = pos.x() >= kLabelWidth;
    const int d = inDays ? std::min(qv::kPlanDays - 1, int((pos.x() - kLabelWidth) / DayWidth(w))) : -1;
    if (pos.y() < kHeaderHeight) {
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
    const int r = (pos.y() - kHeaderHeight) / kRowHeight;
    const std::vector<int> rows = RowsOf(r);
    if (rows.empty())
        return QString();
    QStringList parts;
    if (!inDays) {
        if (m_byRelay)
            parts << QStringLiteral("%1 \"%2\"").arg(Text(m_lanes[r].label), OneLine(m_lanes[r].name));
        for (int i : rows)
            parts << QStringLiteral("%1 \"%2\" - %3")
                         .arg(Text(m_plan.rows[i].label), OneLine(m_plan.rows[i].name), Text(m_plan.rows[i].device));
        return parts.join(QLatin1Char('\n'));
    }
    const double minute = (pos.x() - kLabelWidth) * qv::kMinutesPerDay / DayWidth(w) - d * qv::kMinutesPerDay;
    for (int i : rows) {
        const qv::QVPlanRow& row = m_plan.rows[i];
        parts << EntryText(row, row.days[d], m_plan.days[d], m_plan.time24);
        // A period of the day before that runs on into this one.
        if (d > 0) {
            const qv::QVPlanEntry& before = row.days[d - 1];
            if (before.runs && before.off && *before.off > qv::kMinutesPerDay &&
                minute < *before.off - qv::kMinutesPerDay)
                parts << EntryText(row, before, m_plan.days[d - 1], m_plan.time24);
        }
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
        return true;
    }
    return QWidget::event(event);
}

// ---------------------------------------------------------------------------
// The window

CWeekPlanWindow* CWeekPlanWindow::ShowFor(CChildFrame* child, QWidget* parent)
{
    if (!child || !child->GetView())
        return nullptr;
    for (CWeekPlanWindow* w : parent->findChildren<CWeekPlanWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->View() == child->GetView()) {
            w->Refresh();
            w->show();
            w->raise();
            w->activateWindow();
            return w;
        }
    }
    auto* w = new CWeekPlanWindow(child->GetDocumentPtr(), child->GetView(), parent);
    w->show();
    return w;
}

CWeekPlanWindow::CWeekPlanWindow(std::shared_ptr<qv::CRADuzuduDoc> doc, CRADuzuduView* view, QWidget* parent)
    : QWidget(parent, Qt::Window), m_doc(doc), m_view(view)
{
    setAttribute(Qt::WA_DeleteOnClose);

    auto* previous = new QPushButton(tr("< Week"), this);
    previous->setToolTip(tr("The week before"));
    auto* next = new QPushButton(tr("Week >"), this);
    next->setToolTip(tr("The week after"));
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_date->setDateRange(QDate(qv::kFirstYear, 1, 8), QDate(qv::kLastYear, 12, 24));
    m_date->setToolTip(tr("Any day of the week to show; the week starts on its Monday"));
    m_rows = new QComboBox(this);
    m_rows->addItems({tr("One row per schedule"), tr("One row per relay")});
    m_rows->setToolTip(tr("Show the schedules, or the relays with every schedule that switches them"));
    auto* png = new QPushButton(tr("Export PNG..."), this);
    auto* pdf = new QPushButton(tr("Export PDF..."), this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Week of:"), this));
    bar->addWidget(previous);
    bar->addWidget(m_date);
    bar->addWidget(next);
    bar->addSpacing(12);
    bar->addWidget(m_rows);
    bar->addStretch(1);
    bar->addWidget(png);
    bar->addWidget(pdf);

    m_summary = new QLabel(this);
    m_chart = new CWeekPlanChart;
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_chart);
    m_scroll->setBackgroundRole(QPalette::Base);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_summary);
    layout->addWidget(m_scroll, 1);
    resize(1200, 760);

    connect(m_date, &QDateEdit::dateChanged, this, [this] { Refresh(); });
    connect(previous, &QPushButton::clicked, this, [this] { m_date->setDate(m_date->date().addDays(-7)); });
    connect(next, &QPushButton::clicked, this, [this] { m_date->setDate(m_date->date().addDays(7)); });
    connect(m_rows, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    connect(png, &QPushButton::clicked, this, [this] { AskExport(false); });
    connect(pdf, &QPushButton::clicked, this, [this] { AskExport(true); });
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
        connect(view, &QObject::destroyed, this, &QWidget::close);
    }
    Refresh();
}

void CWeekPlanWindow::SetDate(const QDate& date) { m_date->setDate(date); }

void CWeekPlanWindow::SetByRelay(bool byRelay) { m_rows->setCurrentIndex(byRelay ? 1 : 0); }

void CWeekPlanWindow::UpdateTitle()
{
    const auto doc = m_doc.lock();
    setWindowTitle(tr("Week Plan - %1").arg(doc ? QString::fromStdString(doc->GetTitle()) : QString()));
}

void CWeekPlanWindow::Refresh()
{
    const auto doc = m_doc.lock();
    UpdateTitle();
    if (!doc)
        return;
    const QDate d = m_date->date();
    const qv::QVRecord& rec = doc->Record();
    const qv::QVWeekPlan plan = qv::ResolveWeek(rec, {d.year(), d.month(), d.day()});
    if (m_rows->currentIndex() == 1) {
        const std::vector<qv::QVRelayLane> lanes = qv::RelayLanes(plan, rec);
        m_chart->SetPlan(plan, &lanes);
    } else {
        m_chart->SetPlan(plan, nullptr);
    }
    const qv::QVPrefs& p = rec.PREFS;
    m_summary->setText(tr("Monday %1 to Sunday %2.  Site %3, %4; time zone %5; %6.  Bars: ON periods; "
                          "dashed lines: sunrise (orange) and sunset (blue); shaded days: holidays.")
                           .arg(Text(qv::FormatIsoDate(plan.days[0].date)),
                                Text(qv::FormatIsoDate(plan.days[qv::kPlanDays - 1].date)))
                           .arg(QStringLiteral("%1 %2").arg(std::abs(p.ASTRO_LAT) / 10.0, 0, 'f', 1)
                                    .arg(p.ASTRO_LAT < 0 ? QLatin1Char('S') : QLatin1Char('N')))
                           .arg(QStringLiteral("%1 %2").arg(std::abs(p.ASTRO_LONG) / 10.0, 0, 'f', 1)
                                    .arg(p.ASTRO_LONG < 0 ? QLatin1Char('W') : QLatin1Char('E')))
                           .arg(Text(qv::CQVReport::FormatTimeZone(p.TIME_ZONE)),
                                p.USE_DST ? tr("daylight saving time observed") : tr("no daylight saving time")));
}

bool CWeekPlanWindow::ExportPng(const QString& fileName, QString* error) const
{
    if (m_chart->Render().save(fileName, "PNG"))
        return true;
    if (error)
        *error = tr("The picture could not be written to %1.").arg(fileName);
    return false;
}

bool CWeekPlanWindow::ExportPdf(const QString& fileName, QString* error) const
{
    // One page the size of the picture, at the screen's 96 pixels per inch
    // so that text and bars keep their proportions.
    const int width = m_chart->width(), height = m_chart->PictureHeight();
    QPdfWriter writer(fileName);
    writer.setResolution(96);
    writer.setPageSize(QPageSize(QSizeF(width * 72.0 / 96, height * 72.0 / 96), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(windowTitle());
    QPainter p;
    if (!p.begin(&writer)) {
        if (error)
            *error = tr("The picture could not be written to %1.").arg(fileName);
        return false;
    }
    p.setFont(m_chart->font());
    m_chart->Draw(p, width);
    return p.end();
}

void CWeekPlanWindow::AskExport(bool pdf)
{
    const QDate d = m_date->date();
    const QString proposed = QStringLiteral("week-plan-%1.%2").arg(d.toString(Qt::ISODate), pdf ? "pdf" : "png");
    const QString name = QFileDialog::getSaveFileName(this, pdf ? tr("Export PDF") : tr("Export PNG"), proposed,
                                                      pdf ? tr("PDF files (*.pdf)") : tr("PNG images (*.png)"));
    if (name.isEmpty())
        return;
    QString error;
    if (!(pdf ? ExportPdf(name, &error) : ExportPng(name, &error)))
        QMessageBox::warning(this, windowTitle(), error);
}

bool CWeekPlanWindow::event(QEvent* event)
{
    // Coming back from the document window: the page just left has been stored.
    if (event->type() == QEvent::WindowActivate)
        Refresh();
    return QWidget::event(event);
}
