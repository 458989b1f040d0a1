// The receivables view in a real window on SQLite and MariaDB: amounts per customer and project from
// stored jobs, prices and collections, charts of eight customers, the three rankings with ties in the
// order of the ids, the print command and the print template setting, and its two refusals.
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include "api_cpp/ui/widget/x_stacked_chart.h"
#include "paint/x_recording_paint_device.h"
#include "ui/print/x_accounts_receivable_analysis_print.h"
#include "ui/print/x_project_cost_analysis_print.h"
#include "ui/view/customer/x_accounts_receivable_analysis_view.h"
#include "ui/view/produce/x_project_cost_analysis_view.h"
#include "x_application.h"
#include "x_print_test_support.h"
#include "x_project_cost_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QtTest>
#include <memory>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XCustomerEntity;
using qav::ui::view::XAccountsReceivableAnalysisView;
using qav::ui::view::XBaseView;

namespace {

using qav::test::ScreenshotPath;

// "segment>project=amount" texts of a customer's amounts, money through the money text.
QStringList AmountTexts(const QMap<QString, QMap<QString, double>>& amounts)
{
    QStringList texts;
    for (auto segment = amounts.constBegin(); segment != amounts.constEnd(); ++segment) {
        texts << segment.key() + QStringLiteral(">");
        for (auto it = segment.value().constBegin(); it != segment.value().constEnd(); ++it)
            texts << segment.key() + QStringLiteral(">") + it.key() + QStringLiteral("=")
                         + qav::core::XFormatTool::FormatMoney(it.value());
    }
    return texts;
}

// The view as the dispatcher opens it for `ids`.
struct HostedReceivables {
    std::unique_ptr<XAccountsReceivableAnalysisView> view;
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    XInfo info;
    bool initOk = false;
    explicit HostedReceivables(const QList<QVariant>& ids) : view(std::make_unique<XAccountsReceivableAnalysisView>(ids))
    {
        QObject::connect(view.get(), &XBaseView::SendCommand, view.get(),
                         [this](qint32 origin, qint32 type, const QMap<QString, QVariant>& params) {
                             auto copy = params;
                             copy.insert(QStringLiteral("origin"), origin);
                             commands.append({type, copy});
                         });
        view->resize(1400, 1000);
        initOk = view->InitUiAndData(info);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
    // Chooses a ranking as a user does: 0 total, 1 unpaid, 2 paid.
    void Rank(int row)
    {
        view->GetRankComboBox()->setCurrentIndex(row);
        emit view->GetRankComboBox()->activated(row);
    }
    QStringList Names() const
    {
        QStringList names;
        for (const XCustomerEntity* customer : view->GetCustomerList())
            names << customer->GetName();
        return names;
    }
    // The customer names of each chart, one list per chart.
    QList<QStringList> ChartNames() const
    {
        QList<QStringList> charts;
        for (const qav::ui::custom::XStackedChart* chart : view->GetChartList()) {
            QStringList names;
            for (const qav::core::X_DRAW_HISTOGRAM& bar : chart->GetData())
                names << bar.title;
            charts << names;
        }
        return charts;
    }
    const XCustomerEntity* Customer(const QString& name) const
    {
        for (const XCustomerEntity* customer : view->GetCustomerList())
            if (customer->GetName() == name)
                return customer;
        return nullptr;
    }
};

} // namespace

class TestReceivablesView : public QObject
{
    Q_OBJECT
public:
    explicit TestReceivablesView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QStringList classes = qav::test::XProjectCostWorld::Classes();
        classes << "XCollectionEntity";
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("receivables"), classes, &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        world_ = std::make_unique<qav::test::XProjectCostWorld>();
    }
    void cleanup() { world_.reset(); }
    void cleanupTestCase() { db_.Close(); }

