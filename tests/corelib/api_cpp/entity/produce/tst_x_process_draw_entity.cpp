// A process drawing's quantities, lookups, named values, material merge and copies; semi-finished
// goods' names and owned parts.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include <QMenu>
#include <QPixmap>
#include <QtTest>
#include <memory>

using namespace qav::entity::produce;
using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::material::XMaterialEntity;

namespace {

// A drawing of an instance whose window type has the titles 左/右.
std::unique_ptr<XProcessDrawEntity> Drawing(int left, int right, int windowType /* 0 none, 1 plain, 2 symmetric */)
{
    // The caller holds only the drawing. Instance and window type are created on the heap and
    // handed down the chain, so the tests do not delete them one by one.
    auto drawing = std::make_unique<XProcessDrawEntity>(QStringLiteral("e"), QStringLiteral("b"), QStringLiteral("dw"),
                                                        QStringLiteral("D1"));
    drawing->SetAmound(left);
    drawing->SetRightSymmetricAmound(right);
    // The instance is made even for windowType 0, so that case means an instance without a window
    // type and not a drawing without an instance.
    auto* instance = new XDoorWindowEntity();
    if (windowType > 0) {
        auto* model = new XWindowTypeEntity();
        model->SetIsSymmetric(windowType == 2);
        model->SetLeftSymmetricTitle(QStringLiteral("左"));
        model->SetRightSymmetricTitle(QStringLiteral("右"));
        instance->SetWindowTypeEntity(model);
    }
    drawing->SetDoorWindowEntity(instance);
    return drawing;
}

// GetProperty answers through the XInfo it is given. The optional flag tells a property that was
// not answered from one whose value is merely empty.
QVariant Value(qav::core::XBaseEntity& entity, const QString& name, bool* answered = nullptr)
{
    XInfo info;
    entity.GetProperty(name, info);
    if (answered)
        *answered = info.GetIsFunResult();
    return info.GetParam(QStringLiteral("value"));
}

XMaterialEntity* Material(const QString& id, const QString& type, int left, int right, const QString& good = QString())
{
    // The size text is the same in each entry, so entries can differ only by id, type and
    // semi-finished good. The position key is built from the id, for example A-pos.
    auto* material = new XMaterialEntity();
    material->SetId(id);
    material->SetTypeId(type);
    material->SetStrSpecifications(QStringLiteral("1200"));
    material->SetLeftAmound(left);
    material->SetRightAmound(right);
    material->SetSemiFinishedId(good.isEmpty() ? NULL_STRING : good);
    material->SetPosition(id + QStringLiteral("-pos"), 1);
    return material;
}

} // namespace

