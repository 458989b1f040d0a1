// What the rows of each record type belong to, on SQLite and MariaDB: every reference column of the
// domain is decided as an owner, a link or a free reference; a row whose owner is gone is refused by
// the statement that writes it; a new owner takes only the rows that belong to it.
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_entity_relations.h"
#include "api_cpp/service/basics/x_role_privileges_service.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_param_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/print/x_print_template_service.h"
#include "api_cpp/service/print/x_print_widget_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_optimize_slab_demand_service.h"
#include "api_cpp/service/produce/x_optimize_slab_service.h"
#include "api_cpp/service/produce/x_process_draw_img_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "x_test_database.h"
#include <QtTest>
#include <functional>
#include <memory>

using namespace qav::core;

namespace qav::test {

// Declarations as a careless record type could write them: a reference left undecided, one decided
// twice, a free reference and an owner naming columns the type lacks, an owner of no registered type.
class XUndecidedEntity : public XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "kept_id:XNoSuchEntity,lost_id:XSeriesEntity")
    Q_CLASSINFO("FreeProperties", "kept_id,gone_id")
    Q_PROPERTY(QString enterprise_id READ GetText WRITE SetText)
    Q_PROPERTY(QString kept_id READ GetText WRITE SetText)
    Q_PROPERTY(QString loose_id READ GetText WRITE SetText)

public:
    XUndecidedEntity* Clone() override { return new XUndecidedEntity(*this); }
    QString GetText() const { return text_; }
    void SetText(const QString& text) { text_ = text; }

private:
    QString text_;
};

} // namespace qav::test

namespace {

const QStringList CLASSES{"XSeriesEntity",         "XWindowTypeEntity",      "XProjectEntity",
                          "XEngineeringEntity",    "XDoorWindowEntity",      "XBatchEntity",
                          "XProcessDrawEntity",    "XProcessDrawImgEntity",  "XPrintTemplateEntity",
                          "XPrintWidgetEntity",    "XOptimizeSlabEntity",    "XOptimizeSlabDemandEntity",
                          "XMaterialTypeEntity",   "XMaterialParamEntity",   "XWindowTypeParamEntity",
                          "XRoleEntity",           "XRolePrivilegesEntity",  "XMaterialEntity",
                          "XJxcOrderItemEntity"};

template <typename S>
using EntityOf = std::remove_pointer_t<decltype(S::GetService().Get(QString()))>;

// One owner and a row naming it, each written through its own service: the outcome of the child's
// save, its message, and whether the refusal marked the record gone.
struct XChildWrite
{
    bool stored = false;
    QString said;
    bool gone = false;
};

// Stores an owner of the service `O` and deletes it again when `deleted`; then stores a new row of
// the service `C` whose `column` names it.
template <typename O, typename C>
XChildWrite WriteChild(const char* column, bool deleted, QString* why)
{
    EntityOf<O> owner;
    owner.SetId(XBaseEntity::GetNewId());
    owner.SetName(QStringLiteral("主"));
    XInfo info;
    if (!O::GetService().Save(&owner, false, info)) {
        *why = QStringLiteral("owner not stored: ") + info.GetInfo();
        return {};
    }
    if (deleted) {
        owner.SetEntityDel();
        if (!O::GetService().Save(&owner, false, info)) {
            *why = QStringLiteral("owner not deleted: ") + info.GetInfo();
            return {};
        }
    }
    EntityOf<C> child;
    child.SetId(XBaseEntity::GetNewId());
    child.SetName(QStringLiteral("子"));
    child.setProperty(column, owner.GetId());
    XInfo childInfo;
    XChildWrite write;
    write.stored = C::GetService().Save(&child, false, childInfo);
    write.said = childInfo.GetInfo();
    write.gone = childInfo.GetIsRecordGone();
    return write;
}

// A pair of owner and child as the table of the test names it.
struct XPair
{
    const char* table;
    const char* column;
    XLanguageContentType (*ownerName)();
    std::function<XChildWrite(bool, QString*)> write;
};

template <typename O, typename C>
XPair Pair(const char* table, const char* column)
{
    return {table, column, []() { return EntityOf<O>().GetEntityName(); },
            [column](bool deleted, QString* why) { return WriteChild<O, C>(column, deleted, why); }};
}

const QVector<XPair>& Pairs()
{
    using namespace qav::service;
    static const QVector<XPair> pairs{
        Pair<doorwindow::XSeriesService, doorwindow::XWindowTypeService>("tb_window_type", "series_id"),
        Pair<customer::XProjectService, customer::XEngineeringService>("tb_engineering", "project_id"),
        Pair<customer::XEngineeringService, doorwindow::XDoorWindowService>("tb_door_window", "engineering_id"),
        Pair<produce::XBatchService, produce::XProcessDrawService>("tb_process_draw", "batch_id"),
        Pair<print::XPrintTemplateService, print::XPrintWidgetService>("tb_print_widget", "print_template_id"),
        Pair<produce::XOptimizeSlabService, produce::XOptimizeSlabDemandService>("tb_optimize_slab_demand",
                                                                                 "optimize_slab_id"),
        Pair<material::XMaterialTypeService, material::XMaterialParamService>("tb_material_param", "type_id"),
        Pair<doorwindow::XWindowTypeService, doorwindow::XWindowTypeParamService>("tb_window_type_param",
                                                                                 "window_type_id"),
        Pair<produce::XProcessDrawService, produce::XProcessDrawImgService>("tb_process_draw_img", "process_draw_id"),
        Pair<basics::XRoleService, basics::XRolePrivilegesService>("tb_role_privileges", "role_id"),
    };
    return pairs;
}

} // namespace