    void amounts_data();
    void amounts();
    void contractOfOwnSizes();
    void oneSetOfFiguresInEveryDoor_data();
    void oneSetOfFiguresInEveryDoor();
    void halfCentContractInEveryDoor_data();
    void halfCentContractInEveryDoor();
    void chartsOfEight_data();
    void chartsOfEight();
    void rankingsKeepTiesInIdOrder();
    void printTemplateChoice();
    void refusals();

private:
    QString Customer(const QString& name);
    QString Project(const QString& customerId, const QString& name);
    // A job of the project with one door/window (not symmetric, `pieces` pieces) of a window type of
    // the series whose area formula is `area`; returns the window type's id.
    QString DoorWindow(const QString& projectId, const QString& series, const QString& area, int pieces);
    void Collection(const QString& customerId, const QString& projectId, qint64 hundredths);
    // 新客户: C1 1500 × 1500 (2 pieces) and C2 1200 × 1400 of S60 at the project's 456.78, 1000.55
    // collected for the project; SupA: 123.45 collected without a project; 乙: C1 1500 × 1500 of S70
    // (200), 300 collected for it and 500 ahead. Every window type sizes 1500 × 1500 by default.
    // The ids in the order SupA, 乙, 新客户; the project of 新客户 in `project`.
    QList<QVariant> OwnSizesAndAdvances(QString& project);

    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::test::XProjectCostWorld> world_;
};

QString TestReceivablesView::Customer(const QString& name)
{
    auto* customer = new XCustomerEntity(world_->enterprise->GetId(), name);
    const QString id = customer->GetId();
    QString why;
    return world_->Put(customer, {}, &why) ? id : QString();
}

QString TestReceivablesView::Project(const QString& customerId, const QString& name)
{
    QString why;
    return world_->AddProject(customerId, name, &why);
}

QString TestReceivablesView::DoorWindow(const QString& projectId, const QString& series, const QString& area, int pieces)
{
    QString why;
    return world_->AddDoorWindow(projectId, series, area, pieces, &why);
}

void TestReceivablesView::Collection(const QString& customerId, const QString& projectId, qint64 hundredths)
{
    QString why;
    QVERIFY2(world_->AddCollection(customerId, projectId, hundredths, &why), qPrintable(why));
}

void TestReceivablesView::amounts_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("unpaid");
    QTest::addColumn<QStringList>("map");
    QTest::newRow("nothing") << "nothing" << "0" << "0" << "0" << QStringList{"已交金额>", "未交金额>"};
    QTest::newRow("contract 1000, 300 and 200 collected")
        << "contract" << "1000" << "500" << "500"
        << QStringList{"已交金额>", "已交金额>港湾=500", "未交金额>", "未交金额>港湾=500"};
    QTest::newRow("12345 without project")
        << "other" << "0" << "123.45" << "-123.45"
        << QStringList{"已交金额>", "已交金额>其他=123.45", "未交金额>", "未交金额>其他=-123.45"};
    QTest::newRow("a project no longer there")
        << "gone" << "0" << "1" << "-1" << QStringList{"已交金额>", "已交金额>其他=1", "未交金额>", "未交金额>其他=-1"};
    QTest::newRow("projects of equal name add")
        << "equal names" << "1250" << "100" << "1150"
        << QStringList{"已交金额>", "已交金额>港湾=100", "未交金额>", "未交金额>港湾=1150"};
    // A second collection that would take the sum beyond 64 bits is left out, never wrapped.
    QTest::newRow("collections beyond 64 bits")
        << "beyond" << "0" << "60000000000000000" << "-60000000000000000"
        << QStringList{"已交金额>", "已交金额>其他=60000000000000000", "未交金额>", "未交金额>其他=-60000000000000000"};
}

