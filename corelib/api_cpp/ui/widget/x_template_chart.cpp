// A showcase of the chart kinds the statistics views draw on.
#include "api_cpp/ui/widget/x_template_chart.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTime>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QSplineSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtMath>
#include <cstdlib>

using namespace QtCharts;

namespace {

// One series of type S per data list, each point the list's value, with default axes: the line,
// spline and scatter samples differ only in S.
template <typename S, typename Table>
QChart* CreateXYChart(const QString& title, const Table& table)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    for (int i = 0; i < table.size(); ++i) {
        auto* series = new S(chart);
        for (const auto& data : table.at(i))
            series->append(data.first);
        series->setName(QStringLiteral("Series ") + QString::number(i));
        chart->addSeries(series);
    }
    chart->createDefaultAxes();
    return chart;
}

} // namespace

XTemplateChart::XTemplateChart(QWidget* parent) : QWidget(parent)
{
    m_dataTable = generateRandomData(m_listCount, m_valueMax, m_valueCount);
    m_themeComboBox = createThemeBox();
    m_antialiasCheckBox = new QCheckBox(QStringLiteral("Anti-aliasing"));
    m_animatedComboBox = createAnimationBox();
    m_legendComboBox = createLegendBox();
    connectSignals();

    auto* grid = new QGridLayout;
    auto* tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("Theme:")));
    tools->addWidget(m_themeComboBox);
    tools->addWidget(new QLabel(QStringLiteral("Animation:")));
    tools->addWidget(m_animatedComboBox);
    tools->addWidget(new QLabel(QStringLiteral("Legend:")));
    tools->addWidget(m_legendComboBox);
    tools->addWidget(m_antialiasCheckBox);
    tools->addStretch();
    grid->addLayout(tools, 0, 0, 1, 3);

    const auto place = [&](QChart* chart, int row, int column) {
        auto* view = new QChartView(chart);
        grid->addWidget(view, row, column);
        m_charts.append(view);
        return view;
    };
    place(createAreaChart(), 1, 0);
    place(createBarChart(m_valueCount), 1, 1);
    place(createLineChart(), 1, 2);
    place(createPieChart(), 2, 0)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    place(createSplineChart(), 2, 1);
    place(createScatterChart(), 2, 2);

    setLayout(grid);
    m_antialiasCheckBox->setChecked(true);
    updateUI();
}

XTemplateChart::~XTemplateChart() = default;

void XTemplateChart::connectSignals()
{
    connect(m_themeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &XTemplateChart::updateUI);
    connect(m_antialiasCheckBox, &QCheckBox::toggled, this, &XTemplateChart::updateUI);
    connect(m_animatedComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &XTemplateChart::updateUI);
    connect(m_legendComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &XTemplateChart::updateUI);
}

XTemplateChart::DataTable XTemplateChart::generateRandomData(int listCount, int valueMax, int valueCount) const
{
    std::srand(uint(QTime(0, 0, 0).secsTo(QTime::currentTime())));
    DataTable table;
    for (int i = 0; i < listCount; ++i) {
        DataList list;
        double y = 0.0;
        for (int j = 0; j < valueCount; ++j) {
            y += double(std::rand() % valueMax) / valueCount;
            const double x = (j + double(std::rand()) / RAND_MAX) * (double(m_valueMax) / valueCount);
            list.append(Data(QPointF(x, y), QStringLiteral("Slice ") + QString::number(i) + QLatin1Char(':')
                                                + QString::number(j)));
        }
        table.append(list);
    }
    return table;
}

QComboBox* XTemplateChart::createThemeBox() const
{
    auto* box = new QComboBox;
    box->addItem(QStringLiteral("Light"), QChart::ChartThemeLight);
    box->addItem(QStringLiteral("Blue Cerulean"), QChart::ChartThemeBlueCerulean);
    box->addItem(QStringLiteral("Dark"), QChart::ChartThemeDark);
    box->addItem(QStringLiteral("Brown Sand"), QChart::ChartThemeBrownSand);
    box->addItem(QStringLiteral("Blue NCS"), QChart::ChartThemeBlueNcs);
    box->addItem(QStringLiteral("High Contrast"), QChart::ChartThemeHighContrast);
    box->addItem(QStringLiteral("Blue Icy"), QChart::ChartThemeBlueIcy);
    box->addItem(QStringLiteral("Qt"), QChart::ChartThemeQt);
    return box;
}

QComboBox* XTemplateChart::createAnimationBox() const
{
    auto* box = new QComboBox;
    box->addItem(QStringLiteral("No Animations"), QChart::NoAnimation);
    box->addItem(QStringLiteral("GridAxis Animations"), QChart::GridAxisAnimations);
    box->addItem(QStringLiteral("Series Animations"), QChart::SeriesAnimations);
    box->addItem(QStringLiteral("All Animations"), QChart::AllAnimations);
    return box;
}

