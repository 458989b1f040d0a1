// The section view and the model-data view of a line material type and a material, on seeded
// SQLite and MariaDB databases: outlines and reference points saved together or not at all, the
// cached owner untouched by an abandoned edit, reset, OBJ text checked before it is stored, the
// insert point kept across both views, and screenshots of the drawn section and the shaded model.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_enums.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/widget/x_message_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/opengl/x_material_model_data_opengl_widget.h"
#include "ui/opengl/x_material_section_opengl_widget.h"
#include "ui/view/material/x_material_model_data_view.h"
#include "ui/view/material/x_material_section_view.h"
#include "x_test_database.h"
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::ui::custom;
using namespace qav::ui::view;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::material::XSectionPolylineEntity;
using qav::service::material::XSectionPolylineService;

namespace {

// Picks the database for one full run of the fixture: initTestCase maps MySql to XDST_MYSQL and
// Sqlite to XDST_SQLITE. The tests also read it to write their screenshots in the Sqlite run only,
// so each picture is produced once.
enum class Store { Sqlite, MySql };

const QStringList CLASSES{"XMaterialTypeEntity", "XMaterialEntity", "XMaterialParamEntity",
                          "XMaterialParamValueEntity", "XSectionPolylineEntity", "XSectionPolylinePointEntity",
                          "XUsersLogEntity"};

// Eight corners of a cube with side 40 and six four-cornered faces. OBJ counts vertices from 1, so
// the indexes 1 to 8 are all in range. objTextCheckedBeforeSave expects exactly these six faces
// and the unchanged text back from the database.
const QString kCube = QStringLiteral(
    "# cube\nv 0 0 0\nv 40 0 0\nv 40 40 0\nv 0 40 0\nv 0 0 40\nv 40 0 40\nv 40 40 40\nv 0 40 40\n"
    "f 1 2 3 4\nf 5 6 7 8\nf 1 2 6 5\nf 2 3 7 6\nf 3 4 8 7\nf 4 1 5 8\n");

// The docks' signals the views talk to, as the view dock has them.
class XTestDock : public QWidget
{
    Q_OBJECT
signals:
    void OnStatusInfo(const QString& text);
    // moc records the argument type as it is spelled here, so a connection made with a SIGNAL()
    // string has to use the same qualified name.
    void OnPropertyRefreshAllEntity(const QList<qav::core::XBaseEntity*>& entities);
    void SendPropertyRefreshEntity(const QVector<qav::core::XBaseEntity*>& entities);
};

// Unpacks the first argument of each recorded emission as an XInfo and keeps its text. A spy that
// recorded nothing gives an empty list, so a test checks the count before it calls first() on the
// result.
QStringList Messages(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts.append(args.at(0).value<XInfo>().GetInfo());
    return texts;
}

// Types an outline point by point into the section widget and closes it.
void TypeOutline(XMaterialSectionOpenglWidget* widget, const QVector<QVector2D>& points)
{
    // The state comes first: it decides what the widget makes of the numbers that UserInput passes
    // next.
    widget->StateSwitch(CreatePolyline);
    for (const QVector2D& p : points)
        widget->UserInput({double(p.x()), double(p.y()), 0.0});
    // The text "c" instead of numbers closes the outline. The first point is not typed again, so
    // four typed points stay four, as the refusal message in selfCrossingOutlineRefusesSave shows.
    widget->UserInput({QStringLiteral("c")});
}

// Answers the reset question with its confirm button.
QVariant ConfirmBoxes(const XModalHook::Request& request)
{
    // The cast gives null for a modal object that is not an XMessageBox, and then nothing is
    // clicked.
    if (auto* box = qobject_cast<XMessageBox*>(request.object))
        box->GetYesButton()->click();
    return QVariant();
}

} // namespace