// Contract = area per series × the project's price of the series, else the series' own (S60 100);
// collections of a project are paid and the rest of its contract unpaid, by project name.
void TestReceivablesView::amounts()
{
    QFETCH(QString, scenario);
    QFETCH(QString, total);
    QFETCH(QString, paid);
    QFETCH(QString, unpaid);
    QFETCH(QStringList, map);
    const QString customer = Customer(QStringLiteral("甲"));
    QVERIFY(!customer.isEmpty());
    if (scenario == "contract" || scenario == "equal names") {
        // 2 m² × 5 pieces of S60 at 100.
        const QString project = Project(customer, QStringLiteral("港湾"));
        QVERIFY(!DoorWindow(project, world_->s60, QStringLiteral("2"), 5).isEmpty());
        if (scenario == "contract") {
            Collection(customer, project, 30000);
            Collection(customer, project, 20000);
        } else {
            // 1 m² of S70 at the project's 250 instead of the series' 200.
            const QString second = Project(customer, QStringLiteral("港湾"));
            QVERIFY(!DoorWindow(second, world_->s70, QStringLiteral("1"), 1).isEmpty());
            QString why;
            QVERIFY2(world_->Put(new qav::entity::produce::XProjectUnitPriceEntity(second, world_->s70, 250), {}, &why),
                     qPrintable(why));
            Collection(customer, second, 10000);
        }
    } else if (scenario == "other") {
        Collection(customer, qav::core::NULL_STRING, 12345);
    } else if (scenario == "beyond") {
        Collection(customer, qav::core::NULL_STRING, 6000000000000000000);
        Collection(customer, qav::core::NULL_STRING, 6000000000000000000);
    } else if (scenario == "gone") {
        Collection(customer, qav::core::XBaseEntity::GetNewId(), 100);
    }
    HostedReceivables hosted({customer});
    QVERIFY2(hosted.initOk, qPrintable(hosted.info.GetInfo()));
    const XCustomerEntity* loaded = hosted.Customer(QStringLiteral("甲"));
    QVERIFY(loaded);
    QCOMPARE(qav::core::XFormatTool::FormatMoney(loaded->GetTotalMoney()), total);
    QCOMPARE(qav::core::XFormatTool::FormatMoney(loaded->GetPaidTotalMoney()), paid);
    QCOMPARE(qav::core::XFormatTool::FormatMoney(loaded->GetUnPaidTotalMoney()), unpaid);
    QCOMPARE(AmountTexts(loaded->GetCustomerProjectAmount()), map);

    // The chart's bar is the customer's: name, caption, unit, amounts and the two colours.
    QCOMPARE(hosted.view->GetChartList().size(), 1);
    const qav::ui::custom::XStackedChart* chart = hosted.view->GetChartList().first();
    QCOMPARE(chart->GetData().size(), 1);
    const qav::core::X_DRAW_HISTOGRAM& bar = chart->GetData().first();
    QCOMPARE(bar.title, QStringLiteral("甲"));
    QCOMPARE(bar.xTitle, XLanguage::Tr(1256));
    QCOMPARE(bar.yTitle, QStringLiteral("元"));
    QCOMPARE(AmountTexts(bar.data), map);
    const QList<QColor> colours{QColor(124, 252, 0), QColor(255, 69, 0)};
    QCOMPARE(chart->GetColor(), colours);
    QCOMPARE(bar.colors, colours);
    if (scenario == "contract") {
        // The paid part is drawn green under the red unpaid part, of equal height.
        const QImage image = hosted.view->grab().toImage();
        const QPoint origin = chart->mapTo(hosted.view.get(), QPoint(0, 0));
        const QRectF paidRect = qav::ui::custom::XStackedChart::GetSegmentRect(chart->size(), chart->GetData(), 0, 0);
        const QRectF unpaidRect = qav::ui::custom::XStackedChart::GetSegmentRect(chart->size(), chart->GetData(), 0, 1);
        QCOMPARE(image.pixelColor(origin + paidRect.center().toPoint()), colours.at(0));
        QCOMPARE(image.pixelColor(origin + unpaidRect.center().toPoint()), colours.at(1));
        QVERIFY(qAbs(paidRect.height() - unpaidRect.height()) < 1);
    }
}

QList<QVariant> TestReceivablesView::OwnSizesAndAdvances(QString& project)
{
    QString why;
    const QString owing = Customer(QStringLiteral("新客户"));
    project = Project(owing, QStringLiteral("新项目"));
    [&] {
        QVERIFY2(!world_->AddSizedDoorWindow(project, world_->s60, 1500, 1500, 2, &why).isEmpty(), qPrintable(why));
        QVERIFY2(!world_->AddSizedDoorWindow(project, world_->s60, 1200, 1400, 1, &why).isEmpty(), qPrintable(why));
        QVERIFY2(world_->Put(new qav::entity::produce::XProjectUnitPriceEntity(project, world_->s60, 456.78), {}, &why),
                 qPrintable(why));
    }();
    Collection(owing, project, 100055);
    const QString ahead = Customer(QStringLiteral("SupA"));
    Collection(ahead, qav::core::NULL_STRING, 12345);
    const QString both = Customer(QStringLiteral("乙"));
    const QString own = Project(both, QStringLiteral("乙项目"));
    [&] { QVERIFY2(!world_->AddSizedDoorWindow(own, world_->s70, 1500, 1500, 1, &why).isEmpty(), qPrintable(why)); }();
    Collection(both, own, 30000);
    Collection(both, qav::core::NULL_STRING, 50000);
    return {ahead, both, owing};
}

