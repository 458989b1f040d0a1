// The warehouse list and the management view of one warehouse in real widgets on SQLite and
// MariaDB: adding, renaming, classifying, opening and deleting warehouses (refused while a place
// or a stock-in line names one, or when the check cannot be read); the stock grouped by material
// and parameters with its figures, paging, batches of missing records left out, the semi-finished
// rows of two kinds, and the shelves; warehouse and shelf names renamed in place held to their
// form's length, and a long stored name that leaves every warehouse in view.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_item_model.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "ui/dialog/jxc/x_select_department_dialog.h"
#include "ui/view/jxc/x_storage_manage_view.h"
#include "ui/view/jxc/x_storage_view.h"
#include "resources/x_app_resources.h"
#include "x_image_list_probe.h"
#include "x_jxc_view_world.h"
#include "x_modal_answers.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QtTest>
#include <ctime>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XStorageEntity;
using qav::ui::view::XBaseView;
using qav::ui::view::XStorageManageView;
using qav::ui::view::XStorageView;
using namespace qav::entity;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");

// Stores a record with its columns set by name; its id, or empty with `why` set.
QString Put(qav::core::XBaseEntity* entity, const QVariantMap& columns, QString* why = nullptr)
{
    std::unique_ptr<qav::core::XBaseEntity> owned(entity);
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    XInfo info;
    if (!entity->Save(info)) {
        if (why)
            *why += info.GetInfo();
        return QString();
    }
    return entity->GetId();
}

QString Storage(const QString& name, const QString& classifyId = qav::core::NULL_STRING)
{
    return Put(new XStorageEntity(ENTERPRISE, name, QString()), {{"jxcClassify_id", classifyId}});
}

QString Receipt(int status = 3)
{
    return Put(new jxc::XInStorageEntity(ENTERPRISE, QStringLiteral("u1")),
               {{"process_status", status}, {"storage_manager_users_id", QStringLiteral("keeper")}});
}

// A batch of kind 2 ("other") of its own material and parameter text, or of kind 0 through a
// cost-application line of that material and parameter text.
QString Batch(const QString& receipt, int kind, const QString& materialId, const QString& param, double amount,
              const QString& unitId = qav::core::NULL_STRING)
{
    QVariantMap columns{{"in_storage_id", receipt}, {"type", kind}, {"amound", amount}, {"unit_id", unitId}};
    if (kind == 0) {
        // A cost line is stored only under its application.
        const QString application = Put(new jxc::XApplyCostEntity(ENTERPRISE, QStringLiteral("u1")), {});
        columns.insert("apply_cost_item_id", Put(new jxc::XApplyCostItemEntity(ENTERPRISE, application),
                                                 {{"material_id", materialId}, {"material_param", param}}));
    } else {
        columns.insert("material_id", materialId);
        columns.insert("material_param", param);
    }
    return Put(new jxc::XInStorageItemEntity(receipt), columns);
}

void Place(const QString& batch, const QString& storage, double amount, const QString& shelf = qav::core::NULL_STRING)
{
    Put(new jxc::XWarehouseLocationEntity(batch, storage), {{"amound", amount}, {"shelf_id", shelf}});
}

void Issue(const QString& batch, double amount, int status = 3)
{
    const QString document = Put(new jxc::XOutStorageEntity(ENTERPRISE, QStringLiteral("u1")),
                                 {{"process_status", status}, {"submit_time", QDateTime::currentDateTime()},
                                  {"storage_manager_users_id", QStringLiteral("keeper")}});
    Put(new jxc::XOutStorageItemEntity(document, batch, amount), {});
}

// The view hosted as the dock would: enterprise set, messages collected, the save privilege
// answered with `granted`, commands recorded as (type, "curEntityId").
struct XHost
{
    QStringList messages;
    QList<QPair<int, QString>> commands;
    bool granted = true;

    void Attach(XBaseView& view)
    {
        view.SetEnterpriseId(ENTERPRISE);
        QObject::connect(&view, &XBaseView::SendCommandMsg, &view, [this](XInfo& info) { messages << info.GetInfo(); });
        QObject::connect(&view, &XBaseView::SendGetIsPrivileges, &view,
                         [this](const QList<qav::core::XPT_TYPE>&, bool& result) { result = granted; });
        QObject::connect(&view, &XBaseView::SendCommand, &view,
                         [this](qint32, qint32 type, const QMap<QString, QVariant>& params) {
                             commands.append({type, params.value(QStringLiteral("curEntityId")).toString()});
                         });
    }

    // Attaches, loads and shows the view at `size`, as the dock opens it; false when it did not
    // load or show.
    bool Open(XBaseView& view, const QSize& size)
    {
        Attach(view);
        XInfo info;
        if (!view.InitUiAndData(info))
            return false;
        view.resize(size);
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }
};

QStringList Labels(qav::ui::custom::XImageListView* list)
{
    QStringList labels;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        labels << list->model()->index(row, 0).data(Qt::DisplayRole).toString();
    return labels;
}