// Drawing builds the common starting object, Value reads a property by name and Material makes
// entries for lists. The tests go from single drawings to links between entities, then to copies,
// stock lines and semi-finished goods. Much of what they check is ownership: they hand over heap
// objects, pass held ones back or destroy a source early.
class TestProcessDrawEntity : public QObject
{
    Q_OBJECT

private slots:
    // The real quantity counts left pieces only for a symmetric window type.
    void quantities_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("windowType");
        QTest::addColumn<int>("real");
        QTest::addColumn<QString>("strAmound");
        // A symmetric type gives a text even when both amounts are 0; an empty text is kept for
        // the case without a window type.
        QTest::newRow("new drawing") << 0 << 0 << 2 << 0 << QStringLiteral("左:0,右:0");
        // For a plain type the 4 left pieces are ignored: the real quantity is 3 and the text
        // carries no titles.
        QTest::newRow("plain (4, 3)") << 4 << 3 << 1 << 3 << QStringLiteral("3");
        QTest::newRow("symmetric (4, 3)") << 4 << 3 << 2 << 7 << QStringLiteral("左:4,右:3");
        QTest::newRow("symmetric (3, 2)") << 3 << 2 << 2 << 5 << QStringLiteral("左:3,右:2");
        // Without a window type the amounts 4 and 3 count as 0, and the text property is not
        // answered at all.
        QTest::newRow("no window type") << 4 << 3 << 0 << 0 << QString();
    }
    void quantities()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, windowType);
        QFETCH(int, real);
        QFETCH(QString, strAmound);
        std::unique_ptr<XProcessDrawEntity> drawing = Drawing(left, right, windowType);
        drawing->SetUnitArea(1.5);
        QCOMPARE(drawing->GetAmoundByWindowType(), real);
        // This sum ignores the window type: for the plain (4, 3) it is 7, although the real
        // quantity is 3.
        QCOMPARE(drawing->GetSymmetricAmound(), left + right);
        // The area follows the real quantity: 1.5 * 3 = 4.5 for the plain case and 1.5 * 7 = 10.5
        // for the symmetric one.
        QCOMPARE(Value(*drawing, QStringLiteral("pdArea")).toDouble(), 1.5 * real);
        bool answered = false;
        const QVariant text = Value(*drawing, QStringLiteral("pdStrAmound"), &answered);
        QCOMPARE(answered, windowType > 0);
        QCOMPARE(text.toString(), strAmound);
        // A drawing without even an instance must give 0 instead of following a null pointer.
        XProcessDrawEntity bare;
        QCOMPARE(bare.GetAmoundByWindowType(), 0);
    }

    // The drawing's own value wins over the instance's, which wins over the default.
    void parameterText()
    {
        std::unique_ptr<XProcessDrawEntity> drawing = Drawing(0, 1, 1);
        XDoorWindowEntity* instance = drawing->GetDoorWindowEntity();
        QCOMPARE(drawing->GetParamValueByStr(instance), QString()); // no parameters
        QCOMPARE(drawing->GetParamValueByStr(nullptr), QString());
        XWindowTypeEntity* model = instance->GetWindowTypeEntity();
        // W has a title and H has an empty one, which decides whether brackets appear in the text.
        auto* w = new qav::entity::doorwindow::XWindowTypeParamEntity(model->GetId(), QStringLiteral("W"), 1200, QStringLiteral("宽"));
        auto* h = new qav::entity::doorwindow::XWindowTypeParamEntity(model->GetId(), QStringLiteral("H"), 1500, QString());
        model->AppendParam(w);
        model->AppendParam(h);
        // The instance overrides both defaults: 1200 becomes 900 for W and 1500 becomes 1800 for
        // H. The values are tied to their parameters by id, not by name.
        for (auto* param : {w, h}) {
            auto* own = new qav::entity::doorwindow::XDoorWindowParamValueEntity();
            own->SetWindowTypeParamId(param->GetId());
            own->SetValue(param == w ? 900 : 1800);
            instance->AppendDoorWindowParamValue(own);
        }
        drawing->AppendParamValue(nullptr); // ignored
        // The drawing has a value for W only, so H has to fall back to the instance.
        drawing->AppendParamValue(new XProcessDrawParamValueEntity(drawing->GetId(), w->GetId(), 1000));
        QCOMPARE(drawing->GetParamValueList().size(), 1);
        // W shows the drawing's 1000 and not 900 or 1200, and H shows the instance's 1800. The
        // entries follow the order in which the parameters were appended.
        QCOMPARE(drawing->GetParamValueByStr(instance), QStringLiteral("W(宽)=1000,H=1800"));
    }

    // Entries of one material (id, type, size text ("specs"), and with the flag the semi-finished good)
    // merge into the first; the duplicates are freed (ASan would report a leak or a double free).
    void mergeMaterial_data()
    {
        QTest::addColumn<bool>("bySemiFinished");
        QTest::addColumn<QString>("goodOfC");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("leftOfA");
        QTest::addColumn<int>("rightOfA");
        // Without the flag the differing good g2 does not matter: the two A entries add up to 1 +
        // 2 = 3 left and 0 + 1 = 1 right.
        QTest::newRow("plain merge") << false << QStringLiteral("g2") << QStringList{"A", "B"} << 3 << 1;
        QTest::newRow("flag, same good") << true << QStringLiteral("g1") << QStringList{"A", "B"} << 3 << 1;
        // With the flag the goods g1 and g2 keep the A entries apart, so three remain and the
        // first still has 1 left and 0 right.
        QTest::newRow("flag, other good") << true << QStringLiteral("g2") << QStringList{"A", "B", "A"} << 1 << 0;
    }
    void mergeMaterial()
    {
        QFETCH(bool, bySemiFinished);
        QFETCH(QString, goodOfC);
        QFETCH(QStringList, ids);
        QFETCH(int, leftOfA);
        QFETCH(int, rightOfA);
        // The second A stands behind B, so the merge has to find duplicates that are not
        // neighbours.
        QList<XMaterialEntity*> list{Material("A", "t", 1, 0, "g1"), Material("B", "t", 5, 5, "g1"),
                                     Material("A", "t", 2, 1, goodOfC)};
        // Only the later entry has the 7. Finding it in the first one afterwards proves that these
        // numbers are merged along with the amounts.
        list[2]->AppendProcessDrawMaterialPelSort(7);
        XProcessDrawEntity::MergeMaterial(list, bySemiFinished);
        QStringList got;
        for (const XMaterialEntity* m : list)
            got << m->GetId();
        // The order is checked too: B must keep its place behind the first A.
        QCOMPARE(got, ids);
        QCOMPARE(list[0]->GetLeftAmound(), leftOfA);
        QCOMPARE(list[0]->GetRightAmound(), rightOfA);
        QCOMPARE(list[0]->GetPositionMap().contains(QStringLiteral("A-pos")), true);
        // The 7 is expected in the first entry exactly when the merge left two entries; with three
        // it must stay where it was.
        QCOMPARE(list[0]->GetProcessDrawMaterialPelSortVector().contains(7), ids.size() == 2);
        QCOMPARE(list[1]->GetLeftAmound(), 5);
        // MergeMaterial has already freed the entries it took out, so only those still in the list
        // are deleted here.
        qDeleteAll(list);
    }

    // Lookups through the parent batch, the parent engineering job or the held batch; a drawing
    // linked to nothing but its instance ends with null instead of asking the instance back.
    void parentsAndNames()
    {
        // The enterprise lives on the stack and the others hang below it: project, then batch,
        // then drawing. Each is appended to the one above, which is what makes the upward lookups
        // work.
        XEnterpriseEntity enterprise;
        auto* project = new XProjectEntity(enterprise.GetId(), QStringLiteral("Tower"));
        enterprise.AppendProject(project);
        auto* batch = new XBatchEntity(enterprise.GetId(), project->GetId(), QStringLiteral("Run 1"));
        batch->SetDesigner(QStringLiteral("Dora"));
        project->AppendBatch(batch);
        std::unique_ptr<XProcessDrawEntity> owned = Drawing(1, 1, 2);
        // The batch takes over the drawing, so the smart pointer has to let go of it first;
        // otherwise it would be deleted twice.
        XProcessDrawEntity* drawing = owned.release();
        batch->AppendProcessDraw(drawing);
        QCOMPARE(drawing->GetParentBatch(), batch);
        QCOMPARE(drawing->GetNameAndParent(), QStringLiteral("Tower-Run 1-D1"));
        QCOMPARE(drawing->GetParentByProject(), project);
        QCOMPARE(drawing->GetProjectEntity(), project);
        QCOMPARE(drawing->GetParentByEnterprise(), &enterprise);
        QCOMPARE(Value(*drawing, QStringLiteral("projectName")).toString(), QStringLiteral("Tower"));
        QCOMPARE(Value(*drawing, QStringLiteral("bNameAndPdName")).toString(), QStringLiteral("Run 1/D1"));
        QCOMPARE(Value(*drawing, QStringLiteral("designer")).toString(), QStringLiteral("Dora"));

        // Only a held batch: its name is used, its signatories are not.
        std::unique_ptr<XProcessDrawEntity> held = Drawing(0, 1, 1);
        held->SetBatchEntity(new XBatchEntity(QString(), QString(), QStringLiteral("Run 2")));
        held->GetDoorWindowEntity()->SetCode(QStringLiteral("C7"));
        // The name with parents stays at D1 although a batch is held, while the property read next
        // does use the name of that batch.
        QCOMPARE(held->GetNameAndParent(), QStringLiteral("D1"));
        QCOMPARE(Value(*held, QStringLiteral("bNameAndPdName")).toString(), QStringLiteral("Run 2/D1"));
        // With no engineering job to name, only the code of the instance is returned, without a
        // slash.
        QCOMPARE(Value(*held, QStringLiteral("eNameAndDwCode")).toString(), QStringLiteral("C7"));
        // Starting from true makes sure that the false seen below was really written by Value.
        bool answered = true;
        Value(*held, QStringLiteral("designer"), &answered);
        QVERIFY(!answered);
        Value(*held, QStringLiteral("projectName"), &answered);
        QVERIFY(!answered);

        // Nothing but the instance, which points back at the drawing: the lookups end.
        std::unique_ptr<XProcessDrawEntity> alone = Drawing(0, 1, 1);
        // The instance points back at its drawing, so a lookup that asked each for the parent of
        // the other would run in a circle.
        QCOMPARE(alone->GetDoorWindowEntity()->GetParentProcessDraw(), alone.get());
        QCOMPARE(alone->GetParentByProject(), nullptr);
        QCOMPARE(alone->GetParentByEnterprise(), nullptr);
        QCOMPARE(alone->GetDoorWindowEntity()->GetParentByProject(), nullptr);

        // Through an engineering job of the project.
        auto* job = new XEngineeringEntity(enterprise.GetId(), project->GetId(), QStringLiteral("B1"));
        // The project takes the job, and the drawing is linked to that same job below; this is how
        // it reaches the project without a batch.
        project->AppendEngineering(job);
        job->SetMakeCraft(QStringLiteral("cut"));
        alone->SetParentEngineering(job);
        alone->SetMakeCraft(QStringLiteral("weld"));
        QCOMPARE(alone->GetParentByProject(), project);
        // The instance has no code here, so the text ends with the slash after the name of the
        // job.
        QCOMPARE(Value(*alone, QStringLiteral("eNameAndDwCode")).toString(), QStringLiteral("B1/"));
        // The craft of the job comes first and that of the drawing follows after a comma.
        QCOMPARE(Value(*alone, QStringLiteral("makeCraft")).toString(), QStringLiteral("cut,weld"));
        alone->SetParentEngineering(nullptr);
    }

    // A copy owns its own instance, pictures, values and materials; it has no held batch and no
    // stock lines; destroying the source leaves it intact.
    void copiesAreIndependent()
    {
        std::unique_ptr<XProcessDrawEntity> source = Drawing(2, 3, 2);
        source->SetBatchEntity(new XBatchEntity());
        source->AppendProcessDrawImg(new XProcessDrawImgEntity(source->GetId(), 0, 1, true));
        // A null picture is ignored, which is why the copy has exactly one.
        source->AppendProcessDrawImg(nullptr);
        source->AppendParamValue(new XProcessDrawParamValueEntity(source->GetId(), QStringLiteral("W"), 5));
        source->SetMaterialList({Material("A", "t", 1, 1)});
        source->SetSpecsFormulaResult(QStringLiteral("1200x800"));
        std::unique_ptr<XProcessDrawEntity> copy(source->Clone());
        // The id has to be read before the source is destroyed, as it is compared with the copied
        // picture later.
        const QString imgId = source->GetProcessDrawImgList().at(0)->GetId();
        // With the source gone, anything the copy still shared with it would be freed memory in
        // the checks that follow.
        source.reset();
        QCOMPARE(copy->GetDoorWindowEntity()->GetParentProcessDraw(), copy.get());
        // Adding 2 and 3 needs a symmetric window type, so the 5 shows that the copied instance
        // brought its type along.
        QCOMPARE(copy->GetAmoundByWindowType(), 5);
        QCOMPARE(copy->GetBatchEntity(), nullptr);
        QVERIFY(copy->GetInStorageItemList().isEmpty());
        // The formula result set on the source is not carried over; the copy starts with an empty
        // text.
        QCOMPARE(copy->GetSpecsFormulaResult(), QString());
        QCOMPARE(copy->GetProcessDrawImgList().size(), 1);
        XProcessDrawImgEntity* picture = copy->GetProcessDrawImgList().at(0);
        // The copied picture keeps the id of the original, so two picture objects with one id can
        // exist side by side.
        QCOMPARE(picture->GetId(), imgId);
        QCOMPARE(picture->GetIsOpen(), true);
        QCOMPARE(picture->GetSort(), 1);
        // No image was ever set, so the picture must offer one of the default size instead of a
        // null image.
        QCOMPARE(picture->GetImage().size(), XProcessDrawImgEntity::GetDefImage().size());
        QVERIFY(!picture->GetImage().isNull());
        XInfo pixmap;
        picture->GetProperty(QStringLiteral("img"), pixmap);
        QCOMPARE(pixmap.GetParam(QStringLiteral("value")).value<QPixmap>().size(), picture->GetImage().size());
        QCOMPARE(copy->GetParamValueList().at(0)->GetValue(), 5.0);
        QCOMPARE(copy->GetMaterialList().at(0)->GetRightAmound(), 1);
        // The list comes back as base class pointers inside a QVariant, so it must be read with
        // exactly that element type.
        XInfo images;
        copy->GetProperty(QStringLiteral("imgList"), images);
        QCOMPARE(images.GetParam(QStringLiteral("value")).value<QList<qav::core::XBaseEntity*>>().size(), 1);
        // Handing the held instance back keeps it.
        XDoorWindowEntity* instance = copy->GetDoorWindowEntity();
        // A setter that deleted the old instance before storing the new one would keep a dangling
        // pointer here.
        copy->SetDoorWindowEntity(instance);
        QCOMPARE(copy->GetDoorWindowEntity(), instance);
    }

    void textAndMenu()
    {
        std::unique_ptr<XProcessDrawEntity> drawing = Drawing(4, 3, 2);
        drawing->SetMakeCraft(QStringLiteral("weld"));
        drawing->SetSort(9);
        XInfo info;
        // The result flag is set to true before ToString is called, so the call starts from a
        // successful result.
        info.SetIsFunResult(true);
        drawing->ToString(info);
        using qav::core::XLanguage;
        // Only the end of the text is compared, so whatever stands before it may change freely.
        // The labels come from XLanguage by number and follow the language in use. The fourth pair
        // has nothing after its equals sign because that value was not set.
        QVERIFY2(info.GetInfo().endsWith(QLatin1Char('[') + XLanguage::Tr(297) + QStringLiteral("=4][") + XLanguage::Tr(625)
                                         + QStringLiteral("=3][") + XLanguage::Tr(274) + QStringLiteral("=weld][")
                                         + XLanguage::Tr(275) + QStringLiteral("=][") + XLanguage::Tr(157) + QStringLiteral("=9]")),
                 qPrintable(info.GetInfo()));
        // The menu is made without a parent widget, so no parent will delete it and the smart
        // pointer has to.
        std::unique_ptr<QMenu> menu(drawing->GetMenu(nullptr));
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().at(0)->text(), XLanguage::Tr(79));
        QCOMPARE(drawing->GetViewCommandType(), 208);
        QCOMPARE(drawing->GetDelCommandType(), 207);
    }

    // Only confirmed stock counts, and the running sum is truncated after each addition; lines
    // whose document is not loaded are left out.
    void stockSums()
    {
        using namespace qav::entity::jxc;
        // A confirmed entry has both the process status 3 and a storage manager; an open one has a
        // document with neither. With 0 the line has no document object at all.
        const auto inLine = [](const QString& good, double amount, int document /* 0 none, 1 open, 2 confirmed */) {
            auto* line = new XInStorageItemEntity();
            line->SetSemiFinishedId(good);
            line->SetAmound(amount);
            if (document > 0) {
                auto* doc = new XInStorageEntity();
                if (document == 2) {
                    doc->SetProcessStatus(3);
                    doc->SetStorageManagerUsersId(QStringLiteral("keeper"));
                }
                line->SetInStorageEntity(doc);
            }
            return line;
        };
        // Issue lines get a document in either case, so the flag alone decides whether they can
        // count.
        const auto outLine = [](double amount, bool confirmed) {
            auto* line = new XOutStorageItemEntity();
            line->SetAmound(amount);
            auto* doc = new XOutStorageEntity();
            if (confirmed) {
                doc->SetProcessStatus(3);
                doc->SetStorageManagerUsersId(QStringLiteral("keeper"));
            }
            line->SetOutStorageEntity(doc);
            return line;
        };
        XProcessDrawEntity drawing;
        XInStorageItemEntity* first = inLine(QStringLiteral("g"), 2.5, 2);
        first->AppendOutStorageItem(outLine(1.5, true));
        first->AppendOutStorageItem(outLine(1.5, true));
        first->AppendOutStorageItem(outLine(9, false));
        drawing.AppendInStorageItem(first);
        drawing.AppendInStorageItem(inLine(QStringLiteral("g"), 2.5, 2));
        XInStorageItemEntity* open = inLine(QStringLiteral("g"), 7, 1);
        open->AppendOutStorageItem(outLine(5, true)); // issued from an unconfirmed entry: not counted
        drawing.AppendInStorageItem(open);
        drawing.AppendInStorageItem(inLine(QStringLiteral("g"), 5, 0));
        drawing.AppendInStorageItem(inLine(QStringLiteral("other"), 4, 2));
        drawing.AppendInStorageItem(nullptr);
        // Five lines are held, since the null was ignored. Lines that do not count are still kept
        // in the list; they are left out only when summing.
        QCOMPARE(drawing.GetInStorageItemList().size(), 5);
        // Adding first and truncating at the end would give 5. The open entry of 7, the 5 without
        // a document and the 4 of the other good are left out.
        QCOMPARE(drawing.GetInStorageAmoundBySemiFinished(QStringLiteral("g")), 4);  // 2.5 -> 2, 4.5 -> 4
        // The two issues of 1.5 would make 3 if the sum were truncated only once at the end.
        QCOMPARE(drawing.GetOutStorageAmoundBySemiFinished(QStringLiteral("g")), 2); // 1.5 -> 1, 2.5 -> 2

        XSemiFinishedEntity good;
        QList<XInStorageItemEntity*> lines{inLine(QStringLiteral("g"), 1.5, 2), inLine(QStringLiteral("g"), 1.5, 2),
                                           inLine(QStringLiteral("g"), 3, 1)};
        // The good is not given the id g, yet lines of g are summed: this method takes the list as
        // passed in. The open 3 is left out, and 1.5 twice gives 1 and then 2.
        QCOMPARE(good.GetInStorageAmound(lines), 2);
        QCOMPARE(good.GetOutStorageAmound(drawing.GetInStorageItemList()), 2);
        // These lines were not appended to any drawing, so the test has to free them.
        qDeleteAll(lines);
    }

    // "A-B-S" for a good of a window type nested in B, itself nested in A; the category and the
    // material list survive being handed back.
    void semiFinishedGoods()
    {
        // Only the outermost window type is on the stack. Each level below is handed to the one
        // above: a named sub-window holds the next window type, down to the one that has the good.
        XWindowTypeEntity top;
        auto* outer = new qav::entity::doorwindow::XSubWindowTypeEntity(top.GetId(), QString());
        outer->SetName(QStringLiteral("A"));
        top.AppendSub(outer);
        auto* middle = new XWindowTypeEntity();
        outer->SetSubWindowTypeEntity(middle);
        auto* inner = new qav::entity::doorwindow::XSubWindowTypeEntity(middle->GetId(), QString());
        inner->SetName(QStringLiteral("B"));
        middle->AppendSub(inner);
        auto* model = new XWindowTypeEntity();
        inner->SetSubWindowTypeEntity(model);
        auto* good = new XSemiFinishedEntity(QStringLiteral("t"), model->GetId(), QStringLiteral("S"));
        model->AppendSemiFinished(good);
        // The name is collected upwards from the good but printed from the outside in: A, then B,
        // then the good's own S.
        QCOMPARE(good->GetNameByParent(), QStringLiteral("A-B-S"));
        // This good knows its window type only by id and was not appended to one, so there are no
        // parents to name.
        XSemiFinishedEntity loose(QStringLiteral("t"), QStringLiteral("w"), QStringLiteral("S"));
        QCOMPARE(loose.GetNameByParent(), QStringLiteral("S"));
        QCOMPARE(loose.GetPolylineId(), NULL_STRING);
        QCOMPARE(XSemiFinishedEntity::GetSymmetricTypeMay().size(), 3);
        QCOMPARE(XSemiFinishedEntity::GetSymmetricTypeMay().value(2), QStringLiteral("左侧"));

        auto* type = new XSemiFinishedTypeEntity(QStringLiteral("e"), QStringLiteral("Frames"), QString());
        loose.SetSemiFinishedTypeEntity(type);
        // Setting the same category twice must not free it. The name is read right after this,
        // which would touch freed memory if it did.
        loose.SetSemiFinishedTypeEntity(type);
        QCOMPARE(loose.GetSemiFinishedTypeEntity()->GetName(), QStringLiteral("Frames"));
        loose.AppendMaterial(Material("A", "t", 1, 1));
        // The list goes back to the object that already holds it. Clearing the old entries first
        // would destroy the very material that is being set.
        loose.SetMaterialList(loose.GetMaterialList());
        QCOMPARE(loose.GetMaterialList().at(0)->GetId(), QStringLiteral("A"));
        std::unique_ptr<XSemiFinishedEntity> copy(loose.Clone());
        QCOMPARE(copy->GetWindowTypeId(), QStringLiteral("w"));
        // The copy has a category object of its own with the same name, so both goods can be
        // destroyed independently.
        QVERIFY(copy->GetSemiFinishedTypeEntity() != type);
        QCOMPARE(copy->GetSemiFinishedTypeEntity()->GetName(), QStringLiteral("Frames"));
        // Unlike the copy of a drawing, the copy of a good does not bring its materials along.
        QVERIFY(copy->GetMaterialList().isEmpty());
    }
};

// The test object lives on the stack for the length of the run. The tests create menus and
// pixmaps, so the caller must have a QApplication in place first.
int RunProcessDrawEntityTests(int argc, char** argv)
{
    TestProcessDrawEntity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_process_draw_entity.moc"