// The contract of instances at their own sizes (4.5 m² + 1.68 m² at 456.78), not at the window
// type's 1500 × 1500: the receivables' total is the cost analysis' contract of the same project.
void TestReceivablesView::contractOfOwnSizes()
{
    QString project;
    const QList<QVariant> ids = OwnSizesAndAdvances(project);
    HostedReceivables hosted({ids.last()});
    QVERIFY2(hosted.initOk, qPrintable(hosted.info.GetInfo()));
    const XCustomerEntity* customer = hosted.Customer(QStringLiteral("新客户"));
    QVERIFY(customer);
    QCOMPARE(qav::core::XFormatTool::FormatMoney(customer->GetTotalMoney()), QStringLiteral("2822.9"));
    QCOMPARE(qav::core::XFormatTool::FormatMoney(customer->GetUnPaidTotalMoney()), QStringLiteral("1822.35"));

    auto cost = std::make_unique<qav::ui::view::XProjectCostAnalysisView>(
        qav::service::customer::XProjectService::GetService().Get(project), nullptr);
    XInfo info;
    QVERIFY2(cost->InitUiAndData(info), qPrintable(info.GetInfo()));
    auto* sum = cost->GetQuotationTable()->GetTableWidget()->GetRowList().last();
    QStringList cells;
    for (const auto* unit : sum->GetUnitList())
        cells << unit->GetValue().toString();
    QCOMPARE(cells, (QStringList{"合计", "", "6.18", qav::core::XFormatTool::FormatMoney(customer->GetTotalMoney())}));
    QVERIFY(QTest::qWaitFor([&cost] { return cost->GetIsComplete(); }, 20000));
}

namespace {

// "name 总金额:t 已交金额:a 未交金额:d", the figures as one line per customer.
QString FiguresLine(const QString& name, const QString& total, const QString& paid, const QString& unpaid)
{
    return name + QStringLiteral(" 总金额:") + total + QStringLiteral(" 已交金额:") + paid + QStringLiteral(" 未交金额:")
           + unpaid;
}

// The value after "label:" (or "label："), the unit "元" dropped; empty when `text` is no such text.
QString ValueOf(const QString& text, const QString& label)
{
    for (const QString& colon : {QStringLiteral(":"), QStringLiteral("：")}) {
        if (text.startsWith(label + colon)) {
            QString value = text.mid(label.size() + 1).trimmed();
            if (value.endsWith(QStringLiteral("元")))
                value.chop(1);
            return value;
        }
    }
    return QString();
}

// The lines of the receivables print of `customers` printed into the PDF `pdf` and read back with
// pdftotext, without the title; empty when the print did not make one page.
QStringList PrintedLines(const QList<XCustomerEntity*>& customers, const QString& pdf)
{
    qav::ui::print::XAccountsReceivableAnalysisPrint print(customers);
    XInfo info;
    if (!print.InitData(info) || qav::test::PrintToPdf(print, pdf) != 1)
        return {};
    QStringList texts;
    for (const QString& line : qav::test::Poppler(QStringLiteral("pdftotext"), {"-raw", pdf, "-"}).split('\n'))
        if (!line.trimmed().isEmpty() && line.trimmed() != QStringLiteral("应收账款分析"))
            texts << line.trimmed();
    return texts;
}

// Reads the figures back from texts in drawing order: a customer is its three amounts and its name
// (the one text that is no amount), drawn together in whatever order the form draws them.
QStringList FiguresOfTexts(const QStringList& texts)
{
    const QStringList labels{QStringLiteral("总金额"), QStringLiteral("已交金额"), QStringLiteral("未交金额")};
    QStringList lines;
    QString name;
    QMap<QString, QString> amounts;
    for (const QString& text : texts) {
        bool amount = false;
        for (const QString& label : labels) {
            const QString value = ValueOf(text, label);
            if (!value.isEmpty()) {
                amounts.insert(label, value);
                amount = true;
            }
        }
        if (!amount)
            name = text;
        if (!name.isEmpty() && amounts.size() == labels.size()) {
            lines << FiguresLine(name, amounts.value(labels.at(0)), amounts.value(labels.at(1)), amounts.value(labels.at(2)));
            name.clear();
            amounts.clear();
        }
    }
    return lines;
}

} // namespace

