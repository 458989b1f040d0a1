// Views whose drop-downs list an enterprise's long lists, opened in the real main window (the view
// styled by its dock) on a SQLite data root: 资源 → 物品 with 15,000 material types and 50,000
// materials against 1,500 and 5,000 in the same run, and the sales order list (60 stored orders, a
// customer drop-down per row) with 10,000 customers against 1,000. For each: the open as the user
// waits for it (the command, the view and its first page, the dock's styling and the events that
// follow until the window answers again), a page change and, in 物品, a filter by type; medians of
// interleaved rounds after a warm-up, with the ratios and the goals (open under 1 s, page change and
// filter under 200 ms). Prints the figures; never fails on them.
// The argument "catalogue" runs only 物品, "orders" only the order list (for profiling one).
// Run under an X server (xvfb-run) in the release build.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "core/x_command_analyzing.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/jxc/x_jxc_order_view.h"
#include "ui/view/material/x_material_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_bench_quick.h"
#include "x_main_sequence.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::entity::material::XMaterialTypeEntity;

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1.0 : values.at(values.size() / 2);
}

// The events a user's wait covers: what was posted (layouts, child events, deferred deletes) and the
// repaints that follow.
void Drain()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// The enterprise's lists of one size, held in memory as start-up loads them; while In lives they are
// the enterprise's lists.
struct XLists
{
    XLists(const QString& enterpriseId, int typeCount, int materialCount, int customerCount)
        : typeCount(typeCount), materialCount(materialCount), customerCount(customerCount)
    {
        for (int i = 0; i < typeCount; ++i)
            types.append(new XMaterialTypeEntity(enterpriseId, QStringLiteral("T%1").arg(i, 5, 10, QLatin1Char('0')),
                                                 QStringLiteral("型材类%1").arg(i), QString(),
                                                 qav::entity::material::XMaterialType(i % 4), QColor(Qt::gray)));
        const QDateTime base = QDateTime::currentDateTime();
        for (int i = 0; i < materialCount; ++i) {
            auto* material = new qav::entity::material::XMaterialEntity(enterpriseId, types.at(i % typeCount)->GetId());
            material->SetName(QStringLiteral("料%1").arg(i));
            material->SetCreatetime(base.addSecs(i - materialCount));
            materials.append(material);
        }
        for (int i = 0; i < customerCount; ++i)
            customers.append(new qav::entity::customer::XCustomerEntity(enterpriseId, QStringLiteral("客户%1").arg(i)));
    }
    ~XLists()
    {
        qDeleteAll(types);
        qDeleteAll(materials);
        qDeleteAll(customers);
    }
    void Swap()
    {
        X_APPLICATION.enterprise->GetMaterialTypeList().swap(types);
        X_APPLICATION.enterprise->GetMaterialList().swap(materials);
        X_APPLICATION.enterprise->GetCustomerList().swap(customers);
    }
    struct In
    {
        explicit In(XLists& lists) : lists(lists) { lists.Swap(); }
        ~In() { lists.Swap(); }
        XLists& lists;
    };

    int typeCount, materialCount, customerCount;
    QList<XMaterialTypeEntity*> types;
    QList<qav::entity::material::XMaterialEntity*> materials;
    QList<qav::entity::customer::XCustomerEntity*> customers;
};

struct XFigures
{
    std::vector<double> opens, pages, filters;
};

class XBench
{
public:
    explicit XBench(qav::ui::XMainWindow& window) : window_(window) {}