// The item of `label`, laid out (a list view places its items only on its next layout pass).
QModelIndex ItemOf(qav::ui::custom::XImageListView* list, const QString& label)
{
    list->doItemsLayout();
    for (int row = 0; row < list->model()->rowCount(); ++row)
        if (list->model()->index(row, 0).data(Qt::DisplayRole).toString() == label)
            return list->model()->index(row, 0);
    return QModelIndex();
}

// Deletes an item the way a user does: its context menu's "删除", the question answered "确定".
void DeleteThroughMenu(qav::ui::custom::XImageListView* list, const QString& label)
{
    const QModelIndex index = ItemOf(list, label);
    QVERIFY(index.isValid());
    qav::ui::custom::XModalHook::Scope scope(qav::test::ChooseMenuItem(XLanguage::Tr(77), XLanguage::Tr(15)));
    const QPoint pos = list->visualRect(index).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(list->viewport(), &event);
}

int Rows(const qav::test::XTestDatabase& db, const QString& table, const QString& where = QStringLiteral("1=1"))
{
    return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") + where).toInt();
}

} // namespace

class TestStorageViews : public QObject
{
    Q_OBJECT
public:
    explicit TestStorageViews(qav::core::XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        qav::InitAppResources();
        QStringList classes = qav::test::WarehouseClasses();
        // What the semi-finished rows load with their drawings' door/windows and window types.
        for (const char* name :
             {"XWindowTypeEntity", "XWindowTypeParamEntity", "XPolylineEntity", "XPolylinePointEntity",
              "XPolylineSepEntity", "XTagLineEntity", "XTagAngleEntity", "XTagRadiusEntity", "XLineMaterialEntity",
              "XSlabMaterialEntity", "XPartsMaterialEntity", "XGlueMaterialEntity", "XCurveEntity",
              "XSubWindowTypeEntity", "XStraightLineEntity", "XArcEntity", "XRectangularEntity",
              "XFlatOpeningFanEntity", "XEngineeringEntity", "XDoorWindowEntity", "XDoorWindowParamValueEntity",
              "XDoorWindowProposeParamValueEntity", "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity",
              "XProjectMaterialEntity", "XProjectParamEntity", "XUiConfigEntity", "XProcessDrawParamValueEntity",
              "XMaterialBrandEntity"})
            classes << QString::fromLatin1(name);
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("storage_views"), classes, &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void listAddRenameOpenSave();
    void listClassification();
    void listDeleteChecks_data();
    void listDeleteChecks();
    void stockGroupsAndFigures();
    void stockOfEachWarehouse();
    void stockPaging();
    void missingRecordsLeftOut();
    void semiFinishedRows();
    void shelves();
    void shelvesOfAWarehouseDeletedInItsList();
    void openingRefused();
    void renameInPlaceKeepsTheBound_data();
    void renameInPlaceKeepsTheBound();
    void aLongStoredNameLeavesEveryWarehouseInView_data();
    void aLongStoredNameLeavesEveryWarehouseInView();

private:
    qav::core::XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// Opening shows the names; a new warehouse comes first as "仓库", stored, and opens at once; a
// renamed one is refused until saved; without the privilege nothing is added; "保存" stores the
// rename; "补货明细" asks for 844.
void TestStorageViews::listAddRenameOpenSave()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString south = Storage(QStringLiteral("南仓"));
    XStorageView view(nullptr);
    XHost host;
    QVERIFY(host.Open(view, QSize(800, 500)));
    auto* list = view.GetImageListWidget()->GetImageListView();
    QCOMPARE(Labels(list), QStringList({QStringLiteral("南仓")}));
    QVERIFY(!list->model()->index(0, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());

    QTest::mouseClick(view.GetImageListWidget()->GetAddButton(), Qt::LeftButton);
    QCOMPARE(Labels(list), QStringList({QStringLiteral("仓库"), QStringLiteral("南仓")}));
    QCOMPARE(Rows(db_, "tb_storage"), 2);
    const QString added = view.GetStorageList().first()->GetId();
    emit list->doubleClicked(ItemOf(list, QStringLiteral("仓库")));
    QCOMPARE(host.commands, (QList<QPair<int, QString>>{{808, added}}));

    QVERIFY(list->model()->setData(ItemOf(list, QStringLiteral("南仓")), QStringLiteral("西仓"), Qt::EditRole));
    QVERIFY(view.GetIsChanged());
    host.commands.clear();
    emit list->doubleClicked(ItemOf(list, QStringLiteral("西仓")));
    QVERIFY(host.commands.isEmpty());
    QCOMPARE(host.messages.last(), XLanguage::Tr(10310));

    host.granted = false;
    QTest::mouseClick(view.GetImageListWidget()->GetAddButton(), Qt::LeftButton);
    QCOMPARE(host.messages.last(), XLanguage::Tr(507));
    QCOMPARE(view.GetStorageList().size(), 2);
    QCOMPARE(Rows(db_, "tb_storage"), 2);

    host.granted = true;
    view.ViewExtendBtn(XLanguage::Tr(41));
    QCOMPARE(host.messages.last(), XLanguage::Tr(175));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_storage WHERE id='%1'").arg(south)).toString(),
             QStringLiteral("西仓"));
    view.ViewExtendBtn(QStringLiteral("补货明细"));
    QCOMPARE(host.commands.last().first, 844);
    QVERIFY(view.grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? "storage_list_mysql.png" : "storage_list.png")));
}

