// A whole window type on a real store (SQLite, MariaDB and the stand-in cloud service): written and
// loaded back equal with its outline, parameters, formulas and nested model; a refused parameter row
// undoes the whole save; deleting removes every child row; the loader refuses nesting cycles.
#include "api_cpp/entity/doorwindow/x_arc_entity.h"
#include "api_cpp/entity/doorwindow/x_flat_opening_fan_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/produce/x_semi_finished_type_service.h"
#include "api_cpp/service/doorwindow/x_sub_window_type_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/other/x_data_root.h"
#include "x_test_database.h"
#include <QTemporaryDir>
#include "api_cpp/entity/customer/x_project_entity.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using namespace qav::service::doorwindow;

namespace {

// Remote differs from the other two in more than the way it is opened: a save there has no shared
// transaction, so the rollback checks do not apply to it.
enum class Store { Sqlite, MySql, Remote };

// The entity classes given to the store when it is opened. A class that a new test saves belongs
// in this list too.
const QStringList CLASSES{"XWindowTypeEntity", "XWindowTypeParamEntity", "XPolylineEntity", "XPolylinePointEntity",
                          "XPolylineSepEntity", "XCurveEntity", "XSubWindowTypeEntity", "XSeriesEntity", "XRepeatMaterialSelectEntity", "XSemiFinishedEntity",
                          "XProcessDrawEntity", "XBatchEntity", "XSemiFinishedTypeEntity", "XStraightLineEntity",
                          "XArcEntity", "XRectangularEntity", "XFlatOpeningFanEntity", "XTagLineEntity",
                          "XTagAngleEntity", "XTagRadiusEntity", "XLineMaterialEntity", "XSlabMaterialEntity",
                          "XPartsMaterialEntity", "XGlueMaterialEntity", "XProjectEntity"};
// The tables that must be empty once a design is deleted. Design() fills all of them except
// tb_sub_window_type, for which the deletion test adds a row.
const QStringList CHILD_TABLES{"tb_window_type_param", "tb_polyline", "tb_polyline_point", "tb_polyline_sep",
                               "tb_sub_window_type", "tb_semi_finished"};

// Builds a complete design in memory and saves nothing. The caller owns the window type; the
// children are created with new and left to the object they are appended to. The tests compare
// against the names and numbers set here, so a change here reaches them all.
std::unique_ptr<XWindowTypeEntity> Design(const QString& code)
{
    auto wt = std::make_unique<XWindowTypeEntity>(QStringLiteral("ent"), QStringLiteral("推拉窗"), code);
    auto* pl = new XPolylineEntity(wt->GetId(), true, QStringLiteral("PL1"));
    // A rectangle 1200 wide and 1000 high, its corners in order around the edge. The point at
    // index 2 is (1200, 1000), which the load test reads back.
    for (const QVector2D& p : {QVector2D(0, 0), QVector2D(1200, 0), QVector2D(1200, 1000), QVector2D(0, 1000)})
        pl->AppendPoint(new XPolylinePointEntity(p));
    pl->SetIsDrawTag(true);
    // A vertical separator at x = 600, half of the width of 1200, running the full height.
    auto* post = new XPolylineSepEntity(600, 0, 600, 1000);
    post->SetSort(1);
    pl->AppendSep(post);
    wt->AppendSub(pl);
    // The defaults of W and H equal the width and height of the outline, so the formulas below
    // agree with the drawn shape.
    wt->AppendSub(new XWindowTypeParamEntity(wt->GetId(), QStringLiteral("W"), 1200, QStringLiteral("宽")));
    wt->AppendSub(new XWindowTypeParamEntity(wt->GetId(), QStringLiteral("H"), 1000, QStringLiteral("高")));
    wt->AppendSemiFinished(new qav::entity::produce::XSemiFinishedEntity(QStringLiteral("t1"), wt->GetId(), QStringLiteral("扇")));
    wt->AppendSemiFinished(new qav::entity::produce::XSemiFinishedEntity(QStringLiteral("t2"), wt->GetId(), QStringLiteral("框")));
    wt->AppendFormula(QStringLiteral("PL1.x1=W"), false, 1, QStringLiteral("宽"));
    // The quotation marks in the remark check that the text is escaped when the formulas are
    // written as JSON and restored on loading.
    wt->AppendFormula(QStringLiteral("PL1.y2=H"), false, 2, QStringLiteral("高度\"引号\""));
    // Called last, once both formulas are on the design.
    wt->InitListToFormula();
    return wt;
}

// Turns each parameter into text such as "W=1200(宽)", so one comparison covers name, default and
// remark. The list is sorted, so the order of loading does not matter.
QStringList Params(const XWindowTypeEntity& wt)
{
    QStringList out;
    for (const XWindowTypeParamEntity* p : wt.GetParamList())
        out << QStringLiteral("%1=%2(%3)").arg(p->GetName()).arg(p->GetDefVal()).arg(p->GetRemark());
    out.sort();
    return out;
}

// Left unsorted, unlike Params, because the order of the formulas is part of what must survive.
// The script is included as well as the formula's own text.
QStringList Formulas(const XWindowTypeEntity& wt)
{
    QStringList out;
    for (const auto& f : wt.GetFormulaVector())
        out << QStringLiteral("%1|%2|%3|%4").arg(f.formula, f.remark).arg(f.sort).arg(f.script);
    return out;
}

// One object runs all the tests against one store. They share the connection, and cleanup empties
// the store after each test.
class TestWindowTypePersistence : public QObject
{
    Q_OBJECT
public:
    explicit TestWindowTypePersistence(Store store) : store_(store) {}

private slots:
    void initTestCase()
    {
        QString why;
        // The network store has its own way of opening and its own name; the two direct ones
        // differ only in the source type.
        const bool ok = store_ == Store::Remote
            ? db_.OpenRemote(QStringLiteral("window_type_net"), CLASSES, &why)
            : db_.Open(store_ == Store::MySql ? XDST_MYSQL : XDST_SQLITE, QStringLiteral("window_type"), CLASSES, &why);
        QVERIFY2(ok, qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }
    void cleanup()
    {
        // The result is not checked, because only one test creates this trigger and that test may
        // have dropped it already. A trigger left over would refuse every parameter named H in
        // later tests.
        db_.Exec(QStringLiteral("DROP TRIGGER refuse_param"));
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    void savedDesignLoadsBackEqual()
    {
        // The nested model is saved on its own first, so its row is there when the loader follows
        // the reference from the outer design.
        auto inner = Design(QStringLiteral("IN"));
        XInfo info;
        QVERIFY2(inner->Save(info), qPrintable(info.GetInfo()));

        XSeriesEntity series(QStringLiteral("ent"), QStringLiteral("brand"), QStringLiteral("S60"));
        series.SetRemark(QStringLiteral("平开"));
        QVERIFY2(series.Save(info), qPrintable(info.GetInfo()));
        auto wt = Design(QStringLiteral("C1"));
        // The design refers to the series by id only; loading must turn that id back into a series
        // object.
        wt->SetSeriesId(series.GetId());
        wt->SetLuminance(0.75);
        wt->SetIsOrtho(false);
        // A third parameter that exists only to be removed between the two saves.
        auto* gone = new XWindowTypeParamEntity(wt->GetId(), QStringLiteral("X"), 3, QString());
        wt->AppendSub(gone);
        // Refers to the nested model by its id, so the loaded tree must fetch that model from the
        // store.
        auto* sub = new XSubWindowTypeEntity(wt->GetId(), inner->GetId());
        sub->SetName(QStringLiteral("sub1"));
        wt->AppendSub(sub);
        // The other drawables of a design: a line, an arc, a rectangle, a sash and a dimension.
        QList<qav::core::XOpenglBaseEntity*> shapes{
            new XStraightLineEntity(wt->GetId(), QVector3D(0, 0, 0), QVector3D(100, 0, 0)),
            new XArcEntity(wt->GetId(), QVector3D(0, 1000, 0), QVector3D(1200, 1000, 0), 150),
            new XRectangularEntity(wt->GetId(), QVector3D(10, 10, 0), 300, 200),
            new XFlatOpeningFanEntity(wt->GetId(), 600, 0, 0, 600, 800, 1),
            new XTagLineEntity(wt->GetId(), QVector3D(0, -50, 0), XTLT_HORIZONTAL)};
        // Each entry joins a shape's name and its class. It is compared after loading, so a shape
        // that comes back as another class fails even if its name is right.
        QStringList shapeNames;
        for (qav::core::XOpenglBaseEntity* shape : shapes) {
            // The number is the count of names so far, so the shapes become S0 to S4 and the
            // rectangle, third in the list, is S2.
            shape->SetName(QStringLiteral("S%1").arg(shapeNames.size()));
            shapeNames << shape->GetName() + QLatin1Char(':') + QString::fromLatin1(shape->metaObject()->className());
            wt->AppendSub(shape);
        }
        QVERIFY2(wt->Save(info), qPrintable(info.GetInfo()));
        // The first save stores X. It is then taken off and the design saved again, so the count
        // of 2 below shows that its row is gone and that W and H were not written twice.
        QVERIFY(wt->DelParam(gone->GetId(), info));
        QVERIFY2(wt->Save(info), qPrintable(info.GetInfo()));

        // Compares the exact stored text, so a renamed key or a changed order fails here. For the
        // first formula, b holds the remark, c the formula, s the sort number 1, and a the flag
        // given as false.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT formula FROM tb_window_type WHERE id='%1'").arg(wt->GetId())).toString(),
                 QStringLiteral("[{\"a\":false,\"b\":\"宽\",\"c\":\"PL1.x1=W\",\"s\":1},"
                                "{\"a\":false,\"b\":\"高度\\\"引号\\\"\",\"c\":\"PL1.y2=H\",\"s\":2}]"));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type_param WHERE window_type_id='%1'").arg(wt->GetId())).toInt(), 2);

        XInfo loadInfo;
        std::unique_ptr<XWindowTypeEntity> loaded(XWindowTypeService::GetService().Get(wt->GetId(), loadInfo));
        QVERIFY(loaded);
        // A load without trouble leaves the message empty, and this covers the nested model too.
        QVERIFY2(loadInfo.GetInfo().isEmpty(), qPrintable(loadInfo.GetInfo()));
        QCOMPARE(loaded->GetCode(), QStringLiteral("C1"));
        QCOMPARE(loaded->GetLuminance(), 0.75);
        QCOMPARE(loaded->GetIsOrtho(), false);
        QCOMPARE(Params(*loaded), (QStringList{"H=1000(高)", "W=1200(宽)"}));
        QCOMPARE(Formulas(*loaded), Formulas(*wt));
        // The cast checks that the sub named PL1 came back as an outline and not just as some
        // drawable.
        auto* outline = qobject_cast<XPolylineEntity*>(loaded->GetSubByName(QStringLiteral("PL1")));
        QVERIFY(outline);
        QCOMPARE(outline->GetPointList().size(), 4);
        QCOMPARE(outline->GetPointList().at(2)->GetX(), 1200.0);
        QCOMPARE(outline->GetSepList().size(), 1);
        // One outline is expected although the nested model has its own PL1.
        QCOMPARE(loaded->GetWtPolyline(false).size(), 1);
        QStringList goods;
        for (auto* good : loaded->GetSemiFinishedList()) {
            // Each loaded item must point back to the window type just loaded, not merely carry
            // its id.
            QCOMPARE(good->GetOwnerWindowType(), loaded.get());
            goods << good->GetName() + good->GetTypeId();
        }
        goods.sort();
        QCOMPARE(goods, (QStringList{"扇t1", "框t2"}));
        QVERIFY(loaded->GetSeriesEntity());
        QCOMPARE(loaded->GetSeriesEntity()->GetRemark(), QStringLiteral("平开"));

        for (const QString& expected : shapeNames) {
            // Takes the part before the first colon. Class names may contain colons of their own,
            // so the split must not go by the last one.
            const QString name = expected.section(QLatin1Char(':'), 0, 0);
            qav::core::XOpenglBaseEntity* shape = loaded->GetSubByName(name);
            QVERIFY2(shape, qPrintable(expected));
            QCOMPARE(name + QLatin1Char(':') + QString::fromLatin1(shape->metaObject()->className()), expected);
            // A drawable is expected to know its window type after loading, as the semi-finished
            // goods do.
            QCOMPARE(shape->GetWindowTypeEntity(), loaded.get());
        }
        auto* rectangle = qobject_cast<XRectangularEntity*>(loaded->GetSubByName(QStringLiteral("S2")));
        QVERIFY(rectangle);
        QCOMPARE(rectangle->GetX(), 10.0);

        // Finding the nesting row is not enough: its model must have been loaded with it.
        auto* nested = qobject_cast<XSubWindowTypeEntity*>(loaded->GetSubByName(QStringLiteral("sub1")));
        QVERIFY(nested && nested->GetSubWindowTypeEntity());
        XWindowTypeEntity* model = nested->GetSubWindowTypeEntity();
        QCOMPARE(model->GetCode(), QStringLiteral("IN"));
        QCOMPARE(Formulas(*model), Formulas(*inner));
        // The links upward are checked as well: from the model to the row that holds it, and from
        // the model to the outer window type.
        QCOMPARE(model->GetParentSubWindowType(), nested);
        QCOMPARE(model->GetParentWindowType(), loaded.get());
        // The nested parameter is reachable by the owner's dotted write.
        XInfo write;
        // The name before the dot selects the sub and the one after it the parameter. The text
        // "900" becomes the number 900 in the nested model; the change is not saved.
        QVERIFY(loaded->SetPropertyVal(QStringLiteral("sub1.W"), QStringLiteral("900"), write));
        QCOMPARE(model->GetParamByName(QStringLiteral("W"))->GetDefVal(), 900.0);

        // A series marked deleted removes its row; the window types it holds stay in memory.
        series.AppendWindowType(new XWindowTypeEntity());
        // Marking changes only the entity's state; the Save that follows removes the row.
        series.SetEntityDel();
        QVERIFY2(series.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_series")).toInt(), 0);
        QCOMPARE(series.GetWindowTypeList().size(), 1);
    }

    // The second parameter's row is refused: nothing of the design stays written and the entities
    // keep their states; without a shared transaction (network mode) the save stops there.
    void refusedParameterUndoesTheSave()
    {
        // The condition lets W through and refuses H, so the failure comes after the save has
        // begun writing parameters. Both triggers raise the same text, so the check on the message
        // serves every store.
        const bool mysql = db_.GetIsMySql();
        QVERIFY(db_.Exec(mysql ? QStringLiteral("CREATE TRIGGER refuse_param BEFORE INSERT ON tb_window_type_param "
                                                "FOR EACH ROW IF NEW.name = 'H' THEN SIGNAL SQLSTATE '45000' "
                                                "SET MESSAGE_TEXT = 'refused'; END IF")
                               : QStringLiteral("CREATE TRIGGER refuse_param BEFORE INSERT ON tb_window_type_param "
                                                "WHEN NEW.name = 'H' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        auto wt = Design(QStringLiteral("C1"));
        XInfo info;
        QVERIFY(!wt->Save(info));
        QVERIFY(!info.GetIsFunResult());
        QVERIFY2(info.GetInfo().contains(QStringLiteral("refused")), qPrintable(info.GetInfo()));
        // This holds for the network store too, although it cannot roll back: the parameters come
        // before the outline, so a save that stops at H has not reached it.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_polyline")).toInt(), 0);
        // The checks below need a rollback. Without a shared transaction, rows written before the
        // refused one may remain.
        if (store_ == Store::Remote)
            return;
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type")).toInt(), 0);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type_param")).toInt(), 0);
        // The entities had state 0 before the save. If a failed save moved them on, the retry
        // below could take rows that were rolled back for stored ones.
        QCOMPARE(wt->GetEntityState(), 0);
        QCOMPARE(wt->GetParamList().first()->GetEntityState(), 0);

        // Once the store accepts the rows, the same design saves in full.
        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_param")));
        // The first XInfo already holds the failure, so the retry gets a new one.
        XInfo again;
        QVERIFY2(wt->Save(again), qPrintable(again.GetInfo()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type_param")).toInt(), 2);
    }

    void deletingRemovesEveryChildRow()
    {
        auto wt = Design(QStringLiteral("C1"));
        // Design() has no nesting, so this row is added to fill tb_sub_window_type. It names a
        // model that is not stored, which does not prevent the save.
        wt->AppendSub(new XSubWindowTypeEntity(wt->GetId(), QStringLiteral("other")));
        XInfo info;
        QVERIFY2(wt->Save(info), qPrintable(info.GetInfo()));
        // Shows that every child table has rows first; otherwise the checks for zero after the
        // deletion would pass without proving anything.
        for (const QString& table : CHILD_TABLES)
            QVERIFY2(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt() > 0, qPrintable(table));
        // The deletion must also cope with a child that has no row in the store.
        wt->AppendSub(new XWindowTypeParamEntity(wt->GetId(), QStringLiteral("N"), 1, QString())); // never written
        // Its picture goes with it; another design's picture stays.
        QTemporaryDir root;
        // Pictures are looked up under this root, so it points to a temporary directory while the
        // test writes and deletes files.
        XDataRoot::SetPath(root.path());
        XWindowTypeEntity other;
        // Saving an image does not create missing directories, so the picture directory is made
        // first.
        QVERIFY(QDir().mkpath(XWindowTypeEntity::GetDir()));
        for (const QString& path : {wt->GetPath(), other.GetPath()})
            QVERIFY(XWindowTypeEntity::GetDefImage().save(path));
        // The mark alone deletes nothing; the Save below removes the rows and the picture.
        wt->SetEntityDel();
        QVERIFY2(wt->Save(info), qPrintable(info.GetInfo()));
        QVERIFY(!wt->GetExists());
        QVERIFY(other.GetExists());
        // The root is shared by the whole process, so it is set back before the temporary
        // directory disappears at the end of the test.
        XDataRoot::SetPath(QString());
        // State 4 is what the entity holds once its deletion has been saved.
        QCOMPARE(wt->GetEntityState(), 4);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type")).toInt(), 0);
        for (const QString& table : CHILD_TABLES)
            QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(), 0);
    }

    // A stored cycle (A holds B, B holds A) loads A > B and stops with a message instead of recursing.
    void loaderRefusesNestingCycles()
    {
        // Both designs are complete, so the cycle lies in otherwise ordinary data.
        auto a = Design(QStringLiteral("A"));
        auto b = Design(QStringLiteral("B"));
        auto* aHoldsB = new XSubWindowTypeEntity(a->GetId(), b->GetId());
        aHoldsB->SetName(QStringLiteral("sb"));
        a->AppendSub(aHoldsB);
        auto* bHoldsA = new XSubWindowTypeEntity(b->GetId(), a->GetId());
        bHoldsA->SetName(QStringLiteral("sa"));
        b->AppendSub(bHoldsA);
        XInfo info;
        // A is saved while the B it refers to has no row yet, so saving does not require the
        // nested model to be stored. The cycle is complete once B is written too.
        QVERIFY(a->Save(info) && b->Save(info));

        XInfo load;
        std::unique_ptr<XWindowTypeEntity> loaded(XWindowTypeService::GetService().Get(a->GetId(), load));
        QVERIFY(loaded);
        auto* sb = qobject_cast<XSubWindowTypeEntity*>(loaded->GetSubByName(QStringLiteral("sb")));
        QVERIFY(sb && sb->GetSubWindowTypeEntity());
        // The path is A > sb > B > sa. The row sa is loaded, but the model behind it would be A
        // again, so it stays null.
        auto* sa = qobject_cast<XSubWindowTypeEntity*>(sb->GetSubWindowTypeEntity()->GetSubByName(QStringLiteral("sa")));
        QVERIFY(sa);
        QVERIFY(!sa->GetSubWindowTypeEntity());
        // The message must also name the id of A, the model that would have been opened a second
        // time.
        QVERIFY2(load.GetInfo().contains(QStringLiteral("循环引用")) && load.GetInfo().contains(a->GetId()),
                 qPrintable(load.GetInfo()));

        // The service's check refuses adding the same nesting in the first place.
        const QList<XSubWindowTypeEntity*> rows{aHoldsB};
        // The only row says that A holds B. The second argument is the model that receives and the
        // third the one put into it, so this asks to put A into B and is refused.
        QVERIFY(!XSubWindowTypeService::GetIsAdd(rows, b->GetId(), a->GetId()).GetIsFunResult());
        // A model may not hold itself, and this is refused even with no stored nesting at all.
        QVERIFY(!XSubWindowTypeService::GetIsAdd({}, a->GetId(), a->GetId()).GetIsFunResult());
        // The opposite case: "c" holds nothing, so putting it into A closes no cycle.
        QVERIFY(XSubWindowTypeService::GetIsAdd(rows, a->GetId(), QStringLiteral("c")).GetIsFunResult());
        QCOMPARE(XSubWindowTypeService::GetIsAdd(rows, b->GetId(), a->GetId()).GetInfo(),
                 QStringLiteral("子模型包含当前模型，会形成循环引用，不可以添加！"));
    }

    void loaderCapsTheNestingDepth()
    {
        // A chain of distinct models deeper than the cap: the loader stops at the cap with a message.
        std::vector<std::unique_ptr<XWindowTypeEntity>> chain;
        // The loop includes its upper bound, so the chain has three models more than the cap: with
        // a cap of 10 it would be 13. None occurs twice, so only the depth rule can stop the
        // loader.
        for (int i = 0; i <= XWindowTypeService::MAX_NESTING_DEPTH + 2; ++i)
            chain.push_back(std::make_unique<XWindowTypeEntity>(QStringLiteral("ent"), QStringLiteral("m%1").arg(i), QString()));
        XInfo info;
        for (size_t i = 0; i < chain.size(); ++i) {
            // Each model holds the next one and the last holds none. The reference is saved before
            // the model it names is stored.
            if (i + 1 < chain.size())
                chain[i]->AppendSub(new XSubWindowTypeEntity(chain[i]->GetId(), chain[i + 1]->GetId()));
            QVERIFY2(chain[i]->Save(info), qPrintable(info.GetInfo()));
        }
        XInfo load;
        std::unique_ptr<XWindowTypeEntity> top(XWindowTypeService::GetService().Get(chain.front()->GetId(), load));
        int depth = 0;
        // Follows the first sub of each model downwards and counts the models until one is
        // missing. Every model here has at most one sub, and it is a nested model.
        for (XWindowTypeEntity* m = top.get(); m; ++depth) {
            auto subs = m->GetSubList(false, false);
            m = subs.isEmpty() ? nullptr : qobject_cast<XSubWindowTypeEntity*>(subs.first())->GetSubWindowTypeEntity();
        }
        // The cap counts the levels below the top, so the top model comes on top of it: with a cap
        // of 10, 11 models are loaded and the rest of the chain is left out.
        QCOMPARE(depth, XWindowTypeService::MAX_NESTING_DEPTH + 1);
        QVERIFY2(load.GetInfo().contains(QStringLiteral("上限")), qPrintable(load.GetInfo()));
    }

    // The production records a window type reaches through its door/window round-trip their rows,
    // the process drawing's number included.
    void productionRecordsRoundTrip()
    {
        using namespace qav::entity::produce;
        // The batch's project is stored: a batch is written only under a stored project.
        qav::entity::customer::XProjectEntity project(QStringLiteral("ent"), QStringLiteral("项目"));
        XInfo stored;
        QVERIFY2(project.Save(stored), qPrintable(stored.GetInfo()));
        XBatchEntity batch(QStringLiteral("ent"), project.GetId(), QStringLiteral("第1批"));
        batch.SetDesigner(QStringLiteral("王工"));
        // The drawing refers to its batch by id, and the batch refers to the project saved above.
        XProcessDrawEntity draw(QStringLiteral("ent"), batch.GetId(), QStringLiteral("dw"), QStringLiteral("C1-图"));
        draw.SetNumber(QStringLiteral("PD-0007"));
        draw.SetAmound(2);
        draw.SetRightSymmetricAmound(3);
        draw.SetUnitArea(1.44);
        XSemiFinishedTypeEntity type(QStringLiteral("ent"), QStringLiteral("扇"), QStringLiteral("备注"));
        XInfo info;
        // The saves run from left to right and stop at the first failure, so the batch is written
        // before the drawing that names it and the message belongs to the save that failed.
        QVERIFY2(batch.Save(info) && draw.Save(info) && type.Save(info), qPrintable(info.GetInfo()));

        std::unique_ptr<XProcessDrawEntity> d(qav::service::produce::XProcessDrawService::GetService().Get(draw.GetId()));
        QVERIFY(d);
        QCOMPARE(d->GetNumber(), QStringLiteral("PD-0007"));
        QCOMPARE(d->GetBatchId(), batch.GetId());
        // Checks two counts at once: 2 * 10 + 3 = 23. If the two columns were swapped, the result
        // would be 32.
        QCOMPARE(d->GetAmound() * 10 + d->GetRightSymmetricAmound(), 23);
        QCOMPARE(d->GetUnitArea(), 1.44);
        QCOMPARE(d->GetName(), QStringLiteral("C1-图"));
        std::unique_ptr<XBatchEntity> b(qav::service::produce::XBatchService::GetService().Get(batch.GetId()));
        QVERIFY(b);
        QCOMPARE(b->GetDesigner(), QStringLiteral("王工"));
        // Compared in whole seconds, so a store that does not keep milliseconds passes as well.
        QCOMPARE(b->GetBeginDatetime().toSecsSinceEpoch(), batch.GetBeginDatetime().toSecsSinceEpoch());
        std::unique_ptr<XSemiFinishedTypeEntity> t(qav::service::produce::XSemiFinishedTypeService::GetService().Get(type.GetId()));
        QVERIFY(t);
        // Name and remark are joined, so one comparison covers both columns and their order.
        QCOMPARE(t->GetName() + t->GetRemark(), QStringLiteral("扇备注"));
    }

private:
    // Set once by the constructor; it decides how the store is opened and which checks apply to
    // it.
    Store store_;
    qav::test::XTestDatabase db_;
};

} // namespace

// Runs the whole set of tests once for each store and returns the total number of failures, so 0
// means that all three passed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (Store store : {Store::Sqlite, Store::MySql, Store::Remote}) {
        // A new object for each store, so each pass opens and closes its own connection.
        TestWindowTypePersistence test(store);
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}
#include "tst_window_type_persistence.moc"