// Runs the view tests on one store. The database is opened once, then init empties it and builds a
// new enterprise before each test, and cleanup frees that enterprise afterwards. Tests therefore
// don't depend on each other's rows. The views are locals of the tests, so they are gone before
// the enterprise they point to.
class TstMaterialViews : public QObject
{
    Q_OBJECT
public:
    // Only remembers the store. The database is opened in initTestCase, where a failure is
    // reported as a test failure and keeps the tests from running.
    explicit TstMaterialViews(Store store) : store_(store) {}

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(store_ == Store::MySql ? XDST_MYSQL : XDST_SQLITE, QStringLiteral("material_views"), CLASSES,
                          &why),
                 qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    // A line material type P60 and a material of it, stored and cached by the enterprise.
    void init()
    {
        QString why;
        // Makes row counts such as 0 or 1 outline exact, and gives later tests back the point
        // table that failedWriteRollsBackEverything drops.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        enterprise_.reset(new XEnterpriseEntity(QStringLiteral("user-1"), QStringLiteral("门窗厂")));
        // The colour matters to later tests: modelTypeIdWins expects it on the model, and
        // objTextCheckedBeforeSave looks for its strong blue in the rendered picture.
        type_ = new XMaterialTypeEntity(enterprise_->GetId(), QStringLiteral("P60"), QStringLiteral("P60"), QString(),
                                        qav::entity::material::XMT_LINE, QColor(30, 120, 200));
        // A value other than (0, 0), so a test can tell the kept insert point from one that was
        // lost. The neutral axis point is left unset and reads (0, 0).
        type_->SetSectionInsertPoint(QVector2D(1, 2));
        XInfo info;
        QVERIFY2(type_->Save(info), qPrintable(info.GetInfo()));
        material_ = new XMaterialEntity(enterprise_->GetId(), type_->GetId());
        material_->SetName(QStringLiteral("P60框"));
        QVERIFY2(material_->Save(info), qPrintable(info.GetInfo()));
        // From here the enterprise owns both objects, and type_ and material_ are plain pointers
        // into it.
        enterprise_->AppendMaterialType(type_);
        enterprise_->AppendMaterial(material_);
    }
    // Also deletes the type and the material, so type_ and material_ are not valid again until the
    // next init sets them.
    void cleanup() { enterprise_.reset(); }

    // Opens a section view on a type or a material, whichever has the id, and returns null when
    // InitUiAndData refuses. Qt Test runs only slots without parameters, so this helper can stand
    // among the private slots without being taken for a test.
    std::unique_ptr<XMaterialSectionView> OpenSection(const QString& id)
    {
        auto view = std::make_unique<XMaterialSectionView>(id, nullptr);
        view->SetEnterprise(enterprise_.get());
        view->SetViewDockwidget(&dock_);
        view->resize(700, 600);
        XInfo info;
        if (!view->InitUiAndData(info))
            return nullptr;
        view->show();
        QTest::qWaitForWindowExposed(view.get());
        // The picture is dropped. The call is made to render a frame now, so the widget has drawn
        // once before a test types into it.
        view->GetSectionWidget()->grabFramebuffer();
        return view;
    }

    // Reads the outlines of one owner from the database, not from the enterprise's cache. The
    // column is material_type_id or material_id, depending on the owner. GetAll fetches the
    // outlines and QueryParam then loads their points. The caller owns the returned objects and
    // frees them with qDeleteAll.
    QList<XSectionPolylineEntity*> Stored(const QString& column, const QString& id)
    {
        auto& service = XSectionPolylineService::GetService();
        QList<XSectionPolylineEntity*> list = service.GetAll(column, id);
        service.QueryParam(list, XBeanTool::InitLoadMap({QStringLiteral("point")}));
        return list;
    }

