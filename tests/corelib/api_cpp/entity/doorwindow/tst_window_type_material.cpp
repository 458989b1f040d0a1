// The material listing of a window type: left/right counts from the instance, nested models and
// symmetric parts, cut angles, filters, the order of the records, unconfigured material types,
// where each material type is used, and the clean-up of script-produced elements.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialType;
using qav::entity::material::XMaterialTypeEntity;

namespace {

// An instance of `left` left-hand and `right` right-hand copies of one window type W1, with one
// material type per kind (sorts: profile 1, sheet 1, part 1, glue 1).
struct Fixture
{
    // Declared ahead of doorWindow, so it is destroyed after it; the window type keeps a pointer
    // to this enterprise, which must therefore live longer.
    qav::entity::customer::XEnterpriseEntity enterprise;
    XDoorWindowEntity doorWindow;
    // Handed to doorWindow in the constructor, which then owns it; the fixture keeps the bare
    // pointer for convenience and must not delete it.
    XWindowTypeEntity* wt = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("W1"), QStringLiteral("c"));
    XMaterialTypeEntity* types[4] = {};
    Fixture(int left, int right, bool symmetric = true)
    {
        // The array index doubles as the XMaterialType value, so types[kind] in Place always has
        // the matching kind. The names K0 to K3 matter too: a formula in whereMaterialTypesAreUsed
        // refers to K0.
        for (int kind = 0; kind < 4; ++kind) {
            types[kind] = new XMaterialTypeEntity(enterprise.GetId(), QStringLiteral("K%1").arg(kind), QString(),
                                                  QString(), XMaterialType(kind), QColor(1, 2, 3));
            types[kind]->SetSort(1);
            enterprise.AppendMaterialType(types[kind]);
        }
        // The plain amount is the left-hand count and the right symmetric amount the right-hand
        // one: Fixture(2, 3) stands for five windows, two left and three right.
        doorWindow.SetAmound(left);
        doorWindow.SetRightSymmetricAmound(right);
        doorWindow.SetName(QStringLiteral("C1"));
        doorWindow.SetWindowTypeEntity(wt);
        wt->SetIsSymmetric(symmetric);
        wt->SetSeriesEnterprise(&enterprise);
    }
    // The body runs before the members are destroyed, so the window type lets go of the enterprise
    // while both still exist.
    ~Fixture() { wt->SetSeriesEnterprise(nullptr); }
    // T has to suit `kind`, because nothing here checks it: lines go with 0, sheets with 1, parts
    // with 2, glue with 3. The owner may also be a nested model; the material type still comes
    // from this fixture's enterprise. The returned pointer belongs to the owner and is meant for
    // further set-up.
    template <typename T>
    T* Place(XWindowTypeEntity* owner, int kind, const QString& name, int amount = 1)
    {
        auto* placed = new T(owner->GetId(), types[kind]->GetId(), name);
        placed->SetAmound(amount);
        owner->AppendSub(placed);
        return placed;
    }
};

// One run of the listing with its results. It owns the records and deletes them when it goes out
// of scope, so pointers taken from `records` must not outlive it. Tests that list twice use a new
// Listing for each run.
struct Listing
{
    QList<XMaterialEntity*> records;
    XInfo info;
    ~Listing() { qDeleteAll(records); }
    void Run(XWindowTypeEntity& wt, const QList<XMaterialType>& kinds = {}, bool isPm = false)
    {
        // This switch travels as a named parameter inside the info object, which also carries the
        // results back, so it has to be set before GetMaterial is called.
        if (isPm)
            info.AppendParam(QStringLiteral("isPm"), true);
        wt.GetMaterial(records, info, 0, kinds, {}, true);
    }
    // The names of the listed placed materials, found in the model and its nested models.
    QStringList Names(const XWindowTypeEntity& wt) const
    {
        // A record knows the id of its placed material but not the name, so the names are
        // collected by id first.
        QMap<QString, QString> byId;
        QList<const XWindowTypeEntity*> models{&wt};
        // Nested models are appended to the list while it is being walked, so the loop goes by
        // index and reads size() anew each time; iterators could be invalidated by the append. It
        // ends because no model here contains itself.
        for (int i = 0; i < models.size(); ++i) {
            for (XBaseEntity* sub : models.at(i)->GetSubList(false, true)) {
                byId.insert(sub->GetId(), sub->GetName());
                if (auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub); nested && nested->GetSubWindowTypeEntity())
                    models.append(nested->GetSubWindowTypeEntity());
            }
        }
        QStringList names;
        // The order of the records is kept, and an id that was not found yields an empty name, so
        // a stray record shows up in the comparison instead of vanishing.
        for (const XMaterialEntity* record : records)
            names << byId.value(record->GetWindowTypeMaterialId());
        return names;
    }
};

