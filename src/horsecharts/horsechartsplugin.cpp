// The horse window's charts, drawn by Qt Charts: a library of its own, loaded by the pages
// the first time they need a chart (windows/horse/horsecharts.h), so that the program's
// start does not load Qt Charts and its OpenGL libraries. It uses the core's chart
// figures as they are and links nothing of the program.

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QObject>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QTextDocument>
#include <QTimer>
#include <QValueAxis>

#include "foundation/labeltext.h"
#include "horses/hestforing.h"
#include "horses/chartdatelabels.h"
#include "horses/weighingrules.h"
#include "windows/horse/horsecharts.h"

namespace havrion {
namespace {

// A slice's label as the chart draws it: its labels are rich text, in which a line break is
// "<br>" (a label holding a plain line break is not drawn at all).
QString pieLabel(const QString &text)
{
    return LabelText(text).toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

QList<QPointF> pointsOf(const QList<WeightPoint> &points)
{
    QList<QPointF> out;
    out.reserve(points.size());
    for (const WeightPoint &p : points)
        out.append(QPointF(double(QDateTime(p.first, QTime(12, 0)).toMSecsSinceEpoch()), p.second));
    return out;
}

// The chart of the rules' figures: weighings red with circles (the line's repeated last
// point has none), the band blue, today's theoretical weight an orange triangle; dates
// below as the rules label them, kilos from 0 at the left.
QChart *makeChart(const WeightChart &c)
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setTitle(c.title);
    chart->setBackgroundBrush(QColor(240, 240, 255));
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setMargins(QMargins(4, 4, 12, 4));
    // The chart's own least size adds up its axis labels, and its view takes that as its
    // least size: the page would grow past its window. Its place in the page gives the size;
    // the date labels follow the width the chart gets (below).
    chart->setMinimumSize(QSizeF(200, 150));

    auto *axisX = new QDateTimeAxis;
    axisX->setFormat(c.dateFormat.isEmpty() ? QStringLiteral("MM.yy") : c.dateFormat);
    axisX->setTickCount(qMax(2, c.dateTicks));
    auto *axisY = new QValueAxis;
    axisY->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    // As many date labels as the axis has room for whole at the chart's size: the chart cuts
    // a label short where its share of the axis is too narrow.
    const int wanted = qMax(2, c.dateTicks);
    QObject::connect(chart, &QChart::plotAreaChanged, axisX, [axisX, wanted](const QRectF &plot) {
        const QFontMetrics metrics(axisX->labelsFont());
        const int labelWidth = qMax(metrics.horizontalAdvance(axisX->min().toString(axisX->format())),
                                    metrics.horizontalAdvance(axisX->max().toString(axisX->format())));
        const int ticks = DateLabelsThatFit(plot.width(), labelWidth, wanted);
        if (axisX->tickCount() != ticks)
            axisX->setTickCount(ticks);
    });

    auto add = [&](QXYSeries *series) {
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    };
    auto *Series1 = new QLineSeries;
    Series1->setName(QStringLiteral("Series1"));
    Series1->setPen(QPen(Qt::red, 2));
    Series1->setPointsVisible(true);
    Series1->append(pointsOf(c.weighings));
    for (int i = qMax(0, c.markedWeighings); i < c.weighings.size(); ++i)
        Series1->setPointConfiguration(i, QXYSeries::PointConfiguration::Visibility, false);
    if (c.young) {
        auto *Series2 = new QLineSeries;
        Series2->setName(QStringLiteral("Series2"));
        Series2->setPen(QPen(Qt::blue, 1));
        Series2->append(pointsOf(c.bandLow));
        auto *Series3 = new QLineSeries;
        Series3->setName(QStringLiteral("Series3"));
        Series3->setPen(QPen(Qt::blue, 1));
        Series3->append(pointsOf(c.bandHigh));
        add(Series2);
        add(Series3);
    }
    add(Series1);
    if (c.young) {
        auto *Series6 = new QScatterSeries;
        Series6->setName(QStringLiteral("Series6"));
        Series6->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
        Series6->setMarkerSize(12);
        Series6->setColor(QColor(255, 128, 0));
        Series6->setBorderColor(QColor(255, 128, 0));
        Series6->append(pointsOf({c.todayTheoretical}));
        add(Series6);
    }
    axisX->setRange(QDateTime(c.bottomMin.isValid() ? c.bottomMin : c.bottomMax, QTime(0, 0)),
                    QDateTime(c.bottomMax, QTime(23, 59)));
    axisY->setRange(0, qMax(1.0, c.leftMax));
    // Round kilos on the left axis: about five steps of 10, 25, 50, 100, ... kg from 0.
    double step = 10;
    for (const double s : {10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0})
        if (c.leftMax / s >= 4)
            step = s;
    axisY->setTickType(QValueAxis::TicksDynamic);
    axisY->setTickAnchor(0);
    axisY->setTickInterval(step);
    return chart;
}

// Keeps every slice's label of a pie readable. A slice's label stands at the end of its
// arm, outside the pie; the chart cuts a label short where it would leave the plot area
// and hides it where it still does not fit, and it draws the labels of small slices side
// by side over each other. After every change of the chart's plot area or the slices, the
// pie is made smaller step by step until every label is drawn whole, inside the view and
// clear of the others. When no size gives that, the labels go into a key beside the pie:
// a square of the slice's colour and the whole label, a smaller font where the key would
// be higher than the chart, and the pie in the room left of it. (The chart's own legend
// cuts its labels short at a fixed share of the chart's width.)
class PieLabelFitter : public QObject {
public:
    PieLabelFitter(QChartView *view, QPieSeries *pie) : QObject(view), m_view(view), m_pie(pie)
    {
        setObjectName(QStringLiteral("PieLabelFitter"));
        connect(view->chart(), &QChart::plotAreaChanged, this, &PieLabelFitter::schedule);
    }