void TestReceivablesView::oneSetOfFiguresInEveryDoor_data()
{
    QTest::addColumn<QString>("door");
    QTest::newRow("ranked customers") << "ranking";
    QTest::newRow("chart as drawn") << "chart";
    QTest::newRow("print as a PDF") << "print";
}

// One set of figures per customer, ranked by the unpaid amount: total = the contracts, paid = the
// collections, unpaid = total − paid (below 0 for an advance), alike in the ranked customers, in
// the texts the chart draws and in the texts of the printed PDF.
void TestReceivablesView::oneSetOfFiguresInEveryDoor()
{
    QFETCH(QString, door);
    QString project;
    HostedReceivables hosted(OwnSizesAndAdvances(project));
    QVERIFY2(hosted.initOk, qPrintable(hosted.info.GetInfo()));
    hosted.Rank(1);
    const QStringList expected{FiguresLine("新客户", "2822.9", "1000.55", "1822.35"),
                               FiguresLine("SupA", "0", "123.45", "-123.45"), FiguresLine("乙", "450", "800", "-350")};
    QStringList seen;
    if (door == "ranking") {
        using qav::core::XFormatTool;
        for (const XCustomerEntity* customer : hosted.view->GetCustomerList())
            seen << FiguresLine(customer->GetName(), XFormatTool::FormatMoney(customer->GetTotalMoney()),
                                XFormatTool::FormatMoney(customer->GetPaidTotalMoney()),
                                XFormatTool::FormatMoney(customer->GetUnPaidTotalMoney()));
    } else if (door == "chart") {
        QCOMPARE(hosted.view->GetChartList().size(), 1);
        qav::ui::custom::XStackedChart* chart = hosted.view->GetChartList().first();
        // The chart's own painting, recorded.
        XRecordingPaintDevice device(chart->width(), chart->height());
        chart->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        seen = FiguresOfTexts(device.Texts());
        // No bar leaves the chart.
        for (const auto& rect : device.rects)
            QVERIFY2(rect.rect.height() == 0 || QRectF(chart->rect()).contains(rect.rect),
                     qPrintable(QString::number(rect.rect.top())));
        QVERIFY(hosted.view->grab().save(
            ScreenshotPath(db_.GetIsMySql() ? "receivables_view_advances_mysql.png" : "receivables_view_advances.png")));
    } else {
        hosted.view->ViewExtendBtn(XLanguage::Tr(81));
        QCOMPARE(hosted.commands.size(), 1);
        const QStringList texts = PrintedLines(
            hosted.commands.first().second.value("customerList").value<QList<XCustomerEntity*>>(),
            ScreenshotPath(db_.GetIsMySql() ? "receivables_advances_mysql.pdf" : "receivables_advances.pdf"));
        QVERIFY(!texts.isEmpty());
        seen = FiguresOfTexts(texts);
    }
    QCOMPARE(seen, expected);
}