// Each test builds its own Fixture, so no counts, sorts or entities carry over from one test or
// data row to the next.
class TestWindowTypeMaterial : public QObject
{
    Q_OBJECT

private slots:
    void countsOfTheInstance_data()
    {
        QTest::addColumn<bool>("symmetric");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("rightAmount");
        QTest::addColumn<int>("left");
        // Both hands count: 4 x (2 + 3) = 20.
        QTest::newRow("symmetric") << true << 4 << 20 << 2;
        // The two left-hand copies drop out, giving 4 x 3 = 12, and the reported left count
        // becomes 0.
        QTest::newRow("not symmetric") << false << 4 << 12 << 0;
        // A negative amount is multiplied through, -1 x 5 = -5; it is not treated like 0, which
        // suppresses the record.
        QTest::newRow("negative amount") << true << -1 << -5 << 2;
    }
    void countsOfTheInstance()
    {
        QFETCH(bool, symmetric);
        QFETCH(int, amount);
        QFETCH(int, rightAmount);
        QFETCH(int, left);
        Fixture f(2, 3, symmetric);
        auto* bar = f.Place<XLineMaterialEntity>(f.wt, 0, QStringLiteral("L1"), amount);
        bar->SetPosition(QStringLiteral("top"));
        f.Place<XLineMaterialEntity>(f.wt, 0, QStringLiteral("L0"), 0); // amount 0: no record
        Listing listing;
        listing.Run(*f.wt);
        QVERIFY(listing.info.GetIsFunResult());
        QCOMPARE(listing.records.size(), 1);
        const XMaterialEntity* record = listing.records.first();
        QCOMPARE(record->GetRightAmound(), rightAmount);
        // A line has no hand of its own, so left-hand and right-hand windows are added together on
        // the right side of the record. Compare symmetricPartSwapsHands, where the two stay apart.
        QCOMPARE(record->GetLeftAmound(), 0);
        // The record has no id of its own; the link back to the model is the id of the placed
        // material, checked next.
        QCOMPARE(record->GetId(), NULL_STRING);
        QCOMPARE(record->GetWindowTypeMaterialId(), bar->GetId());
        // The position map counts pieces per position text, so the single bar puts its whole total
        // under "top".
        QCOMPARE(record->GetPositionMap().value(QStringLiteral("top")), rightAmount);
        QCOMPARE(listing.info.GetParam(QStringLiteral("leftSymmetricAmound")).toInt(), left);
        QCOMPARE(listing.info.GetParam(QStringLiteral("rightSymmetricAmound")).toInt(), 3);
        QCOMPARE(listing.info.GetParam(QStringLiteral("notConfigMaterialTypeIdList")).toString(), QString());
    }

    // A part marked symmetric keeps the hands separate: one part per window gives 3 right and 2
    // left. Setting its own hand flag exchanges the two numbers, while the window counts stay the
    // same.
    void symmetricPartSwapsHands()
    {
        Fixture f(2, 3);
        auto* part = f.Place<XPartsMaterialEntity>(f.wt, 2, QStringLiteral("P1"));
        part->SetIsSymmetric(true);
        Listing right;
        right.Run(*f.wt);
        QCOMPARE(right.records.first()->GetRightAmound(), 3);
        QCOMPARE(right.records.first()->GetLeftAmound(), 2);
        QVERIFY(right.records.first()->GetIsSymmetric());
        part->SetIsSymmetricLeftOrRight(true);
        Listing left;
        left.Run(*f.wt);
        QCOMPARE(left.records.first()->GetRightAmound(), 2);
        QCOMPARE(left.records.first()->GetLeftAmound(), 3);
    }