// A warehouse filed under A shows "北仓([A])" on opening; "仓库分类" files another under the node
// picked in the tree, stored by the next save.
void TestStorageViews::listClassification()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString classify = Put(new jxc::XJxcClassifyEntity(ENTERPRISE, QStringLiteral("A"), QString()), {});
    Storage(QStringLiteral("北仓"), classify);
    const QString bare = Storage(QStringLiteral("东仓"));
    XStorageView view(nullptr);
    XHost host;
    host.Attach(view);
    XInfo info;
    QVERIFY(view.InitUiAndData(info));
    auto* list = view.GetImageListWidget()->GetImageListView();
    const QStringList opened = Labels(list);
    QCOMPARE(QSet<QString>(opened.cbegin(), opened.cend()), QSet<QString>({QStringLiteral("北仓([A])"), QStringLiteral("东仓")}));

    qav::ui::custom::XModalHook::Scope scope([](const qav::ui::custom::XModalHook::Request& request) -> QVariant {
        auto* dialog = qobject_cast<qav::ui::dialog::XSelectDepartmentDialog*>(request.object);
        if (!dialog || dialog->GetTree()->topLevelItemCount() == 0)
            return 0;
        dialog->TreeItemClicked(dialog->GetTree()->topLevelItem(0), 0);
        return 1;
    });
    QMetaObject::invokeMethod(&view, "MenuClicked", Q_ARG(QString, XLanguage::Tr(1367)), Q_ARG(QString, bare));
    QVERIFY(view.GetIsChanged());
    view.ViewExtendBtn(XLanguage::Tr(41));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT jxcClassify_id FROM tb_storage WHERE id='%1'").arg(bare)).toString(),
             classify);
}

// A warehouse that a warehouse place or a stock-in line names is refused with 10400, and so is
// one whose check cannot be read; a free one disappears and goes, with its shelves, on saving.
void TestStorageViews::listDeleteChecks_data()
{
    QTest::addColumn<QString>("use");
    QTest::addColumn<bool>("refused");
    QTest::newRow("placed") << "place" << true;
    QTest::newRow("stock-in line") << "line" << true;
    QTest::newRow("read fails") << "broken" << true;
    QTest::newRow("free") << "none" << false;
}

void TestStorageViews::listDeleteChecks()
{
    QFETCH(QString, use);
    QFETCH(bool, refused);
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString storage = Storage(QStringLiteral("北仓"));
    Put(new jxc::XShelfEntity(storage, QStringLiteral("货架1"), QString()), {});
    const QString batch = Batch(Receipt(), 2, world.bolt->GetId(), QString(), 1);
    if (use == "place")
        Place(batch, storage, 1);
    else if (use == "line")
        db_.Exec(QStringLiteral("UPDATE tb_in_storage_item SET storage_id='%1'").arg(storage));
    XStorageView view(nullptr);
    XHost host;
    QVERIFY(host.Open(view, QSize(800, 500)));
    if (use == "broken")
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_warehouse_location")));
    auto* list = view.GetImageListWidget()->GetImageListView();
    DeleteThroughMenu(list, QStringLiteral("北仓"));
    if (refused) {
        QCOMPARE(host.messages.last(), XLanguage::Tr(10400));
        QCOMPARE(Labels(list), QStringList({QStringLiteral("北仓")}));
        QVERIFY(!view.GetIsChanged());
        return;
    }
    QVERIFY(Labels(list).isEmpty());
    view.ViewExtendBtn(XLanguage::Tr(41));
    QCOMPARE(Rows(db_, "tb_storage"), 0);
    QCOMPARE(Rows(db_, "tb_shelf"), 0);
}

