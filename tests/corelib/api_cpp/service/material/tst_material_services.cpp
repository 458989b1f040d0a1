// The material services on a real database (SQLite, MariaDB): default pictures, the usage search of
// material types with its statement bound, related-record loading of materials, types and section
// outlines; and the picture download against the stand-in cloud service.
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/entity/material/x_section_polyline_point_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/doorwindow/x_glue_material_service.h"
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_cpp/service/doorwindow/x_parts_material_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_slab_material_service.h"
#include "api_cpp/service/doorwindow/x_window_type_script_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/material/x_material_extend_unit_service.h"
#include "api_cpp/service/material/x_material_image_service.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/material/x_material_param_value_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/material/x_section_polyline_point_service.h"
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include "x_test_seed.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::material;
using namespace qav::service::material;
using namespace qav::entity::doorwindow;
using namespace qav::service::doorwindow;
using qav::test::XStatementCounter;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace {

// Entity classes whose tables both test classes need; Open and OpenRemote get the same list.
// XOutStorageEntity and XApplyCostEntity belong here although no test builds one itself, because
// Store first writes the records a row belongs to. A test that stores a new kind of entity needs
// its class, and those of its owners, in this list.
const QStringList CLASSES{"XMaterialEntity",           "XMaterialTypeEntity",        "XMaterialParamEntity",
                          "XMaterialParamValueEntity", "XMaterialExtendUnitEntity",  "XMaterialImageEntity",
                          "XSectionPolylineEntity",    "XSectionPolylinePointEntity", "XLineMaterialEntity",
                          "XSlabMaterialEntity",       "XPartsMaterialEntity",       "XGlueMaterialEntity",
                          "XWindowTypeEntity",         "XSeriesEntity",              "XWindowTypeScriptEntity",
                          "XInStorageEntity",          "XInStorageItemEntity",       "XOutStorageEntity",
                          "XOutStorageItemEntity",     "XApplyCostItemEntity",       "XApplyCostEntity"};

// Saves one row through its service (a plain insert), failing the test on a refusal; the records
// the row belongs to are stored first when the test did not store them.
template <typename Service, typename Entity>
void Store(Entity& entity)
{
    // QVERIFY returns from the function it stands in, so a refusal here ends Store and marks the
    // test failed, but the calling test runs on with its next line. It also returns no value,
    // which is why Store has to be void.
    QVERIFY(qav::test::StoreOwnersOf(entity));
    XInfo info;
    QVERIFY2(Service::GetService().Save(&entity, false, info), qPrintable(info.GetInfo()));
}

// A fixed clock for creation times, so that tests about "newest" or "oldest" don't depend on when
// or how fast the rows are written. At(0) is 08:00:00 on 1 January 2024 and At(60) is 08:01:00.
QDateTime At(int seconds)
{
    return QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addSecs(seconds);
}

// A series with one window type of `formula`, stored; returns the window type's id.
QString StoreModel(const QString& enterprise, const QString& series, const QString& name, const QString& formula)
{
    // The series is stored first because the window type is built with its id. Both entities are
    // locals that end with this function; only their rows stay, and tests reach them through the
    // returned id.
    XSeriesEntity s(enterprise, NULL_STRING, series);
    Store<XSeriesService>(s);
    XWindowTypeEntity wt(enterprise, s.GetId(), name, QStringLiteral("C"));
    wt.SetFormula(formula);
    Store<XWindowTypeService>(wt);
    return wt.GetId();
}

// Builds a type in memory without storing it: the usage search takes the entities themselves and
// writes its result back into them. The caller owns the object and frees it with qDeleteAll or a
// unique_ptr.
XMaterialTypeEntity* Type(const QString& enterprise, const QString& name, int kind)
{
    // `name` fills two constructor arguments that typePaging sets apart as "A" and "TA". XMT_LINE
    // is only a starting value, since SetType then sets `kind`: in these tests 0 goes with line
    // placements, 1 with slab, 2 with parts and 3 with glue.
    auto* type = new XMaterialTypeEntity(enterprise, name, name, QString(), XMT_LINE, QColor(1, 2, 3));
    type->SetType(kind);
    return type;
}

// Makes a plain red picture as encoded PNG bytes. Tests tell pictures apart by size alone, so each
// picture that matters in a test gets its own width and height, such as 3 by 2 against 5 by 4.
QByteArray Png(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    // The buffer writes straight into `bytes` through the pointer, so `bytes` is declared first
    // and outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Runs every test against one kind of database, chosen at construction; main creates one object
// per kind. The database is opened once for the object and reset after each test function and each
// data row, which lets the tests reuse names such as "e1", "S1" and "W1" without meeting one
// another's rows.
class TestMaterialServices : public QObject
{
    Q_OBJECT
public:
    explicit TestMaterialServices(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // The language is a static setting, so it is fixed before a test compares a text with
        // XLanguage::Tr, and it stays set for the objects that main runs afterwards.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("material_services"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }
    // Qt Test calls this after every test function and every data row, also after a failed one.
    // usageInFormula relies on it: each of its rows stores the same S1 and W1 again.
    void cleanup()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    // GetDef: the default, else the newest; SetDef leaves exactly one default and names it.
    void defaultPicture()
    {
        const QString material = XBaseEntity::GetNewId();
        XMaterialImageEntity old(QStringLiteral("e"), material, QStringLiteral("old"), false);
        old.SetCreatetime(At(0));
        XMaterialImageEntity newest(QStringLiteral("e"), material, QStringLiteral("newest"), false);
        newest.SetCreatetime(At(60));
        // The control picture belongs to another material, is already a default and is the newest
        // of the three. A GetDef that ignored the material would return it, and a SetDef that
        // cleared defaults across materials would take its mark away.
        XMaterialImageEntity other(QStringLiteral("e"), XBaseEntity::GetNewId(), QStringLiteral("other"), true);
        other.SetCreatetime(At(120));
        Store<XMaterialImageService>(old);
        Store<XMaterialImageService>(newest);
        Store<XMaterialImageService>(other);
        // Returns the picture's name only if the query succeeded with exactly one row. A failure,
        // no row or several rows all give an empty string, so a comparison with a name also checks
        // the row count.
        auto def = [&](const QString& id) {
            XResult<XMaterialImageEntity> result;
            XMaterialImageService::GetService().GetDef(id, result);
            return result.isResult && result.list.size() == 1 ? result.list.first()->GetName() : QString();
        };
        auto setDef = [](const QString& id) {
            XInfo info;
            return XMaterialImageService::GetService().SetDef(id, info);
        };
        QCOMPARE(def(material), QStringLiteral("newest")); // no default: the newest
        QCOMPARE(setDef(old.GetId()), QStringLiteral("old"));
        QCOMPARE(def(material), QStringLiteral("old"));
        // Choosing the picture that is already the default must still report its name, not an
        // empty string as for an unknown id.
        QCOMPARE(setDef(old.GetId()), QStringLiteral("old")); // again
        QCOMPARE(setDef(newest.GetId()), QStringLiteral("newest"));
        // The count covers the whole table: one default for this material, now "newest", plus the
        // untouched "other". A value of 3 would mean that "old" had kept its mark.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_image WHERE is_def = 1")).toInt(), 2);
        QCOMPARE(def(material), QStringLiteral("newest"));
        QCOMPARE(def(other.GetMaterialId()), QStringLiteral("other")); // the other material is untouched

        // An id without a row and the null id both give an empty name, which is how a caller sees
        // that no default was set.
        QCOMPARE(setDef(XBaseEntity::GetNewId()), QString());
        QCOMPARE(setDef(NULL_STRING), QString());
        XResult<XMaterialImageEntity> none;
        XMaterialImageService::GetService().GetDef(XBaseEntity::GetNewId(), none);
        // A material without pictures is not an error: the result is a success with an empty list,
        // and the message tells the caller why there is nothing.
        QVERIFY(none.isResult);
        QVERIFY(none.list.isEmpty());
        QCOMPARE(none.info.GetInfo(), XLanguage::Tr(10064));
    }

    // A type is found in a cleaned formula between a non-letter and a full stop; the name is a
    // literal, not a pattern; the snippet starts 20 characters before the match.
    void usageInFormula_data()
    {
        // Each row runs usageInFormula once, with a fresh window type holding `formula`. The
        // snippet column holds only the cut-out text; the test adds the "S1-W1:..." in front and
        // the "..." behind.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("snippet"); // empty: not found
        const QString tail = QString(36, QLatin1Char('b'));
        QTest::newRow("after an operator") << "AB" << "W+AB.w" << "W+AB.w";
        // The name's last letter may be repeated before the full stop and the text still counts as
        // a mention: "AB" is found in "1ABB.w", and in the next row in "1ABBB.w".
        QTest::newRow("last letter repeated") << "AB" << "1ABB.w" << "1ABB.w";
        QTest::newRow("last letter repeated thrice") << "AB" << "1ABBB.w" << "1ABBB.w";
        // The first full stop belongs to the name "A." and the second one closes the mention, so
        // both are needed for a match.
        QTest::newRow("name ending in a full stop") << "A." << "1A..w" << "1A..w";
        // The first "AB." follows the letter X and doesn't count, but the search must go on to the
        // second one after the plus sign. That match starts at index 4, less than 20 characters
        // in, so the snippet begins at the start of the text.
        QTest::newRow("first mention after a letter") << "AB" << "XAB.+AB.w" << "XAB.+AB.w";
        // The stored text must hold the name itself, as a LIKE on it finds it.
        QTest::newRow("name split in the stored text") << "AB" << "1+A B.w" << "";
        // A character must stand before the name. At the very start of the formula there is none,
        // so this is no match even though no letter is in the way.
        QTest::newRow("nothing before") << "AB" << "AB.w" << "";
        QTest::newRow("a letter before") << "AB" << "XAB.w" << "";
        // Spaces go before the search, so "AB .w" becomes "AB.w". Unlike "A B" above, the stored
        // text already holds "AB" in one piece.
        QTest::newRow("whitespace removed") << "AB" << "W + AB .w" << "W+AB.w";
        QTest::newRow("dot is literal") << "A.B" << "1AxB.w" << "";
        QTest::newRow("dotted name") << "A.B" << "1A.B.w" << "1A.B.w";
        // Read as a pattern, "K[1]" would match "K1" but not the text "K[1]", so this row fails if
        // the name is not escaped.
        QTest::newRow("brackets are literal") << "K[1]" << "1+K[1].x" << "1+K[1].x";
        // The match starts at index 5, so there aren't 20 characters before it and the snippet
        // starts at 0. Its length stays 44: the 9 characters of "abcde+AB." and 35 of the 91 that
        // follow.
        QTest::newRow("match near the start") << "AB" << "abcde+AB." + QString(91, QLatin1Char('x'))
                                              << "abcde+AB." + QString(35, QLatin1Char('x'));
        // The match starts at the plus sign, index 60, so the snippet starts at 40. It runs for 44
        // characters: 20 letters before, the 4 of "+AB." and 20 of the 36 letters after.
        QTest::newRow("match further in") << "AB" << QString(60, QLatin1Char('a')) + "+AB." + tail
                                          << QString(20, QLatin1Char('a')) + "+AB." + tail.left(20);
    }
    void usageInFormula()
    {
        QFETCH(QString, name);
        QFETCH(QString, formula);
        QFETCH(QString, snippet);
        StoreModel(QStringLiteral("e1"), QStringLiteral("S1"), QStringLiteral("W1"), formula);
        // The type is not stored and nothing is placed under its id, so the formula is the only
        // place where the search can find it.
        std::unique_ptr<XMaterialTypeEntity> type(Type(QStringLiteral("e1"), name, 0));
        XMaterialTypeService::GetService().GetUsePostition({type.get()});
        QCOMPARE(type->GetUsePostitionByLastTime(),
                 snippet.isEmpty() ? QString() : QStringLiteral("S1-W1:...") + snippet + QStringLiteral("..."));
    }

    // Every source in its turn: a placement, placements of a deleted window type falling back
    // to materials, newest material, scripts; a type used nowhere ends with an empty text.
    void usageSources()
    {
        // The empty formula makes sure that W1 can give a hit only through the bar placed in it,
        // never through its text.
        const QString model = StoreModel(QStringLiteral("e1"), QStringLiteral("S1"), QStringLiteral("W1"), QString());
        // The order matters, as the expected texts below are listed by position. ODD has a kind
        // outside 0 to 3, so it shows that a type of such a kind is still looked up among the
        // materials.
        QList<XMaterialTypeEntity*> types{Type("e1", "PL", 0), Type("e1", "GONE", 1), Type("e1", "MAT", 2),
                                          Type("e1", "GG", 3),  Type("e1", "ODD", 9),  Type("e1", "NONE", 0)};
        XLineMaterialEntity bar(model, types[0]->GetId(), QStringLiteral("bar"));
        Store<XLineMaterialService>(bar);
        // A placement whose window type was deleted after it was stored (as an earlier version left them).
        XSlabMaterialEntity orphan(XBaseEntity::GetNewId(), types[1]->GetId(), QStringLiteral("glass"));
        Store<XSlabMaterialService>(orphan);
        // The window type has to be deleted afterwards, because Store writes a row's owners along
        // with it. The placement then points at nothing, and GONE must get its text from material
        // M1 instead.
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_window_type WHERE id = '%1'").arg(orphan.GetWindowTypeId())));
        int second = 0;
        // Creation times rise by 60 seconds per material. MAT has two of them, "Mold" at 120 and
        // "Mnew" at 180, so its text must come from "Mnew".
        for (auto [typeId, name, code] : {std::make_tuple(types[1]->GetId(), "M1", "C1"), std::make_tuple(types[2]->GetId(), "Mold", "Cold"),
                                         std::make_tuple(types[2]->GetId(), "Mnew", "Cnew"), std::make_tuple(types[4]->GetId(), "Mk", "Ck")}) {
            XMaterialEntity material(QStringLiteral("e1"), typeId);
            material.SetName(QString::fromLatin1(name));
            material.SetCode(QString::fromLatin1(code));
            material.SetCreatetime(At(second += 60));
            Store<XMaterialService>(material);
        }
        XWindowTypeScriptEntity script(QStringLiteral("e1"), QStringLiteral("scr"));
        // The spaces and the line break are there to be removed: the expected snippet is
        // "a=1+GG.x", so scripts are cleaned in the same way as formulas.
        script.SetContent(QStringLiteral("a = 1+GG.x\n"));
        Store<XWindowTypeScriptService>(script);
        // NONE is used nowhere, but starts with a text left from before. The search must clear it,
        // otherwise an outdated place would still be shown.
        types[5]->SetUsePostitionByLastTime(QStringLiteral("stale"));

        XMaterialTypeService::GetService().GetUsePostition(types);
        QStringList texts;
        for (XMaterialTypeEntity* type : types)
            texts << type->GetUsePostitionByLastTime();
        // The four forms of the text in one list: series, window type and placement; name and code
        // of a material; script name with a snippet; and an empty text for a type without use.
        QCOMPARE(texts, (QStringList{"S1-W1-bar", "M1-C1", "Mnew-Cnew", "scr:...a=1+GG.x...", "Mk-Ck", ""}));
        qDeleteAll(types);
    }

    // A statement that fails ends the search: false with the database's reason, and every type's
    // usage unknown with no text, also that of a type an earlier step had found; once the table is
    // back the same search finds it again.
    void usageFailure_data()
    {
        // `table` is what the test drops and expects to read in the error text; `entity` is the
        // class from which the same table is built again. The two must name the same table.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("entity");
        QTest::newRow("line placements") << "tb_line_material" << "XLineMaterialEntity";
        QTest::newRow("materials") << "tb_material" << "XMaterialEntity";
        QTest::newRow("scripts, the last step") << "tb_window_type_script" << "XWindowTypeScriptEntity";
    }
    void usageFailure()
    {
        QFETCH(QString, table);
        QFETCH(QString, entity);
        const QString model = StoreModel(QStringLiteral("e1"), QStringLiteral("S1"), QStringLiteral("W1"), QString());
        // PL is the only type in use. LN is of the line kind, which gives the search a reason to
        // read the line placements, and because LN and NONE stay unfound it has to go on through
        // the materials to the scripts.
        QList<XMaterialTypeEntity*> types{Type("e1", "PL", 1), Type("e1", "LN", 0), Type("e1", "NONE", 2)};
        XSlabMaterialEntity placed(model, types[0]->GetId(), QStringLiteral("p"));
        Store<XSlabMaterialService>(placed);
        // The table goes only after the rows are stored, so the search is what meets the missing
        // table, not Store.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE ") + table));
        XInfo info;
        QVERIFY(!XMaterialTypeService::GetService().GetUsePostition(types, info));
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetType(), 1);
        // SQLite and MariaDB both name the missing table in their message, so this check shows
        // that the database's own reason reaches the caller on either one.
        QVERIFY2(info.GetInfo().contains(table), qPrintable(info.GetInfo()));
        for (const XMaterialTypeEntity* type : types) {
            // An empty text alone could also mean "used nowhere". The flag tells the two apart:
            // here it is false because the search broke off, and after the repeated search it is
            // true for LN and NONE as well, although their text is still empty.
            QVERIFY(!type->GetIsUsageKnown());
            QCOMPARE(type->GetUsePostitionByLastTime(), QString());
        }
        QString why;
        // Only the dropped table is built again, and it comes back empty. The placement of PL lies
        // in the slab table, which was never touched, so the second search can find it.
        QVERIFY2(db_.CreateSchema({entity}, &why), qPrintable(why));
        XInfo again;
        QVERIFY2(XMaterialTypeService::GetService().GetUsePostition(types, again), qPrintable(again.GetInfo()));
        QCOMPARE(types[0]->GetUsePostitionByLastTime(), QStringLiteral("S1-W1-p"));
        for (const XMaterialTypeEntity* type : types)
            QVERIFY(type->GetIsUsageKnown());
        qDeleteAll(types);
    }

    // Formulas and scripts are searched in the enterprise of the first type still unfound.
    void usageFirstEnterprise()
    {
        StoreModel(QStringLiteral("e1"), QStringLiteral("S1"), QStringLiteral("W1"), QStringLiteral("x=1+RR.a"));
        StoreModel(QStringLiteral("e2"), QStringLiteral("S2"), QStringLiteral("W2"), QStringLiteral("x=1+QQ.a+RR.b"));
        // QQ is first and unfound, so only the texts of "e1" are read. They don't mention QQ,
        // whose one mention is in "e2". RR belongs to "e2" but is found in the "e1" formula, so
        // its text names S1 and W1 rather than S2 and W2.
        QList<XMaterialTypeEntity*> types{Type("e1", "QQ", 0), Type("e2", "RR", 0)};
        XMaterialTypeService::GetService().GetUsePostition(types);
        QCOMPARE(types[0]->GetUsePostitionByLastTime(), QString());
        QCOMPARE(types[1]->GetUsePostitionByLastTime(), QStringLiteral("S1-W1:...x=1+RR.a..."));
        qDeleteAll(types);
    }

    // 500 types of all kinds, found in every source: at most ten statements.
    void usageStatementBound()
    {
        QList<XMaterialTypeEntity*> types;
        QStringList formula;
        QString script;
        {
            // One transaction holds the several hundred inserts together. The block around it ends
            // before the counter is created, so neither the inserts nor the commit count towards
            // the bound.
            XTransactionGuard guard;
            QStringList models;
            for (int s = 0; s < 5; ++s)
                models << StoreModel(QStringLiteral("e1"), QStringLiteral("S%1").arg(s), QStringLiteral("W%1").arg(s), QString());
            for (int i = 0; i < 500; ++i) {
                // The kind follows i % 4 and the source i % 5. As 4 and 5 share no factor, each of
                // the 20 pairs comes up 25 times in 500 types.
                auto* type = Type(QStringLiteral("e1"), QStringLiteral("T%1").arg(i), i % 4);
                types << type;
                // Only the placed case uses the model, and there i % 5 is 0, so each placement
                // lands in the first model. That is why the text expected for type 0 begins with
                // "S0-W0".
                const QString model = models.at(i % 5);
                switch (i % 5) {
                case 0: { // placed
                    // The placement must go into the table that fits the type's kind: T0 becomes a
                    // line, T5 a slab, T10 a part and T15 glue.
                    if (i % 4 == 0) { XLineMaterialEntity p(model, type->GetId(), "p"); Store<XLineMaterialService>(p); }
                    if (i % 4 == 1) { XSlabMaterialEntity p(model, type->GetId(), "p"); Store<XSlabMaterialService>(p); }
                    if (i % 4 == 2) { XPartsMaterialEntity p(model, type->GetId(), "p"); Store<XPartsMaterialService>(p); }
                    if (i % 4 == 3) { XGlueMaterialEntity p(model, type->GetId(), "p"); Store<XGlueMaterialService>(p); }
                    break;
                }
                case 1: { // material
                    XMaterialEntity m(QStringLiteral("e1"), type->GetId());
                    m.SetName(QStringLiteral("m%1").arg(i));
                    Store<XMaterialService>(m);
                    break;
                }
                case 2:
                    // The mentions are collected and stored as one formula in a single window
                    // type, so a hundred types have to be found in one text. The scripts in the
                    // next case work alike.
                    formula << QStringLiteral("1+T%1.x").arg(i);
                    break;
                case 3:
                    script += QStringLiteral("1+T%1.x;").arg(i);
                    break;
                default:
                    break; // used nowhere
                }
            }
            // The series id is a new one rather than one from StoreModel, and the text expected
            // below starts with "F:" without a series name in front.
            XWindowTypeEntity wt(QStringLiteral("e1"), XBaseEntity::GetNewId(), QStringLiteral("F"), QStringLiteral("C"));
            wt.SetFormula(formula.join(QLatin1Char(';')));
            Store<XWindowTypeService>(wt);
            XWindowTypeScriptEntity scr(QStringLiteral("e1"), QStringLiteral("scr"));
            scr.SetContent(script);
            Store<XWindowTypeScriptService>(scr);
            // The guard may be inactive, and then there is nothing to commit. If it is active, the
            // commit must succeed, or the search would run without the rows.
            QVERIFY(!guard.GetIsActive() || guard.Commit());
        }
        XStatementCounter counter;
        XMaterialTypeService::GetService().GetUsePostition(types);
        // The bound doesn't grow with the list: a search that asked once per type would need
        // hundreds of statements. On failure the statements are printed, which shows the one that
        // repeats.
        QVERIFY2(counter.GetCount() <= 10, qPrintable(counter.GetStatements().join(QLatin1Char('\n'))));
        QCOMPARE(types[0]->GetUsePostitionByLastTime(), QStringLiteral("S0-W0-p"));
        // The material was stored without a code, so the text ends with the dash.
        QCOMPARE(types[1]->GetUsePostitionByLastTime(), QStringLiteral("m1-"));
        // Only the beginning is compared, because the snippet also holds parts of the neighbouring
        // mentions in the joined text.
        QVERIFY(types[2]->GetUsePostitionByLastTime().startsWith(QStringLiteral("F:...")));
        QVERIFY(types[3]->GetUsePostitionByLastTime().startsWith(QStringLiteral("scr:...")));
        QCOMPARE(types[4]->GetUsePostitionByLastTime(), QString());
        qDeleteAll(types);
    }

    // Type keys: parameters ascending "sort", outlines only for line types (no statement without
    // one), use counts.
    void typeKeys()
    {
        std::unique_ptr<XMaterialTypeEntity> line(Type(QStringLiteral("e1"), QStringLiteral("L"), 0));
        std::unique_ptr<XMaterialTypeEntity> sheet(Type(QStringLiteral("e1"), QStringLiteral("S"), 1));
        // Stored in the order 2, 1, 3, so that P1, P2, P3 can come only from sorting and not from
        // the order of insertion.
        for (int sort : {2, 1, 3}) {
            XMaterialParamEntity param(line->GetId(), QStringLiteral("P%1").arg(sort), XMPPT_CHANGE, XMPVT_NUMBER,
                                       QStringLiteral("1"), QString(), sort);
            Store<XMaterialParamService>(param);
        }
        // This outline belongs to a type: the type id is set and the material id is null. In
        // materialKeys it is the other way round.
        XSectionPolylineEntity outline(QStringLiteral("e1"), line->GetId(), NULL_STRING, QStringLiteral("#ff000000"));
        Store<XSectionPolylineService>(outline);
        XLineMaterialEntity placed(XBaseEntity::GetNewId(), line->GetId(), QStringLiteral("p"));
        Store<XLineMaterialService>(placed);

        XStatementCounter counter;
        XMaterialTypeService::GetService().QueryParam({sheet.get()}, XBeanTool::InitLoadMap({QStringLiteral("mts")}));
        // With no line type in the list, the outline key must not cost a statement. The count is
        // checked before the second load, which does need the database.
        QCOMPARE(counter.GetCount(), 0);
        QVERIFY(sheet->GetSectionPolylineList().isEmpty());

        XMaterialTypeService::GetService().QueryParam(
            {line.get(), sheet.get()}, XBeanTool::InitLoadMap({QStringLiteral("mtp"), QStringLiteral("mts"), QStringLiteral("mtun")}));
        QStringList params;
        for (XMaterialParamEntity* param : line->GetMaterialParamList())
            params << param->GetName();
        QCOMPARE(params, (QStringList{"P1", "P2", "P3"}));
        QCOMPARE(line->GetSectionPolylineList().size(), 1);
        // The one line placement stored above gives the count 1. The sheet has no placement and
        // must get 0 in the same load.
        QCOMPARE(line->GetUseNum(), 1);
        QCOMPARE(sheet->GetUseNum(), 0);
    }

    // Material keys: one statement per key, lists replaced (not appended) on a second load, and
    // outlines named by position with their points in ascending "sort".
    void materialKeys()
    {
        XMaterialEntity material(QStringLiteral("e1"), XBaseEntity::GetNewId());
        Store<XMaterialService>(material);
        for (int i = 0; i < 2; ++i) {
            XMaterialImageEntity image(QStringLiteral("e1"), material.GetId(), QStringLiteral("i%1").arg(i), false);
            image.SetCreatetime(At(i));
            Store<XMaterialImageService>(image);
            XMaterialParamValueEntity value(material.GetId(), XBaseEntity::GetNewId(), QString::number(i));
            Store<XMaterialParamValueService>(value);
        }
        XSectionPolylineEntity outline(QStringLiteral("e1"), NULL_STRING, material.GetId(), QStringLiteral("#ff000000"));
        Store<XSectionPolylineService>(outline);
        // The points are stored with x values 10, 0 and 20. Each x is ten times its "sort", so the
        // loaded order 0, 10, 20 can be read from x alone.
        for (int sort : {1, 0, 2}) {
            XSectionPolylinePointEntity point(outline.GetId(), sort * 10, 0, 0);
            point.SetSort(sort);
            Store<XSectionPolylinePointService>(point);
        }
        const QMap<QString, QVariant> keys = XBeanTool::InitLoadMap(
            {QStringLiteral("mi"), QStringLiteral("mpv"), QStringLiteral("meu"), QStringLiteral("ms"), QStringLiteral("msp")});
        XStatementCounter counter;
        XMaterialService::GetService().QueryParam({&material}, keys);
        // Five keys, five statements, even though the material has no extension units and that
        // list stays empty. The points of the outlines take one statement of their own.
        QCOMPARE(counter.GetCount(), 5);
        // The same load again on the same object: the sizes checked below would be 4 instead of 2
        // if the lists were appended to.
        XMaterialService::GetService().QueryParam({&material}, keys);
        QCOMPARE(material.GetEntityState(), 2);
        QCOMPARE(material.GetMaterialImageList().size(), 2);
        QCOMPARE(material.GetMaterialImageList().first()->GetName(), QStringLiteral("i0")); // oldest first
        QCOMPARE(material.GetMaterialParamValueList().size(), 2);
        QVERIFY(material.GetMaterialExtendUnitList().isEmpty());
        QCOMPARE(material.GetSectionPolylineList().size(), 1);
        XSectionPolylineEntity* loaded = material.GetSectionPolylineList().first();
        // The outline was stored without a name, so "1" is its place in the list, counted from 1.
        QCOMPARE(loaded->GetName(), QStringLiteral("1"));
        QStringList xs;
        for (int i = 0; i < loaded->GetPointSize(); ++i)
            xs << QString::number(loaded->GetPointList().at(i)->GetX());
        QCOMPARE(xs, (QStringList{"0", "10", "20"}));

        // Any key names outlines by position; without "point" they get no points.
        QList<XSectionPolylineEntity*> outlines{new XSectionPolylineEntity, new XSectionPolylineEntity};
        // Neither outline is stored, so the names are given in memory. The numbering runs over the
        // list that was passed in, which gives "1" and "2", joined here to "12".
        XSectionPolylineService::GetService().QueryParam(outlines, XBeanTool::InitLoadMap({QStringLiteral("initJson")}));
        QCOMPARE(outlines[0]->GetName() + outlines[1]->GetName(), QStringLiteral("12"));
        qDeleteAll(outlines);
    }

    // "isi": the storage place's passed stock lines of the material, its own first, then those
    // bought through a cost-application line; "osi" gives them their issue lines; a second load
    // appends again; without "strStorageId" the empty place matches no line.
    void materialStock()
    {
        using namespace qav::entity::jxc;
        using namespace qav::service::jxc;
        const QString storage = XBaseEntity::GetNewId();
        XMaterialEntity material(QStringLiteral("e1"), XBaseEntity::GetNewId());
        Store<XMaterialService>(material);
        // The lines count as passed through the process status of the storage record they belong
        // to, so both of them refer to this one.
        XInStorageEntity passed;
        passed.SetProcessStatus(3);
        Store<XInStorageService>(passed);
        XInStorageItemEntity own;
        own.SetInStorageId(passed.GetId());
        own.SetMaterialId(material.GetId());
        own.SetStorageId(storage);
        Store<XInStorageItemService>(own);
        XApplyCostItemEntity bought;
        bought.SetMaterialId(material.GetId());
        Store<XApplyCostItemService>(bought);
        // This line carries no material id. It can be reached only through the cost-application
        // line, which names the material, so it tests the second way of finding stock.
        XInStorageItemEntity viaCost;
        viaCost.SetInStorageId(passed.GetId());
        viaCost.SetApplyCostItemId(bought.GetId());
        viaCost.SetStorageId(storage);
        Store<XInStorageItemService>(viaCost);
        // Only `own` gets an issue line, so the list of `viaCost` must stay empty; issue lines
        // shared out to the wrong stock line would show.
        XOutStorageItemEntity issued;
        issued.SetInStorageItemId(own.GetId());
        Store<XOutStorageItemService>(issued);

        QMap<QString, QVariant> keys = XBeanTool::InitLoadMap({QStringLiteral("isi"), QStringLiteral("osi")});
        // The storage place travels in the same map as the load keys, but as an entry with its own
        // value.
        keys.insert(QStringLiteral("strStorageId"), storage);
        XMaterialService::GetService().QueryParam({&material}, keys);
        QCOMPARE(material.GetInStorageItemList().size(), 2);
        QCOMPARE(material.GetInStorageItemList().at(0)->GetId(), own.GetId());
        QCOMPARE(material.GetInStorageItemList().at(1)->GetId(), viaCost.GetId());
        QCOMPARE(material.GetInStorageItemList().at(0)->GetOutStorageItemList().size(), 1);
        QVERIFY(material.GetInStorageItemList().at(1)->GetOutStorageItemList().isEmpty());
        XMaterialService::GetService().QueryParam({&material}, keys);
        // Two lines from the first load and two more from the second. Unlike the lists in
        // materialKeys, this one is not cleared, so a caller who loads the same material twice
        // gets each line twice.
        QCOMPARE(material.GetInStorageItemList().size(), 4);
        keys.remove(QStringLiteral("strStorageId"));
        XMaterialService::GetService().QueryParam({&material}, keys);
        // The third load ran without a storage place and added nothing, so the 4 lines from before
        // are still there.
        QCOMPARE(material.GetInStorageItemList().size(), 4);
    }

    // The type table's rows, short and full; an empty page leaves the table as it was.
    void typePaging()
    {
        XMaterialTypeEntity a(QStringLiteral("e1"), QStringLiteral("A"), QStringLiteral("TA"), QStringLiteral("ra"), XMT_LINE,
                              QColor(1, 2, 3));
        a.SetCreatetime(At(0));
        XMaterialTypeEntity b(QStringLiteral("e1"), QStringLiteral("B"), QStringLiteral("TB"), QStringLiteral("rb"), XMT_SLAB,
                              QColor(4, 5, 6));
        b.SetCreatetime(At(60));
        b.SetSort(7);
        Store<XMaterialTypeService>(a);
        Store<XMaterialTypeService>(b);
        // Type B has one parameter, whose cell in the full layout reads "宽/P/5": the sixth
        // argument, the name and the value, joined by slashes.
        XMaterialParamEntity param(b.GetId(), QStringLiteral("P"), XMPPT_CHANGE, XMPVT_NUMBER, QStringLiteral("5"),
                                   QStringLiteral("宽"), 1);
        Store<XMaterialParamService>(param);
        XLineMaterialEntity placed(XBaseEntity::GetNewId(), a.GetId(), QStringLiteral("p"));
        Store<XLineMaterialService>(placed);
        qav::ui::custom::XEnhanceTableWidget table(nullptr, QStringLiteral("types"), {}, false, false, false, false);
        table.GetQueryObject().AppendParam(XQueryParam(QStringLiteral("enterprise_id"), XQPO_EQUAL, QStringLiteral("e1"), true));
        table.GetPage() = XPage(10, 0);
        // Turns one table row into texts: the row number first, then the cells in column order.
        // The cast drops const only to read the cells.
        auto cells = [&table](int row) {
            QStringList texts;
            const XTableRow* shown = table.GetTableWidget()->GetRowList().at(row);
            texts << shown->GetNum();
            for (XTableUnit* unit : const_cast<XTableRow*>(shown)->GetUnitList())
                texts << unit->GetValue().toString();
            return texts;
        };
        // The second argument picks the layout: false gives the full one with eight cells after
        // the row number, true the short one with four. The short one also puts the kind before
        // the code, so the columns can't be taken as a shortened copy of the full ones.
        XMaterialTypeService::GetService().Paging(table, false);
        QCOMPARE(table.GetTableWidget()->GetRowList().size(), 2);
        QCOMPARE(cells(0), (QStringList{"1", "TB", "B", XLanguage::Tr(122), "0", "宽/P/5", QColor(4, 5, 6).name(), "7", "rb"}));
        // The fifth text is the use count: 1 for A, which has one line placement, against 0 for B
        // in the first row. The cells after it are left out of the comparison.
        QCOMPARE(cells(1).mid(0, 5), (QStringList{"2", "TA", "A", XLanguage::Tr(121), "1"}));
        XMaterialTypeService::GetService().Paging(table, true);
        QCOMPARE(cells(0), (QStringList{"1", "TB", XLanguage::Tr(122), "B", "rb"}));
        // No type belongs to "e9", so this page is empty. The two rows still shown afterwards come
        // from the call before, so a caller must not read the table's rows as the result of the
        // latest query.
        table.GetQueryObject().SetParamValue(QStringLiteral("enterprise_id"), QStringLiteral("e9"));
        XMaterialTypeService::GetService().Paging(table, true);
        QCOMPARE(table.GetTableWidget()->GetRowList().size(), 2);
    }

    // Material ids of one page and counts per brand.
    void pagingAndBrands()
    {
        const QString brand = XBaseEntity::GetNewId();
        XMaterialTypeEntity type(QStringLiteral("e1"), QStringLiteral("T"), QStringLiteral("T"), QString(), XMT_LINE, QColor());
        XInfo info;
        QVERIFY(XMaterialTypeService::GetService().Save(&type, false, info));
        QStringList ids;
        for (int i = 0; i < 5; ++i) {
            XMaterialEntity material(QStringLiteral("e1"), type.GetId());
            // Three of the five materials get the brand and two have none, so the count 3 also
            // shows that materials without a brand are left out.
            material.SetBrandId(i < 3 ? brand : NULL_STRING);
            material.SetCreatetime(At(i));
            Store<XMaterialService>(material);
            // Creation times rise with i, so prepending keeps `ids` newest first. ids[0] is the
            // material from i = 4 and ids[1] the one from i = 3, the two that a first page of two
            // must hold.
            ids.prepend(material.GetId());
        }
        XQueryObject query;
        query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), XQPO_EQUAL, QStringLiteral("e1"), true));
        XPage page;
        page.SetNumPerPage(2);
        const QList<QVariant> first = XMaterialService::GetService().Paging(query, page);
        QCOMPARE(first, (QList<QVariant>{ids[0], ids[1]}));
        const QString none = XBaseEntity::GetNewId();
        const QMap<QString, int> counts = XMaterialService::GetService().GetNumByBrand({brand, none});
        QCOMPARE(counts.value(brand), 3);
        // A brand without materials must be in the map with the value 0. If the key were absent,
        // value() would return the -1 given here and the test would fail.
        QCOMPARE(counts.value(none, -1), 0);
    }

