// The cashier till on SQLite: one show (the enterprise's stock and sales records loaded, the stock
// figures and member spending recomputed, the goods list filled) over 2,000 materials, 50,000
// stock batches and 200,000 order lines, and again with every count doubled (wanted: under 1.5 s,
// at most 2.3 times the time); then one goods-list refresh with its paint over 5,000 materials with
// pictures (wanted: under 100 ms), against listing them with every picture scaled up front. Each
// show is split into the records' load and the till's own work, the load set against one reload of
// every stock key in a single enterprise load. Prints the times; never fails on a figure.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/jxc/x_cashier_printer_factory.h"
#include "ui/view/jxc/x_cashier_view.h"
#include "x_application.h"
#include "x_bench_quick.h"
#include "x_bench_records.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

using qav::core::XInfo;

namespace {

const QStringList CLASSES{"XEnterpriseEntity", "XUsersEntity", "XCustomerEntity", "XMaterialEntity",
                          "XMaterialTypeEntity", "XMaterialExtendUnitEntity", "XMaterialImageEntity",
                          "XInStorageEntity", "XInStorageItemEntity", "XWarehouseLocationEntity",
                          "XApplyCostEntity", "XApplyCostItemEntity", "XOutStorageEntity", "XOutStorageItemEntity",
                          "XJxcOrderEntity", "XJxcOrderItemEntity", "XReturnsExchangesEntity",
                          "XReturnsExchangesItemEntity", "XUiConfigEntity", "XPrintTemplateEntity",
                          "XPrintWidgetEntity", "XExamineEntity", "XStorageEntity", "XShelfEntity"};

// The show's counts at scale 1.
const int MATERIALS = qav::bench::Sized(2000, 20);
const int BATCHES = qav::bench::Sized(50000, 100);
const int ORDER_LINES = qav::bench::Sized(200000, 200);
const int PICTURED = qav::bench::Sized(5000, 50); // the goods list's refresh

bool Store(qav::core::XBaseEntity& entity)
{
    XInfo info;
    return entity.Save(info);
}

// The enterprise (in memory, as the program holds it) with `materials` goods and, stored, `batches`
// approved stock batches in documents of 50 and `lines` approved order lines in orders of 10.
bool Seed(qav::entity::customer::XEnterpriseEntity* enterprise, const QString& users, int materials, int batches,
          int lines)
{
    qav::core::XTransactionGuard guard;
    auto* type = new qav::entity::material::XMaterialTypeEntity();
    type->SetEnterpriseId(enterprise->GetId());
    type->SetBaseUnit(QStringLiteral("个"));
    enterprise->AppendMaterialType(type);
    QStringList ids;
    for (int i = 0; i < materials; ++i) {
        auto* material = new qav::entity::material::XMaterialEntity(enterprise->GetId(), type->GetId());
        material->SetName(QStringLiteral("G%1").arg(i));
        material->SetPinyinNameList({material->GetName()});
        enterprise->AppendMaterial(material);
        ids << material->GetId();
    }
    if (!qav::bench::StoreMaterials(*enterprise))
        return false;
    QStringList batchIds;
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
    for (int i = 0; i < batches; i += 50) {
        qav::entity::jxc::XInStorageEntity document(enterprise->GetId(), users);
        document.SetProcessStatus(3);
        document.SetSubmitTime(start.addSecs(i));
        if (!Store(document))
            return false;
        for (int j = i; j < qMin(batches, i + 50); ++j) {
            qav::entity::jxc::XInStorageItemEntity batch(document.GetId());
            batch.SetType(2);
            batch.SetMaterialId(ids.at(j % materials));
            batch.SetAmound(100);
            batch.SetSuggestedRetailPriceInt64(100 + j % 900);
            if (!Store(batch))
                return false;
            batchIds << batch.GetId();
        }
    }
    for (int i = 0; i < lines; i += 10) {
        qav::entity::jxc::XJxcOrderEntity order(enterprise->GetId(), QString(), users, QStringLiteral("零售订单"),
                                                QString());
        order.SetProcessStatus(3);
        order.SetSubmitTime(start.addSecs(i));
        for (int j = i; j < qMin(lines, i + 10); ++j) {
            auto* line = new qav::entity::jxc::XJxcOrderItemEntity(enterprise->GetId(), order.GetId(),
                                                                   ids.at(j % materials));
            line->SetInStorageItemId(batchIds.at(j % batches));
            line->SetMoneyInt64(250);
            order.AppendItem(line);
        }
        if (!Store(order))
            return false;
    }
    return guard.Commit();
}

double ShowMs(int scale)
{
    QTemporaryDir root;
    qav::core::XDataRoot::SetPath(root.path());
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_cashier_%1").arg(scale), CLASSES, &why)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(why));
        return -1;
    }
    auto users = std::make_unique<qav::entity::basics::XUsersEntity>(QStringLiteral("u1"), QStringLiteral("cashier"));
    auto enterprise = std::make_unique<qav::entity::customer::XEnterpriseEntity>(users->GetId(), QStringLiteral("店"));
    XInfo info;
    if (!qav::service::customer::XEnterpriseService::GetService().Save(enterprise.get(), false, info)) {
        std::fprintf(stderr, "the enterprise was not stored: %s\n", qPrintable(info.GetInfo()));
        return -1;
    }
    qav::X_APPLICATION.users = users.get();
    qav::X_APPLICATION.enterprise = enterprise.get();
    qav::service::ui::XUiConfigService::GetService().InitData(enterprise->GetId(), users->GetId());
    if (!Seed(enterprise.get(), users->GetId(), MATERIALS * scale, BATCHES * scale, ORDER_LINES * scale)) {
        std::fprintf(stderr, "seeding failed\n");
        qav::service::ui::XUiConfigService::GetService().SaveAndClearData();
        qav::X_APPLICATION.enterprise = nullptr;
        qav::X_APPLICATION.users = nullptr;
        return -1;
    }
    // The baseline of the show's load: one enterprise load of every stock key the till reads, as
    // the till ran it before its loads were narrowed, first into the empty lists and then again,
    // a reload like every show's (the records it replaces deleted); then the stock figures.
    const QMap<QString, QVariant> everyKey = qav::core::XBeanTool::InitLoadMap(
        {"is", "isi", "rei", "isiwl", "aci", "os", "osi", "jxcO", "joi", "jxcRe"});
    QElapsedTimer phase;
    phase.start();
    qav::service::customer::XEnterpriseService::GetService().QueryParam({enterprise.get()}, everyKey);
    const double load = double(phase.nsecsElapsed()) / 1e6;
    phase.restart();
    qav::service::customer::XEnterpriseService::GetService().QueryParam({enterprise.get()}, everyKey);
    const double reload = double(phase.nsecsElapsed()) / 1e6;
    phase.restart();
    enterprise->InitMaterialByInStock();
    enterprise->InitCustomerConsumptionAmount();
    std::printf("  scale %d: one load of every stock key %.1f ms, again as a reload %.1f ms; stock figures and "
                "spending %.1f ms\n",
                scale, load, reload, double(phase.nsecsElapsed()) / 1e6);
    double ms = -1;
    {
        qav::ui::view::XCashierView till(nullptr);
        till.resize(1200, 800);
        // The records' load inside the show spans its first and last progress report; the rest of
        // the show is the till's own work (stock figures, spending, templates, tiers, goods list).
        auto& enterprises = qav::service::customer::XEnterpriseService::GetService();
        QElapsedTimer timer;
        qint64 loadStart = -1;
        qint64 loadEnd = -1;
        const QMetaObject::Connection progress = QObject::connect(
            &enterprises, &qav::service::customer::XEnterpriseService::SendInitProgress, &till,
            [&](const QString&, const QString&, int step) {
                if (loadStart < 0)
                    loadStart = timer.nsecsElapsed();
                if (step == 100)
                    loadEnd = timer.nsecsElapsed();
            });
        timer.start();
        till.show();
        ms = double(timer.nsecsElapsed()) / 1e6;
        QObject::disconnect(progress);
        till.hide();
        const double inShow = loadStart >= 0 && loadEnd >= loadStart ? double(loadEnd - loadStart) / 1e6 : 0.0;
        std::printf("  scale %d show: the records' load %.1f ms (%.2f of the reload of every key), the till's own "
                    "work %.1f ms\n",
                    scale, inShow, reload > 0 ? inShow / reload : 0.0, ms - inShow);
    }
    qav::service::ui::XUiConfigService::GetService().SaveAndClearData();
    qav::X_APPLICATION.enterprise = nullptr;
    qav::X_APPLICATION.users = nullptr;
    return ms;
}

