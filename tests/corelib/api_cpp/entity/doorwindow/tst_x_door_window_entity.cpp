// The door/window instance in memory: quantities and their texts, picture order and the composite
// picture, ownership of its lists and copies, parent lookups, named values, print fields, the cost
// analysis layout and the menu; the picture record's bounds; the cost records' texts.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/widget/x_action.h"
#include "x_test_database.h"
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using namespace qav::entity::produce;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {

// An instance with a window type (symmetric or not; titles 左 and 右), or none when kind is 0.
std::unique_ptr<XDoorWindowEntity> Instance(int kind, int left, int right)
{
    // Kind 1 builds a symmetric window type and kind 2 a plain one. With kind 0 the instance is
    // left without a window type, the state in which its real quantity cannot be worked out.
    auto doorWindow = std::make_unique<XDoorWindowEntity>();
    if (kind > 0) {
        auto* windowType = new XWindowTypeEntity();
        windowType->SetIsSymmetric(kind == 1);
        windowType->SetLeftSymmetricTitle(QStringLiteral("左"));
        windowType->SetRightSymmetricTitle(QStringLiteral("右"));
        doorWindow->SetWindowTypeEntity(windowType);
    }
    // Both sides are stored whatever the kind. Which of them count is settled later by the window
    // type: for 4 and 3, a symmetric one gives 7 and a plain one only the right amount, 3.
    doorWindow->SetAmound(left).SetRightSymmetricAmound(right);
    return doorWindow;
}

// Asks an entity for a value by name, as print fields do. The info comes by value, so a caller can
// reuse one parameter set for several questions without an earlier answer being left in its own
// object.
QVariant Value(XBaseEntity& entity, const QString& name, XInfo info = XInfo())
{
    entity.GetProperty(name, info);
    // An unanswered name comes back as an invalid QVariant, which keeps "not known" apart from a
    // known but empty text. The tests rely on this with isValid().
    return info.GetIsFunResult() ? info.GetParam(QStringLiteral("value")) : QVariant();
}

// Parses a widget's stored property text. Text that is not a JSON object gives an empty object,
// from which Number then reads 0 for each key.
QJsonObject Json(const XPrintWidgetEntity* widget)
{
    return QJsonDocument::fromJson(widget->GetPropertyText().toUtf8()).object();
}

// Each property is itself an object with its number under "value", such as {"x": {"value": 22}}. A
// missing key at either level reads as 0 and raises no error.
double Number(const QJsonObject& json, const char* key)
{
    return json.value(QLatin1String(key)).toObject().value(QStringLiteral("value")).toDouble();
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot once per row
// where a matching _data slot exists. The objects under test are built inside each slot, so the
// slots share only the temporary data root. Because the class has Q_OBJECT and lives in a source
// file, the generated moc file has to be included after it.
class TestDoorWindowEntity : public QObject
{
    Q_OBJECT

    QTemporaryDir root_;

private slots:
    // Runs once before the first test. Picture paths are built from the data root, so it must
    // point to the temporary directory before any picture is saved or looked up.
    void initTestCase() { XDataRoot::SetPath(root_.path()); }
    // Runs once after the last test, while root_ still exists; the directory goes away with the
    // test object.
    void cleanupTestCase() { XDataRoot::SetPath(QString()); }

    // Real quantity, the symmetric sum and the quantity text; kind 1 symmetric, 2 plain, 0 none.
    void quantities_data()
    {
        // The kind column is the argument of Instance(). The text column is what both the
        // instance's own amounts and the sums over its process drawings must produce.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("real");
        QTest::addColumn<QString>("text");
        QTest::newRow("new symmetric") << 1 << 1 << 1 << 2 << "2(左1,右1)";
        // For a plain window type only the right amount counts. With 1 and 1 that cannot be told
        // from the left one; the row with 4 and 3 settles it by expecting 3.
        QTest::newRow("new plain") << 2 << 1 << 1 << 1 << "1";
        QTest::newRow("symmetric 3 + 2") << 1 << 3 << 2 << 5 << "5(左3,右2)";
        QTest::newRow("symmetric 4 + 3") << 1 << 4 << 3 << 7 << "7(左4,右3)";
        QTest::newRow("plain 4, 3") << 2 << 4 << 3 << 3 << "3";
        // Without a window type the amounts 4 and 3 are ignored: the real quantity is 0 and the
        // text is empty.
        QTest::newRow("no window type") << 0 << 4 << 3 << 0 << "";
    }
    void quantities()
    {
        QFETCH(int, kind);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, real);
        QFETCH(QString, text);
        auto doorWindow = Instance(kind, left, right);
        doorWindow->SetUnitArea(1.5);
        // The counter is created after the setup, and the log is read straight after one call. The
        // single line expected for kind 0 therefore belongs to GetAmoundByWindowType alone; later
        // getters could add lines of their own.
        qav::test::XStatementCounter log;
        QCOMPARE(doorWindow->GetAmoundByWindowType(), real);
        QCOMPARE(log.GetLogLines().filter(QStringLiteral("获取实例真实数量，需要加载模型实体。")).size(), kind == 0 ? 1 : 0);
        // This sum takes no account of the window type: a plain instance with 4 and 3 answers 7
        // here although its real quantity is 3.
        QCOMPARE(doorWindow->GetSymmetricAmound(), left + right);
        // The area follows the real quantity, not the plain sum: symmetric 4 + 3 gives 7 x 1.5 =
        // 10.5, plain 4 and 3 gives 3 x 1.5 = 4.5, and no window type gives 0.
        QCOMPARE(doorWindow->GetTotalArea(), real * 1.5);
        QCOMPARE(doorWindow->GetStrAmound(), text);
        QCOMPARE(Value(*doorWindow, QStringLiteral("amoundByWt")).toInt(), real);
        // The drawings' sums give the same text.
        auto* a = new XProcessDrawEntity();
        // The amounts are split so that only the sum over both drawings fits: for 3 + 2 the first
        // holds 2 and 2, the second 1 and 0. Reading just one drawing would give another left
        // amount.
        a->SetAmound(left - 1).SetRightSymmetricAmound(right);
        auto* b = new XProcessDrawEntity();
        b->SetAmound(1).SetRightSymmetricAmound(0);
        doorWindow->AppendProcessDraw(a).AppendProcessDraw(b);
        QCOMPARE(doorWindow->GetStrAmoundByPd(), text);
    }

    void newInstance()
    {
        // Nothing is linked to this instance, so the checks show its bare defaults. Each side
        // starts at 1, which makes a new symmetric instance count as 2 and a new plain one as 1.
        XDoorWindowEntity doorWindow;
        QCOMPARE(doorWindow.GetAmound(), 1);
        QCOMPARE(doorWindow.GetRightSymmetricAmound(), 1);
        QCOMPARE(doorWindow.GetEntityName(), 314);
        QCOMPARE(doorWindow.GetEditPrivilegesTypeList(), QList<XPT_TYPE>{106});
        QCOMPARE(doorWindow.GetEnterpriseId(), NULL_STRING);
        // The view and delete commands, 112 and 111, are the same numbers that the first two menu
        // entries carry in menu().
        QCOMPARE(doorWindow.GetViewCommandType(), 112);
        QCOMPARE(doorWindow.GetDelCommandType(), 111);
    }

    // A parameter's recommended machining value: the proposed value over the instance's own over
    // the default, each matched by the parameter's id.
    void proposedParamValue()
    {
        XDoorWindowEntity doorWindow;
        // Both parameters live on the stack and belong to no window type. The lookup works from
        // the parameter passed in and the instance's own lists, so no window type is needed.
        XWindowTypeParamEntity w(QStringLiteral("t"), QStringLiteral("W"), 1000, QStringLiteral("宽"));
        XWindowTypeParamEntity h(QStringLiteral("t"), QStringLiteral("H"), 900, QStringLiteral("高"));
        QCOMPARE(doorWindow.GetProposedParamValue(&w), 1000.0);
        // The value for H goes in before the one for W, so a lookup that took the first entry
        // without comparing ids would answer 1100 for W, not 1200.
        doorWindow.AppendDoorWindowParamValue(new XDoorWindowParamValueEntity(doorWindow.GetId(), h.GetId(), 1100));
        doorWindow.AppendDoorWindowParamValue(new XDoorWindowParamValueEntity(doorWindow.GetId(), w.GetId(), 1200));
        QCOMPARE(doorWindow.GetProposedParamValue(&w), 1200.0);
        doorWindow.AppendDoorWindowProposeParamValue(
            new XDoorWindowProposeParamValueEntity(doorWindow.GetId(), w.GetId(), 1300));
        QCOMPARE(doorWindow.GetProposedParamValue(&w), 1300.0);
        // H has no proposed value, and the proposal for W must not leak into it, so its own value
        // 1100 stands.
        QCOMPARE(doorWindow.GetProposedParamValue(&h), 1100.0);
    }

    // Sorts 2, 1, 1 with group sorts 0, 5, 3 in groups 1, 0, 0: the order becomes (1,3), (1,5),
    // (2,0) and only group 0 is drawn. Deleted pictures are never the group's picture.
    void pictures()
    {
        // The pictures are appended as (2,0), (1,5), (1,3), neither in drawing order nor with the
        // drawn group first, so sorting and group choice both have to do some work.
        XDoorWindowEntity doorWindow;
        const int sorts[] = {2, 1, 1};
        const int groupSorts[] = {0, 5, 3};
        const int groups[] = {1, 0, 0};
        const QColor colours[] = {Qt::green, Qt::red, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            auto* picture = new XDoorWindowImgEntity(doorWindow.GetId(), QString::number(i), groups[i], sorts[i], groupSorts[i]);
            QImage image(100, 100, QImage::Format_RGB32);
            image.fill(colours[i]);
            // QImage::save does not create missing directories, so the picture directory has to
            // exist before the first save.
            QVERIFY(QDir().mkpath(XDoorWindowImgEntity::GetDir()));
            QVERIFY(image.save(picture->GetPath()));
            // Half the width and height of a 200 x 200 picture makes each box 100 x 100. Starting
            // at x 0, 50 and 100, neighbouring boxes overlap by 50, and that overlap shows which
            // one was painted last.
            picture->SetWidthScale(0.5).SetHeightScale(0.5).SetImgX(i * 50);
            doorWindow.AppendDoorWindowImg(picture);
        }
        // The order is checked on the list as it stands after this call, so the drawing must come
        // before the loop that reads it.
        const QPixmap pixmap = doorWindow.GetDefPixmap(QSize(200, 200));
        QStringList order;
        for (const XDoorWindowImgEntity* picture : doorWindow.GetDoorWindowImgList())
            order << QStringLiteral("(%1,%2)").arg(picture->GetSort()).arg(picture->GetGroupSort());
        QCOMPARE(order, (QStringList{"(1,3)", "(1,5)", "(2,0)"}));
        const QImage drawn = pixmap.toImage();
        QCOMPARE(drawn.size(), QSize(200, 200));
        // Blue (x 100 .. 200) is drawn first, red (x 50 .. 150) over it; green (group 1) not at all.
        QCOMPARE(QColor(drawn.pixel(175, 50)), QColor(Qt::blue));
        // x 125 lies in the overlap of blue (100 to 200) and red (50 to 150). Red shows because
        // (1,5) is painted after (1,3).
        QCOMPARE(QColor(drawn.pixel(125, 50)), QColor(Qt::red));
        // This point is inside green's box but left of red's, which starts at x 50. White here
        // proves that group 1 was left out and not merely covered.
        QCOMPARE(QColor(drawn.pixel(10, 10)), QColor(Qt::white));
        QCOMPARE(QColor(drawn.pixel(60, 150)), QColor(Qt::white)); // below the half-height boxes
        QCOMPARE(doorWindow.GetDefImage(QSize(20, 10)).size(), QSize(20, 10));

        // After the sort the first entry is the blue picture, (1,3). It answers for group 0 until
        // it is marked deleted.
        XDoorWindowImgEntity* first = doorWindow.GetDoorWindowImgList().first();
        QCOMPARE(doorWindow.GetDoorWindowOneByGroupIndex(0), first);
        first->SetEntityDel();
        // Marking a picture deleted does not take it out of the list: the red one is still at
        // index 1 and is now the first usable picture of its group.
        QCOMPARE(doorWindow.GetDoorWindowOneByGroupIndex(0), doorWindow.GetDoorWindowImgList().at(1));
        QVERIFY(doorWindow.GetDoorWindowOneByGroupIndex(7) == nullptr);
        // Without pictures: the placeholder, at the size asked for.
        const QImage placeholder = XDoorWindowEntity().GetDefImage(QSize(500, 400));
        QCOMPARE(placeholder.size(), QSize(500, 400));
        // The centre pixel must not be white, so an image that merely has the right size but is
        // blank does not pass.
        QVERIFY(placeholder.pixel(250, 200) != QColor(Qt::white).rgb());
    }

    // Null is never taken; a copy owns clones of everything (deleting it leaves the source intact)
    // and starts without unit area; the alone selection list setter leaves the old ones to the caller.
    void ownershipAndCopies()
    {
        // Symmetric with 2 and 1, so the real quantity is 3. The copy can only repeat that number
        // if it takes over both amounts and the window type's symmetry.
        auto doorWindow = Instance(1, 2, 1);
        doorWindow->SetUnitArea(2);
        doorWindow->SetCode(QStringLiteral("C1"));
        doorWindow->AppendDoorWindowImg(nullptr);
        doorWindow->AppendDoorWindowParamValue(nullptr);
        doorWindow->AppendDoorWindowProposeParamValue(nullptr);
        doorWindow->AppendAloneMaterialSelect(nullptr);
        doorWindow->AppendRepeatMaterialSelect(nullptr);
        doorWindow->AppendProcessDraw(nullptr);
        QVERIFY(doorWindow->GetAloneMaterialSelectList().isEmpty() && doorWindow->GetRepeatMaterialSelectList().isEmpty()
                && doorWindow->GetProcessDrawList().isEmpty() && doorWindow->GetDoorWindowImgList().isEmpty());
        doorWindow->AppendDoorWindowParamValue(new XDoorWindowParamValueEntity(doorWindow->GetId(), "p", 3));
        doorWindow->AppendAloneMaterialSelect(new XAloneMaterialSelectEntity());
        doorWindow->AppendRepeatMaterialSelect(new XRepeatMaterialSelectEntity());
        doorWindow->AppendProcessDraw(new XProcessDrawEntity());
        doorWindow->AppendDoorWindowImg(new XDoorWindowImgEntity(doorWindow->GetId(), "p"));
        doorWindow->SetEngineeringEntity(new XEngineeringEntity());

        // Clone returns a raw pointer that the caller has to delete; the unique_ptr does so, and
        // lets the copy be destroyed on purpose further down.
        std::unique_ptr<XDoorWindowEntity> copy(doorWindow->Clone());
        // A copy keeps the id and so stands for the same record. Two objects with equal ids are
        // therefore not necessarily the same object.
        QCOMPARE(copy->GetId(), doorWindow->GetId());
        QCOMPARE(copy->GetCode(), QStringLiteral("C1"));
        // The source has unit area 2. Since a total area is the real quantity times the unit area,
        // a copy needs its unit area set again before its areas mean anything.
        QCOMPARE(copy->GetUnitArea(), 0.0);
        QVERIFY(copy->GetWindowTypeEntity() != doorWindow->GetWindowTypeEntity());
        // The cloned window type must point back to the copy. If it still pointed to the source,
        // lookups from it would reach the wrong instance, and a dead one once the source was
        // deleted.
        QCOMPARE(copy->GetWindowTypeEntity()->GetParentByDoorWindow(), copy.get());
        QVERIFY(copy->GetEngineeringEntity() && copy->GetEngineeringEntity() != doorWindow->GetEngineeringEntity());
        QVERIFY(copy->GetDoorWindowParamValueList().first() != doorWindow->GetDoorWindowParamValueList().first());
        QVERIFY(copy->GetProcessDrawList().first() != doorWindow->GetProcessDrawList().first());
        QCOMPARE(copy->GetAmoundByWindowType(), 3);
        // The copy goes first and the source is read afterwards. Had the two shared a child, the
        // next line would read freed memory.
        copy.reset();
        QCOMPARE(doorWindow->GetDoorWindowParamValueList().first()->GetValue(), 3.0);

        // The old selection is taken over before the list is replaced. Once the setter has run,
        // the instance no longer lists it, and this pointer is what frees it.
        std::unique_ptr<XAloneMaterialSelectEntity> old(doorWindow->GetAloneMaterialSelectList().first());
        // The null entry is skipped, so one of the two given entries remains.
        doorWindow->SetAloneMaterialSelectList({new XAloneMaterialSelectEntity(), nullptr});
        QCOMPARE(doorWindow->GetAloneMaterialSelectList().size(), 1);
        QCOMPARE(old->GetType(), 0); // still alive: the setter did not delete it
    }

    // An instance and the process drawing built for it, with no other links, find no project and
    // no enterprise instead of asking each other for ever; links found through the job count.
    void parentLookups()
    {
        auto* doorWindow = new XDoorWindowEntity();
        XProcessDrawEntity drawing;
        drawing.SetDoorWindowEntity(doorWindow);
        // Giving the drawing its instance also sets the link back. Each now leads to the other,
        // and that is the loop the lookups below have to get out of.
        QCOMPARE(doorWindow->GetParentProcessDraw(), &drawing);
        QVERIFY(doorWindow->GetParentByProject() == nullptr);
        QVERIFY(doorWindow->GetParentByEnterprise() == nullptr);
        QVERIFY(drawing.GetParentByProject() == nullptr);

        XEnterpriseEntity enterprise;
        auto* project = new XProjectEntity(enterprise.GetId(), QStringLiteral("P"));
        enterprise.AppendProject(project);
        auto* job = new XEngineeringEntity(enterprise.GetId(), project->GetId(), QStringLiteral("J"));
        project->AppendEngineering(job);
        // The instance gets its own clone of the job and is not put in the project's job list. The
        // clone's project is then set by hand, so the only way from the instance to the project is
        // through this job.
        doorWindow->SetEngineeringEntity(job->Clone());
        doorWindow->GetEngineeringEntity()->SetParentProject(project);
        QCOMPARE(doorWindow->GetParentByProject(), project);
        // The lookup answers with the instance's own clone, not with the job of the same id in the
        // project's list.
        QCOMPARE(doorWindow->GetParentByEngineering(), doorWindow->GetEngineeringEntity());
    }

    // Named values beyond the columns; columns are answered by the base.
    void namedValues()
    {
        // The chain to read from is enterprise, project, job, instance. Series and brand hang on
        // the enterprise and are reached by id: the window type names the series, and the series
        // names the brand.
        XEnterpriseEntity enterprise;
        auto* project = new XProjectEntity(enterprise.GetId(), QStringLiteral("Tower"));
        enterprise.AppendProject(project);
        auto* job = new XEngineeringEntity(enterprise.GetId(), project->GetId(), QStringLiteral("B1"));
        project->AppendEngineering(job);
        auto* brand = new XDoorWindowBrandEntity(enterprise.GetId());
        brand->SetName(QStringLiteral("Brand"));
        enterprise.AppendDoorWindowBrand(brand);
        auto* series = new XSeriesEntity();
        series->SetName(QStringLiteral("S60"));
        series->SetBrandId(brand->GetId());
        enterprise.AppendSeries(series);

        auto instance = Instance(1, 1, 1);
        // The job's list becomes the owner of the instance on the next line. Without release() the
        // unique_ptr would delete it a second time.
        XDoorWindowEntity* doorWindow = instance.release();
        job->AppendDoorWindow(doorWindow);
        doorWindow->SetName(QStringLiteral("W"));
        doorWindow->SetCode(QStringLiteral("C1")).SetPosition(QStringLiteral("A-3")).SetAmound(4);
        doorWindow->SetUnitArea(1.5);
        // This sets the final left amount. With 1 on the right, the real quantity is 2 and the
        // area 2 x 1.5 = 3, the numbers the checks below expect.
        doorWindow->SetAmound(1);
        doorWindow->GetWindowTypeEntity()->SetSeriesId(series->GetId());
        doorWindow->GetWindowTypeEntity()->SetName(QStringLiteral("WT"));

        QCOMPARE(Value(*doorWindow, QStringLiteral("baseAbstract")).toString(), QStringLiteral("C1 W A-3 2 1.5 3"));
        // The name "amound" is the stored column and gives the left amount only, 1, while the
        // abstract above shows the real quantity 2.
        QCOMPARE(Value(*doorWindow, QStringLiteral("amound")).toInt(), 1);
        QCOMPARE(Value(*doorWindow, QStringLiteral("areaByWt")).toDouble(), 3.0);
        // Position and quantity text are joined without a separator: "A-3" followed by "2(左1,右1)".
        QCOMPARE(Value(*doorWindow, QStringLiteral("positionAndAmound")).toString(), QStringLiteral("A-32(左1,右1)"));
        QCOMPARE(Value(*doorWindow, QStringLiteral("pName")).toString(), QStringLiteral("Tower"));
        QCOMPARE(Value(*doorWindow, QStringLiteral("eName")).toString(), QStringLiteral("B1"));
        QCOMPARE(Value(*doorWindow, QStringLiteral("wtName")).toString(), QStringLiteral("WT"));
        // The instance has no pictures, yet the named value is still a pixmap of full size, so a
        // print field never receives an empty one here.
        QCOMPARE(Value(*doorWindow, QStringLiteral("img")).value<QPixmap>().size(), QSize(500, 500));
        // The answer is not a picture but a list with the instance itself as its single entry, the
        // shape of data a table field works through.
        QCOMPARE(Value(*doorWindow, QStringLiteral("ucaImg")).value<QList<XBaseEntity*>>(), QList<XBaseEntity*>{doorWindow});
        QVERIFY(!Value(*doorWindow, QStringLiteral("noSuchName")).isValid());

        // Series and brand only with the enterprise passed along.
        QCOMPARE(Value(*doorWindow, QStringLiteral("sName")).toString(), XLanguage::Tr(301));
        XInfo withEnterprise;
        // The enterprise is wrapped as a plain QObject pointer. A QVariant holds the exact type it
        // was given, so the type used here has to match the one the reader asks for.
        withEnterprise.AppendParam(QStringLiteral("enterprise"), QVariant::fromValue<QObject*>(&enterprise));
        QCOMPARE(Value(*doorWindow, QStringLiteral("sName"), withEnterprise).toString(), QStringLiteral("S60"));
        QCOMPARE(Value(*doorWindow, QStringLiteral("dwbName"), withEnterprise).toString(), QStringLiteral("Brand"));

        // Process texts of project, job and instance, the empty ones left out.
        QCOMPARE(Value(*doorWindow, QStringLiteral("makeCraft")).toString(), QString());
        job->SetMakeCraft(QStringLiteral("E"));
        doorWindow->SetMakeCraft(QStringLiteral("O"));
        // The project has no text yet. The result is "E,O" with no leading comma, so empty parts
        // are dropped before joining.
        QCOMPARE(Value(*doorWindow, QStringLiteral("makeCraft")).toString(), QStringLiteral("E,O"));
        project->SetInstallCraft(QStringLiteral("P"));
        QCOMPARE(Value(*doorWindow, QStringLiteral("installCraft")).toString(), QStringLiteral("P"));

        // The text lists the job, the window type, each known parameter with its machining value
        // beside it (an unknown parameter is left out), then the columns.
        auto* height = new XWindowTypeParamEntity(doorWindow->GetWindowTypeEntity()->GetId(), QStringLiteral("H"), 1500, QString());
        QVERIFY(doorWindow->GetWindowTypeEntity()->AppendParam(height));
        // Shown with two decimals, 1500.125 becomes 1500.13. The proposed 1490 added below follows
        // it after a comma, without trailing zeros.
        doorWindow->AppendDoorWindowParamValue(new XDoorWindowParamValueEntity(doorWindow->GetId(), height->GetId(), 1500.125));
        doorWindow->AppendDoorWindowParamValue(new XDoorWindowParamValueEntity(doorWindow->GetId(), QStringLiteral("gone"), 9));
        doorWindow->AppendDoorWindowProposeParamValue(
            new XDoorWindowProposeParamValueEntity(doorWindow->GetId(), height->GetId(), 1490));
        XInfo text;
        doorWindow->ToString(text);
        // The expected piece is one unbroken run from the job to the code. An entry for the
        // unknown parameter "gone" between them would break it, so its absence is checked too.
        QVERIFY2(text.GetInfo().contains(QStringLiteral("[") + XLanguage::Tr(5) + QStringLiteral("=B1][")
                                         + XLanguage::Tr(20) + QStringLiteral("=WT][H=1500.13,1490][") + XLanguage::Tr(120)
                                         + QStringLiteral("=C1]")),
                 qPrintable(text.GetInfo()));
    }

    // The fields offered per template type; type 8 puts the common fields first and its two
    // tables carry the cost and material columns.
    void printFields()
    {
        XDoorWindowEntity doorWindow;
        QList<XPrintWidgetEntity*> list;
        doorWindow.GetPrintPropertyList(3, list);
        QStringList names;
        for (const XPrintWidgetEntity* field : list)
            names << field->GetEntityPropertyName();
        QCOMPARE(names, (QStringList{"code", "specsFormula", "amoundByWt", "areaByWt", "positionAndAmound"}));
        // The fields are created for the caller, who has to delete them. The list is cleared as
        // well, because it would otherwise keep dangling pointers into the next call.
        qDeleteAll(list);
        list.clear();

        XBaseEntity base;
        base.GetPrintPropertyList(8, list);
        // The number of common fields is measured and not written down, so the checks on the 20
        // fields that follow hold even if the common set changes.
        const int common = list.size();
        qDeleteAll(list);
        list.clear();
        doorWindow.GetPrintPropertyList(8, list);
        QCOMPARE(list.size(), common + 20);
        QCOMPARE(list.at(common)->GetEntityPropertyName(), QStringLiteral("ucaImg"));
        QCOMPARE(list.last()->GetEntityPropertyName(), QStringLiteral("ucaMaterialTable"));
        QCOMPARE(list.at(list.size() - 2)->GetTableColumnsList().size(), 4);
        qDeleteAll(list);
        list.clear();
        doorWindow.GetPrintPropertyList(5, list);
        QVERIFY(list.isEmpty());
    }

    // The A4 landscape layout item by item: names, bound names, texts, absolute rectangles and the
    // properties read back from the stored JSON.
    void defaultLayout()
    {
        XPrintTemplateEntity printTemplate;
        // The type has to be set before the layout is asked for, since it decides whether there is
        // one: 8 fills the template, while 3 below leaves it empty.
        printTemplate.SetType(8);
        XDoorWindowEntity doorWindow;
        doorWindow.GetDefPrintPropertyList(&printTemplate, 0);
        QCOMPARE(printTemplate.GetPrintTitle(), XLanguage::Tr(927) + XLanguage::Tr(931));
        QList<XPrintWidgetEntity*> items;
        for (XPrintWidgetEntity* item : printTemplate.GetItemList()) {
            // Items without a name are passed over. The ones laid out for the instance carry their
            // running number as name, from "0" to "27", and only those are compared.
            if (!item->GetName().isEmpty())
                items.append(item);
        }
        QCOMPARE(items.size(), 28);
        struct Row
        {
            const char* bound;
            QString content;
            QRectF rect; // relative to the content rectangle at (20, 25)
        };
        const QString none;
        // The left column is 90 wide, a 20 wide caption beside 70 for values. Rows are 9 apart,
        // except the two process texts with 14 (134, 148, 162), and the last ends at 171 + 9 =
        // 180. On the right, 90 + 90 + 92 and 90 + 182 both reach 272, so the blocks close without
        // gaps.
        const QList<Row> rows{{"ucaImg", none, {2, 2, 86, 76}},
                              {"sName", XLanguage::Tr(432), {0, 80, 22, 9}},
                              {"wtName", XLanguage::Tr(400), {22, 80, 22, 9}},
                              {"unitPrice", XLanguage::Tr(867), {44, 80, 22, 9}},
                              {"unitTotalPrice", XLanguage::Tr(913), {66, 80, 22, 9}},
                              {"", XLanguage::Tr(355), {0, 89, 20, 9}},
                              {"pName", XLanguage::Tr(355), {20, 89, 70, 9}},
                              {"", XLanguage::Tr(176), {0, 98, 20, 9}},
                              {"eName", XLanguage::Tr(176), {20, 98, 70, 9}},
                              {"", XLanguage::Tr(45), {0, 107, 20, 9}},
                              {"name", XLanguage::Tr(45), {20, 107, 25, 9}},
                              {"", XLanguage::Tr(120), {45, 107, 20, 9}},
                              {"code", none, {65, 107, 25, 9}},
                              {"", XLanguage::Tr(266), {0, 116, 20, 9}},
                              {"unitArea", none, {20, 116, 70, 9}},
                              {"", XLanguage::Tr(273), {0, 125, 20, 9}},
                              {"position", none, {20, 125, 70, 9}},
                              {"", XLanguage::Tr(274), {0, 134, 20, 9}},
                              {"makeCraft", none, {20, 134, 70, 14}},
                              {"", XLanguage::Tr(275), {0, 148, 20, 9}},
                              {"installCraft", none, {20, 148, 70, 14}},
                              {"", XLanguage::Tr(3) + XLanguage::Tr(267), {0, 162, 20, 9}},
                              {"pTotalArea", none, {20, 162, 70, 9}},
                              {"", XLanguage::Tr(5) + XLanguage::Tr(267), {0, 171, 20, 9}},
                              {"eTotalArea", none, {20, 171, 70, 9}},
                              {"pcTable", none, {90, 0, 90, 90}},
                              {"ucaPieChart", none, {180, 0, 92, 90}},
                              {"ucaMaterialTable", none, {90, 90, 182, 90}}};
        for (int i = 0; i < 28; ++i) {
            const XPrintWidgetEntity* item = items.at(i);
            QCOMPARE(item->GetName(), QString::number(i));
            QCOMPARE(item->GetPrintTemplateId(), printTemplate.GetId());
            QCOMPARE(item->GetEntityPropertyName(), QString::fromLatin1(rows[i].bound));
            QCOMPARE(item->GetContent(), rows[i].content);
            const QJsonObject json = Json(item);
            const QRectF rect(Number(json, "x"), Number(json, "y"), Number(json, "width"), Number(json, "height"));
            // The stored positions are absolute. The first item, (2, 2, 86, 76) in the table, has
            // to be stored at x 22, y 27 with its size unchanged.
            QCOMPARE(rect, rows[i].rect.translated(20, 25));
        }
        // Items 17 and 19 are the captions of the two process texts, whose value boxes are 14
        // high. They share an alignment that the value beside the first, item 18, must not have.
        QCOMPARE(Number(Json(items.at(17)), "fontAlignment"), 33.0);
        QCOMPARE(Number(Json(items.at(19)), "fontAlignment"), 33.0);
        QVERIFY(Number(Json(items.at(18)), "fontAlignment") != 33.0);
        QCOMPARE(Number(Json(items.at(25)), "rows"), 9.0);
        QCOMPARE(Number(Json(items.at(25)), "gridlineWidth"), 0.2);
        QCOMPARE(Number(Json(items.at(26)), "percentageDev"), -15.0);
        QCOMPARE(Number(Json(items.at(26)), "rectDev"), 15.0);
        QCOMPARE(items.at(0)->GetTableColumnsList().size(), 3);
        QCOMPARE(items.at(25)->GetTableColumnsList().size(), 4);
        QVERIFY(!items.at(27)->GetTableColumnsList().isEmpty());

        XPrintTemplateEntity other;
        other.SetType(3);
        // Created after the first layout, so the one log line expected can only come from the call
        // for type 3.
        qav::test::XStatementCounter log;
        doorWindow.GetDefPrintPropertyList(&other, 0);
        QVERIFY(other.GetItemList().isEmpty());
        QCOMPARE(log.GetLogLines().filter(QStringLiteral("未处理的打印模板类型")).size(), 1);
    }

    void menu()
    {
        XDoorWindowEntity doorWindow;
        // Only the id of the window type is set, not the entity. The last menu entry needs no more
        // than that id.
        doorWindow.SetWindowTypeId(QStringLiteral("WT1"));
        QWidget parent;
        // The menu is a child of the widget passed in and is deleted with it, so the test does not
        // free it.
        QMenu* menu = doorWindow.GetMenu(&parent);
        QCOMPARE(menu->parent(), &parent);
        QStringList rows;
        for (QAction* action : menu->actions()) {
            auto* command = qobject_cast<qav::ui::custom::XAction*>(action);
            // Each entry has to be the project's own action class, because the command number and
            // the entity id are read from it. A plain QAction would end the test here.
            QVERIFY(command);
            rows << action->text() + QLatin1Char(':') + QString::number(command->GetCommandType()) + QLatin1Char(':')
                    + command->GetConstParam().value(QStringLiteral("curEntityId")).toString();
        }
        const QString id = doorWindow.GetId();
        // The first four commands work on the instance and carry its id. The last works on the
        // window type, so its current entity is WT1.
        QCOMPARE(rows, (QStringList{XLanguage::Tr(79) + ":112:" + id, XLanguage::Tr(77) + ":111:" + id,
                                    XLanguage::Tr(896) + ":11:" + id, XLanguage::Tr(1434) + XLanguage::Tr(7) + ":117:" + id,
                                    XLanguage::Tr(20) + XLanguage::Tr(170) + XLanguage::Tr(7) + ":306:WT1"}));
    }

    // Bounded picture settings, through the property writer and the view parameters alike.
    void pictureBounds_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("stored");
        // The lower limit for the scale is a small positive number, not 0. It is written as a
        // float widened to double, because 0.0001f and 0.0001 differ as doubles and an exact
        // comparison would fail.
        QTest::newRow("scale 0") << "scale" << 0.0 << double(0.0001f);
        QTest::newRow("scale -5") << "scale" << -5.0 << double(0.0001f);
        QTest::newRow("scale 0.5") << "scale" << 0.5 << 0.5;
        QTest::newRow("luminance 1.3") << "luminance" << 1.3 << 1.0;
        QTest::newRow("luminance -0.2") << "luminance" << -0.2 << 0.0;
        // Width and height scale are shares of the whole picture and stay between 0 and 1, unlike
        // the plain scale with its lower limit above 0.
        QTest::newRow("width scale 2") << "width_scale" << 2.0 << 1.0;
        QTest::newRow("height scale -1") << "height_scale" << -1.0 << 0.0;
    }
    void pictureBounds()
    {
        QFETCH(QString, column);
        QFETCH(double, given);
        QFETCH(double, stored);
        XDoorWindowImgEntity picture;
        QCOMPARE(picture.GetGroupIndex(), -1);
        XInfo info;
        picture.SetPropertyVal(column, given, info);
        // The value is read back through the Qt property of the same name as the column, so writer
        // and property have to agree on names such as width_scale.
        QCOMPARE(picture.property(column.toUtf8()).toDouble(), stored);
        // Only this column is checked through the view parameters as well. Their ambient strength
        // ends up in the luminance and must obey the same limits: 1.3 becomes 1 and -0.2 becomes
        // 0.
        if (column == QLatin1String("luminance")) {
            qav::ui::custom::XOpenglParam param;
            param.ambientStrength = float(given);
            XDoorWindowImgEntity viewed;
            viewed.SetOpenglParam(&param);
            QCOMPARE(viewed.GetLuminance(), stored);
        }
    }

    // A copied picture keeps id, columns and cached picture, not the label or textures; passing
    // the held textures back deletes nothing.
    void pictureCopy()
    {
        XDoorWindowImgEntity picture(QStringLiteral("DW"), QStringLiteral("p"), 2, 3, 4);
        QCOMPARE(picture.GetEntityName(), 314);
        QCOMPARE(picture.GetPath(), XDataRoot::GetPath() + "/doorWindowImage/" + picture.GetId() + ".png");
        QVERIFY(!picture.GetExists());
        // No file was ever saved for this picture, yet asking for its image still gives a usable
        // one. Asking before the clone is made also means there is an image to carry over.
        QVERIFY(!picture.GetImage().isNull());
        picture.SetOpenglTexturesItemVector(picture.GetOpenglTexturesItemVector());
        std::unique_ptr<XDoorWindowImgEntity> copy(picture.Clone());
        QCOMPARE(copy->GetId(), picture.GetId());
        QCOMPARE(copy->GetGroupSort(), 4);
        // QImage compares size and pixels, so this holds for equal content and does not ask for
        // the same object.
        QCOMPARE(copy->GetImage(), picture.GetImage());
        QVERIFY(copy->GetOpenglTexturesItemVector().isEmpty());
    }

    // Texts of the cost records: the charged value with its unit, the unit parts per type, the
    // two-decimal numbers of ToString; a copied project cost starts without price and share.
    void costTexts()
    {
        XProjectCostEntity cost(QStringLiteral("c"), QStringLiteral("p"), 12.5);
        QCOMPARE(cost.GetSeriesId(), NULL_STRING);
        QVERIFY(cost.GetIsOpen());
        // Without a linked cost item there is no unit to add and no name to give: the value stays
        // a bare number and "cName" goes unanswered.
        QCOMPARE(Value(cost, QStringLiteral("strValue")), QVariant(12.5));
        QVERIFY(!Value(cost, QStringLiteral("cName")).isValid());
        // The item is given the value 0 while the row holds 12.5. The text "12.5元/㎡" therefore
        // takes its number from the row, and only the unit and the name from the item.
        cost.SetCurrencyCostEntity(new XCurrencyCostEntity(QStringLiteral("e"), QStringLiteral("labour"), 0, QString(), 0));
        cost.SetCurPrice(9);
        cost.SetProportion(QStringLiteral("3%"));
        QCOMPARE(Value(cost, QStringLiteral("strValue")).toString(), QStringLiteral("12.5元/㎡"));
        QCOMPARE(Value(cost, QStringLiteral("cName")).toString(), QStringLiteral("labour"));
        std::unique_ptr<XProjectCostEntity> copy(cost.Clone());
        QCOMPARE(copy->GetCurPrice(), 0.0);
        QVERIFY(copy->GetProportion().isEmpty());
        // The copy has its own clone of the cost item, so deleting either row leaves the other's
        // item intact.
        QVERIFY(copy->GetCurrencyCostEntity() && copy->GetCurrencyCostEntity() != cost.GetCurrencyCostEntity());

        const QList<QPair<int, QString>> units{
            {1, XLanguage::Tr(900) + "/" + XLanguage::Tr(5)},
            {2, XLanguage::Tr(900) + "/" + XLanguage::Tr(3)},
            {3, XLanguage::Tr(929) + "/" + XLanguage::Tr(924)},
            {7, QString()}};
        for (const auto& unit : units) {
            XInfo info;
            // The cost object is a temporary and is gone at the end of the line. The text survives
            // because it was written into the info outside it. Type 7 has no unit and leaves that
            // text empty.
            XCurrencyCostEntity(QString(), QString(), 0, QString(), unit.first).GetTypeString(info);
            QCOMPARE(info.GetInfo(), unit.second);
        }
        for (const auto& number : QList<QPair<double, QString>>{{12.5, "12.5"}, {3, "3"}, {0.126, "0.13"}}) {
            XInfo info;
            XCurrencyCostEntity(QString(), QStringLiteral("n"), number.first, QString(), 0).ToString(info);
            // Searching for "=", the number and "]" together pins down the whole value: 3 must not
            // appear as 3.00, and 0.126 must be rounded to 0.13.
            QVERIFY2(info.GetInfo().contains("=" + number.second + "]"), qPrintable(info.GetInfo()));
        }
        XCurrencyParamEntity param(QString(), QStringLiteral("w"), QString(), QString(), 1);
        QCOMPARE(param.GetEntityName(), 1032);
        std::unique_ptr<XCurrencyParamEntity> paramCopy(param.Clone());
        QCOMPARE(paramCopy->GetEntityName(), 786);
    }
};

// The tests create widgets, a menu and pixmaps, which need a QApplication; a QCoreApplication
// would not do. It has to exist before the first of them is made.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestDoorWindowEntity test;
    // qExec returns the number of failed tests, so the process exits with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_door_window_entity.moc"