// Batches of one material and parameter text make one row whatever their kind (0 through its
// cost-application line, 2 its own); other parameters another row; rows sorted by code. Stock
// "12(m)" of 15 received and 3 issued, with the record "入库15/出库3/退货0/换货0"; an issue still
// editable does not count; a batch counted in its box unit of 12. Opening reports its progress.
void TestStorageViews::stockGroupsAndFigures()
{
    qav::test::XWarehouseWorld world(ENTERPRISE, {QStringLiteral("螺栓"), QStringLiteral("螺母")});
    world.type->SetBaseUnit(QStringLiteral("m"));
    world.type->SetTitle(QStringLiteral("五金件"));
    auto* bolt = world.bolt;
    auto* nut = world.enterprise->GetMaterialList().at(1);
    bolt->SetCode(QStringLiteral("B2"));
    nut->SetCode(QStringLiteral("A1"));
    const QString storage = Storage(QStringLiteral("北仓"));
    const QString receipt = Receipt();
    const QString other = Batch(receipt, 2, bolt->GetId(), QStringLiteral("p:1"), 10);
    Place(other, storage, 10);
    Place(Batch(receipt, 0, bolt->GetId(), QStringLiteral("p:1"), 5), storage, 5);
    Place(Batch(receipt, 2, bolt->GetId(), QStringLiteral("p:2"), 1, world.box->GetId()), storage, 1);
    Issue(other, 3);
    Issue(other, 4, 0);
    Place(Batch(receipt, 2, nut->GetId(), QString(), 2), storage, 2);

    XStorageEntity* loaded = qav::service::jxc::XStorageService::GetService().Get(storage);
    XStorageManageView view(loaded, nullptr);
    XHost host;
    host.Attach(view);
    QList<int> progress;
    connect(&view, &XBaseView::SendInitProgress, this, [&progress](const QString&, const QString&, int percent) {
        progress << percent;
    });
    XInfo info;
    QVERIFY(view.InitUiAndData(info));
    QCOMPARE(progress, QList<int>({20, 40, 60, 80, 100}));
    QCOMPARE(view.GetTitle(), QStringLiteral("仓库管理视图[北仓]"));
    view.resize(1400, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* grid = view.GetStockTable()->GetTableWidget();
    QCOMPARE(grid->GetRowList().size(), 3);
    QCOMPARE(qav::test::TableRowIds(grid), QStringList({nut->GetId(), bolt->GetId(), bolt->GetId()}));
    auto text = [grid](int row, int column) { return grid->GetRowList().at(row)->GetUnitList().at(column)->GetValue().toString(); };
    // The nut (code A1) first; the bolt's two parameter groups in the order their batches loaded.
    QCOMPARE(text(0, 5), QStringLiteral("2(m)"));
    QCOMPARE(text(0, 7), QStringLiteral("入库2/出库0/退货0/换货0"));
    QCOMPARE(text(1, 5), QStringLiteral("12(m)"));
    QCOMPARE(text(2, 5), QStringLiteral("12(m)"));
    QCOMPARE(QSet<QString>({text(1, 7), text(2, 7)}),
             QSet<QString>({QStringLiteral("入库15/出库3/退货0/换货0"), QStringLiteral("入库12/出库0/退货0/换货0")}));
    QCOMPARE(text(1, 2), QStringLiteral("B2"));
    QCOMPARE(text(1, 4), QStringLiteral("五金件[五金(") + world.type->GetTypeToStr() + QStringLiteral(")]"));
    QCOMPARE(grid->GetRowList().at(2)->GetNum(), QStringLiteral("3"));
    QCOMPARE(view.GetTabWidget()->tabText(0), XLanguage::Tr(104));
    QVERIFY(host.messages.isEmpty());
    QVERIFY(view.grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? "storage_manage_mysql.png" : "storage_manage.png")));
}

// A batch placed in two warehouses counts whole in each; two places in one warehouse count once.
void TestStorageViews::stockOfEachWarehouse()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString north = Storage(QStringLiteral("北仓"));
    const QString south = Storage(QStringLiteral("南仓"));
    const QString receipt = Receipt();
    const QString shared = Batch(receipt, 2, world.bolt->GetId(), QString(), 6);
    Place(shared, north, 2);
    Place(shared, north, 1);
    Place(shared, south, 3);
    Place(Batch(receipt, 2, world.bolt->GetId(), QString(), 4), south, 4);
    for (const auto& expected : {qMakePair(north, QStringLiteral("入库6/出库0/退货0/换货0")),
                                 qMakePair(south, QStringLiteral("入库10/出库0/退货0/换货0"))}) {
        XStorageManageView view(qav::service::jxc::XStorageService::GetService().Get(expected.first), nullptr);
        XHost host;
        host.Attach(view);
        XInfo info;
        QVERIFY(view.InitUiAndData(info));
        auto* grid = view.GetStockTable()->GetTableWidget();
        QCOMPARE(grid->GetRowList().size(), 1);
        QCOMPARE(grid->GetRowList().first()->GetUnitList().at(7)->GetValue().toString(), expected.second);
    }
}

