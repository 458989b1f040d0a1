// The material catalogue view: one paging of the enterprise's in-memory list at 1,000 and 10,000
// materials (median of 20 pagings each, and their ratio), and the import of a 5,000-row workbook
// with its save on SQLite (one time, the save stopping at the first refusal as the view does).
// Prints the figures; never fails on them. Run under an X display or with QT_QPA_PLATFORM=offscreen.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_page.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "tool/x_xlsx_document.h"
#include "ui/view/material/x_material_view.h"
#include "x_application.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using qav::core::XInfo;
using qav::entity::material::XMaterialEntity;

namespace {

struct XPagingTimes
{
    double query = 0.0; // the in-memory page query alone
    double page = 0.0;  // the view's whole paging: query and the table's rows and cell widgets
};

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// `loadOrder`: the list as the program loads it, oldest first with new ones appended; otherwise
// newest first.
XPagingTimes MedianPagingMs(int materials, bool loadOrder)
{
    qav::entity::customer::XEnterpriseEntity enterprise(QStringLiteral("u1"), QStringLiteral("厂"));
    qav::X_APPLICATION.enterprise = &enterprise;
    auto* type = new qav::entity::material::XMaterialTypeEntity(enterprise.GetId(), QStringLiteral("L"), QStringLiteral("型材"),
                                                                QString(), qav::entity::material::XMT_LINE, QColor(Qt::red));
    type->SetEntityState(2);
    enterprise.AppendMaterialType(type);
    const QDateTime base = QDateTime::currentDateTime();
    for (int i = 0; i < materials; ++i) {
        auto* material = new XMaterialEntity(enterprise.GetId(), type->GetId());
        material->SetName(QStringLiteral("料%1").arg(i));
        material->SetCreatetime(base.addSecs(loadOrder ? i - materials : -i));
        material->SetEntityState(2);
        enterprise.AppendMaterial(material);
    }
    XPagingTimes median;
    {
        qav::ui::view::XMaterialView view(nullptr);
        view.SetEnterpriseId(enterprise.GetId());
        XInfo info;
        view.InitUiAndData(info);
        std::vector<double> pages, queries;
        for (int run = 0; run < 20; ++run) {
            QElapsedTimer timer;
            timer.start();
            view.Paging();
            pages.push_back(timer.nsecsElapsed() / 1e6);
            qav::core::XQueryObject query;
            qav::core::XPage page;
            timer.restart();
            const auto shown = qav::ui::view::XMaterialView::QueryPage(query, page, enterprise.GetMaterialList());
            queries.push_back(timer.nsecsElapsed() / 1e6);
            if (shown.size() != 20)
                std::printf("unexpected page of %d\n", int(shown.size()));
        }
        median.page = Median(pages);
        median.query = Median(queries);
    }
    qav::X_APPLICATION.enterprise = nullptr;
    return median;
}

void ImportBenchmark()
{
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_material"),
                 {"XMaterialEntity", "XMaterialTypeEntity", "XMaterialParamValueEntity", "XUsersLogEntity",
                  "XProjectMaterialEntity", "XMaterialBrandEntity"},
                 &why)) {
        std::printf("workbook import: database failed: %s\n", qPrintable(why));
        return;
    }
    qav::entity::customer::XEnterpriseEntity enterprise(QStringLiteral("u1"), QStringLiteral("厂"));
    qav::X_APPLICATION.enterprise = &enterprise;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("materials.xlsx"));
    {
        qav::core::XXlsxDocument book;
        for (int row = 2; row <= 5001; ++row) {
            book.write(row, 1, QStringLiteral("料%1").arg(row));
            book.write(row, 2, QStringLiteral("C%1").arg(row));
            book.write(row, 5, QStringLiteral("备注"));
        }
        if (!book.saveAs(path, &why)) {
            std::printf("workbook import: writing the workbook failed: %s\n", qPrintable(why));
            return;
        }
    }
    {
        qav::ui::view::XMaterialView view(nullptr);
        view.SetEnterpriseId(enterprise.GetId());
        QObject::connect(&view, &qav::ui::view::XBaseView::SendGetIsPrivileges, &view,
                         [](const QList<qav::core::XPT_TYPE>&, bool& result) { result = true; });
        XInfo info;
        view.InitUiAndData(info);
        qav::ui::custom::XModalHook::Scope answer([&](const qav::ui::custom::XModalHook::Request&) { return QVariant(path); });
        QElapsedTimer timer;
        timer.start();
        view.MExcelImport();
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("workbook import of 5000 rows and save on SQLite: %.2f s (target under 5 s), %d materials stored\n",
                    seconds, db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material")).toInt());
    }
    qav::X_APPLICATION.enterprise = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    const XPagingTimes small = MedianPagingMs(1000, false);
    const XPagingTimes large = MedianPagingMs(10000, false);
    std::printf("catalogue page query, median of 20: 1,000 materials %.2f ms, 10,000 materials %.2f ms "
                "(target under 30 ms), ratio %.1f (target at most 12)\n",
                small.query, large.query, small.query > 0 ? large.query / small.query : 0.0);
    const XPagingTimes smallLoaded = MedianPagingMs(1000, true);
    const XPagingTimes largeLoaded = MedianPagingMs(10000, true);
    std::printf("catalogue page query over a list in load order (oldest first), median of 20: 1,000 materials "
                "%.2f ms, 10,000 materials %.2f ms, ratio %.1f\n",
                smallLoaded.query, largeLoaded.query, smallLoaded.query > 0 ? largeLoaded.query / smallLoaded.query : 0.0);
    std::printf("catalogue paging with the table's 20 rows of cell widgets: 1,000 materials %.2f ms, "
                "10,000 materials %.2f ms\n",
                small.page, large.page);
    ImportBenchmark();
    return 0;
}