class TestEntityRelations : public QObject
{
    Q_OBJECT
public:
    explicit TestEntityRelations(XDataSourceType type) : type_(type) {}

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;

    int Count(const QString& table, const QString& where) const
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("relations"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    // Every reference column of every registered record type is decided once, and every
    // declaration names a column of its type; the check itself finds each kind of fault.
    void everyReferenceColumnIsDecided()
    {
        int types = 0;
        QStringList faults;
        for (const QString& name : XEntityRegistry::GetClassNames()) {
            const QMetaObject* meta = XEntityRegistry::GetMetaObject(name);
            QVERIFY2(meta, qPrintable(name));
            // The record types of the program; the test executables' own small types are not its schema.
            if (!QByteArray(meta->className()).startsWith("qav::entity::"))
                continue;
            ++types;
            faults << XEntityRelations::GetDeclarationFaults(meta);
        }
        QVERIFY2(types > 90, qPrintable(QString::number(types)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        const QStringList found = XEntityRelations::GetDeclarationFaults(&qav::test::XUndecidedEntity::staticMetaObject);
        const QString type = QStringLiteral("qav::test::XUndecidedEntity");
        const QStringList expected{
            type + QStringLiteral(".kept_id is declared more than once: OwnerProperties,FreeProperties"),
            type + QStringLiteral(".loose_id is neither an owner, a link nor a free reference"),
            type + QStringLiteral(": FreeProperties names \"gone_id\", which is not a column of the type"),
            type + QStringLiteral(": OwnerProperties \"kept_id:XNoSuchEntity\" names no registered type"),
            type + QStringLiteral(": OwnerProperties names \"lost_id\", which is not a column of the type"),
        };
        QCOMPARE(found, expected);
    }

    void rowOfAGoneOwnerIsRefused_data()
    {
        QTest::addColumn<int>("pair");
        for (int i = 0; i < Pairs().size(); ++i)
            QTest::newRow(QByteArray(Pairs().at(i).table) + '.' + Pairs().at(i).column) << i;
    }

    // The owner saved, then deleted and saved; a row naming it, saved through its service, is
    // refused with the word that names the owner's kind, marked as a gone record, and not stored.
    // With the owner still stored the same row is written.
    void rowOfAGoneOwnerIsRefused()
    {
        QFETCH(int, pair);
        const XPair& tested = Pairs().at(pair);
        QString why;
        const XChildWrite kept = tested.write(false, &why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY2(kept.stored, qPrintable(kept.said));
        QCOMPARE(Count(QString::fromLatin1(tested.table), QStringLiteral("1=1")), 1);

        const XChildWrite refused = tested.write(true, &why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(!refused.stored);
        const QString word = XLanguage::Tr(30055).arg(XFormatTool::QuoteValue(QStringLiteral("子")),
                                                      XLanguage::Tr(tested.ownerName()));
        QVERIFY2(refused.said.contains(word), qPrintable(refused.said + QStringLiteral(" / ") + word));
        QVERIFY(refused.gone);
        QCOMPARE(Count(QString::fromLatin1(tested.table), QStringLiteral("1=1")), 1);
    }

    // A new owner takes the rows an earlier version left naming its id (they belong to it), but
    // never a row that only links to it: a new series removes a model stored for its id, a new
    // material keeps the order line that names it.
    void newOwnerTakesOnlyItsOwnRows()
    {
        const QString series = XBaseEntity::GetNewId();
        const QString material = XBaseEntity::GetNewId();
        QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_window_type (id, series_id) VALUES ('%1', '%2')")
                             .arg(XBaseEntity::GetNewId(), series)));
        QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_jxc_order_item (id, material_id) VALUES ('%1', '%2')")
                             .arg(XBaseEntity::GetNewId(), material)));
        qav::entity::doorwindow::XSeriesEntity newSeries;
        newSeries.SetId(series);
        newSeries.SetName(QStringLiteral("新系列"));
        qav::entity::material::XMaterialEntity newMaterial;
        newMaterial.SetId(material);
        newMaterial.SetName(QStringLiteral("新物品"));
        XInfo info;
        QVERIFY2(qav::service::doorwindow::XSeriesService::GetService().Save(&newSeries, false, info), qPrintable(info.GetInfo()));
        QVERIFY2(qav::service::material::XMaterialService::GetService().Save(&newMaterial, false, info), qPrintable(info.GetInfo()));
        QCOMPARE(Count(QStringLiteral("tb_window_type"), QStringLiteral("series_id='%1'").arg(series)), 0);
        QCOMPARE(Count(QStringLiteral("tb_jxc_order_item"), QStringLiteral("material_id='%1'").arg(material)), 1);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (XDataSourceType type : {XDST_SQLITE, XDST_MYSQL}) {
        TestEntityRelations test(type);
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}

#include "tst_entity_relations.moc"