// 45 groups at 20 rows a page: page 2 numbers its rows 21 to 40, page 3 shows the last five; the
// name filter narrows them.
void TestStorageViews::stockPaging()
{
    QStringList names;
    for (int i = 0; i < 45; ++i)
        names << QStringLiteral("物品%1").arg(i, 2, 10, QLatin1Char('0'));
    qav::test::XWarehouseWorld world(ENTERPRISE, names);
    for (auto* material : world.enterprise->GetMaterialList())
        material->SetCode(material->GetName());
    const QString storage = Storage(QStringLiteral("北仓"));
    const QString receipt = Receipt();
    for (auto* material : world.enterprise->GetMaterialList())
        Place(Batch(receipt, 2, material->GetId(), QString(), 1), storage, 1);
    XStorageManageView view(qav::service::jxc::XStorageService::GetService().Get(storage), nullptr);
    XHost host;
    host.Attach(view);
    XInfo info;
    QVERIFY(view.InitUiAndData(info));
    auto* grid = view.GetStockTable()->GetTableWidget();
    QCOMPARE(grid->GetRowList().size(), 20);
    view.GetStockTable()->GetPage().SetPageNum(2);
    emit view.GetStockTable()->SendPaging();
    QCOMPARE(grid->GetRowList().size(), 20);
    QCOMPARE(grid->GetRowList().first()->GetNum(), QStringLiteral("21"));
    QCOMPARE(grid->GetRowList().last()->GetNum(), QStringLiteral("40"));
    QCOMPARE(grid->GetRowList().first()->GetUnitList().at(0)->GetValue().toString(), QStringLiteral("物品20"));
    view.GetStockTable()->GetPage().SetPageNum(3);
    emit view.GetStockTable()->SendPaging();
    QCOMPARE(grid->GetRowList().size(), 5);
    QCOMPARE(grid->GetRowList().last()->GetNum(), QStringLiteral("45"));

    // The name filter narrows the groups and starts again at page 1.
    QLineEdit* nameFilter = nullptr;
    for (QLineEdit* edit : view.GetStockTable()->findChildren<QLineEdit*>())
        if (edit->placeholderText() == XLanguage::Tr(45))
            nameFilter = edit;
    QVERIFY(nameFilter);
    nameFilter->setText(QStringLiteral("物品4"));
    QStringList shown;
    for (auto* row : grid->GetRowList())
        shown << row->GetUnitList().at(0)->GetValue().toString();
    QCOMPARE(shown, QStringList({"物品40", "物品41", "物品42", "物品43", "物品44"}));
    QCOMPARE(grid->GetRowList().first()->GetNum(), QStringLiteral("1"));
}

// A batch of a material the enterprise does not have, one whose cost-application line is gone
// and a semi-finished batch of a missing drawing are left out without a crash; one warning counts
// them and the rest still shows.
void TestStorageViews::missingRecordsLeftOut()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString storage = Storage(QStringLiteral("北仓"));
    const QString receipt = Receipt();
    Place(Batch(receipt, 2, world.bolt->GetId(), QString(), 3), storage, 3);
    // A batch of a material deleted since it was stored (another program took its row).
    QString why;
    QVERIFY2(!Put(new qav::entity::material::XMaterialEntity(), {{"id", "no-such-material"}}, &why).isEmpty(), qPrintable(why));
    Place(Batch(receipt, 2, QStringLiteral("no-such-material"), QString(), 1), storage, 1);
    QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_material WHERE id = 'no-such-material'")));
    const QString orphan = Batch(receipt, 0, world.bolt->GetId(), QString(), 1);
    db_.Exec(QStringLiteral("DELETE FROM tb_apply_cost_item"));
    Place(orphan, storage, 1);
    Place(Put(new jxc::XInStorageItemEntity(receipt),
              {{"type", 1}, {"amound", 2.0}, {"process_draw_id", qav::core::XBaseEntity::GetNewId()},
               {"semi_finished_id", qav::core::XBaseEntity::GetNewId()}}),
          storage, 2);
    XStorageManageView view(qav::service::jxc::XStorageService::GetService().Get(storage), nullptr);
    XHost host;
    host.Attach(view);
    XInfo info;
    QVERIFY(view.InitUiAndData(info));
    QCOMPARE(view.GetLeftOutCount(), 3);
    QCOMPARE(host.messages.size(), 1);
    QVERIFY2(host.messages.first().startsWith(QStringLiteral("有3条库存批次")), qPrintable(host.messages.first()));
    QCOMPARE(view.GetStockTable()->GetTableWidget()->GetRowList().size(), 1);
    QCOMPARE(view.GetSemiFinishedTable()->GetTableWidget()->GetRowList().size(), 0);
}