void TestReceivablesView::halfCentContractInEveryDoor_data()
{
    QTest::addColumn<QString>("door");
    QTest::addColumn<bool>("oneWindow");
    QTest::addColumn<qint64>("collected");
    QTest::addColumn<QStringList>("expected");
    const QStringList owing{FiguresLine("新客户", "4021.64", "1500.55", "2521.09")};
    // Paid beyond the contract: 4100 − 4021.64 is 78.36 ahead, where the exact 4021.635 − 4100 is
    // −78.365, a half cent the other way. The 6.18 m² in one window of 3000 × 2060 make the
    // contract the double just below the half, as the filed quotation has it.
    const QStringList ahead{FiguresLine("新客户", "4021.64", "4100", "-78.36")};
    for (const char* door : {"ranking", "chart", "print"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, 1500.55 paid").arg(door))) << door << false << qint64(150055) << owing;
        QTest::newRow(qPrintable(QStringLiteral("%1, paid ahead").arg(door))) << door << true << qint64(410000) << ahead;
    }
    // 检测费 3.33 a m²: 20.5794, shown 20.58; the profit is the contract less that, as shown.
    QTest::newRow("cost analysis") << "cost view" << false << qint64(150055)
                                   << QStringList{"报价 4021.64", "合计 4021.64", "合同总金额:4021.64元",
                                                  "成本总金额:20.58元", "总利润:4001.06元", "项目成本占比:4021.64"};
    QTest::newRow("cost analysis print") << "cost print" << false << qint64(150055)
                                         << QStringList{"4021.64", "4021.64", "4021.64元", "项目成本占比:4021.64"};
}

// A contract on half a cent: 650.75 a m² over 6.18 m² (1500 × 1500 × 2 and 1200 × 1400 × 1) is
// 4021.635, the double 4021.63499999999976. The receivables (ranked, drawn, printed) and the cost
// analysis (quotation, summary, pie caption, print) show one contract, 4021.64, and the paid and
// unpaid parts add up to it as shown.
void TestReceivablesView::halfCentContractInEveryDoor()
{
    QFETCH(QString, door);
    QFETCH(bool, oneWindow);
    QFETCH(qint64, collected);
    QFETCH(QStringList, expected);
    QString why;
    const QString customer = Customer(QStringLiteral("新客户"));
    const QString project = Project(customer, QStringLiteral("新项目"));
    if (oneWindow) {
        QVERIFY2(!world_->AddSizedDoorWindow(project, world_->s60, 3000, 2060, 1, &why).isEmpty(), qPrintable(why));
    } else {
        QVERIFY2(!world_->AddSizedDoorWindow(project, world_->s60, 1500, 1500, 2, &why).isEmpty(), qPrintable(why));
        QVERIFY2(!world_->AddSizedDoorWindow(project, world_->s60, 1200, 1400, 1, &why).isEmpty(), qPrintable(why));
    }
    QVERIFY2(world_->Put(new qav::entity::produce::XProjectUnitPriceEntity(project, world_->s60, 650.75), {}, &why),
             qPrintable(why));
    world_->AddCost(QStringLiteral("检测费"), 0, 3.33);
    Collection(customer, project, collected);
    using qav::core::XFormatTool;
    QStringList seen;
    if (door.startsWith(QStringLiteral("cost"))) {
        auto cost = std::make_unique<qav::ui::view::XProjectCostAnalysisView>(
            qav::service::customer::XProjectService::GetService().Get(project), nullptr);
        XInfo info;
        QVERIFY2(cost->InitUiAndData(info), qPrintable(info.GetInfo()));
        QVERIFY(QTest::qWaitFor([&cost] { return cost->GetIsComplete(); }, 20000));
        if (door == QStringLiteral("cost view")) {
            for (auto* row : cost->GetQuotationTable()->GetTableWidget()->GetRowList()) {
                const QList<qav::ui::custom::XTableUnit*> units = row->GetUnitList();
                seen << (units.first()->GetValue().toString() == QStringLiteral("合计") ? QStringLiteral("合计 ")
                                                                                        : QStringLiteral("报价 "))
                            + units.last()->GetValue().toString();
            }
            const QList<QLabel*> labels = cost->findChildren<QLabel*>();
            for (const char* caption : {"合同总金额:", "成本总金额:", "总利润:"})
                for (const QLabel* label : labels)
                    if (label->text().startsWith(QString::fromUtf8(caption)))
                        seen << label->text();
            XRecordingPaintDevice pie(600, 500);
            {
                QPainter painter(&pie);
                cost->GetProjectPieChart()->Draw(painter, QRect(0, 0, 600, 500));
            }
            seen << pie.Texts().filter(QStringLiteral("项目成本占比:"));
        } else {
            qav::ui::print::XProjectCostAnalysisPrint form(cost->GetEntity(), cost->GetMaterialPlanList());
            form.SetEnterprise(qav::X_APPLICATION.enterprise);
            XInfo printed;
            QVERIFY(form.InitData(printed));
            // The series line, the total line, the contract and the pie's caption, as drawn.
            seen = qav::test::RecordPage(form, 1)->texts.filter(QStringLiteral("4021.6"));
        }
        QCOMPARE(seen, expected);
        return;
    }
    HostedReceivables hosted({customer});
    QVERIFY2(hosted.initOk, qPrintable(hosted.info.GetInfo()));
    if (door == QStringLiteral("ranking")) {
        for (const XCustomerEntity* shown : hosted.view->GetCustomerList())
            seen << FiguresLine(shown->GetName(), XFormatTool::FormatMoney(shown->GetTotalMoney()),
                                XFormatTool::FormatMoney(shown->GetPaidTotalMoney()),
                                XFormatTool::FormatMoney(shown->GetUnPaidTotalMoney()));
    } else if (door == QStringLiteral("chart")) {
        qav::ui::custom::XStackedChart* chart = hosted.view->GetChartList().first();
        XRecordingPaintDevice device(chart->width(), chart->height());
        chart->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        seen = FiguresOfTexts(device.Texts());
    } else {
        hosted.view->ViewExtendBtn(XLanguage::Tr(81));
        QCOMPARE(hosted.commands.size(), 1);
        const QStringList texts = PrintedLines(
            hosted.commands.first().second.value("customerList").value<QList<XCustomerEntity*>>(),
            ScreenshotPath(QStringLiteral("receivables_half_cent_%1%2.pdf")
                               .arg(collected)
                               .arg(db_.GetIsMySql() ? QStringLiteral("_mysql") : QString())));
        QVERIFY(!texts.isEmpty());
        seen = FiguresOfTexts(texts);
    }
    QCOMPARE(seen, expected);
}

void TestReceivablesView::chartsOfEight_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("8") << 8 << QList<int>{8};
    QTest::newRow("9") << 9 << QList<int>{8, 1};
    QTest::newRow("16") << 16 << QList<int>{8, 8};
    QTest::newRow("17") << 17 << QList<int>{8, 8, 1};
}