    // The counts of the outer window are multiplied by the amount of the sub window type, and its
    // hand flag swaps them: left 2 x 3 = 6, right 2 x 2 = 4. The inner line then needs 6 + 4 = 10
    // pieces.
    void nestedModelMultiplies()
    {
        Fixture f(2, 3);
        auto* inner = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("IN"), QString());
        inner->SetIsSymmetric(true);
        f.Place<XLineMaterialEntity>(inner, 0, QStringLiteral("IL"), 1);
        auto* sub = new XSubWindowTypeEntity(f.wt->GetId(), inner->GetId());
        sub->SetAmound(2);
        sub->SetLeftOrRight(true);
        sub->SetSubWindowTypeEntity(inner);
        f.wt->AppendSub(sub);
        Listing listing;
        listing.Run(*f.wt);
        // The listing stores these counts on the sub window type as it passes through, so they can
        // be read only after Run.
        QCOMPARE(sub->GetCurLeftAmound(), 6);
        QCOMPARE(sub->GetCurRightAmound(), 4);
        QCOMPARE(listing.records.size(), 1);
        QCOMPARE(listing.records.first()->GetRightAmound(), 10);
        // The info parameters describe the outer instance and are not overwritten by the 6 and 4
        // of the nested model.
        QCOMPARE(listing.info.GetParam(QStringLiteral("leftSymmetricAmound")).toInt(), 2);
        QCOMPARE(listing.info.GetParam(QStringLiteral("rightSymmetricAmound")).toInt(), 3);

        // A model that is not symmetric takes every copy as right-hand; the hand is not recorded.
        inner->SetIsSymmetric(false);
        sub->SetEntityState(1);
        // The state is read back after setting it, so the later check shows that listing leaves
        // the entity's state untouched even though it rewrites the current counts.
        const int state = sub->GetEntityState();
        Listing plain;
        plain.Run(*f.wt);
        // With the inner model not symmetric, 2 x (2 + 3) = 10 copies all land on the right.
        QCOMPARE(sub->GetCurLeftAmound(), 0);
        QCOMPARE(sub->GetCurRightAmound(), 10);
        QCOMPARE(plain.records.first()->GetRightAmound(), 10);
        QVERIFY(sub->GetLeftOrRight());
        QCOMPARE(sub->GetEntityState(), state);