// A drawing stored with two kinds gives two rows, each counting its own confirmed batches and the
// confirmed issues from them; a drawing without a production batch is left out.
void TestStorageViews::semiFinishedRows()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    QString why;
    const QString project = Put(new customer::XProjectEntity(ENTERPRISE, QStringLiteral("港湾")), {}, &why);
    const QString job = Put(new customer::XEngineeringEntity(ENTERPRISE, project, QStringLiteral("一期")), {}, &why);
    const QString windowType = Put(new doorwindow::XWindowTypeEntity(ENTERPRISE, QString(), QStringLiteral("W1"),
                                                                     QStringLiteral("W1")),
                                   {}, &why);
    const QString sash = Put(new produce::XSemiFinishedEntity(QString(), windowType, QStringLiteral("扇")), {}, &why);
    const QString screen = Put(new produce::XSemiFinishedEntity(QString(), windowType, QStringLiteral("纱扇")), {}, &why);
    const QString doorWindow = Put(new doorwindow::XDoorWindowEntity(),
                                   {{"enterprise_id", ENTERPRISE}, {"engineering_id", job}, {"window_type_id", windowType},
                                    {"name", QStringLiteral("C1")}, {"code", QStringLiteral("C1")}, {"amound", 1}},
                                   &why);
    const QString batch = Put(new produce::XBatchEntity(ENTERPRISE, project, QStringLiteral("B1")), {}, &why);
    const QString drawing = Put(new produce::XProcessDrawEntity(ENTERPRISE, batch, doorWindow, QStringLiteral("图1")), {}, &why);
    const QString unbatched = Put(new produce::XProcessDrawEntity(ENTERPRISE, qav::core::NULL_STRING, doorWindow,
                                                                  QStringLiteral("图2")),
                                  {}, &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const QString storage = Storage(QStringLiteral("北仓"));
    const QString confirmed = Receipt(3);
    const QString open = Receipt(1);
    auto semi = [&](const QString& receipt, const QString& draw, const QString& kind, double amount) {
        const QString id = Put(new jxc::XInStorageItemEntity(receipt), {{"type", 1}, {"amound", amount},
                                                                        {"process_draw_id", draw},
                                                                        {"semi_finished_id", kind}});
        Place(id, storage, amount);
        return id;
    };
    const QString sashes = semi(confirmed, drawing, sash, 4);
    semi(open, drawing, sash, 5);
    semi(confirmed, drawing, screen, 2);
    semi(confirmed, unbatched, sash, 1);
    Issue(sashes, 1);
    XStorageManageView view(qav::service::jxc::XStorageService::GetService().Get(storage), nullptr);
    XHost host;
    host.Attach(view);
    XInfo info;
    QVERIFY(view.InitUiAndData(info));
    auto* grid = view.GetSemiFinishedTable()->GetTableWidget();
    const QStringList ids = qav::test::TableRowIds(grid);
    QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()), QSet<QString>({drawing + sash, drawing + screen}));
    QCOMPARE(qav::test::TableText(grid, drawing + sash, 6), QStringLiteral("4-1=3"));
    QCOMPARE(qav::test::TableText(grid, drawing + screen, 6), QStringLiteral("2-0=2"));
    QCOMPARE(qav::test::TableText(grid, drawing + sash, 0), QStringLiteral("港湾"));
    QCOMPARE(qav::test::TableText(grid, drawing + sash, 1), QStringLiteral("B1"));
    QCOMPARE(qav::test::TableText(grid, drawing + sash, 3), QStringLiteral("一期-C1(C1)"));
    QCOMPARE(qav::test::TableText(grid, drawing + screen, 4), QStringLiteral("纱扇"));
    QCOMPARE(view.GetLeftOutCount(), 1);
    QCOMPARE(view.GetTabWidget()->tabText(1), XLanguage::Tr(791));
}

// Three shelves, one deleted and not yet saved: a new one is "货架4", stored at once; a shelf a
// warehouse place names, or whose check cannot be read, is refused; an unsaved rename refuses
// opening; the save stores the rest.
void TestStorageViews::shelves()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString storage = Storage(QStringLiteral("北仓"));
    const QString s1 = Put(new jxc::XShelfEntity(storage, QStringLiteral("A"), QString()), {{"position", QStringLiteral("东")}});
    QTest::qWait(5);
    const QString s2 = Put(new jxc::XShelfEntity(storage, QStringLiteral("B"), QString()), {});
    QTest::qWait(5);
    const QString s3 = Put(new jxc::XShelfEntity(storage, QStringLiteral("C"), QString()), {});
    Place(Batch(Receipt(), 2, world.bolt->GetId(), QString(), 1), storage, 1, s1);
    XStorageManageView view(qav::service::jxc::XStorageService::GetService().Get(storage), nullptr);
    XHost host;
    QVERIFY(host.Open(view, QSize(900, 500)));
    // The shelves' tab, as a click on it shows it.
    view.GetTabWidget()->setCurrentIndex(2);
    auto* list = view.GetShelfListWidget()->GetImageListView();
    const QStringList opened = Labels(list);
    QCOMPARE(QSet<QString>(opened.cbegin(), opened.cend()),
             QSet<QString>({QStringLiteral("A(东)"), QStringLiteral("B"), QStringLiteral("C")}));

    DeleteThroughMenu(list, QStringLiteral("A(东)"));
    QCOMPARE(host.messages.last(), XLanguage::Tr(10400));
    DeleteThroughMenu(list, QStringLiteral("C"));
    QVERIFY(!Labels(list).contains(QStringLiteral("C")));
    QTest::mouseClick(view.GetShelfListWidget()->GetAddButton(), Qt::LeftButton);
    QVERIFY2(Labels(list).contains(XLanguage::Tr(1069) + QStringLiteral("4")), qPrintable(Labels(list).join(',')));
    // The add saved everything pending: the deletion too.
    QCOMPARE(Rows(db_, "tb_shelf"), 3);
    QCOMPARE(Rows(db_, "tb_shelf", QStringLiteral("id='%1'").arg(s3)), 0);

    QVERIFY(list->model()->setData(ItemOf(list, QStringLiteral("B")), QStringLiteral("B2"), Qt::EditRole));
    emit list->doubleClicked(ItemOf(list, QStringLiteral("B2")));
    QCOMPARE(host.messages.last(), XLanguage::Tr(10310));
    view.ViewExtendBtn(XLanguage::Tr(41));
    QCOMPARE(host.messages.last(), XLanguage::Tr(175));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_shelf WHERE id='%1'").arg(s2)).toString(), QStringLiteral("B2"));
    // A check that cannot be read refuses the deletion too.
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_warehouse_location")));
    DeleteThroughMenu(list, QStringLiteral("B2"));
    QCOMPARE(host.messages.last(), XLanguage::Tr(10400));
    QVERIFY(Labels(list).contains(QStringLiteral("B2")));
    QVERIFY(view.grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? "storage_shelves_mysql.png" : "storage_shelves.png")));
}