// Customer i has collected i + 1 without a project, so totals all tie (the order of the ids) and
// the paid ranking reverses it; re-ranking refills the same charts.
void TestReceivablesView::chartsOfEight()
{
    QFETCH(int, count);
    QFETCH(QList<int>, sizes);
    QList<QVariant> ids;
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("C%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const QString id = Customer(names.last());
        Collection(id, qav::core::NULL_STRING, 100 * (i + 1));
        ids << id;
    }
    HostedReceivables hosted(ids);
    QVERIFY(hosted.initOk);
    const auto chunks = [&sizes](const QStringList& order) {
        QList<QStringList> charts;
        int first = 0;
        for (int size : sizes) {
            charts << order.mid(first, size);
            first += size;
        }
        return charts;
    };
    QCOMPARE(hosted.ChartNames(), chunks(names));
    const QList<qav::ui::custom::XStackedChart*> charts = hosted.view->GetChartList();
    QStringList reversed;
    for (const QString& name : names)
        reversed.prepend(name);
    hosted.Rank(2);
    QCOMPARE(hosted.view->GetChartList(), charts);
    QCOMPARE(hosted.ChartNames(), chunks(reversed));
    hosted.Rank(0);
    QCOMPARE(hosted.view->GetChartList(), charts);
    QCOMPARE(hosted.ChartNames(), chunks(names));
    if (count == 9) {
        hosted.Rank(2);
        QVERIFY(hosted.view->grab().save(
            ScreenshotPath(db_.GetIsMySql() ? "receivables_view_two_charts_mysql.png" : "receivables_view_two_charts.png")));
    }
}

// A: contract 1000, 500 paid; B: 800 paid without project; C: contract 1000; D: nothing. Stored in
// the reverse order of the ids, so only the ids can give the order of equal amounts.
void TestReceivablesView::rankingsKeepTiesInIdOrder()
{
    QMap<QString, QString> ids;
    for (const char* name : {"D", "C", "B", "A"})
        ids.insert(QString::fromLatin1(name), Customer(QString::fromLatin1(name)));
    for (const char* name : {"A", "C"}) {
        const QString project = Project(ids.value(name), QStringLiteral("P") + name);
        QVERIFY(!DoorWindow(project, world_->s60, QStringLiteral("2"), 5).isEmpty());
        if (QLatin1String(name) == QLatin1String("A"))
            Collection(ids.value(name), project, 50000);
    }
    Collection(ids.value("B"), qav::core::NULL_STRING, 80000);
    HostedReceivables hosted({ids.value("A"), ids.value("B"), ids.value("C"), ids.value("D")});
    QVERIFY(hosted.initOk);
    QCOMPARE(hosted.view->GetRankComboBox()->count(), 3);
    QCOMPARE(hosted.view->GetRankComboBox()->itemText(0), QStringLiteral("总金额"));
    QCOMPARE(hosted.Names(), (QStringList{"A", "C", "B", "D"}));
    hosted.Rank(1);
    QCOMPARE(hosted.Names(), (QStringList{"C", "A", "D", "B"}));
    QCOMPARE(hosted.ChartNames(), (QList<QStringList>{{"C", "A", "D", "B"}}));
    hosted.Rank(2);
    QCOMPARE(hosted.Names(), (QStringList{"B", "A", "C", "D"}));
    QCOMPARE(hosted.ChartNames(), (QList<QStringList>{{"B", "A", "C", "D"}}));
    QVERIFY(hosted.view->grab().save(
        ScreenshotPath(db_.GetIsMySql() ? "receivables_view_mysql.png" : "receivables_view.png")));

    // Print hands the customers over in the ranking shown.
    QCOMPARE(hosted.view->GetViewExtendBtnMap().GetKeys(), QList<QString>{XLanguage::Tr(81)});
    hosted.view->ViewExtendBtn(XLanguage::Tr(81));
    QCOMPARE(hosted.commands.size(), 1);
    QCOMPARE(hosted.commands.first().first, 609);
    QCOMPARE(hosted.commands.first().second.value("origin").toInt(), 6);
    const auto printed = hosted.commands.first().second.value("customerList").value<QList<XCustomerEntity*>>();
    QCOMPARE(printed, hosted.view->GetCustomerList());
    QCOMPARE(printed.first()->GetName(), QStringLiteral("B"));
}