    void schedule()
    {
        if (m_pending || m_fitting)
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            fit();
        });
    }

private:
    static constexpr qreal kLargest = 0.7;  // the chart library's own pie size
    static constexpr qreal kSmallest = 0.35;
    static constexpr qreal kSwatch = 10;  // the key's colour squares
    static constexpr qreal kGap = 6;
    static constexpr qreal kSmallestPoints = 6;

    static QString plainText(const QString &label)
    {
        QTextDocument text;
        text.setHtml(label);
        return text.toPlainText();
    }

    // Where labels may lie: the plot area as the view shows it, in the chart's coordinates.
    QRectF room() const
    {
        QChart *chart = m_view->chart();
        const QRectF seen = chart->mapRectFromScene(m_view->mapToScene(m_view->viewport()->rect()).boundingRect());
        return chart->plotArea().intersected(seen);
    }

    // Every slice's label is drawn whole: a shown label of its full text for each slice,
    // inside the room, none over another.
    bool labelsWhole() const
    {
        QStringList wanted;
        for (const QPieSlice *slice : m_pie->slices())
            wanted << plainText(slice->label());
        const QRectF inside = m_view->chart()->mapRectToScene(room());
        QList<QRectF> taken;
        for (QGraphicsItem *item : m_view->scene()->items()) {
            auto *text = dynamic_cast<QGraphicsTextItem *>(item);
            if (!text || !text->isVisible() || text->toPlainText().trimmed().isEmpty())
                continue;
            const QRectF where = text->sceneBoundingRect();
            if (!wanted.removeOne(text->toPlainText()) || !inside.contains(where))
                return false;
            for (const QRectF &other : taken)
                if (other.intersects(where))
                    return false;
            taken << where;
        }
        return wanted.isEmpty();
    }

    void dropKey()
    {
        qDeleteAll(m_key);
        m_key.clear();
    }

