// The extension units view in real widgets on SQLite and MariaDB: a unit added and stored at once,
// name and rate edits updating "1箱=12个" in place, a rate below 1 refused, the save under privilege
// 402 (507 without it), the catalogue taking the saved units, a unit that records count in kept,
// and a material deleted while its units view is open: its units go, the view stores nothing.
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/material/x_material_extend_unit_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_edit_label.h"
#include "ui/view/material/x_material_extend_unit_view.h"
#include "x_jxc_view_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QLabel>
#include <QtTest>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialExtendUnitEntity;
using qav::ui::view::XMaterialExtendUnitView;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");

// Stores the world's bolt with its box unit (rate 12) and returns the bolt's id.
QString StoreBolt(const qav::test::XWarehouseWorld& world)
{
    qav::test::Stored(qav::service::material::XMaterialService::GetService(), world.bolt);
    qav::test::Stored(qav::service::material::XMaterialExtendUnitService::GetService(), world.box);
    return world.bolt->GetId();
}

struct Opened {
    std::unique_ptr<XMaterialExtendUnitView> view;
    QStringList messages;
    bool granted = true;
};

std::unique_ptr<Opened> Open(const QString& materialId, bool granted = true)
{
    auto opened = std::make_unique<Opened>();
    opened->granted = granted;
    opened->view = std::make_unique<XMaterialExtendUnitView>(
        qav::service::material::XMaterialService::GetService().Get(materialId), nullptr);
    Opened* raw = opened.get();
    QObject::connect(raw->view.get(), &qav::ui::view::XBaseView::SendCommandMsg, raw->view.get(),
                     [raw](XInfo& info) { raw->messages << info.GetInfo(); });
    QObject::connect(raw->view.get(), &qav::ui::view::XBaseView::SendGetIsPrivileges, raw->view.get(),
                     [raw](const QList<qav::core::XPT_TYPE>& types, bool& result) {
                         result = raw->granted && types == QList<qav::core::XPT_TYPE>{402};
                     });
    XInfo info;
    raw->view->InitUiAndData(info);
    return opened;
}

qav::ui::custom::XTableWidget* Grid(XMaterialExtendUnitView& view) { return view.GetTable()->GetTableWidget(); }

// The result text as the cell's widget shows it (an in-place update changes the widget only).
QString Shown(XMaterialExtendUnitView& view, const QString& id)
{
    qav::ui::custom::XTableUnit* unit = qav::test::TableCell(Grid(view), id, 2);
    if (!unit)
        return QStringLiteral("<no row>");
    if (auto* label = qobject_cast<qav::ui::custom::XEditLabel*>(unit->GetWidget()))
        return label->GetLabel()->text();
    return QStringLiteral("<no label>");
}

int StoredUnitCount(const QString& materialId)
{
    const QList<XMaterialExtendUnitEntity*> units
        = qav::service::material::XMaterialExtendUnitService::GetService().GetAll(QStringLiteral("material_id"),
                                                                                  materialId);
    qDeleteAll(units);
    return units.size();
}

} // namespace