    // Opens the view of `command` as the ribbon does: milliseconds until the window answers again.
    template <class View>
    View* Open(int command, double& ms)
    {
        WaitForCommandBuffer();
        QElapsedTimer timer;
        timer.start();
        XInfo info;
        window_.GetCommandAnalyzing()->Begin(1, command, {}, info);
        Drain();
        ms = timer.nsecsElapsed() / 1e6;
        return qobject_cast<View*>(window_.GetViewDockwidget()->GetCurrentView());
    }
    void Close(qav::ui::view::XBaseView* view)
    {
        qav::ui::dockwidget::XViewDockwidget* dock = window_.GetViewDockwidget();
        for (int i = 0; i < dock->GetTabWidget()->count(); ++i)
            if (dock->GetView(i) == view)
                dock->TabClose(i);
        Drain();
    }
    // Page changes through the table's pages: the page asked for, the view's Paging and the events
    // until the page shows.
    template <class View>
    static void Pages(View* view, int pages, std::vector<double>& times)
    {
        qav::core::XPage& page = view->GetTable()->GetPage();
        for (int i = 0; i < 6; ++i) {
            page.SetPageNum(1 + (i * 37 + 1) % std::max(1, pages));
            QElapsedTimer timer;
            timer.start();
            view->Paging();
            Drain();
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
    }

private:
    void WaitForCommandBuffer()
    {
        Drain();
        while (!window_.GetCommandAnalyzing()->GetIsBufferFree()) {
            QThread::msleep(20);
            QApplication::processEvents();
        }
    }

    qav::ui::XMainWindow& window_;
};

// 物品 on one size: the open, page changes, and filters by a type picked in the type filter's box.
void Catalogue(XBench& bench, XLists& lists, XFigures& figures)
{
    XLists::In in(lists);
    double ms = 0.0;
    auto* view = bench.Open<qav::ui::view::XMaterialView>(401, ms);
    if (!view) {
        std::printf("物品 did not open\n");
        return;
    }
    figures.opens.push_back(ms);
    XBench::Pages(view, lists.materialCount / 20, figures.pages);
    qav::ui::custom::XComboBox* typeBox = nullptr;
    for (QWidget* editor : view->GetTable()->GetScreenWidgetList())
        if (auto* box = qobject_cast<qav::ui::custom::XComboBox*>(editor); box && box->count() > lists.typeCount)
            typeBox = box;
    if (!typeBox) {
        std::printf("物品 has no type filter of %d types\n", lists.typeCount);
    } else {
        for (int i = 0; i < 4; ++i) {
            const int row = 1 + (i * 997) % lists.typeCount;
            QElapsedTimer timer;
            timer.start();
            typeBox->setCurrentIndex(row);
            emit typeBox->activated(row); // as the user's choice in the list
            Drain();
            figures.filters.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    bench.Close(view);
}

// The sales order list on one size of the customer list: the open and page changes.
void Orders(XBench& bench, XLists& lists, int orders, XFigures& figures)
{
    XLists::In in(lists);
    double ms = 0.0;
    auto* view = bench.Open<qav::ui::view::XJxcOrderView>(838, ms);
    if (!view) {
        std::printf("the sales order list did not open\n");
        return;
    }
    figures.opens.push_back(ms);
    XBench::Pages(view, orders / 20, figures.pages);
    bench.Close(view);
}

bool SeedOrders(int count)
{
    qav::core::XTransactionGuard guard;
    XInfo info;
    for (int i = 0; i < count; ++i) {
        qav::entity::jxc::XJxcOrderEntity order(X_APPLICATION.enterprise->GetId(), QString(),
                                                X_APPLICATION.users->GetId(), QStringLiteral("单%1").arg(i), QString());
        if (!order.Save(info))
            return false;
    }
    return guard.Commit();
}

void Print(const char* what, const char* sizes, const XFigures& large, const XFigures& small, bool filters)
{
    const double lo = Median(large.opens), so = Median(small.opens);
    std::printf("%s, medians of %d interleaved rounds after a warm-up: open %s %.0f ms against %.0f ms, ratio %.2f "
                "(goal: under 1000 ms); page change %.1f ms against %.1f ms, ratio %.2f (goal: under 200 ms)",
                what, int(large.opens.size()), sizes, lo, so, lo / so, Median(large.pages), Median(small.pages),
                Median(large.pages) / Median(small.pages));
    if (filters)
        std::printf("; filter by type %.1f ms against %.1f ms, ratio %.2f (goal: under 200 ms)", Median(large.filters),
                    Median(small.filters), Median(large.filters) / Median(small.filters));
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root.path()});
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    qav::InitAppResources();
    X_APPLICATION.SetIsFirst(true);
    if (!X_APPLICATION.Init(&app) || !X_APPLICATION.VeriUsers() || !X_APPLICATION.InitData()) {
        std::printf("the program did not start on the data root\n");
        return 1;
    }
    X_APPLICATION.SetIsFirst(false);
    X_APPLICATION.isNewDatabase = false;
    constexpr int ORDERS = 60;
    if (!SeedOrders(ORDERS)) {
        std::printf("storing the orders failed\n");
        return 1;
    }
    int figuresPrinted = 0;
    {
        qav::ui::XMainWindow window(nullptr);
        app.installEventFilter(&window);
        if (!window.Init()) {
            std::printf("the main window did not start\n");
            return 1;
        }
        window.resize(1600, 1000);
        window.show();
        Drain();
        XBench bench(window);
        const QString enterprise = X_APPLICATION.enterprise->GetId();
        XLists small(enterprise, qav::bench::Sized(1500, 15), qav::bench::Sized(5000, 50), qav::bench::Sized(1000, 10));
        XLists large(enterprise, qav::bench::Sized(15000, 30), qav::bench::Sized(50000, 100), qav::bench::Sized(10000, 20));
        const int ROUNDS = qav::bench::Sized(3, 1);
        XFigures catalogue[2], orders[2], warmUp;
        const QByteArray only = argc > 1 ? QByteArray(argv[1]) : QByteArray();
        const int rounds = only.isEmpty() ? ROUNDS : 0;
        const int catalogueRounds = only == "catalogue" ? 20 : rounds;
        const int orderRounds = only == "orders" ? 20 : rounds;
        if (only.isEmpty() || only == "catalogue")
            Catalogue(bench, small, warmUp);
        if (only.isEmpty() || only == "catalogue")
            Catalogue(bench, large, warmUp);
        for (int round = 0; round < catalogueRounds; ++round)
            for (int step = 0; step < 2; ++step) {
                const int k = round % 2 == 0 ? step : 1 - step;
                Catalogue(bench, k == 0 ? small : large, catalogue[k]);
            }
        if (only.isEmpty() || only == "orders") {
            Orders(bench, small, ORDERS, warmUp);
            Orders(bench, large, ORDERS, warmUp);
        }
        for (int round = 0; round < orderRounds; ++round)
            for (int step = 0; step < 2; ++step) {
                const int k = round % 2 == 0 ? step : 1 - step;
                Orders(bench, k == 0 ? small : large, ORDERS, orders[k]);
            }
        if (!catalogue[1].opens.empty() && !catalogue[0].opens.empty()) {
            Print("物品 in the main window (20 rows with a type drop-down each, filters by type and brand)",
                  "15,000 types / 50,000 materials", catalogue[1], catalogue[0], true);
            ++figuresPrinted;
        }
        if (!orders[1].opens.empty() && !orders[0].opens.empty()) {
            Print("sales order list in the main window (20 rows with a customer drop-down each)", "10,000 customers",
                  orders[1], orders[0], false);
            ++figuresPrinted;
        }
        std::printf("reference sizes in the same run: 1,500 types / 5,000 materials, 1,000 customers\n");
        app.removeEventFilter(&window);
    }
    X_APPLICATION.Shutdown();
    return figuresPrinted > 0 ? 0 : 1;
}