    // Outlines with their points (bulge, sort) and both reference points go to the database in one
    // save and come back when the view opens again.
    void sectionRoundTrip()
    {
        auto view = OpenSection(type_->GetId());
        QVERIFY(view);
        QCOMPARE(view->GetTitle(), QStringLiteral("截面编辑视图[P60]"));
        QVERIFY(view->GetIsTypeMode());
        QSignalSpy status(&dock_, &XTestDock::OnStatusInfo);
        XMaterialSectionOpenglWidget* widget = view->GetSectionWidget();
        TypeOutline(widget, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
        TypeOutline(widget, {{60, 0}, {80, 0}, {70, 30}});
        QCOMPARE(view->GetSectionPolylineList().size(), 2);
        // Index 1 is the triangle, because outlines are kept in the order they were typed.
        XSectionPolylineEntity* arc = view->GetSectionPolylineList().at(1);
        XInfo info;
        // The ids, property names and values are given as lists: here the second point of the
        // triangle gets bulge 0.5. It is the only one of the seven points with a bulge, which is
        // why arcs must be 1 below.
        QVERIFY(view->PropertyChanged({arc->GetPointList().at(1)->GetId()}, {QStringLiteral("bulge")}, {0.5}, info));
        widget->StateSwitch(qav::core::InsertPoint);
        widget->UserInput({3.0, 4.0});
        widget->StateSwitch(NeutralAxisPoint);
        widget->UserInput({5.0, 5.0});
        QVERIFY(view->GetIsChanged());
        // Until the save, the cached owner keeps its stored reference points.
        QCOMPARE(type_->GetSectionInsertPoint(), QVector2D(1, 2));
        // The expected text shows whole numbers without decimals: 2 gives "y:2", while 1.5 keeps
        // its fraction.
        view->CurCoordinate(QVector3D(1.5f, 2, 0));
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("x:1.5,y:2,z:0"));

        QSignalSpy messages(view.get(), &XBaseView::SendCommandMsg);
        view->Save();
        // The changed flag is the test for success: it clears when the save went through, and
        // otherwise the collected messages explain the failure.
        QVERIFY2(!view->GetIsChanged(), qPrintable(Messages(messages).join('|')));
        QCOMPARE(type_->GetSectionInsertPoint(), QVector2D(3, 4));
        QCOMPARE(type_->GetSectionPolylineList().size(), 2);

        const QList<XSectionPolylineEntity*> stored = Stored(QStringLiteral("material_type_id"), type_->GetId());
        QCOMPARE(stored.size(), 2);
        int arcs = 0;
        for (const XSectionPolylineEntity* polyline : stored) {
            for (int i = 0; i < polyline->GetPointSize(); ++i) {
                // The sort number must equal the position, 0 to 3 in the rectangle and 0 to 2 in
                // the triangle. Points out of order would describe a different outline.
                QCOMPARE(polyline->GetPointList().at(i)->GetSort(), i);
                arcs += qFuzzyCompare(polyline->GetPointList().at(i)->GetBulge(), 0.5) ? 1 : 0;
            }
        }
        QCOMPARE(arcs, 1);
        qDeleteAll(stored);
        // A second object read from the row. Checking type_ alone would only prove that the cached
        // copy was updated.
        std::unique_ptr<XMaterialTypeEntity> reread(
            qav::service::material::XMaterialTypeService::GetService().Get(type_->GetId()));
        QCOMPARE(reread->GetSectionInsertPoint(), QVector2D(3, 4));
        QCOMPARE(reread->GetSectionNeutralAxisPoint(), QVector2D(5, 5));

        // The first view is closed before the second opens, so the values checked below cannot
        // come from its widget.
        view.reset();
        auto again = OpenSection(type_->GetId());
        QCOMPARE(again->GetSectionPolylineList().size(), 2);
        QCOMPARE(again->GetSectionWidget()->GetInsertPoint(), QVector2D(3, 4));
        QCOMPARE(again->GetSectionWidget()->GetNeutralAxisPoint(), QVector2D(5, 5));
        if (store_ == Store::Sqlite) {
            const QImage picture = again->grab().toImage();
            QVERIFY(picture.save(QDir::current().filePath(QStringLiteral("material_section_view.png"))));
        }
    }