// The warehouse deleted in its list (删除, 确定, 保存) while its configuration is open: its shelves
// go with it. The configuration then stores nothing: 添加 a shelf, a rename and 保存, 删除 and 保存
// are each refused with the word that the warehouse is gone, and 保存成功 is never said.
void TestStorageViews::shelvesOfAWarehouseDeletedInItsList()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString storage = Storage(QStringLiteral("北仓"));
    Put(new jxc::XShelfEntity(storage, QStringLiteral("A"), QString()), {});
    XStorageManageView view(qav::service::jxc::XStorageService::GetService().Get(storage), nullptr);
    XHost host;
    QVERIFY(host.Open(view, QSize(900, 500)));
    // The shelves' tab, as a click on it shows it.
    view.GetTabWidget()->setCurrentIndex(2);
    {
        XStorageView list(nullptr);
        XHost listHost;
        listHost.Attach(list);
        XInfo listInfo;
        QVERIFY(list.InitUiAndData(listInfo));
        list.resize(800, 500);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        DeleteThroughMenu(list.GetImageListWidget()->GetImageListView(), QStringLiteral("北仓"));
        list.ViewExtendBtn(XLanguage::Tr(41));
        QCOMPARE(listHost.messages.last(), XLanguage::Tr(175));
    }
    QCOMPARE(Rows(db_, "tb_storage"), 0);
    QCOMPARE(Rows(db_, "tb_shelf"), 0);

    const QString word = XLanguage::Tr(30055).arg(QString(), XLanguage::Tr(1068));
    auto* shelves = view.GetShelfListWidget()->GetImageListView();
    QTest::mouseClick(view.GetShelfListWidget()->GetAddButton(), Qt::LeftButton);
    QCOMPARE(host.messages.filter(word).size(), 1);
    QCOMPARE(Labels(shelves), QStringList{QStringLiteral("A")});
    QVERIFY(shelves->model()->setData(ItemOf(shelves, QStringLiteral("A")), QStringLiteral("A2"), Qt::EditRole));
    view.ViewExtendBtn(XLanguage::Tr(41));
    QCOMPARE(host.messages.filter(word).size(), 2);
    DeleteThroughMenu(shelves, QStringLiteral("A2"));
    view.ViewExtendBtn(XLanguage::Tr(41));
    QCOMPARE(host.messages.filter(word).size(), 3);
    QVERIFY2(!host.messages.contains(XLanguage::Tr(175)), qPrintable(host.messages.join(QLatin1Char('\n'))));
    QCOMPARE(Rows(db_, "tb_shelf"), 0);
    QVERIFY(!view.GetIsChanged());
}

// Without a warehouse the view does not open ("未查询到信息:仓库", a warning); nor when its stock
// cannot be read (an empty stock would be wrong), with the database's message as an error.
void TestStorageViews::openingRefused()
{
    {
        XStorageManageView view(nullptr, nullptr);
        XInfo info;
        QVERIFY(!view.InitUiAndData(info));
        QCOMPARE(info.GetInfo(), XLanguage::Tr(10064) + QStringLiteral(":") + XLanguage::Tr(1068));
        QCOMPARE(info.GetType(), 3);
    }
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString storage = Storage(QStringLiteral("北仓"));
    Place(Batch(Receipt(), 2, world.bolt->GetId(), QString(), 1), storage, 1);
    XStorageManageView view(qav::service::jxc::XStorageService::GetService().Get(storage), nullptr);
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_warehouse_location")));
    XInfo info;
    QVERIFY(!view.InitUiAndData(info));
    QCOMPARE(info.GetType(), 1);
    QVERIFY(!info.GetInfo().isEmpty());
}