class TestMaterialExtendUnitView : public QObject
{
    Q_OBJECT
public:
    explicit TestMaterialExtendUnitView(qav::core::XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        // Every kind of record that can count in a unit, so the deletion check reads real tables.
        const QStringList classes = qav::test::WarehouseClasses()
            + QStringList{"XProcurementInquiryEntity", "XProcurementInquiryItemEntity", "XMaterialParamEntity"};
        QVERIFY2(db_.Open(type_, QStringLiteral("extend_units"), classes, &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void addEditAndSave();
    void saveNeedsTheEditPrivilege();
    void unitInUseIsNotDeleted();
    void materialDeletedTakesItsUnitsAndTheViewStoresNothing();

private:
    qav::core::XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// The stored box reads "1箱=12个"; Add stores a unit named "名称" at once; renaming it "盒" and
// setting 6 update its result in place; the remark leaves it; 0.5 is refused; Save stores the edits
// and the enterprise's bolt takes the stored units.
void TestMaterialExtendUnitView::addEditAndSave()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString bolt = StoreBolt(world);
    auto opened = Open(bolt);
    XMaterialExtendUnitView& view = *opened->view;
    view.resize(900, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.GetTitle().startsWith(XLanguage::Tr(1374) + QStringLiteral("[螺栓(")));
    QCOMPARE(Shown(view, world.box->GetId()), QStringLiteral("1箱=12个"));

    view.Add();
    QCOMPARE(StoredUnitCount(bolt), 2);
    QVERIFY(!view.GetIsChanged());
    XMaterialExtendUnitEntity* added = view.GetMaterial()->GetMaterialExtendUnitList().last();
    QCOMPARE(added->GetName(), XLanguage::Tr(45));
    QCOMPARE(Shown(view, added->GetId()), QStringLiteral("1") + XLanguage::Tr(45) + "=1个");

    const auto rowsBefore = Grid(view)->GetRowList();
    view.PropertyChange(added->GetId(), QStringLiteral("name"), QStringLiteral("盒"));
    view.PropertyChange(added->GetId(), QStringLiteral("conversion_rate"), 6.0);
    QCOMPARE(Grid(view)->GetRowList(), rowsBefore); // updated in place, not rebuilt
    QCOMPARE(Shown(view, added->GetId()), QStringLiteral("1盒=6个"));
    view.PropertyChange(added->GetId(), QStringLiteral("remark"), QStringLiteral("六个一盒"));
    QCOMPARE(Shown(view, added->GetId()), QStringLiteral("1盒=6个"));
    opened->messages.clear();
    view.PropertyChange(added->GetId(), QStringLiteral("conversion_rate"), 0.5);
    QCOMPARE(added->GetConversionRate(), 6.0);
    QCOMPARE(opened->messages.size(), 1);
    QVERIFY(view.GetIsChanged());
    QVERIFY(view.grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? "extend_units_mysql.png" : "extend_units.png")));

    QVERIFY(view.BeginSave());
    QVERIFY(!view.GetIsChanged());
    std::unique_ptr<XMaterialExtendUnitEntity> stored(
        qav::service::material::XMaterialExtendUnitService::GetService().Get(added->GetId()));
    QVERIFY(stored);
    QCOMPARE(stored->GetName(), QStringLiteral("盒"));
    QCOMPARE(stored->GetConversionRate(), 6.0);
    QCOMPARE(stored->GetRemark(), QStringLiteral("六个一盒"));
    QCOMPARE(world.bolt->GetMaterialExtendUnitList().size(), 2);
    QVERIFY(world.bolt->GetMaterialExtendUnit(added->GetId()));
    world.box = nullptr; // replaced in the catalogue by the stored copy
}

// Without 402 neither Add nor Save writes: 507 each time, and the view stays changed.
void TestMaterialExtendUnitView::saveNeedsTheEditPrivilege()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString bolt = StoreBolt(world);
    auto opened = Open(bolt, false);
    XMaterialExtendUnitView& view = *opened->view;
    view.PropertyChange(world.box->GetId(), QStringLiteral("conversion_rate"), 24.0);
    QVERIFY(!view.BeginSave());
    QCOMPARE(opened->messages.last(), XLanguage::Tr(507));
    view.Add();
    QCOMPARE(opened->messages.last(), XLanguage::Tr(507));
    QCOMPARE(StoredUnitCount(bolt), 1);
    std::unique_ptr<XMaterialExtendUnitEntity> box(
        qav::service::material::XMaterialExtendUnitService::GetService().Get(world.box->GetId()));
    QCOMPARE(box->GetConversionRate(), 12.0);
    QVERIFY(view.GetIsChanged());
}

