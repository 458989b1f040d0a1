// What the rows of each record type belong to, on SQLite, MariaDB and the stand-in cloud service:
// every reference column of the domain is decided as an owner, a link or a free reference; a row
// whose owner is gone is refused by the statement that writes it; a row whose link is gone is
// refused by every update too, whatever columns it writes, and can still be deleted; a new owner
// takes only the rows that belong to it; an issue, return or exchange line on a batch or an order
// line whose material is gone is refused like a row whose link is gone.
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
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
#include "api_cpp/repository/x_shown_names.h"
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
                          "XJxcOrderItemEntity",   "XOptimizeSlabOddmentsEntity", "XOutStorageItemEntity",
                          "XReturnsExchangesItemEntity"};

// Every link a record type of the program declares: the type, its column and the linked type.
struct XLink
{
    QString className;
    QString column;
    QString linkedClassName;
};

const QVector<XLink>& Links()
{
    static const QVector<XLink> links = []() {
        QVector<XLink> found;
        for (const QString& name : XEntityRegistry::GetClassNames()) {
            const QMetaObject* meta = XEntityRegistry::GetMetaObject(name);
            if (!meta || !QByteArray(meta->className()).startsWith("qav::entity::"))
                continue;
            for (const XOwnerColumn& owner : XEntityRelations::GetOwnerColumns(meta))
                if (owner.link)
                    found.append({name, owner.column, owner.className});
        }
        return found;
    }();
    return links;
}

// The registered classes that declare `className` their owner, and theirs in turn: the rows a
// deletion of a `className` row takes with it.
void AppendOwnedClasses(const QString& className, QStringList& classes)
{
    for (const QString& name : XEntityRegistry::GetClassNames()) {
        for (const XOwnerColumn& owner : XEntityRelations::GetOwnerColumns(XEntityRegistry::GetMetaObject(name))) {
            if (!owner.link && owner.className == className && !classes.contains(name)) {
                classes << name;
                AppendOwnedClasses(name, classes);
            }
        }
    }
}

// The classes whose tables the test writes: those of its pairs, of every type with a link, of what
// such a row names (its update looks into each of those tables) and of the rows its deletion takes.
QStringList Classes()
{
    QStringList classes = CLASSES;
    for (const XLink& link : Links()) {
        classes << link.className;
        for (const XOwnerColumn& owner : XEntityRelations::GetOwnerColumns(XEntityRegistry::GetMetaObject(link.className)))
            classes << owner.className;
        AppendOwnedClasses(link.className, classes);
    }
    classes.removeDuplicates();
    return classes;
}

// A new record of the registered class `className` named `name`, stored through its own save.
std::unique_ptr<XBaseEntity> Stored(const QString& className, const QString& name, const char* column,
                                    const QString& value, QString* why)
{
    std::unique_ptr<XBaseEntity> record = XEntityRegistry::Create(className);
    if (!record) {
        *why = className + QStringLiteral(" is not registered");
        return nullptr;
    }
    record->SetId(XBaseEntity::GetNewId());
    record->SetName(name);
    if (column)
        record->setProperty(column, value);
    XInfo info;
    if (!record->Save(info)) {
        *why = className + QStringLiteral(" not stored: ") + info.GetInfo();
        return nullptr;
    }
    return record;
}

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
// the service `C` whose `column` names it: named "子", or, when `numbered`, without a name and
// saved as a view saves the 3rd row it shows, the owner shown by its name.
template <typename O, typename C>
XChildWrite WriteChild(const char* column, bool deleted, bool numbered, QString* why)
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
    if (!numbered)
        child.SetName(QStringLiteral("子"));
    child.setProperty(column, owner.GetId());
    XShownNames shown;
    if (numbered) {
        shown.SetRow(&child, 3);
        shown.SetRecord(owner.GetId(), owner.GetName());
    }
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
    std::function<XChildWrite(bool, bool, QString*)> write;
};

template <typename O, typename C>
XPair Pair(const char* table, const char* column)
{
    return {table, column, []() { return EntityOf<O>().GetEntityName(); },
            [column](bool deleted, bool numbered, QString* why) { return WriteChild<O, C>(column, deleted, numbered, why); }};
}