    // One self-crossing outline refuses the whole save: nothing is stored, the cached owner keeps
    // its reference points and the view stays changed.
    void selfCrossingOutlineRefusesSave()
    {
        auto view = OpenSection(type_->GetId());
        QVERIFY(view);
        XMaterialSectionOpenglWidget* widget = view->GetSectionWidget();
        // A valid outline comes first, so the later count of 0 proves that the good one is refused
        // together with the bad one.
        TypeOutline(widget, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
        // The edge from (60, 0) to (80, 20) and the edge from (80, 0) to (60, 20) cross at (70,
        // 10).
        TypeOutline(widget, {{60, 0}, {80, 20}, {80, 0}, {60, 20}});
        widget->StateSwitch(qav::core::InsertPoint);
        widget->UserInput({9.0, 9.0});
        QSignalSpy messages(view.get(), &XBaseView::SendCommandMsg);
        view->Save();
        QVERIFY(view->GetIsChanged());
        QCOMPARE(messages.count(), 1);
        // The message counts outlines from 1, so the bad one at index 1 is reported as number 2,
        // with its 4 points.
        QVERIFY2(Messages(messages).first().contains(QStringLiteral("第2个多边形，包含4个点")),
                 qPrintable(Messages(messages).first()));
        QCOMPARE(Stored(QStringLiteral("material_type_id"), type_->GetId()).size(), 0);
        QCOMPARE(type_->GetSectionInsertPoint(), QVector2D(1, 2));
        std::unique_ptr<XMaterialTypeEntity> reread(
            qav::service::material::XMaterialTypeService::GetService().Get(type_->GetId()));
        QCOMPARE(reread->GetSectionInsertPoint(), QVector2D(1, 2));
    }

    // A write that fails inside the transaction stores nothing: the owner's new reference points and
    // the outlines written before the failure are rolled back, and the cached owner gets its old
    // reference points again.
    void failedWriteRollsBackEverything()
    {
        auto view = OpenSection(type_->GetId());
        QVERIFY(view);
        TypeOutline(view->GetSectionWidget(), {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
        view->GetSectionWidget()->StateSwitch(NeutralAxisPoint);
        view->GetSectionWidget()->UserInput({4.0, 4.0});
        QString why;
        // The outline itself is valid, so the save passes the crossing check and fails only when
        // it writes points. The outline table still exists, so a row left in it would show up in
        // the count below.
        QVERIFY2(db_.Exec(QStringLiteral("DROP TABLE tb_section_polyline_point"), &why), qPrintable(why));
        QSignalSpy messages(view.get(), &XBaseView::SendCommandMsg);
        view->Save();
        QVERIFY(view->GetIsChanged());
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(0).value<XInfo>().GetType(), XInfoType(1));
        QCOMPARE(type_->GetSectionNeutralAxisPoint(), QVector2D(0, 0));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_section_polyline")).toInt(), 0);
        std::unique_ptr<XMaterialTypeEntity> reread(
            qav::service::material::XMaterialTypeService::GetService().Get(type_->GetId()));
        QCOMPARE(reread->GetSectionNeutralAxisPoint(), QVector2D(0, 0));
    }

    // Reset marks every outline for deletion; the save then leaves an empty section.
    void resetThenSaveEmptiesSection()
    {
        {
            // The material's own id opens the view in material mode, so the outlines are stored
            // under material_id. The inner block closes this view before the next one loads them.
            auto view = OpenSection(material_->GetId());
            QVERIFY(view);
            QVERIFY(!view->GetIsTypeMode());
            QVERIFY(view->GetParamLabel() == nullptr || view->GetParamLabel()->text().startsWith(XLanguage::Tr(239)));
            TypeOutline(view->GetSectionWidget(), {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
            view->Save();
            QVERIFY(!view->GetIsChanged());
            const auto stored = Stored(QStringLiteral("material_id"), material_->GetId());
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored.first()->GetMaterialId(), material_->GetId());
            QCOMPARE(stored.first()->GetEnterpriseId(), enterprise_->GetId());
            qDeleteAll(stored);
        }
        auto view = OpenSection(material_->GetId());
        QCOMPARE(view->GetSectionPolylineList().size(), 1);
        // The hook must be in place before the button call, since the reset question is modal and
        // would otherwise wait for a user.
        XModalHook::Scope hook(ConfirmBoxes);
        view->ViewExtendBtn(XLanguage::Tr(151));
        // The reset alone only marks the view as changed. The rows go with the save that follows.
        QVERIFY(view->GetIsChanged());
        view->Save();
        QVERIFY(!view->GetIsChanged());
        QCOMPARE(Stored(QStringLiteral("material_id"), material_->GetId()).size(), 0);
        QVERIFY(material_->GetSectionPolylineList().isEmpty());
    }

    // Closing without saving leaves the cached owner as stored.
    void doNotSaveLeavesCachedOwner()
    {
        auto view = OpenSection(type_->GetId());
        view->GetSectionWidget()->StateSwitch(NeutralAxisPoint);
        view->GetSectionWidget()->UserInput({7.0, 7.0});
        view->GetSectionWidget()->StateSwitch(qav::core::InsertPoint);
        view->GetSectionWidget()->UserInput({8.0, 8.0});
        QVERIFY(view->GetIsChanged());
        view.reset();
        QCOMPARE(type_->GetSectionInsertPoint(), QVector2D(1, 2));
        QCOMPARE(type_->GetSectionNeutralAxisPoint(), QVector2D(0, 0));
    }

    // An id that belongs to no type and no material makes InitUiAndData return false with the
    // reason in its argument. The model view gets no enterprise here and still has to refuse. Its
    // message is the section view's text plus a hint to check for unsaved data.
    void unknownOwnerIsRefused()
    {
        XMaterialSectionView section(QStringLiteral("no-such-id"), nullptr);
        section.SetEnterprise(enterprise_.get());
        XInfo info;
        QVERIFY(!section.InitUiAndData(info));
        QCOMPARE(info.GetInfo(), XLanguage::Tr(10236));
        XMaterialModelDataView model(QStringLiteral("no-such-id"), nullptr);
        XInfo modelInfo;
        QVERIFY(!model.InitUiAndData(modelInfo));
        QCOMPARE(modelInfo.GetInfo(), XLanguage::Tr(10236) + QStringLiteral(":请检查是否未保存"));
    }

    // The counterpart of OpenSection for the model view, with the same order of steps and the same
    // null result on refusal.
    std::unique_ptr<XMaterialModelDataView> OpenModel(const QString& id)
    {
        auto view = std::make_unique<XMaterialModelDataView>(id, nullptr);
        view->SetEnterprise(enterprise_.get());
        view->SetViewDockwidget(&dock_);
        view->resize(900, 600);
        XInfo info;
        if (!view->InitUiAndData(info))
            return nullptr;
        view->show();
        QTest::qWaitForWindowExposed(view.get());
        view->GetModelWidget()->grabFramebuffer();
        return view;
    }

    // A material type wins over a material with the same id; the view reopens under its own command.
    void modelTypeIdWins()
    {
        XMaterialEntity twin(enterprise_->GetId(), type_->GetId());
        // Gives the material the type's id, so both tables hold a row with that id and the view
        // has to choose.
        twin.SetId(type_->GetId());
        twin.SetName(QStringLiteral("同号物品"));
        XInfo info;
        QVERIFY2(twin.Save(info), qPrintable(info.GetInfo()));
        auto view = OpenModel(type_->GetId());
        QVERIFY(view);
        QVERIFY(view->GetMaterialType());
        QVERIFY(!view->GetMaterial());
        QCOMPARE(view->GetTitle(), QStringLiteral("Obj模型编辑视图[P60]"));
        QCOMPARE(view->GetOpenViewCommandType(), 423);
        QCOMPARE(view->GetModelWidget()->GetModelColor(), QColor(30, 120, 200));

        // A material whose type the enterprise does not cache is drawn in the default grey.
        XMaterialEntity orphan(enterprise_->GetId(), QStringLiteral("uncached-type"));
        orphan.SetName(QStringLiteral("无类型物品"));
        QVERIFY2(orphan.Save(info), qPrintable(info.GetInfo()));
        // The orphan was saved but not appended to the enterprise, and its type id matches no type
        // there, so no type can supply a colour.
        auto orphanView = OpenModel(orphan.GetId());
        QVERIFY(orphanView && orphanView->GetMaterial());
        QCOMPARE(orphanView->GetModelWidget()->GetModelColor(), QColor(160, 160, 160));
    }

    // Picking: one typed value does nothing, two give (x, y, 0); the saved insert point reaches the
    // cached owner, so the section view's later save keeps it.
    void insertPointSurvivesSectionSave()
    {
        {
            auto view = OpenModel(type_->GetId());
            QSignalSpy picked(view->GetModelWidget(), &XMaterialModelDataOpenglWidget::SendInsertPointCoordChanged);
            view->StateSwitch(qav::core::InsertPoint);
            view->GetModelWidget()->UserInput({6.0});
            QCOMPARE(picked.count(), 0);
            // Both coordinates are typed again, because the single 6 before was ignored.
            view->GetModelWidget()->UserInput({6.0, 7.0});
            QCOMPARE(picked.count(), 1);
            QCOMPARE(view->GetModelWidget()->GetInsertPoint(), QVector3D(6, 7, 0));
            QVERIFY(view->GetIsChanged());
            view->Save();
            QVERIFY(!view->GetIsChanged());
            // The owner holds a two-dimensional point, so (6, 7, 0) arrives as (6, 7).
            QCOMPARE(type_->GetSectionInsertPoint(), QVector2D(6, 7));
        }
        auto section = OpenSection(type_->GetId());
        TypeOutline(section->GetSectionWidget(), {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
        // This save writes the type's reference points along with the outline. Had the cached type
        // still held (1, 2), it would overwrite the stored (6, 7).
        section->Save();
        QVERIFY(!section->GetIsChanged());
        std::unique_ptr<XMaterialTypeEntity> reread(
            qav::service::material::XMaterialTypeService::GetService().Get(type_->GetId()));
        QCOMPARE(reread->GetSectionInsertPoint(), QVector2D(6, 7));
    }

    // A text the OBJ reader refuses is not stored; a cube is stored, patched into the cache and drawn.
    void objTextCheckedBeforeSave()
    {
        auto view = OpenModel(material_->GetId());
        QVERIFY(view);
        QVERIFY(view->GetMaterial());
        QSignalSpy messages(view.get(), &XBaseView::SendCommandMsg);
        // Only one vertex is defined, so the face's indexes 2 and 9 point to nothing.
        view->GetObjEdit()->SetTextNotSendEdited(QStringLiteral("v 0 0 0\nf 1 2 9\n"));
        // The view counts as changed even though the text was set with SetTextNotSendEdited.
        QVERIFY(view->GetIsChanged());
        view->Save();
        QVERIFY(view->GetIsChanged());
        QVERIFY2(Messages(messages).join('|').contains(QStringLiteral("顶点索引超出范围：")),
                 qPrintable(Messages(messages).join('|')));
        std::unique_ptr<XMaterialEntity> reread(qav::service::material::XMaterialService::GetService().Get(material_->GetId()));
        QVERIFY(reread->GetModelData().isEmpty());

        view->GetObjEdit()->SetTextNotSendEdited(kCube);
        // Editing alone does not rebuild; F5 does.
        QCOMPARE(view->GetModelWidget()->GetModelFaceCount(), 0);
        // The key goes to the model widget, not to the text edit.
        QTest::keyClick(view->GetModelWidget(), Qt::Key_F5);
        view->GetModelWidget()->grabFramebuffer();
        // Each f line counts as one face, however many triangles are drawn for it.
        QCOMPARE(view->GetModelWidget()->GetModelFaceCount(), 6);
        view->Save();
        QVERIFY(!view->GetIsChanged());
        reread.reset(qav::service::material::XMaterialService::GetService().Get(material_->GetId()));
        QCOMPARE(reread->GetModelData(), kCube);
        QCOMPARE(material_->GetModelData(), kCube);
        view->StateSwitch(TopLeftView);
        const QImage picture = view->GetModelWidget()->grabFramebuffer();
        int coloured = 0;
        for (int y = 0; y < picture.height(); y += 4) {
            for (int x = 0; x < picture.width(); x += 4) {
                const QColor c = picture.pixelColor(x, y);
                // Counts samples that are clearly blue. The type's colour (30, 120, 200) has 170
                // more blue than red, and even shaded down to 0.3 of its brightness it keeps 51. A
                // grey has equal channels and does not count.
                coloured += (c.blue() > c.red() + 40) ? 1 : 0;
            }
        }
        // Each sample stands for a block of 4 by 4 pixels, so more than 50 samples mean roughly
        // 800 blue pixels, too many for a few stray ones.
        QVERIFY2(coloured > 50, qPrintable(QString::number(coloured)));
        if (store_ == Store::Sqlite) {
            QVERIFY(picture.save(QDir::current().filePath(QStringLiteral("material_model_data_preview.png"))));
            QVERIFY(view->grab().toImage().save(QDir::current().filePath(QStringLiteral("material_model_data_view.png"))));
        }
    }

private:
    Store store_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<XEnterpriseEntity> enterprise_;
    XMaterialTypeEntity* type_ = nullptr;  // the enterprise's
    XMaterialEntity* material_ = nullptr;  // the enterprise's
    // One dock serves all views of a run and outlives them. A test attaches its own spy, so
    // signals from earlier tests are not counted.
    XTestDock dock_;
};

// Runs the whole fixture once per store under a single QApplication, which widgets need. qExec
// returns the number of failed tests and the sum becomes the exit code, so a failure on SQLite
// doesn't keep the MariaDB run from starting. Each fixture is destroyed before the next one is
// built.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (Store store : {Store::Sqlite, Store::MySql}) {
        TstMaterialViews views(store);
        failed += QTest::qExec(&views, argc, argv);
    }
    return failed;
}

#include "tst_x_material_views.moc"