// A unit an in-storage line counts in is refused with 1092 and its name and stays stored; once the
// line is gone the deletion goes through. Deleted rows leave a gap in the numbers.
void TestMaterialExtendUnitView::unitInUseIsNotDeleted()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString bolt = StoreBolt(world);
    // A line is stored only under its receipt.
    auto* receipt = new qav::entity::jxc::XInStorageEntity(ENTERPRISE, QStringLiteral("u1"));
    const QString receiptId = qav::test::Stored(qav::service::jxc::XInStorageService::GetService(), receipt);
    delete receipt;
    auto* line = new qav::entity::jxc::XInStorageItemEntity(receiptId);
    line->SetType(2);
    line->SetMaterialId(bolt);
    line->SetUnitId(world.box->GetId());
    line->SetAmound(2);
    const QString lineId = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), line);
    delete line;
    const QString boxId = world.box->GetId();
    {
        auto opened = Open(bolt);
        XMaterialExtendUnitView& view = *opened->view;
        view.Add();
        QCOMPARE(Grid(view)->GetRowList().size(), 2);
        view.Del({boxId});
        QCOMPARE(Grid(view)->GetRowList().size(), 1);
        QCOMPARE(Grid(view)->GetRowList().first()->GetNum(), QStringLiteral("2"));
        QVERIFY(!view.BeginSave());
        QVERIFY2(opened->messages.last().contains(XLanguage::Tr(1092) + QStringLiteral("箱")),
                 qPrintable(opened->messages.last()));
        QVERIFY(view.GetIsChanged());
    }
    std::unique_ptr<XMaterialExtendUnitEntity> kept(qav::service::material::XMaterialExtendUnitService::GetService().Get(boxId));
    QVERIFY(kept);

    XInfo info;
    std::unique_ptr<qav::entity::jxc::XInStorageItemEntity> stored(
        qav::service::jxc::XInStorageItemService::GetService().Get(lineId));
    stored->SetEntityDel();
    QVERIFY(stored->Save(info));
    auto opened = Open(bolt);
    opened->view->Del({boxId});
    QVERIFY(opened->view->BeginSave());
    std::unique_ptr<XMaterialExtendUnitEntity> gone(qav::service::material::XMaterialExtendUnitService::GetService().Get(boxId));
    QVERIFY(!gone);
    world.box = nullptr;
}

// The bolt deleted as 物品管理 deletes it (the material's own save): its box unit goes with it. The
// units view still open then stores nothing: 添加, an edit and 保存, 删除 and 保存 are each refused
// with the word that the material is gone, 保存成功 is never said, and no unsaved mark is left.
void TestMaterialExtendUnitView::materialDeletedTakesItsUnitsAndTheViewStoresNothing()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString bolt = StoreBolt(world);
    auto opened = Open(bolt);
    XMaterialExtendUnitView& view = *opened->view;
    std::unique_ptr<qav::entity::material::XMaterialEntity> deleted(
        qav::service::material::XMaterialService::GetService().Get(bolt));
    QVERIFY(deleted);
    deleted->SetEntityDel();
    XInfo info;
    QVERIFY2(deleted->Save(info), qPrintable(info.GetInfo()));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_extend_unit")).toInt(), 0);

    const QString word = XLanguage::Tr(30055).arg(QString(), XLanguage::Tr(104));
    view.Add();
    QCOMPARE(opened->messages.filter(word).size(), 1);
    QCOMPARE(view.GetMaterial()->GetMaterialExtendUnitList().size(), 1);
    view.PropertyChange(world.box->GetId(), QStringLiteral("conversion_rate"), 24.0);
    QVERIFY(!view.BeginSave());
    QCOMPARE(opened->messages.filter(word).size(), 2);
    view.Del({QVariant(world.box->GetId())});
    QVERIFY(!view.BeginSave());
    QCOMPARE(opened->messages.filter(word).size(), 3);
    QVERIFY2(!opened->messages.contains(XLanguage::Tr(175)), qPrintable(opened->messages.join(QLatin1Char('\n'))));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_extend_unit")).toInt(), 0);
    QVERIFY(!view.GetIsChanged());
}

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestMaterialExtendUnitView sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestMaterialExtendUnitView mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_material_extend_unit_view.moc"