// A demand row added to a stored sheet job, written by the job's own save (its editor's 保存); the
// job is deleted before, through a copy read again, when `deleted`.
XChildWrite WriteDemandThroughItsJob(bool deleted, QString* why)
{
    using qav::entity::produce::XOptimizeSlabDemandEntity;
    using qav::entity::produce::XOptimizeSlabEntity;
    using qav::service::produce::XOptimizeSlabService;
    XOptimizeSlabEntity job;
    job.SetId(XBaseEntity::GetNewId());
    job.SetName(QStringLiteral("主"));
    XInfo info;
    if (!job.Save(info)) {
        *why = QStringLiteral("job not stored: ") + info.GetInfo();
        return {};
    }
    if (deleted) {
        const std::unique_ptr<XOptimizeSlabEntity> copy(XOptimizeSlabService::GetService().GetEntity(job.GetId()));
        if (!copy) {
            *why = QStringLiteral("job not read again");
            return {};
        }
        copy->SetEntityDel();
        if (!copy->Save(info)) {
            *why = QStringLiteral("job not deleted: ") + info.GetInfo();
            return {};
        }
    }
    job.AppendDemand(new XOptimizeSlabDemandEntity(job.GetId(), 1200, 800, 3));
    XInfo rowInfo;
    XChildWrite write;
    write.stored = job.Save(rowInfo);
    write.said = rowInfo.GetInfo();
    write.gone = rowInfo.GetIsRecordGone();
    return write;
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
    // How a row naming an owner is written: named, through its service; without a name, as the
    // 3rd row a view shows; the sheet job's row, through the job's own save.
    enum Way { NAMED, NUMBERED, BY_ITS_JOB };
public:
    TestEntityRelations(XDataSourceType type, bool remote) : type_(type), remote_(remote) {}

private:
    XDataSourceType type_;
    bool remote_; // network mode: every statement goes to the stand-in cloud service
    qav::test::XTestDatabase db_;

    int Count(const QString& table, const QString& where) const
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }

private slots:
    void initTestCase()
    {
        QString why;
        if (remote_)
            QVERIFY2(db_.OpenRemote(QStringLiteral("relations_remote"), Classes(), &why), qPrintable(why));
        else
            QVERIFY2(db_.Open(type_, QStringLiteral("relations"), Classes(), &why), qPrintable(why));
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
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("word"); // empty: the row by its name "子", the owner by its kind
        for (int i = 0; i < Pairs().size(); ++i)
            QTest::newRow(QByteArray(Pairs().at(i).table) + '.' + Pairs().at(i).column) << i << int(NAMED) << QString();
        const auto pairOf = [](const char* table) {
            int at = 0;
            while (at < Pairs().size() - 1 && QByteArray(Pairs().at(at).table) != table)
                ++at;
            return at;
        };
        const int params = pairOf("tb_material_param");
        QTest::newRow("tb_material_param.type_id, a line without a name")
            << params << int(NUMBERED)
            << XLanguage::Tr(30055).arg(QStringLiteral("第3行"), XLanguage::Tr(Pairs().at(params).ownerName())
                                                                   + QStringLiteral("[主]"));
        const int demand = pairOf("tb_optimize_slab_demand");
        // The sheet job is a 板材优化 (not the bar job's 线材优化), its row numbered as on screen.
        QTest::newRow("tb_optimize_slab_demand.optimize_slab_id, its job's save")
            << demand << int(BY_ITS_JOB) << XLanguage::Tr(30055).arg(QStringLiteral("第1行"), QStringLiteral("板材优化[主]"));
    }

    // The owner saved, then deleted and saved; a row naming it, saved through its service (or the
    // sheet job's row through the job's save), is refused with the word that names the row as a
    // view shows it and the owner by its kind (and its name where the save knows it), marked as a
    // gone record, and not stored. With the owner still stored the same row is written.
    void rowOfAGoneOwnerIsRefused()
    {
        QFETCH(int, pair);
        QFETCH(int, way);
        QFETCH(QString, word);
        if (remote_ && way == BY_ITS_JOB)
            QSKIP("a new sheet job's own save fails in network mode before it writes a row");
        const XPair& tested = Pairs().at(pair);
        const auto write = [&tested, way](bool deleted, QString* why) {
            return way == BY_ITS_JOB ? WriteDemandThroughItsJob(deleted, why) : tested.write(deleted, way == NUMBERED, why);
        };
        QString why;
        const XChildWrite kept = write(false, &why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY2(kept.stored, qPrintable(kept.said));
        QCOMPARE(Count(QString::fromLatin1(tested.table), QStringLiteral("1=1")), 1);

        const XChildWrite refused = write(true, &why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(!refused.stored);
        if (word.isEmpty())
            word = XLanguage::Tr(30055).arg(XFormatTool::QuoteValue(QStringLiteral("子")), XLanguage::Tr(tested.ownerName()));
        QVERIFY2(refused.said.contains(word), qPrintable(refused.said + QStringLiteral(" / ") + word));
        QVERIFY(refused.gone);
        QCOMPARE(Count(QString::fromLatin1(tested.table), QStringLiteral("1=1")), 1);
    }

    void rowOfAGoneLinkIsNeverWrittenAgain_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("linkedClassName");
        QTest::addColumn<bool>("numbered");
        // The declarations the issue names are among them: a table that lost one would not show it.
        QStringList tags;
        for (const XLink& link : Links()) {
            const QString tag = XBaseEntity::GetTableName(XEntityRegistry::GetMetaObject(link.className)) + QLatin1Char('.')
                + link.column;
            tags << tag;
            QTest::newRow(qPrintable(tag)) << link.className << link.column << link.linkedClassName << false;
            // A line of an order or a receipt, saved as its view saves the rows it shows.
            if (tag == QLatin1String("tb_jxc_order_item.material_id") || tag == QLatin1String("tb_in_storage_item.material_id"))
                QTest::newRow(qPrintable(tag + QStringLiteral(", a line without a name")))
                    << link.className << link.column << link.linkedClassName << true;
        }
        for (const char* named : {"tb_jxc_order_item.material_id", "tb_in_storage_item.material_id",
                                  "tb_apply_cost_item.payment_id", "tb_apply_cost_item.petty_cash_id",
                                  "tb_users_role.role_id"})
            QVERIFY2(tags.contains(QLatin1String(named)), named);
    }

    // A stored row names a stored record through the link; its name is edited and saved (the update
    // writes that column alone). Another program deletes the linked record's row (the row naming it
    // stays): a new row naming it is refused, and the row's next edit is refused with the same word,
    // naming the gone record (the row itself is not gone), and not stored. Deleting the row still works.
    // Saved as a view saves the rows it shows, a row is named by the number it is shown with (a
    // line shown without a name), the gone record by its name too.
    void rowOfAGoneLinkIsNeverWrittenAgain()
    {
        QFETCH(QString, className);
        QFETCH(QString, column);
        QFETCH(QString, linkedClassName);
        QFETCH(bool, numbered);
        const QByteArray name = column.toLatin1();
        QString why;
        std::unique_ptr<XBaseEntity> linked = Stored(linkedClassName, QStringLiteral("链"), nullptr, QString(), &why);
        QVERIFY2(linked, qPrintable(why));
        std::unique_ptr<XBaseEntity> row = Stored(className, QStringLiteral("子"), name.constData(), linked->GetId(), &why);
        QVERIFY2(row, qPrintable(why));
        const QString table = row->GetTableName();
        const QString stored = QStringLiteral("id='%1' AND %2='%3'").arg(row->GetId(), column, linked->GetId());
        row->SetName(QStringLiteral("改过"));
        QCOMPARE(row->GetUpdatePropertyNameVector(), QVector<QString>{QStringLiteral("name")});
        XInfo info;
        QVERIFY2(row->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(Count(table, stored + QStringLiteral(" AND name='改过'")), 1);

        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM %1 WHERE id='%2'").arg(linked->GetTableName(), linked->GetId())));
        QCOMPARE(Count(linked->GetTableName(), QStringLiteral("id='%1'").arg(linked->GetId())), 0);
        const QString kind = XLanguage::Tr(XEntityRelations::GetEntityName(linkedClassName))
            + (numbered ? QStringLiteral("[链]") : QString());
        std::unique_ptr<XBaseEntity> fresh = XEntityRegistry::Create(className);
        fresh->SetName(QStringLiteral("新"));
        fresh->setProperty(name.constData(), linked->GetId());
        XShownNames shown;
        if (numbered) {
            shown.SetRow(row.get(), 1);
            shown.SetRow(fresh.get(), 2);
            shown.SetRecord(linked->GetId(), linked->GetName());
        }
        XInfo refusedNew;
        QVERIFY(!fresh->Save(refusedNew));
        const QString freshWord = numbered ? QStringLiteral("第2行") : XFormatTool::QuoteValue(QStringLiteral("新"));
        QVERIFY2(refusedNew.GetInfo().contains(XLanguage::Tr(30055).arg(freshWord, kind)), qPrintable(refusedNew.GetInfo()));

        row->SetName(QStringLiteral("再改"));
        QCOMPARE(row->GetUpdatePropertyNameVector(), QVector<QString>{QStringLiteral("name")});
        XInfo refused;
        QVERIFY(!row->Save(refused));
        const QString word = XLanguage::Tr(30055).arg(
            numbered ? QStringLiteral("第1行") : XFormatTool::QuoteValue(QStringLiteral("再改")), kind);
        QVERIFY2(refused.GetInfo().contains(word), qPrintable(refused.GetInfo() + QStringLiteral(" / ") + word));
        // The row is still there: the gone record it links to is named, not the row marked gone.
        QVERIFY(!refused.GetIsRecordGone());
        QCOMPARE(refused.GetGoneLinkId(), linked->GetId());
        QCOMPARE(row->GetEntityState(), 1);
        QCOMPARE(Count(table, stored + QStringLiteral(" AND name='改过'")), 1);
        QCOMPARE(Count(table, QStringLiteral("1=1")), 1);

        row->SetEntityDel();
        XInfo deleted;
        QVERIFY2(row->Save(deleted), qPrintable(deleted.GetInfo()));
        QCOMPARE(Count(table, QStringLiteral("1=1")), 0);
    }

    void lineOnGoodsOfAGoneMaterialIsNeverWrittenAgain_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("batchType");
        QTest::addColumn<bool>("forOrderLine");
        QTest::newRow("issue line, goods received as such") << "XOutStorageItemEntity" << 2 << false;
        QTest::newRow("issue line, goods bought through a cost application") << "XOutStorageItemEntity" << 0 << false;
        QTest::newRow("issue line for an order line of the material") << "XOutStorageItemEntity" << 2 << true;
        QTest::newRow("return or exchange line, goods received as such") << "XReturnsExchangesItemEntity" << 2 << false;
        QTest::newRow("return or exchange line, goods bought through a cost application")
            << "XReturnsExchangesItemEntity" << 0 << false;
    }

    // A batch holds a material (received as goods, or bought through a cost-application line), or,
    // `forOrderLine`, another material while the line is issued for an order line of it. A line
    // drawn from the batch is stored and edited; another program deletes the material's row (the
    // batch and the order line stay): a new line on them is refused, and the line's next edit is
    // refused, with the words that refuse a row whose link is gone, naming the gone material; nothing
    // of either is stored. Deleting the line still works; the batch stays.
    void lineOnGoodsOfAGoneMaterialIsNeverWrittenAgain()
    {
        QFETCH(QString, className);
        QFETCH(int, batchType);
        QFETCH(bool, forOrderLine);
        QString why;
        std::unique_ptr<XBaseEntity> material = Stored(QStringLiteral("XMaterialEntity"), QStringLiteral("把手"), nullptr,
                                                       QString(), &why);
        QVERIFY2(material, qPrintable(why));
        std::unique_ptr<XBaseEntity> other = Stored(QStringLiteral("XMaterialEntity"), QStringLiteral("合页"), nullptr,
                                                    QString(), &why);
        QVERIFY2(other, qPrintable(why));
        const QString held = forOrderLine ? other->GetId() : material->GetId();
        qav::entity::jxc::XInStorageItemEntity batch(NULL_STRING);
        batch.SetType(batchType);
        std::unique_ptr<XBaseEntity> cost;
        if (batchType == 0) {
            cost = Stored(QStringLiteral("XApplyCostItemEntity"), QStringLiteral("采购"), "material_id", held, &why);
            QVERIFY2(cost, qPrintable(why));
            batch.SetApplyCostItemId(cost->GetId());
        } else {
            batch.SetMaterialId(held);
        }
        XInfo info;
        QVERIFY2(batch.Save(info), qPrintable(info.GetInfo()));
        std::unique_ptr<XBaseEntity> orderLine = Stored(QStringLiteral("XJxcOrderItemEntity"), QStringLiteral("订单行"),
                                                        "material_id", material->GetId(), &why);
        QVERIFY2(orderLine, qPrintable(why));
        const auto drawn = [&](const QString& name) {
            std::unique_ptr<XBaseEntity> line = XEntityRegistry::Create(className);
            line->SetName(name);
            line->setProperty("in_storage_item_id", batch.GetId());
            if (forOrderLine)
                line->setProperty("jxc_order_item_id", orderLine->GetId());
            return line;
        };
        std::unique_ptr<XBaseEntity> row = drawn(QStringLiteral("子"));
        QVERIFY2(row->Save(info), qPrintable(info.GetInfo()));
        row->SetName(QStringLiteral("改过"));
        QVERIFY2(row->Save(info), qPrintable(info.GetInfo()));
        const QString table = row->GetTableName();
        QCOMPARE(Count(table, QStringLiteral("id='%1' AND name='改过'").arg(row->GetId())), 1);

        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_material WHERE id='%1'").arg(material->GetId())));
        const QString kind = XLanguage::Tr(XEntityRelations::GetEntityName(QStringLiteral("XMaterialEntity")));
        std::unique_ptr<XBaseEntity> fresh = drawn(QStringLiteral("新"));
        XInfo refusedNew;
        QVERIFY(!fresh->Save(refusedNew));
        QVERIFY2(refusedNew.GetInfo().contains(XLanguage::Tr(30055).arg(XFormatTool::QuoteValue(QStringLiteral("新")), kind)),
                 qPrintable(refusedNew.GetInfo()));
        QCOMPARE(refusedNew.GetGoneLinkId(), material->GetId());
        QCOMPARE(Count(table, QStringLiteral("id='%1'").arg(fresh->GetId())), 0);

        row->SetName(QStringLiteral("再改"));
        XInfo refused;
        QVERIFY(!row->Save(refused));
        QVERIFY2(refused.GetInfo().contains(XLanguage::Tr(30055).arg(XFormatTool::QuoteValue(QStringLiteral("再改")), kind)),
                 qPrintable(refused.GetInfo()));
        QVERIFY(!refused.GetIsRecordGone());
        QCOMPARE(refused.GetGoneLinkId(), material->GetId());
        QCOMPARE(row->GetEntityState(), 1);
        QCOMPARE(Count(table, QStringLiteral("id='%1' AND name='改过'").arg(row->GetId())), 1);

        row->SetEntityDel();
        XInfo deleted;
        QVERIFY2(row->Save(deleted), qPrintable(deleted.GetInfo()));
        QCOMPARE(Count(table, QStringLiteral("1=1")), 0);
        QCOMPARE(Count(QStringLiteral("tb_in_storage_item"), QStringLiteral("id='%1'").arg(batch.GetId())), 1);
    }

    // A new owner takes the rows an earlier version left naming its id (they belong to it), but
    // never a row that only links to it: a new series removes a model stored for its id, a new
    // material keeps the order line that names it.
    void newOwnerTakesOnlyItsOwnRows()
    {
        if (remote_)
            QSKIP("left rows are taken by a new owner in the local database only");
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
        TestEntityRelations test(type, false);
        failed += QTest::qExec(&test, argc, argv);
    }
    TestEntityRelations remote(XDST_SQLITE, true);
    failed += QTest::qExec(&remote, argc, argv);
    return failed;
}

#include "tst_entity_relations.moc"
