// A showcase of the chart kinds the statistics views draw on.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QList>
#include <QPair>
#include <QPointF>
#include <QWidget>
#include <QtCharts/QChartGlobal>

class QCheckBox;
class QComboBox;
QT_CHARTS_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_CHARTS_END_NAMESPACE

// Six charts of random data (area, bar, line, pie, spline, scatter) under a tool row that switches
// theme, animation, legend position and antialiasing for all of them at once.
class QAV_CORE_API XTemplateChart : public QWidget
{
    Q_OBJECT

public:
    typedef QPair<QPointF, QString> Data;
    typedef QList<Data> DataList;
    typedef QList<DataList> DataTable;

    explicit XTemplateChart(QWidget* parent = nullptr);
    ~XTemplateChart() override;

    const QList<QtCharts::QChartView*>& GetCharts() const { return m_charts; }
    const DataTable& GetDataTable() const { return m_dataTable; }
    QComboBox* GetThemeBox() const { return m_themeComboBox; }
    QCheckBox* GetAntialiasBox() const { return m_antialiasCheckBox; }
    QComboBox* GetAnimationBox() const { return m_animatedComboBox; }
    QComboBox* GetLegendBox() const { return m_legendComboBox; }

private slots:
    void updateUI();

private:
    DataTable generateRandomData(int listCount, int valueMax, int valueCount) const;
    QComboBox* createThemeBox() const;
    QComboBox* createAnimationBox() const;
    QComboBox* createLegendBox() const;
    void connectSignals();
    QtCharts::QChart* createAreaChart() const;
    QtCharts::QChart* createBarChart(int valueCount) const;
    QtCharts::QChart* createPieChart() const;
    QtCharts::QChart* createLineChart() const;
    QtCharts::QChart* createSplineChart() const;
    QtCharts::QChart* createScatterChart() const;

    int m_listCount = 3;
    int m_valueMax = 10;
    int m_valueCount = 7;
    QList<QtCharts::QChartView*> m_charts;
    DataTable m_dataTable;
    QComboBox* m_themeComboBox = nullptr;
    QCheckBox* m_antialiasCheckBox = nullptr;
    QComboBox* m_animatedComboBox = nullptr;
    QComboBox* m_legendComboBox = nullptr;
};