    // The key at the right of the room, its entries one below the other, centred in
    // height; the pie centred in the room left of it. Gives the key's width.
    void placeKey()
    {
        QChart *chart = m_view->chart();
        const QRectF area = room();
        QList<QGraphicsTextItem *> texts;
        for (QPieSlice *slice : m_pie->slices()) {
            auto *swatch = new QGraphicsRectItem(0, 0, kSwatch, kSwatch, chart);
            swatch->setBrush(slice->color());
            swatch->setPen(QPen(slice->borderColor()));
            auto *text = new QGraphicsTextItem(chart);
            text->document()->setDocumentMargin(1.0);
            text->setDefaultTextColor(slice->labelColor());
            text->setHtml(slice->label());
            m_key << swatch << text;
            texts << text;
        }
        // The widest label sets the key's width, at most three fifths of the room (longer
        // labels wrap); the font gets smaller while the key is higher than the room.
        const qreal widest = area.width() * 0.6 - kSwatch - kGap;
        QFont font = chart->legend()->font();
        qreal width = 0;
        qreal height = 0;
        for (;;) {
            width = 0;
            height = 0;
            for (QGraphicsTextItem *text : texts) {
                text->setFont(font);
                text->setTextWidth(-1);
                if (text->boundingRect().width() > widest)
                    text->setTextWidth(widest);
                width = qMax(width, text->boundingRect().width());
                height += text->boundingRect().height();
            }
            if (height <= area.height() || font.pointSizeF() <= kSmallestPoints)
                break;
            font.setPointSizeF(qMax(kSmallestPoints, font.pointSizeF() - 1));
        }
        const qreal keyWidth = kSwatch + kGap + width;
        qreal y = area.top() + qMax(0.0, (area.height() - height) / 2);
        const qreal x = area.right() - keyWidth;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QGraphicsTextItem *text = texts.at(i);
            const qreal h = text->boundingRect().height();
            m_key.at(2 * i)->setPos(x, y + (QFontMetricsF(font).height() + 2 - kSwatch) / 2);
            text->setPos(x + kSwatch + kGap, y);
            y += h;
        }
        // The pie in the room left of the key.
        const qreal left = qMax(1.0, area.width() - keyWidth - 2 * kGap);
        const qreal shorter = qMin(area.width(), area.height());
        m_pie->setHorizontalPosition((area.left() - chart->plotArea().left() + left / 2) / chart->plotArea().width());
        m_pie->setPieSize(qMin(0.9, 0.9 * qMin(left, area.height()) / shorter));
    }

    void fit()
    {
        if (m_pie->count() == 0 || m_view->viewport()->width() <= 0)
            return;
        m_fitting = true;
        dropKey();
        for (QPieSlice *slice : m_pie->slices())
            slice->setLabelVisible(true);
        m_pie->setHorizontalPosition(0.5);
        bool whole = false;
        for (qreal size = kLargest; !whole && size >= kSmallest; size *= 0.9) {
            m_pie->setPieSize(size);
            whole = labelsWhole();
        }
        if (!whole) {
            for (QPieSlice *slice : m_pie->slices())
                slice->setLabelVisible(false);
            placeKey();
        }
        m_fitting = false;
    }

    QChartView *m_view;
    QPieSeries *m_pie;
    QList<QGraphicsItem *> m_key;  // the key's squares and labels, in the chart
    bool m_pending = false;
    bool m_fitting = false;  // the fit's own changes start no new fit
};

}  // namespace

class HorseChartsPlugin : public QObject, public HorseChartMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HavrionHorseChartMaker_iid FILE "horsechartsplugin.json")
    Q_INTERFACES(havrion::HorseChartMaker)
public:
    QWidget *newPieChart(QWidget *parent) override
    {
        auto *view = new QChartView(parent);
        auto *chart = new QChart;
        auto *pie = new QPieSeries;
        chart->addSeries(pie);
        chart->legend()->hide();
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->setBackgroundVisible(false);
        view->setChart(chart);
        new PieLabelFitter(view, pie);
        return view;
    }

    void setPieSlices(QWidget *pieChart, const std::vector<DietPieSlice> &slices) override
    {
        auto *view = qobject_cast<QChartView *>(pieChart);
        auto *pie = view ? qobject_cast<QPieSeries *>(view->chart()->series().value(0)) : nullptr;
        if (!pie)
            return;
        pie->clear();
        for (const DietPieSlice &s : slices) {
            QPieSlice *slice = pie->append(pieLabel(s.label), s.percent);
            slice->setColor(s.colour);
            slice->setLabelVisible(true);
        }
        if (auto *fitter = dynamic_cast<PieLabelFitter *>(
                view->findChild<QObject *>(QStringLiteral("PieLabelFitter"), Qt::FindDirectChildrenOnly)))
            fitter->schedule();
    }

    QWidget *newWeightChart(QWidget *parent) override
    {
        auto *view = new QChartView(parent);
        view->setRenderHint(QPainter::Antialiasing);
        return view;
    }

    void setWeightChart(QWidget *weightChart, const WeightChart &chart) override
    {
        auto *view = qobject_cast<QChartView *>(weightChart);
        if (!view)
            return;
        QChart *old = view->chart();
        view->setChart(makeChart(chart));
        delete old;
    }

    QImage weightChartPicture(const WeightChart &chart, const QSize &size) override
    {
        QChartView view;
        view.setRenderHint(QPainter::Antialiasing);
        view.setChart(makeChart(chart));
        view.resize(size);
        return view.grab().toImage();
    }
};

}  // namespace havrion

#include "horsechartsplugin.moc"