        // A sub window type of amount 0 contributes nothing.
        sub->SetAmound(0);
        Listing none;
        none.Run(*f.wt);
        QVERIFY(none.records.isEmpty());
    }

    void cutAnglesAndSheetSizes()
    {
        Fixture f(0, 1);
        auto* v = f.Place<XLineMaterialEntity>(f.wt, 0, QStringLiteral("V"));
        // Endpoint type 2 is expected to give -1 for both angles and a V in the specification
        // text, in place of real cut angles.
        v->SetEndpointType(2);
        v->SetLength(1000);
        auto* custom = f.Place<XLineMaterialEntity>(f.wt, 0, QStringLiteral("C"));
        // Endpoint type 3 takes the angles set on the line itself, here 30 and 60.
        custom->SetEndpointType(3);
        custom->SetBaseAngle(30).SetEndpointAngle(60);
        // Keeps C behind V, because the checks below read the records by index.
        custom->SetSort(1);
        auto* sheet = f.Place<XSlabMaterialEntity>(f.wt, 1, QStringLiteral("G"));
        // Only the length is set; the width stays at the outline's 100, so the area must be 1200 x
        // 100 = 120000.
        sheet->SetLength(1200);
        Listing listing;
        listing.Run(*f.wt);
        QCOMPARE(listing.records.size(), 3);
        const XMaterialEntity* vr = listing.records.at(0);
        QCOMPARE(vr->GetBeginAngle(), -1.0);
        QCOMPARE(vr->GetEndAngle(), -1.0);
        QVERIFY2(vr->GetStrSpecifications().contains(QLatin1Char('V')), qPrintable(vr->GetStrSpecifications()));
        QCOMPARE(vr->GetLength(), 1000.0);
        const XMaterialEntity* cr = listing.records.at(1);
        QCOMPARE(cr->GetBeginAngle(), 30.0);
        QCOMPARE(cr->GetEndAngle(), 60.0);
        QCOMPARE(cr->GetLength(), 1000.0); // length 0: the shown length
        const XMaterialEntity* sr = listing.records.at(2);
        QCOMPARE(sr->GetLength(), 1200.0);
        QCOMPARE(sr->GetWidth(), 100.0);
        QCOMPARE(sr->GetSlabArea(), 120000.0); // the cut piece's, not its 100 x 100 outline's
        QVERIFY(sr->GetSlabMaterialEntity());
        // The record carries a sheet entity of its own, distinct from the one placed in the model.
        QVERIFY(sr->GetSlabMaterialEntity() != sheet);
    }

    // Records are ordered by kind, then by the sort of the placed material, then by order of
    // placing. L2 is placed before L1 but has the higher sort; L1 and L1b tie at 1 and keep their
    // order.
    void orderAndFilters()
    {
        Fixture f(0, 1);
        f.types[1]->SetSort(0); // sheets still come after profiles: the kind decides first
        f.Place<XSlabMaterialEntity>(f.wt, 1, QStringLiteral("G"));
        f.Place<XLineMaterialEntity>(f.wt, 0, QStringLiteral("L2"))->SetSort(2);
        f.Place<XGlueMaterialEntity>(f.wt, 3, QStringLiteral("J"));
        f.Place<XLineMaterialEntity>(f.wt, 0, QStringLiteral("L1"))->SetSort(1);
        f.Place<XLineMaterialEntity>(f.wt, 0, QStringLiteral("L1b"))->SetSort(1);
        Listing all;
        all.Run(*f.wt);
        QCOMPARE(all.Names(*f.wt), (QStringList{"L1", "L1b", "L2", "G", "J"}));

        // The kind filter must reach into nested models as well: IG sits one level down and is
        // listed after the outer sheet.
        auto* inner = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("IN"), QString());
        f.Place<XSlabMaterialEntity>(inner, 1, QStringLiteral("IG"));
        auto* sub = new XSubWindowTypeEntity(f.wt->GetId(), inner->GetId());
        sub->SetSubWindowTypeEntity(inner);
        f.wt->AppendSub(sub);
        Listing sheets;
        sheets.Run(*f.wt, {XMaterialType::XMT_SLAB});
        QCOMPARE(sheets.Names(*f.wt), (QStringList{"G", "IG"}));

        Listing pm;
        pm.Run(*f.wt, {}, true); // no project material resolves: nothing is listed
        QVERIFY(pm.records.isEmpty());
        QVERIFY(pm.info.GetIsFunResult());
    }

    // A material whose type id the enterprise does not know gets no record; its id is reported
    // instead. The ids appear once each, in order of first use: gone-b, gone-a, gone-b becomes
    // "gone-b,gone-a".
    void unconfiguredMaterialTypesAreReported()
    {
        Fixture f(0, 1);
        f.wt->AppendSub(new XLineMaterialEntity(f.wt->GetId(), QStringLiteral("gone-b"), QStringLiteral("X1")));
        f.Place<XLineMaterialEntity>(f.wt, 0, QStringLiteral("L1"));
        f.wt->AppendSub(new XLineMaterialEntity(f.wt->GetId(), QStringLiteral("gone-a"), QStringLiteral("X2")));
        f.wt->AppendSub(new XLineMaterialEntity(f.wt->GetId(), QStringLiteral("gone-b"), QStringLiteral("X3")));
        Listing listing;
        listing.Run(*f.wt);
        QCOMPARE(listing.Names(*f.wt), QStringList{"L1"});
        QCOMPARE(listing.info.GetParam(QStringLiteral("notConfigMaterialTypeIdList")).toString(),
                 QStringLiteral("gone-b,gone-a"));
        // This list holds known and unknown ids alike, again without duplicates, so four lines
        // give three entries.
        QCOMPARE(f.wt->GetMaterialTypeIdListBySub(),
                 (QList<QVariant>{QStringLiteral("gone-b"), f.types[0]->GetId(), QStringLiteral("gone-a")}));
    }

    // The map goes from series id to material type id to window type id, ending in texts that
    // begin with project, instance and window names: E-C1-W1. A formula counts as a use when it
    // names the type, as K0 does here, and is listed ahead of the placed line.
    void whereMaterialTypesAreUsed()
    {
        Fixture f(0, 1);
        qav::entity::customer::XEngineeringEntity job;
        job.SetName(QStringLiteral("E"));
        f.doorWindow.SetParentEngineering(&job);
        f.wt->SetSeriesId(QStringLiteral("S"));
        f.Place<XLineMaterialEntity>(f.wt, 0, QStringLiteral("L1"))->SetPosition(QStringLiteral("top"));
        f.wt->AppendFormula(QStringLiteral("L1.length=K0.width+1"), false);
        QMap<QString, QMap<QString, QMap<QString, QVector<QString>>>> map;
        f.wt->GetSIdAndMtIdAndWtIdAndPosition(map);
        const QVector<QString> texts = map[QStringLiteral("S")][f.types[0]->GetId()][f.wt->GetId()];
        QCOMPARE(texts, (QVector<QString>{"E-C1-W1-L1.length=K0.width+1", "E-C1-W1-L1,位置:top"}));
        // `job` was declared after the fixture and is destroyed before it, so the instance must
        // drop its pointer to it first.
        f.doorWindow.SetParentEngineering(nullptr);
        QCOMPARE(f.wt->GetSeriesIdBySub(), QList<QVariant>{QStringLiteral("S")});
    }

    // A polyline id marks an element as script-produced. With state 1 it stays in the list and is
    // flagged as deleted; with state 0 it is taken out altogether, so `fresh` must not be used
    // after the call. `hand` has no polyline id and is left alone.
    void cleanUpOfScriptProducedElements()
    {
        Fixture f(0, 1);
        auto* hand = f.Place<XLineMaterialEntity>(f.wt, 0, QStringLiteral("hand"));
        auto* stored = f.Place<XLineMaterialEntity>(f.wt, 0, QStringLiteral("stored"));
        stored->SetPolylineId(QStringLiteral("pl"));
        stored->SetEntityState(1);
        auto* fresh = f.Place<XLineMaterialEntity>(f.wt, 0, QStringLiteral("fresh"));
        fresh->SetPolylineId(QStringLiteral("pl"));
        fresh->SetEntityState(0);
        f.wt->AppendFormula(QStringLiteral("hand.length=1"), false);
        // The flag true sets this formula apart from the one above; the clean-up removes it and
        // keeps the formula added with false.
        f.wt->AppendFormula(QStringLiteral("stored.length=2"), true);
        f.wt->SetMaterialFormulaSemiFinishedObsoleteByPolyline();
        const QVector<XBaseEntity*> subs = f.wt->GetSubList(false, true);
        QCOMPARE(subs.size(), 2);
        QCOMPARE(subs.at(0), hand);
        QCOMPARE(subs.at(1), stored);
        QVERIFY(!hand->GetIsDelEntityState());
        QVERIFY(stored->GetIsDelEntityState());
        QCOMPARE(f.wt->GetFormulaVector().size(), 1);
        QCOMPARE(f.wt->GetFormulaVector().first().formula, QStringLiteral("hand.length=1"));
    }
};

} // namespace

// Supplies a main() of its own, so this suite is a separate executable and is not one of those
// called from the shared main.
QTEST_GUILESS_MAIN(TestWindowTypeMaterial)
#include "tst_window_type_material.moc"