// "默认" and the enterprise's receivables templates (type 9) only; the stored choice (setting 259)
// is current, and a choice is stored at once.
void TestReceivablesView::printTemplateChoice()
{
    auto* mine = new qav::entity::print::XPrintTemplateEntity(world_->enterprise->GetId(), QStringLiteral("应收"));
    mine->SetType(9);
    auto* other = new qav::entity::print::XPrintTemplateEntity(world_->enterprise->GetId(), QStringLiteral("批次"));
    other->SetType(5);
    world_->enterprise->GetPrintTemplateList() << other << mine;
    auto& config = qav::service::ui::XUiConfigService::GetService();
    config.SetVal(259, mine->GetId());
    const QString customer = Customer(QStringLiteral("甲"));
    HostedReceivables hosted({customer});
    QVERIFY(hosted.initOk);
    auto* box = hosted.view->GetPrintTemplateComboBox();
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), XLanguage::Tr(818));
    QCOMPARE(box->itemText(1), QStringLiteral("应收"));
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(hosted.view->GetPrintTemplateId(), mine->GetId());
    box->setCurrentIndex(0);
    emit box->activated(0);
    QCOMPARE(hosted.view->GetPrintTemplateId(), QString());
    QCOMPARE(config.GetStrVal(259), QString());
}

// No customer for the ids: 10334; an unreadable table: an error; a window type that cannot be
// evaluated: false with its place.
void TestReceivablesView::refusals()
{
    {
        HostedReceivables hosted({qav::core::XBaseEntity::GetNewId()});
        QVERIFY(!hosted.initOk);
        QVERIFY2(hosted.info.GetInfo().contains(XLanguage::Tr(10334)), qPrintable(hosted.info.GetInfo()));
        QVERIFY(hosted.view->GetChartList().isEmpty());
    }
    {
        // A failed read is an error of its own, not "no customer".
        const QString stored = Customer(QStringLiteral("乙"));
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_customer")));
        HostedReceivables hosted({stored});
        QString why;
        QVERIFY2(db_.CreateSchema({"XCustomerEntity"}, &why), qPrintable(why));
        QVERIFY(!hosted.initOk);
        QCOMPARE(hosted.info.GetType(), 1);
        QVERIFY2(!hosted.info.GetInfo().contains(XLanguage::Tr(10334)), qPrintable(hosted.info.GetInfo()));
    }
    const QString customer = Customer(QStringLiteral("甲"));
    const QString project = Project(customer, QStringLiteral("港湾"));
    const QString broken = DoorWindow(project, world_->s60, QStringLiteral("1.5+*"), 1);
    QVERIFY(!broken.isEmpty());
    HostedReceivables hosted({customer});
    QVERIFY(!hosted.initOk);
    QVERIFY2(hosted.info.GetInfo().contains(QStringLiteral("项目全部实例计算模型公式计算失败")),
             qPrintable(hosted.info.GetInfo()));
    QCOMPARE(hosted.info.GetCommandType(), 306);
    QCOMPARE(hosted.info.GetParam(QStringLiteral("curEntityId")).toString(), broken);
}

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    for (XDataSourceType type : {qav::core::XDST_SQLITE, qav::core::XDST_MYSQL}) {
        TestReceivablesView test(type);
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}

#include "tst_x_accounts_receivable_analysis_view.moc"