private:
    // Set once by main and read in initTestCase, where it decides which database is opened.
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// Network mode: pictures come from the stand-in's "/client/getImage".
class TestMaterialImageDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.OpenRemote(QStringLiteral("material_images"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }
    // Runs before each test function and data row. Without it, a failure mode set by one row of
    // failures would still apply in the next, and the request count in download would include
    // earlier posts.
    void init()
    {
        db_.GetServer()->ClearPathModes();
        db_.GetServer()->ClearRequests();
    }

    // One post for the list: the first picture's enterprise, every id in order (repeats kept); a
    // delivered picture goes to the first picture with its id; undelivered ones stay as they were.
    void download()
    {
        XMaterialImageEntity a(QStringLiteral("e1"), NULL_STRING, QStringLiteral("a"), false);
        XMaterialImageEntity b(QStringLiteral("e2"), NULL_STRING, QStringLiteral("b"), false);
        // The copy has the same id as `a`, which makes a list with a repeated id: the id is sent
        // twice, but only `a` gets the picture.
        XMaterialImageEntity again(a);
        XMaterialImageEntity missing(QStringLiteral("e1"), NULL_STRING, QStringLiteral("m"), false);
        // The server has no picture for this id. The 1 by 1 picture set beforehand shows whether
        // an undelivered entry is left alone or emptied.
        missing.SetPixmap(QPixmap::fromImage(QImage::fromData(Png(1, 1))));
        db_.GetServer()->SetImage(QStringLiteral("materialImage"), a.GetId(), Png(3, 2));
        db_.GetServer()->SetImage(QStringLiteral("materialImage"), b.GetId(), Png(5, 4));
        XMaterialImageService::GetService().QueryParam({&a, &b, &again, &missing},
                                                       XBeanTool::InitLoadMap({QStringLiteral("min")}));
        const QList<qav::test::XCloudRequest> requests = db_.GetServer()->GetRequests(QStringLiteral("/client/getImage"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QStringLiteral("POST"));
        // Picture b belongs to "e2", yet its id goes out in the same post under "e1", because the
        // enterprise is taken from the first picture only.
        QCOMPARE(requests.first().Field(QStringLiteral("enterpriseId")), QStringLiteral("e1"));
        QCOMPARE(requests.first().Field(QStringLiteral("type")), QStringLiteral("materialImage"));
        QCOMPARE(requests.first().Field(QStringLiteral("entityIdArray")),
                 QStringList({a.GetId(), b.GetId(), a.GetId(), missing.GetId()}).join(QLatin1Char(',')));
        QCOMPARE(a.GetPixmap().size(), QSize(3, 2));
        QCOMPARE(b.GetPixmap().size(), QSize(5, 4));
        QVERIFY(again.GetPixmap().isNull());
        QCOMPARE(missing.GetPixmap().size(), QSize(1, 1));
    }

    // A refused request, a failed post or a broken reply changes no picture; a failed post is logged.
    void failures_data()
    {
        // The mode travels through the data table as a plain int and is turned back into
        // XCloudMode where the test sets it.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("logged");
        // The one case without a log line: the server did answer, but with a refusal. In the other
        // three there was no usable answer, and that must be logged.
        QTest::newRow("result false") << int(qav::test::XCloudMode::ResultFalse) << false;
        QTest::newRow("server error") << int(qav::test::XCloudMode::Fail) << true;
        QTest::newRow("broken json") << int(qav::test::XCloudMode::Malformed) << true;
        QTest::newRow("connection refused") << int(qav::test::XCloudMode::Refuse) << true;
    }
    void failures()
    {
        QFETCH(int, mode);
        QFETCH(bool, logged);
        XMaterialImageEntity image(QStringLiteral("e1"), NULL_STRING, QStringLiteral("a"), false);
        image.SetPixmap(QPixmap::fromImage(QImage::fromData(Png(1, 1))));
        // The server does hold a 3 by 2 picture for this id, so only the mode set next keeps it
        // from arriving. If the size is still 1 by 1 afterwards, nothing was overwritten.
        db_.GetServer()->SetImage(QStringLiteral("materialImage"), image.GetId(), Png(3, 2));
        db_.GetServer()->SetPathMode(QStringLiteral("/client/getImage"), qav::test::XCloudMode(mode));
        // Used here for the log lines it gathers, not for its count. It has to exist before the
        // load, which is what writes the line.
        XStatementCounter log;
        XMaterialImageService::GetService().QueryParam({&image}, XBeanTool::InitLoadMap({QStringLiteral("min")}));
        QCOMPARE(image.GetPixmap().size(), QSize(1, 1));
        bool found = false;
        // A line counts only if it holds both the level mark and the method name, so other log
        // output from the same load is not taken for the failure report.
        for (const QString& line : log.GetLogLines())
            found = found || (line.contains(QStringLiteral("[信息:")) && line.contains(QStringLiteral("QueryParam")));
        QCOMPARE(found, logged);
        // Without "min" nothing is asked.
        db_.GetServer()->ClearRequests();
        // The key "mi" loads picture records for a material but is no request for image data.
        // GetRequests() is called without a path, so a post to any address would show.
        XMaterialImageService::GetService().QueryParam({&image}, XBeanTool::InitLoadMap({QStringLiteral("mi")}));
        QVERIFY(db_.GetServer()->GetRequests().isEmpty());
    }

private:
    qav::test::XTestDatabase db_;
};

} // namespace

// Runs the service tests on SQLite, then on MariaDB, then the download tests, and adds up the
// failed counts, so the exit code is 0 only if all three runs passed. Each test object lives in
// its own block and is gone before the next one opens its database.
int main(int argc, char** argv)
{
    QApplication app(argc, argv); // pictures are pixmaps
    int failed = 0;
    {
        TestMaterialServices sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        // The same test class with the MySQL data source, which is the one used for MariaDB. A
        // failure in the SQLite run doesn't keep this one from running.
        TestMaterialServices mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    {
        TestMaterialImageDownload remote;
        failed += QTest::qExec(&remote, argc, argv);
    }
    return failed;
}

#include "tst_material_services.moc"