QComboBox* XTemplateChart::createLegendBox() const
{
    auto* box = new QComboBox;
    box->addItem(QStringLiteral("No Legend "), 0);
    box->addItem(QStringLiteral("Legend Top"), int(Qt::AlignTop));
    box->addItem(QStringLiteral("Legend Bottom"), int(Qt::AlignBottom));
    box->addItem(QStringLiteral("Legend Left"), int(Qt::AlignLeft));
    box->addItem(QStringLiteral("Legend Right"), int(Qt::AlignRight));
    return box;
}

QChart* XTemplateChart::createAreaChart() const
{
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Area chart"));
    QLineSeries* lower = nullptr;
    for (int i = 0; i < m_dataTable.size(); ++i) {
        auto* upper = new QLineSeries(chart);
        for (int j = 0; j < m_dataTable.at(i).size(); ++j) {
            const double y = m_dataTable.at(i).at(j).first.y();
            upper->append(QPointF(j, lower ? lower->at(j).y() + y : y));
        }
        auto* area = new QAreaSeries(upper, lower);
        area->setName(QStringLiteral("Series ") + QString::number(i));
        chart->addSeries(area);
        chart->createDefaultAxes();
        lower = upper;
    }
    return chart;
}

QChart* XTemplateChart::createBarChart(int valueCount) const
{
    Q_UNUSED(valueCount);
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Bar chart"));
    auto* series = new QStackedBarSeries(chart);
    for (int i = 0; i < m_dataTable.size(); ++i) {
        auto* set = new QBarSet(QStringLiteral("Bar set ") + QString::number(i));
        for (const Data& data : m_dataTable.at(i))
            *set << data.first.y();
        series->append(set);
    }
    chart->addSeries(series);
    chart->createDefaultAxes();
    return chart;
}

QChart* XTemplateChart::createLineChart() const
{
    return CreateXYChart<QLineSeries>(QStringLiteral("Line chart"), m_dataTable);
}

QChart* XTemplateChart::createPieChart() const
{
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Pie chart"));
    const double size = 1.0 / m_dataTable.size();
    for (int i = 0; i < m_dataTable.size(); ++i) {
        auto* series = new QPieSeries(chart);
        const Data& first = m_dataTable.at(i).first();
        for (const Data& data : m_dataTable.at(i)) {
            QPieSlice* slice = series->append(data.second, data.first.y());
            if (data.first.x() == first.first.x() && qAbs(data.first.y() - first.first.y()) <= 1e-12
                && data.second == first.second) {
                slice->setLabelVisible();
                slice->setExploded();
            }
        }
        series->setPieSize(size);
        series->setHorizontalPosition(i * size + size * 0.5);
        series->setVerticalPosition(0.5);
        chart->addSeries(series);
    }
    return chart;
}

QChart* XTemplateChart::createSplineChart() const
{
    return CreateXYChart<QSplineSeries>(QStringLiteral("Spline chart"), m_dataTable);
}

QChart* XTemplateChart::createScatterChart() const
{
    return CreateXYChart<QScatterSeries>(QStringLiteral("Scatter chart"), m_dataTable);
}

void XTemplateChart::updateUI()
{
    const auto theme = QChart::ChartTheme(m_themeComboBox->itemData(m_themeComboBox->currentIndex()).toInt());
    if (!m_charts.isEmpty() && m_charts.first()->chart()->theme() != theme) {
        for (QChartView* view : qAsConst(m_charts))
            view->chart()->setTheme(theme);
        QPalette palette = window()->palette();
        QRgb background = 0xf0f0f0, text = 0x404044;
        switch (theme) {
        case QChart::ChartThemeBlueCerulean: background = 0x40434a; text = 0xd6d6d6; break;
        case QChart::ChartThemeDark: background = 0x121218; text = 0xd6d6d6; break;
        case QChart::ChartThemeBrownSand: background = 0x9e8965; break;
        case QChart::ChartThemeBlueNcs: background = 0x018bba; break;
        case QChart::ChartThemeHighContrast: background = 0xffab03; text = 0x181818; break;
        case QChart::ChartThemeBlueIcy: background = 0xcee7f0; break;
        default: break;
        }
        palette.setColor(QPalette::Window, QRgb(background));
        palette.setColor(QPalette::WindowText, QRgb(text));
        window()->setPalette(palette);
    }
    for (QChartView* view : qAsConst(m_charts))
        view->setRenderHint(QPainter::Antialiasing, m_antialiasCheckBox->isChecked());
    const auto animation = QChart::AnimationOptions(m_animatedComboBox->itemData(m_animatedComboBox->currentIndex()).toInt());
    if (!m_charts.isEmpty() && m_charts.first()->chart()->animationOptions() != animation) {
        for (QChartView* view : qAsConst(m_charts))
            view->chart()->setAnimationOptions(animation);
    }
    const auto alignment = Qt::Alignment(m_legendComboBox->itemData(m_legendComboBox->currentIndex()).toInt());
    for (QChartView* view : qAsConst(m_charts)) {
        if (alignment) {
            view->chart()->legend()->setAlignment(alignment);
            view->chart()->legend()->show();
        } else {
            view->chart()->legend()->hide();
        }
    }
}