struct RefreshTimes
{
    double baseline = -1; // every picture scaled before it is listed, then the list painted
    double first = -1;    // the till's first refresh and paint
    double next = -1;     // the next one (a keystroke)
};

// Paints the list's visible part, as the screen would after the refresh.
void Paint(qav::ui::custom::XImageListView* view)
{
    const QPixmap shot = view->viewport()->grab();
    Q_UNUSED(shot)
}

// Times refreshes of the goods list, each with the paint that follows it, at the till's size.
RefreshTimes RefreshMs()
{
    auto enterprise = std::make_unique<qav::entity::customer::XEnterpriseEntity>(QStringLiteral("u1"),
                                                                                 QStringLiteral("店"));
    qav::X_APPLICATION.enterprise = enterprise.get();
    QList<QPixmap> pictures;
    for (int i = 0; i < PICTURED; ++i) {
        QPixmap picture(64, 64); // a picture of its own for every material
        picture.fill(QColor::fromHsv(i % 360, 200, 200));
        pictures << picture;
        auto* material = new qav::entity::material::XMaterialEntity(enterprise->GetId(), QString());
        material->SetName(QStringLiteral("G%1").arg(i));
        material->SetPinyinNameList({material->GetName()});
        auto* image = new qav::entity::material::XMaterialImageEntity();
        image->SetPixmap(picture);
        material->AppendMaterialImage(image);
        enterprise->AppendMaterial(material);
    }
    RefreshTimes ms;
    {
        qav::ui::view::XCashierView till(nullptr);
        till.resize(1200, 800);
        Q_UNUSED(till.grab()) // lays the hidden till out at its size, as when it is shown
        qav::ui::custom::XImageListView* view = till.GetGoodsView();
        std::printf("  goods list viewport %dx%d\n", view->viewport()->width(), view->viewport()->height());

        // The baseline: the same items with every picture scaled to the item size up front.
        QElapsedTimer timer;
        timer.start();
        QVector<qav::core::XILIM_Data> items;
        const QList<qav::entity::material::XMaterialEntity*>& materials = enterprise->GetMaterialList();
        for (int i = 0; i < materials.size(); ++i) {
            qav::core::XILIM_Data item;
            item.id = materials.at(i)->GetId();
            item.pixmap = pictures.at(i).scaled(view->GetImageSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            item.text = materials.at(i)->GetName();
            items.append(item);
        }
        view->UpdateAll(items);
        Paint(view);
        ms.baseline = double(timer.nsecsElapsed()) / 1e6;
        view->RemoveAllData();

        timer.restart();
        till.RefreshMaterialList();
        Paint(view);
        ms.first = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        till.RefreshMaterialList();
        Paint(view);
        ms.next = double(timer.nsecsElapsed()) / 1e6;
    }
    qav::X_APPLICATION.enterprise = nullptr;
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // Prints go nowhere: a PDF printer writing into a temporary folder.
    QTemporaryDir prints;
    qav::ui::view::XCashierPrinterFactory::Scope printers(
        {[] { return QStringList{QStringLiteral("Till")}; }, [] { return QStringLiteral("Till"); },
         [&prints](const QString&) {
             auto* printer = new QPrinter(QPrinter::ScreenResolution);
             printer->setOutputFormat(QPrinter::PdfFormat);
             printer->setOutputFileName(prints.filePath(QStringLiteral("print.pdf")));
             return printer;
         }});
    // "show" or "refresh" runs only that half (for a profiler); "show1" only the single show.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() || only.startsWith(QStringLiteral("show"))) {
        const double single = ShowMs(1);
        if (single < 0)
            return 1;
        std::printf("till show, %d materials / %d batches / %d order lines: %.1f ms (wanted < 1500)\n", MATERIALS, BATCHES,
                    ORDER_LINES, single);
        if (only != QStringLiteral("show1")) {
            const double doubled = ShowMs(2);
            if (doubled < 0)
                return 1;
            std::printf("till show, every count doubled: %.1f ms, ratio %.2f (wanted <= 2.3)\n", doubled,
                        single > 0 ? doubled / single : 0.0);
        }
    }
    if (only.isEmpty() || only == QStringLiteral("refresh")) {
        const RefreshTimes refresh = RefreshMs();
        std::printf("goods list refresh and paint, %d materials with pictures: first %.1f ms, next %.1f ms "
                    "(wanted < 100); every picture scaled up front %.1f ms, ratio %.2f\n",
                    PICTURED, refresh.first, refresh.next, refresh.baseline,
                    refresh.baseline > 0 ? refresh.first / refresh.baseline : 0.0);
    }
    return 0;
}