// F2 on a warehouse's or a shelf's label, a text pasted over it, Enter, 保存: the name keeps the 50
// characters of its form, cut with a word; an emptied label is refused with a word and the stored
// name stays.
void TestStorageViews::renameInPlaceKeepsTheBound_data()
{
    QTest::addColumn<bool>("shelf");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: the name stays as it was
    QTest::addColumn<QString>("word");
    const QString long5000(5000, QChar(0x4ed3));
    for (const bool shelf : {false, true}) {
        const QByteArray list = shelf ? "shelf, " : "warehouse, ";
        QTest::newRow(list + "5000 characters") << shelf << long5000 << long5000.left(50)
                                                << XLanguage::Tr(30008).arg(50);
        QTest::newRow(list + "empty") << shelf << QString() << QString()
                                      << XLanguage::Tr(785) + QStringLiteral("->1~50");
        // A name copied from a spreadsheet cell brings a line break, which no stored name keeps.
        QTest::newRow(list + "spreadsheet cell") << shelf << QStringLiteral("X\r\n") << QStringLiteral("X") << QString();
        QTest::newRow(list + "blanks around") << shelf << QStringLiteral(" X ") << QStringLiteral("X") << QString();
        QTest::newRow(list + "left empty") << shelf << QStringLiteral(" \n") << QString()
                                           << XLanguage::Tr(785) + QStringLiteral("->1~50");
    }
}

void TestStorageViews::renameInPlaceKeepsTheBound()
{
    QFETCH(bool, shelf);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, word);
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString storage = Storage(QStringLiteral("北仓"));
    const QString shelfId = Put(new jxc::XShelfEntity(storage, QStringLiteral("A"), QString()), {});
    std::unique_ptr<XBaseView> view;
    qav::ui::custom::XImageListView* list = nullptr;
    if (shelf) {
        auto* manage = new XStorageManageView(qav::service::jxc::XStorageService::GetService().Get(storage), nullptr);
        view.reset(manage);
    } else {
        view = std::make_unique<XStorageView>(nullptr);
    }
    XHost host;
    host.Attach(*view);
    XInfo info;
    QVERIFY(view->InitUiAndData(info));
    if (auto* manage = qobject_cast<XStorageManageView*>(view.get())) {
        manage->GetTabWidget()->setCurrentIndex(2);
        list = manage->GetShelfListWidget()->GetImageListView();
    } else {
        list = static_cast<XStorageView*>(view.get())->GetImageListWidget()->GetImageListView();
    }
    view->resize(900, 500);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QVERIFY(qav::test::RenameInPlace(list, shelf ? shelfId : storage, typed));
    QTRY_VERIFY(list->viewport()->findChild<QLineEdit*>() == nullptr);
    QVERIFY2(host.messages.join(';').contains(word), qPrintable(host.messages.join(';')));
    view->ViewExtendBtn(XLanguage::Tr(41));
    const QString table = shelf ? QStringLiteral("tb_shelf") : QStringLiteral("tb_storage");
    const QString kept = stored.isEmpty() ? (shelf ? QStringLiteral("A") : QStringLiteral("北仓")) : stored;
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM %1 WHERE id='%2'").arg(table, shelf ? shelfId : storage))
                 .toString(),
             kept);
}

// A warehouse name of 5,000 characters stored before names were bounded is laid out shortened: the
// four warehouses stay in view, and the name is kept as stored.
void TestStorageViews::aLongStoredNameLeavesEveryWarehouseInView_data()
{
    QTest::addColumn<int>("place");
    for (int place = 0; place < 4; ++place)
        QTest::newRow(QByteArray::number(place)) << place;
}

void TestStorageViews::aLongStoredNameLeavesEveryWarehouseInView()
{
    QFETCH(int, place);
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString long5000(5000, QChar(0x4ed3));
    // A list of items of one size takes the size of its last item: the list shows the warehouses
    // in the order read, so each of them is tried last once.
    QStringList names{QStringLiteral("东仓"), QStringLiteral("西仓"), QStringLiteral("南仓")};
    names.insert(place, long5000);
    QString id;
    for (const QString& name : names) {
        const QString stored = Storage(name);
        if (name == long5000)
            id = stored;
    }
    XStorageView view(nullptr);
    XHost host;
    QVERIFY(host.Open(view, QSize(1100, 600)));
    auto* list = view.GetImageListWidget()->GetImageListView();
    QCOMPARE(list->model()->rowCount(), 4);
    QString why;
    QTRY_VERIFY2(qav::test::AllItemsInView(list, &why), qPrintable(why));
    if (place == 3)
        QVERIFY(view.grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? "storage_list_long_name_mysql.png"
                                                                            : "storage_list_long_name.png")));
    QVERIFY(Labels(list).contains(long5000));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_storage WHERE id='%1'").arg(id)).toString(), long5000);
}

int main(int argc, char** argv)
{
    qputenv("TZ", "UTC");
    tzset();
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestStorageViews sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestStorageViews mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_storage_views.moc"
