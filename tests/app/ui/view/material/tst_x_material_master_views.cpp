// The material master views (catalogue, parameter values, types, parameter definitions, brands) on
// a seeded enterprise, stored in SQLite and in MariaDB, with real widgets on Xvfb: filters and
// pages, the cells and buttons each kind of type gives, adds, copies, saves that stop at the first
// refusal the database gives, an edit of a material deleted elsewhere refused by name, the duplicate
// reports, the refresh of a parent view, the reload of the material list after types were deleted,
// and the brand workbooks read back by openpyxl.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/material/x_material_brand_service.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/dialog/x_select_material_type_dialog.h"
#include "api_cpp/ui/dialog/x_select_material_type_enum_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_message_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "tool/x_xlsx_document.h"
#include "ui/view/material/x_material_brand_view.h"
#include "ui/view/material/x_material_extend_unit_view.h"
#include "ui/view/material/x_material_param_value_view.h"
#include "ui/view/material/x_material_param_view.h"
#include "ui/view/material/x_material_type_view.h"
#include "ui/view/material/x_material_plan_view.h"
#include "ui/dialog/material/x_material_image_dialog.h"
#include "ui/view/material/x_material_view.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "x_application.h"
#include "x_door_window_view_probe.h"
#include "x_gone_owner_writes.h"
#include "x_test_seed.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include "x_xlsx_fixture.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QMenu>
#include <QMimeData>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <tuple>

using namespace qav::core;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::material::XMaterialBrandEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialParamEntity;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::produce::XBatchEntity;
using qav::entity::material::XMaterialParamValueEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::material::XSectionPolylineEntity;
using qav::test::TableCell;
using qav::test::TableRowIds;
using qav::test::TableText;
using qav::test::XViewHost;
using qav::ui::custom::XModalHook;
using namespace qav::ui::view;

namespace {

const QStringList CLASSES{"XMaterialPlanEntity", "XBatchEntity", "XMaterialTypeEntity",      "XMaterialEntity",        "XMaterialParamEntity",
                          "XMaterialParamValueEntity", "XMaterialBrandEntity",   "XSectionPolylineEntity",
                          "XSectionPolylinePointEntity", "XMaterialExtendUnitEntity", "XUsersLogEntity",
                          "XProjectMaterialEntity",   "XWindowTypeEntity",      "XLineMaterialEntity",
                          "XSlabMaterialEntity",      "XPartsMaterialEntity",   "XGlueMaterialEntity",
                          "XSeriesEntity",            "XWindowTypeScriptEntity", "XProjectEntity",
                          "XEngineeringEntity"};

// The lists whose 保存 is tried with a refused second record.
enum XListKind { XLK_BRANDS, XLK_PARAMS, XLK_VALUES, XLK_UNITS };

// Saves through the record's own Save, the records it belongs to stored first when the test did not.
bool Saved(XBaseEntity* entity)
{
    if (!qav::test::StoreOwnersOf(*entity))
        return false;
    XInfo info;
    const bool ok = entity->Save(info);
    if (!ok)
        qWarning() << info.GetInfo();
    return ok;
}

// Shows a view in a real window on the X server, as the dock does.
template <typename View> struct Shown
{
    std::unique_ptr<View> view;
    XViewHost host;
    bool ready = false;
    template <typename... A> explicit Shown(const QString& enterpriseId, bool privileged, A&&... args)
        : view(new View(std::forward<A>(args)..., nullptr))
    {
        host.privileged = privileged;
        host.Attach(view.get(), enterpriseId);
        XInfo info;
        ready = view->InitUiAndData(info);
        view->resize(1200, 640);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
    qav::ui::custom::XTableWidget* Grid() const { return view->GetTable()->GetTableWidget(); }
    QStringList Column(int column) const
    {
        QStringList texts;
        for (auto* row : Grid()->GetRowList())
            texts << (column < row->GetUnitSize() ? row->GetUnitList().at(column)->GetValue().toString() : QString());
        return texts;
    }
};

// Presses a dialog's own button by text inside its event loop.
bool ClickButton(QObject* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text) {
            button->click();
            return true;
        }
    return false;
}

} // namespace

class TstMaterialMasterViews : public QObject
{
    Q_OBJECT
public:
    explicit TstMaterialMasterViews(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("material_master"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    // The four kinds of type, an unsaved line type, two brands and the materials "Door A" (line,
    // brand X) and "door B" (sheet), all stored and held by the enterprise.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        enterprise_ = std::make_unique<XEnterpriseEntity>(QStringLiteral("u1"), QStringLiteral("门窗厂"));
        qav::X_APPLICATION.enterprise = enterprise_.get();
        const QString e = enterprise_->GetId();
        const QDateTime base = QDateTime::currentDateTime().addSecs(-100);
        int k = 0;
        auto type = [&](const QString& code, qav::entity::material::XMaterialType kind, bool store) {
            auto* t = new XMaterialTypeEntity(e, code, code + QStringLiteral("型"), QString(), kind, QColor(0, 0, 255));
            t->SetCreatetime(base.addSecs(++k));
            if (store)
                Saved(t);
            enterprise_->AppendMaterialType(t);
            return t;
        };
        line_ = type(QStringLiteral("L"), qav::entity::material::XMT_LINE, true);
        sheet_ = type(QStringLiteral("S"), qav::entity::material::XMT_SLAB, true);
        count_ = type(QStringLiteral("C"), qav::entity::material::XMT_COUNT, true);
        liquid_ = type(QStringLiteral("Q"), qav::entity::material::XMT_LIQUID, true);
        unsaved_ = type(QStringLiteral("N"), qav::entity::material::XMT_LINE, false);
        for (const QString& name : {QStringLiteral("X牌"), QStringLiteral("Y牌")}) {
            auto* brand = new XMaterialBrandEntity(e, name);
            QVERIFY(Saved(brand));
            enterprise_->AppendMaterialBrand(brand);
        }
        doorA_ = new XMaterialEntity(e, line_->GetId());
        doorA_->SetName(QStringLiteral("Door A"));
        doorA_->SetCode(QStringLiteral("A1"));
        doorA_->SetBrandId(enterprise_->GetMaterialBrandList().at(0)->GetId());
        doorA_->SetCreatetime(base.addSecs(50));
        doorB_ = new XMaterialEntity(e, sheet_->GetId());
        doorB_->SetName(QStringLiteral("door B"));
        doorB_->SetCode(QStringLiteral("B1"));
        doorB_->SetCreatetime(base.addSecs(40));
        QVERIFY(Saved(doorA_));
        QVERIFY(Saved(doorB_));
        enterprise_->AppendMaterial(doorA_);
        enterprise_->AppendMaterial(doorB_);
    }
    void cleanup()
    {
        qav::X_APPLICATION.enterprise = nullptr;
        enterprise_.reset();
    }

    void catalogueFiltersAndPages();
    void catalogueCellsAndButtonsByKind();
    void catalogueTurnedPageLooksBuiltAnew();
    void catalogueAddsCopiesAndSaves();
    void catalogueThumbnailOpensThePictures();
    void catalogueSaveStopsAtTheFirstRefusal();
    void catalogueImportSaveStopsAtTheFirstRefusal();
    void catalogueEditOfAMaterialGoneElsewhereFails();
    void catalogueSaysWhatItUsedToPassOver();
    void parameterValuesEditedSavedAndRefreshed();
    void parameterValuesOfAMaterialDeletedInTheCatalogue();
    void numberCellsRefuseWhatTheyCannotHold_data();
    void numberCellsRefuseWhatTheyCannotHold();
    void typesListedCopiedAndCheckedForCodes_data();
    void typesListedCopiedAndCheckedForCodes();
    void copiesOfANameAtItsBoundStayWithinIt_data();
    void copiesOfANameAtItsBoundStayWithinIt();
    void typeSaveStopsAtARefusedSection();
    void typeDeleteAsksWithTheUseCountAndReplaces();
    void typeUsageOverFifteenThousandTypes();
    void typeUsageUnknownWhenItsSearchFails();
    void closingTheTypeViewKeepsTheMaterials();
    void parameterDefinitionsAddAndSave();
    void parameterDefinitionsOfATypeDeletedInItsList();
    void listSaveStoresAllOrNone_data();
    void listSaveStoresAllOrNone();
    void brandsListedAddedAndExchanged();
    void catalogueWorkbooksRoundTrip();
    void catalogueImportChecksEveryRow_data();
    void catalogueImportChecksEveryRow();
    void typeWorkbooksRoundTrip();
    void wholeNumberCellsRefuseWhatTheyCannotHold_data();
    void wholeNumberCellsRefuseWhatTheyCannotHold();
    void textCellsKeepTheBoundsOfTheirListsCells_data();
    void textCellsKeepTheBoundsOfTheirListsCells();
    void planTotalsAndCostLine();
    void planMoneyIsRoundedOnceAndAddsUp_data();
    void planMoneyIsRoundedOnceAndAddsUp();
    void planCellsSitUnderTheirHeaders_data();
    void planCellsSitUnderTheirHeaders();

private:
    // The SQL function of a text's length in characters (MySQL's LENGTH counts bytes).
    QString Length() const { return db_.GetIsMySql() ? QStringLiteral("CHAR_LENGTH") : QStringLiteral("LENGTH"); }

    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<XEnterpriseEntity> enterprise_;
    XMaterialTypeEntity *line_ = nullptr, *sheet_ = nullptr, *count_ = nullptr, *liquid_ = nullptr,
                        *unsaved_ = nullptr;
    XMaterialEntity *doorA_ = nullptr, *doorB_ = nullptr;
};

// The name filter matches by case-sensitive containment, "请选择" adds no brand condition, and the
// second page of 25 materials starts at row 21.
void TstMaterialMasterViews::catalogueFiltersAndPages()
{
    Shown<XMaterialView> shown(enterprise_->GetId(), true);
    QVERIFY(shown.ready);
    QCOMPARE(shown.view->GetTable()->GetPage().GetTotalCount(), 2);
    QCOMPARE(shown.Column(0), (QStringList{"Door A", "door B"}));
    auto* table = shown.view->GetTable();
    auto filter = [&](const QString& name, const QString& brand) {
        table->GetQueryObject().RemoveParam(QStringLiteral("name"));
        table->GetQueryObject().RemoveParam(QStringLiteral("brand_id"));
        if (!name.isEmpty())
            table->GetQueryObject().AppendParam(XQueryParam(QStringLiteral("name"), XQPO_LIKE, name, true));
        if (!brand.isEmpty())
            table->GetQueryObject().AppendParam(XQueryParam(QStringLiteral("brand_id"), XQPO_EQUAL, brand, true));
        shown.view->Paging();
        return shown.Column(0);
    };
    QCOMPARE(filter(QStringLiteral("oor"), QString()), (QStringList{"Door A", "door B"}));
    QCOMPARE(filter(QStringLiteral("door"), QString()), (QStringList{"door B"}));
    // The real screen row: the brand box at "请选择" gives no condition.
    QTest::mouseClick(table->GetScreenBtn(), Qt::LeftButton);
    QVERIFY(table->GetIsScreenState());
    QCoreApplication::processEvents();
    shown.view->Paging();
    QVERIFY(table->GetQueryObject().GetParam().isEmpty());
    QCOMPARE(shown.Column(0), (QStringList{"Door A", "door B"}));
    QCOMPARE(filter(QString(), enterprise_->GetMaterialBrandList().at(0)->GetId()), (QStringList{"Door A"}));
    filter(QString(), QString());
    for (int i = 0; i < 23; ++i) {
        auto* material = new XMaterialEntity(enterprise_->GetId(), count_->GetId());
        material->SetName(QStringLiteral("件%1").arg(i));
        material->SetCreatetime(QDateTime::currentDateTime().addSecs(-1000 - i));
        enterprise_->AppendMaterial(material);
    }
    table->GetPage().SetPageNum(2);
    shown.view->Paging();
    QCOMPARE(table->GetPage().GetTotalCount(), 25);
    QCOMPARE(shown.Grid()->GetRowList().size(), 5);
    QCOMPARE(shown.Grid()->GetRowList().first()->GetNum(), QStringLiteral("21"));
}

// Line types give "截面", count types "Obj模型", sheet types an editable width; liquid types and a
// type that was never stored give neither button. The screenshot shows both materials' names.
void TstMaterialMasterViews::catalogueCellsAndButtonsByKind()
{
    for (XMaterialTypeEntity* t : {count_, liquid_, unsaved_}) {
        auto* material = new XMaterialEntity(enterprise_->GetId(), t->GetId());
        material->SetName(t->GetTitle() + QStringLiteral("料"));
        enterprise_->AppendMaterial(material);
    }
    Shown<XMaterialView> shown(enterprise_->GetId(), true);
    const QString section = XLanguage::Tr(1412), obj = QStringLiteral("Obj") + XLanguage::Tr(1434);
    QMap<QString, QStringList> hidden;
    QMap<QString, bool> widthEditable;
    for (auto* row : shown.Grid()->GetRowList()) {
        hidden[row->GetUnitList().at(0)->GetValue().toString()] = row->GetIgnoreBtnNameList();
        widthEditable[row->GetUnitList().at(0)->GetValue().toString()] = row->GetUnitList().at(12)->GetIsEdit();
    }
    QCOMPARE(hidden.value("Door A"), (QStringList{obj}));
    QCOMPARE(hidden.value("door B"), (QStringList{section, obj}));
    QCOMPARE(hidden.value("C型料"), (QStringList{section}));
    QCOMPARE(hidden.value("Q型料"), (QStringList{section, obj}));
    QCOMPARE(hidden.value("N型料"), (QStringList{section, obj}));
    QCOMPARE(widthEditable, (QMap<QString, bool>{{"Door A", false}, {"door B", true}, {"C型料", false},
                                                 {"Q型料", false}, {"N型料", false}}));
    // The type cell offers "title[code(kind)]", the unsaved brand-less row shows "请选择".
    QCOMPARE(shown.view->GetTypeCaptionMap().value(line_->GetId()), QStringLiteral("L型[L(") + line_->GetTypeToStr() + ")]");
    QCOMPARE(shown.view->GetBrandCaptionMap().value(NULL_STRING), XLanguage::Tr(173));
    // A type and a brand made in their own views while the catalogue is open: back on screen, the
    // catalogue names them in its cells (not "已删除") and offers the brand.
    {
        auto* later = new XMaterialTypeEntity(enterprise_->GetId(), QStringLiteral("P"), QStringLiteral("P型"), QString(),
                                              qav::entity::material::XMT_COUNT, QColor(0, 0, 255));
        QVERIFY(Saved(later));
        enterprise_->AppendMaterialType(later);
        auto* brand = new XMaterialBrandEntity(enterprise_->GetId(), QStringLiteral("Z牌"));
        QVERIFY(Saved(brand));
        enterprise_->AppendMaterialBrand(brand);
        auto* material = new XMaterialEntity(enterprise_->GetId(), later->GetId());
        material->SetName(QStringLiteral("P型料"));
        material->SetBrandId(brand->GetId());
        QVERIFY(Saved(material));
        enterprise_->AppendMaterial(material);
        shown.view->hide();
        shown.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.view.get()));
        QCOMPARE(shown.view->GetTypeCaptionMap().value(later->GetId()),
                 QStringLiteral("P型[P(") + later->GetTypeToStr() + ")]");
        QCOMPARE(shown.view->GetBrandCaptionMap().value(brand->GetId()), QStringLiteral("Z牌"));
        auto* row = shown.Grid()->GetRowByEntityId(material->GetId());
        QVERIFY(row);
        QCOMPARE(row->GetUnitList().at(2)->GetEnumParam().value(brand->GetId()), QStringLiteral("Z牌"));
        QCOMPARE(row->GetUnitList().at(3)->GetEnumParam().value(later->GetId()),
                 QStringLiteral("P型[P(") + later->GetTypeToStr() + ")]");
        // The rows below keep their positions for the checks that follow.
        shown.view->hide();
        enterprise_->GetMaterialList().removeOne(material);
        delete material;
        shown.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.view.get()));
    }
    const QString path = qav::test::ScreenshotPath(QStringLiteral("material_catalogue.png"));
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QVERIFY(screen.save(path));
    // Each name cell is on the screen as the table renders it.
    for (const QString& id : {doorA_->GetId(), doorB_->GetId()}) {
        auto* cell = qobject_cast<QWidget*>(TableCell(shown.Grid(), id, 0)->GetWidget());
        QVERIFY(cell);
        const QImage own = cell->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at = cell->mapToGlobal(QPoint(0, 0));
        QVERIFY(QRect(QPoint(0, 0), screen.size()).contains(QRect(at, own.size())));
        QCOMPARE(screen.copy(QRect(at, own.size())).convertToFormat(QImage::Format_RGB32), own);
    }
    // A dropped type adds a material of it; text that is no JSON object adds nothing.
    const int before = enterprise_->GetMaterialList().size();
    for (const QString& text : {QStringLiteral("not json"), QStringLiteral("{\"other\":\"x\"}"),
                                QStringLiteral("{\"materialTypeId\":\"%1\"}").arg(sheet_->GetId())}) {
        QMimeData mime;
        mime.setText(text);
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(shown.view.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(shown.view.get(), &move);
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(shown.view.get(), &drop);
    }
    QCOMPARE(enterprise_->GetMaterialList().size(), before + 1);
    QCOMPARE(enterprise_->GetMaterialList().last()->GetTypeId(), sheet_->GetId());
    QCOMPARE(enterprise_->GetMaterialList().last()->GetName(), QStringLiteral("S型"));
    QVERIFY(shown.view->GetIsChanged());
}

// The page turned to by a click on the paging bar shows its materials in the cells of the page
// before (rows of the same kinds keep their widgets, the others are built anew): it looks exactly as
// the same page of new cells, and an edit in it reaches the material of its row.
void TstMaterialMasterViews::catalogueTurnedPageLooksBuiltAnew()
{
    const QString e = enterprise_->GetId();
    const QList<XMaterialTypeEntity*> kinds{line_, sheet_, count_, liquid_};
    const QDateTime base = QDateTime::currentDateTime().addSecs(-5000);
    for (int i = 0; i < 43; ++i) {
        auto* material = new XMaterialEntity(e, (i % 7 == 0 ? sheet_ : kinds.at(i % 4))->GetId());
        material->SetName(QStringLiteral("料%1").arg(i));
        material->SetCode(QStringLiteral("M%1").arg(i));
        material->SetRemark(i % 5 == 0 ? QStringLiteral("备注%1").arg(i) : QString());
        material->SetIsDisplayPrompt(i % 2 == 0);
        material->SetNeutralAxisLength(i * 0.5);
        if (i % 3 == 1)
            material->SetBrandId(enterprise_->GetMaterialBrandList().at(i % 2)->GetId());
        if (i == 25)
            material->SetBrandId(QStringLiteral("no-such-brand"));
        material->SetCreatetime(base.addSecs(-i));
        enterprise_->AppendMaterial(material);
    }
    Shown<XMaterialView> turned(e, true), built(e, true);
    built.Grid()->SetIsReuseCells(false);
    // Row 5 shows 料3 and then 料23: materials of one kind, so the cell is taken over.
    const QPointer<QObject> nameCell = turned.Grid()->GetRowList().at(5)->GetUnitList().at(0)->GetWidget();
    QPushButton* second = nullptr;
    for (QPushButton* button : turned.view->GetTable()->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("2"))
            second = button;
    QVERIFY(second);
    // The turned view alone on the screen: what the screen shows after the click is what the page
    // change painted, nothing of the page before is left.
    built.view->hide();
    turned.view->raise();
    turned.view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(turned.view.get()));
    QTest::qWait(50);
    QTest::mouseClick(second, Qt::LeftButton);
    QTest::qWait(50);
    QCoreApplication::processEvents();
    const QRect onScreen(turned.Grid()->mapToGlobal(QPoint(0, 0)), turned.Grid()->size());
    QCOMPARE(QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(onScreen).convertToFormat(QImage::Format_RGB32),
             turned.Grid()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    built.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.view.get()));
    built.view->GetTable()->GetPage().SetPageNum(2);
    built.view->Paging();
    QCOMPARE(turned.Grid()->GetRowList().first()->GetNum(), QStringLiteral("21"));
    QCOMPARE(turned.Column(0), built.Column(0));
    QCOMPARE(turned.Grid()->GetRowList().at(5)->GetUnitList().at(0)->GetWidget(), nameCell.data());
    auto look = [](Shown<XMaterialView>& shown) {
        shown.view->activateWindow();
        QTest::qWaitForWindowActive(shown.view.get());
        QCoreApplication::processEvents();
        return shown.Grid()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage turnedLook = look(turned), builtLook = look(built);
    QVERIFY(turnedLook.save(qav::test::ScreenshotPath(QStringLiteral("material_catalogue_turned_page.png"))));
    QVERIFY(builtLook.save(qav::test::ScreenshotPath(QStringLiteral("material_catalogue_built_page.png"))));
    QCOMPARE(turnedLook, builtLook);
    // Typing into the taken-over name cell renames 料23, the material now in that row.
    XMaterialEntity* shownThere = qav::core::XBeanTool::GetEntityById<XMaterialEntity>(
        enterprise_->GetMaterialList(), turned.Grid()->GetRowList().at(5)->GetEntityId());
    QCOMPARE(shownThere->GetName(), QStringLiteral("料23"));
    auto* line = qobject_cast<QLineEdit*>(nameCell.data());
    QVERIFY(line);
    line->setFocus();
    line->end(false);
    QTest::keyClicks(line, QStringLiteral("x"));
    QCOMPARE(shownThere->GetName(), QStringLiteral("料23x"));
    QVERIFY(turned.view->GetIsChanged());
}

// Three picks in the type picker add three materials named by their types; a copy of a material
// with two parameter values gets two new values pointing at the copy; deleting one of two equal
// codes reports nothing after the save, two live equal codes are both reported; the added
// material's code reaches tb_material.
void TstMaterialMasterViews::catalogueAddsCopiesAndSaves()
{
    auto* p1 = new XMaterialParamEntity(line_->GetId(), QStringLiteral("色"), qav::entity::material::XMPPT_FIXED,
                                        qav::entity::material::XMPVT_STRING, QStringLiteral("白"), QString(), 1);
    auto* p2 = new XMaterialParamEntity(line_->GetId(), QStringLiteral("厚"), qav::entity::material::XMPPT_FIXED,
                                        qav::entity::material::XMPVT_NUMBER, QStringLiteral("1"), QString(), 2);
    line_->AppendMaterialParam(p1);
    line_->AppendMaterialParam(p2);
    doorA_->AppendMaterialParamValue(new XMaterialParamValueEntity(doorA_->GetId(), p1->GetId(), QStringLiteral("黑")));
    doorA_->AppendMaterialParamValue(new XMaterialParamValueEntity(doorA_->GetId(), p2->GetId(), QStringLiteral("2")));
    Shown<XMaterialView> shown(enterprise_->GetId(), true);
    const int before = enterprise_->GetMaterialList().size();
    {
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            if (auto* picker = qobject_cast<qav::ui::dialog::XSelectMaterialTypeDialog*>(request.object))
                for (XMaterialTypeEntity* t : {sheet_, count_, liquid_})
                    emit picker->SendSelectedMaterialTypeId(t->GetId());
            return 0;
        });
        shown.view->Add();
    }
    QCOMPARE(enterprise_->GetMaterialList().size(), before + 3);
    QStringList names;
    for (int i = before; i < before + 3; ++i)
        names << enterprise_->GetMaterialList().at(i)->GetName();
    QCOMPARE(names, (QStringList{"S型", "C型", "Q型"}));
    XMaterialEntity* added = enterprise_->GetMaterialList().at(before);
    // The picks are stored by the save; the added materials get codes of their own.
    shown.view->PropertyChange(added->GetId(), QStringLiteral("code"), QStringLiteral("NEW1"));
    shown.view->PropertyChange(enterprise_->GetMaterialList().at(before + 1)->GetId(), QStringLiteral("code"),
                               QStringLiteral("NEW2"));
    shown.view->PropertyChange(enterprise_->GetMaterialList().at(before + 2)->GetId(), QStringLiteral("code"),
                               QStringLiteral("NEW3"));

    {
        // The view has unsaved picks: the copy asks first and goes on without saving.
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            ClickButton(request.object, XLanguage::Tr(947));
            return 0;
        });
        shown.view->OperationBtn(XLanguage::Tr(391), {doorA_->GetId()});
    }
    XMaterialEntity* copy = enterprise_->GetMaterialList().last();
    QCOMPARE(copy->GetName(), QStringLiteral("Door A[拷贝]"));
    QCOMPARE(copy->GetUseNum(), 0);
    QCOMPARE(copy->GetMaterialParamValueList().size(), 2);
    for (auto* value : copy->GetMaterialParamValueList()) {
        QCOMPARE(value->GetMaterialId(), copy->GetId());
        QCOMPARE(value->GetEntityState(), 0);
    }
    QCOMPARE(doorA_->GetMaterialParamValueList().at(0)->GetMaterialId(), doorA_->GetId());
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material").toInt(), 2);

    // The copy repeats "A1"; deleting it leaves no repeated code.
    shown.view->Del({copy->GetId()});
    shown.host.messages.clear();
    QVERIFY(shown.view->BeginSave());
    QVERIFY2(!shown.host.All().contains(XLanguage::Tr(10343)), qPrintable(shown.host.All()));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT code FROM tb_material WHERE id='%1'").arg(added->GetId())).toString(),
             QStringLiteral("NEW1"));
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material").toInt(), 5);
    // Door A's two values are stored with it; the deleted copy's never are.
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material_param_value").toInt(), 2);

    // door B takes "A1" too: the save is refused naming both with their list rows (newest first),
    // nothing is written and the view stays changed.
    shown.view->PropertyChange(doorB_->GetId(), QStringLiteral("code"), QStringLiteral("A1"));
    shown.host.messages.clear();
    QVERIFY(!shown.view->BeginSave());
    QVERIFY(shown.view->GetIsChanged());
    QVERIFY2(shown.host.All().contains(XLanguage::Tr(10343) + ":" + XLanguage::Tr(120) +
                                       QStringLiteral(",第5行door B(A1)与第4行Door A(A1)重复，未保存")),
             qPrintable(shown.host.All()));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT code FROM tb_material WHERE id='%1'").arg(doorB_->GetId())).toString(),
             QStringLiteral("B1"));
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material WHERE code='A1'").toInt(), 1);
}

// A refused update of tb_material ends the save at that material: the message is shown, later
// materials stay unsaved and the view stays changed, so row operations ask first.
void TstMaterialMasterViews::catalogueSaveStopsAtTheFirstRefusal()
{
    Shown<XMaterialView> shown(enterprise_->GetId(), true);
    QVERIFY(qav::test::Refuse(db_, QStringLiteral("tb_material"), QStringLiteral("UPDATE"),
                              db_.GetIsMySql() ? QStringLiteral("NEW.code = 'BAD'") : QStringLiteral("NEW.code = 'BAD'")));
    shown.view->PropertyChange(doorA_->GetId(), QStringLiteral("code"), QStringLiteral("BAD"));
    shown.view->PropertyChange(doorB_->GetId(), QStringLiteral("remark"), QStringLiteral("later"));
    QVERIFY(!shown.view->BeginSave());
    QVERIFY(shown.view->GetIsChanged());
    QVERIFY2(shown.host.All().contains(QStringLiteral("refused")), qPrintable(shown.host.All()));
    QVERIFY(!shown.host.All().contains(XLanguage::Tr(175)));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT remark FROM tb_material WHERE id='%1'").arg(doorB_->GetId())).toString(),
             QString());
    QVERIFY(qav::test::DropRefusal(db_, QStringLiteral("tb_material")));
    // A row button on the changed view asks first; "取消" stops it before any command.
    int asked = 0;
    XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
        ++asked;
        ClickButton(request.object, XLanguage::Tr(16));
        return QMessageBox::Cancel;
    });
    shown.view->OperationBtn(XLanguage::Tr(236), {doorA_->GetId()});
    QCOMPARE(asked, 1);
    QVERIFY(shown.host.commands.isEmpty());
}

// An imported list whose third new row the database refuses: the deletion and the rows before the
// refused one are stored (and logged once), and the deleted material leaves the enterprise's list;
// the refused row and those after it are not stored, and they stay unsaved (state 0) in the changed
// view; once the refusal is gone, the next save stores each of them exactly once.
void TstMaterialMasterViews::catalogueImportSaveStopsAtTheFirstRefusal()
{
    Shown<XMaterialView> shown(enterprise_->GetId(), true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows.xlsx"));
    {
        qav::core::XXlsxDocument book;
        book.write(1, 1, XLanguage::Tr(45));
        const QStringList codes{"I1", "I2", "BAD", "I4"};
        for (int k = 0; k < codes.size(); ++k) {
            book.write(k + 2, 1, QStringLiteral("件") + codes.at(k));
            book.write(k + 2, 2, codes.at(k));
        }
        QVERIFY(book.saveAs(path));
    }
    doorB_->SetEntityDel();
    QVERIFY(qav::test::Refuse(db_, QStringLiteral("tb_material"), QStringLiteral("INSERT"),
                              QStringLiteral("NEW.code = 'BAD'")));
    XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant { return path; });
    shown.view->MExcelImportBtnClicked(XLanguage::Tr(687));
    QVERIFY(shown.view->GetIsChanged());
    QVERIFY2(shown.host.All().contains(QStringLiteral("refused")), qPrintable(shown.host.All()));
    QVERIFY(!shown.host.All().contains(XLanguage::Tr(687) + XLanguage::Tr(130)));
    // How many rows of tb_material hold each code.
    auto stored = [&]() {
        QMap<QString, int> rows;
        for (const QString code : {"A1", "B1", "I1", "I2", "BAD", "I4"})
            rows[code] = db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material WHERE code='%1'").arg(code)).toInt();
        return rows;
    };
    QCOMPARE(stored(), (QMap<QString, int>{{"A1", 1}, {"B1", 0}, {"I1", 1}, {"I2", 1}, {"BAD", 0}, {"I4", 0}}));
    // The save's log of the new rows is written once.
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_users_log WHERE content LIKE '%件I1(%'")).toInt(), 1);
    QMap<QString, int> states;
    for (const XMaterialEntity* material : enterprise_->GetMaterialList())
        states[material->GetCode()] = material->GetEntityState();
    QCOMPARE(states, (QMap<QString, int>{{"A1", 2}, {"I1", 2}, {"I2", 2}, {"BAD", 0}, {"I4", 0}}));
    QVERIFY(qav::test::DropRefusal(db_, QStringLiteral("tb_material")));
    QVERIFY(shown.view->BeginSave());
    QCOMPARE(stored(), (QMap<QString, int>{{"A1", 1}, {"B1", 0}, {"I1", 1}, {"I2", 1}, {"BAD", 1}, {"I4", 1}}));
}

// Another program deleted Door A after this view read it; renamed here, its save matches no row:
// the save fails, the message names the material, the new name stays on screen and unsaved, and no
// row gets it. A material saved again unchanged matches its row and is no failure (on MariaDB, whose
// count of changed rows would be 0).
void TstMaterialMasterViews::catalogueEditOfAMaterialGoneElsewhereFails()
{
    Shown<XMaterialView> shown(enterprise_->GetId(), true);
    QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_material WHERE id='%1'").arg(doorA_->GetId())));
    auto* name = qobject_cast<QLineEdit*>(TableCell(shown.Grid(), doorA_->GetId(), 0)->GetWidget());
    QVERIFY(name);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Door A-2"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(doorA_->GetName(), QStringLiteral("Door A-2"));
    QVERIFY(shown.view->GetIsChanged());
    QVERIFY(!shown.view->BeginSave());
    QVERIFY(shown.view->GetIsChanged());
    QVERIFY2(shown.host.All().contains(QStringLiteral("[Door A-2]已被删除或修改")), qPrintable(shown.host.All()));
    QVERIFY(!shown.host.All().contains(XLanguage::Tr(175)));
    auto* shownName = qobject_cast<QLineEdit*>(TableCell(shown.Grid(), doorA_->GetId(), 0)->GetWidget());
    QVERIFY(shownName);
    QCOMPARE(shownName->text(), QStringLiteral("Door A-2"));
    QCOMPARE(doorA_->GetEntityState(), 1);
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material WHERE name='Door A-2'")).toInt(), 0);

    doorB_->SetEntityState(1);
    XInfo again;
    QVERIFY2(doorB_->Save(again), qPrintable(again.GetInfo()));
    QCOMPARE(doorB_->GetEntityState(), 2);
}

// What the catalogue used to pass over without a word: a workbook named in capitals is imported;
// a material without a type shows "无类型" (not "已删除"); a duplicate warning quotes at most 100
// characters of a huge name; the pressed "筛选" button stands out from the released one.
void TstMaterialMasterViews::catalogueSaysWhatItUsedToPassOver()
{
    Shown<XMaterialView> shown(enterprise_->GetId(), true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("UPPER.XLSX"));
    {
        qav::core::XXlsxDocument book;
        book.write(1, 1, XLanguage::Tr(45));
        book.write(2, 1, QStringLiteral("无型件"));
        book.write(2, 2, QStringLiteral("U1"));
        QVERIFY(book.saveAs(path));
    }
    {
        XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant { return path; });
        shown.view->MExcelImportBtnClicked(XLanguage::Tr(687));
    }
    QVERIFY2(shown.host.All().contains(XLanguage::Tr(687) + XLanguage::Tr(130)), qPrintable(shown.host.All()));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material WHERE code='U1'")).toInt(), 1);
    const XMaterialEntity* untyped = enterprise_->GetMaterialList().last();
    QCOMPARE(untyped->GetCode(), QStringLiteral("U1"));
    auto typeShown = [&](const QString& id) {
        auto* unit = TableCell(shown.Grid(), id, 3);
        auto* box = unit ? qobject_cast<QComboBox*>(unit->GetWidget()) : nullptr;
        return box ? box->currentText() : QStringLiteral("<no box>");
    };
    QCOMPARE(typeShown(untyped->GetId()), QStringLiteral("无类型"));
    QVERIFY(typeShown(doorA_->GetId()).startsWith(QStringLiteral("L型")));

    // Door B takes Door A's code and a name of 32,767 characters.
    shown.host.messages.clear();
    const QString huge(32767, QLatin1Char('n'));
    shown.view->PropertyChange(doorB_->GetId(), QStringLiteral("name"), huge);
    shown.view->PropertyChange(doorB_->GetId(), QStringLiteral("code"), QStringLiteral("A1"));
    // The save is refused and the repeat named, its long name quoted short.
    QVERIFY(!shown.view->BeginSave());
    const QString quoted = QString(100, QLatin1Char('n')) + QChar(0x2026);
    QVERIFY2(shown.host.All().contains(quoted) && shown.host.All().contains(QStringLiteral("重复，未保存")),
             qPrintable(shown.host.All().left(400)));
    for (const QString& message : shown.host.messages)
        QVERIFY2(message.size() < 300, qPrintable(message.left(300)));

    // The filter button: pressed, its face is the plain blue of an active filter; released, none.
    QPushButton* screen = shown.view->GetTable()->GetScreenBtn();
    QVERIFY(screen);
    auto blue = [&]() {
        QCoreApplication::processEvents();
        const QImage face = screen->grab().toImage();
        int count = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                count += face.pixelColor(x, y) == QColor(0x1e, 0x6f, 0xd9) ? 1 : 0;
        return count;
    };
    QVERIFY(!screen->isChecked());
    QCOMPARE(blue(), 0);
    QTest::mouseClick(screen, Qt::LeftButton);
    QVERIFY(screen->isChecked());
    QVERIFY2(blue() > screen->width() * screen->height() / 3, qPrintable(QString::number(blue())));
    QTest::mouseClick(screen, Qt::LeftButton);
    QCOMPARE(blue(), 0);
}

// "缩略图" opens the material's picture dialog modally for that material; its pictures may be
// changed only with the right to edit materials.
void TstMaterialMasterViews::catalogueThumbnailOpensThePictures()
{
    for (bool privileged : {true, false}) {
        Shown<XMaterialView> shown(enterprise_->GetId(), privileged);
        QString material;
        bool mayEdit = !privileged;
        int opened = 0;
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            if (auto* dialog = qobject_cast<qav::ui::dialog::XMaterialImageDialog*>(request.object)) {
                ++opened;
                material = dialog->GetMaterialId();
                mayEdit = dialog->GetMayEdit();
            }
            return QDialog::Rejected;
        });
        shown.view->OperationBtn(XLanguage::Tr(615), {doorB_->GetId()});
        QCOMPARE(opened, 1);
        QCOMPARE(material, doorB_->GetId());
        QCOMPARE(mayEdit, privileged);
        QVERIFY(shown.host.commands.isEmpty());
    }
}

// A fixed parameter without a value shows its default; an edit creates one value, a second edit
// changes it; the save stores it; closing the view sends the refresh that the catalogue answers by
// reloading the material's values (the row then shows the new parameter text).
void TstMaterialMasterViews::parameterValuesEditedSavedAndRefreshed()
{
    auto* colour = new XMaterialParamEntity(line_->GetId(), QStringLiteral("色"), qav::entity::material::XMPPT_FIXED,
                                            qav::entity::material::XMPVT_STRING, QStringLiteral("白"), QString(), 1);
    auto* cut = new XMaterialParamEntity(line_->GetId(), QStringLiteral("切"), qav::entity::material::XMPPT_CHANGE,
                                         qav::entity::material::XMPVT_NUMBER, QStringLiteral("0"), QString(), 2);
    QVERIFY(Saved(colour));
    QVERIFY(Saved(cut));
    line_->AppendMaterialParam(colour);
    line_->AppendMaterialParam(cut);
    Shown<XMaterialView> catalogue(enterprise_->GetId(), true);
    auto values = std::make_unique<Shown<XMaterialParamValueView>>(enterprise_->GetId(), true, doorA_);
    QVERIFY(values->ready);
    QCOMPARE(values->view->GetTitle(), QStringLiteral("物品参数[Door A(A1)]"));
    QCOMPARE(TableText(values->Grid(), colour->GetId(), 6), QStringLiteral("白"));
    QVERIFY(TableCell(values->Grid(), colour->GetId(), 6)->GetIsEdit());
    QCOMPARE(TableText(values->Grid(), cut->GetId(), 6), QString());
    QVERIFY(!TableCell(values->Grid(), cut->GetId(), 6)->GetIsEdit());
    QMetaObject::invokeMethod(values->view.get(), "PropertyChange", Q_ARG(QString, colour->GetId()),
                              Q_ARG(QString, QStringLiteral("value")), Q_ARG(QVariant, QStringLiteral("灰")));
    QMetaObject::invokeMethod(values->view.get(), "PropertyChange", Q_ARG(QString, colour->GetId()),
                              Q_ARG(QString, QStringLiteral("value")), Q_ARG(QVariant, QStringLiteral("黑")));
    QCOMPARE(doorA_->GetMaterialParamValueList().size(), 1);
    QVERIFY(values->view->BeginSave());
    QCOMPARE(db_.Scalar("SELECT value FROM tb_material_param_value").toString(), QStringLiteral("黑"));
    // The dock hands the destructor's request to the catalogue.
    QMap<QString, QVariant> request;
    QString target;
    connect(values->view.get(), &XBaseView::SendRefreshParentView, this,
            [&](const QString& name, const QString&, const QMap<QString, QVariant>& params) {
                target = name;
                request = params;
            });
    values.reset();
    QCOMPARE(target, QStringLiteral("qav::ui::view::XMaterialView"));
    QCOMPARE(request.value(QStringLiteral("materialId")).toString(), doorA_->GetId());
    catalogue.view->SubViewAskRefresh(request);
    QVERIFY(TableText(catalogue.Grid(), doorA_->GetId(), 11).contains(QStringLiteral("黑")));
    QVERIFY(catalogue.view->GetIsClose());
}

// The material deleted (保存) in the catalogue while its parameter values are open: a value typed
// and 保存 stores nothing and says that the material is gone; no value is left without its material.
void TstMaterialMasterViews::parameterValuesOfAMaterialDeletedInTheCatalogue()
{
    auto* price = new XMaterialParamEntity(line_->GetId(), QStringLiteral("DJ"), qav::entity::material::XMPPT_FIXED,
                                           qav::entity::material::XMPVT_NUMBER, QStringLiteral("0"), QString(), 1);
    QVERIFY(Saved(price));
    line_->AppendMaterialParam(price);
    const QString door = doorA_->GetId();
    Shown<XMaterialParamValueView> values(enterprise_->GetId(), true, doorA_);
    QVERIFY(values.ready);
    {
        Shown<XMaterialView> catalogue(enterprise_->GetId(), true);
        emit catalogue.view->GetTable()->DelBtnClick({QVariant(door)});
        QVERIFY(catalogue.view->BeginSave());
    }
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material WHERE id = '%1'").arg(door)).toInt(), 0);
    qav::test::RefuseEveryWrite(
        *values.view, values.host.messages, XLanguage::Tr(XMaterialEntity().GetEntityName()),
        {{QStringLiteral("an edit"),
          [&]() { QVERIFY(qav::test::TypeIntoCell(values.Grid(), price->GetId(), 6, QStringLiteral("15"))); }}});
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_param_value")).toInt(), 0);
}

// Where a number cell of the material views sits: the view, the cell's column and its caption.
enum XNumberCell { NC_PARAM_VALUE, NC_PARAM_DEFAULT, NC_STOCK_LIMIT };
Q_DECLARE_METATYPE(XNumberCell)

void TstMaterialMasterViews::numberCellsRefuseWhatTheyCannotHold_data()
{
    QTest::addColumn<XNumberCell>("cell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why"); // after the caption; empty: the value is taken
    QTest::addColumn<QString>("stored");
    const QString notNumber = XLanguage::Tr(10154);
    const QString range = XLanguage::Tr(785) + QStringLiteral("->0~999999999999999");
    const QString digits23 = QStringLiteral("12345678901234567890123");
    const QList<QPair<XNumberCell, QByteArray>> cells{
        {NC_PARAM_VALUE, "value of DC"}, {NC_PARAM_DEFAULT, "default of DC"}, {NC_STOCK_LIMIT, "stock lower limit"}};
    for (const auto& cell : cells) {
        const QString before = cell.first == NC_STOCK_LIMIT ? QStringLiteral("0") : QStringLiteral("6000");
        QTest::newRow(cell.second + " abc") << cell.first << "abc" << notNumber << before;
        QTest::newRow(cell.second + " -6000") << cell.first << "-6000" << range << before;
        QTest::newRow(cell.second + " 23 digits") << cell.first << digits23 << range << before;
        QTest::newRow(cell.second + " 6500") << cell.first << "6500" << QString() << "6500";
        QTest::newRow(cell.second + " 1.05") << cell.first << "1.05" << QString() << "1.05";
    }
}

// A number cell (a number parameter's value or default, a stock limit) typed into refuses a text,
// a negative number and one of more digits than a double keeps: red frame, the reason as tooltip
// and in the dock; once the focus leaves, the cell shows its value again and the save stores it
// unchanged. A number within the range is shown and stored as typed.
void TstMaterialMasterViews::numberCellsRefuseWhatTheyCannotHold()
{
    QFETCH(XNumberCell, cell);
    QFETCH(QString, typed);
    QFETCH(QString, why);
    QFETCH(QString, stored);
    auto* dc = new XMaterialParamEntity(line_->GetId(), QStringLiteral("DC"), qav::entity::material::XMPPT_FIXED,
                                        qav::entity::material::XMPVT_NUMBER, QStringLiteral("6000"), QString(), 1);
    dc->SetTitle(QStringLiteral("定尺长度"));
    QVERIFY(Saved(dc));
    line_->AppendMaterialParam(dc);
    XViewHost* host = nullptr;
    qav::ui::custom::XTableWidget* grid = nullptr;
    QString rowId = dc->GetId();
    int column = 0;
    QString caption;
    QString query;
    std::unique_ptr<Shown<XMaterialParamValueView>> values;
    std::unique_ptr<Shown<XMaterialParamView>> params;
    std::unique_ptr<Shown<XMaterialView>> catalogue;
    switch (cell) {
    case NC_PARAM_VALUE:
        values = std::make_unique<Shown<XMaterialParamValueView>>(enterprise_->GetId(), true, doorA_);
        host = &values->host;
        grid = values->Grid();
        column = 6;
        caption = XLanguage::Tr(239);
        // Without a stored value the material has the default.
        query = QStringLiteral("SELECT COALESCE(MAX(value), '6000') FROM tb_material_param_value");
        break;
    case NC_PARAM_DEFAULT:
        params = std::make_unique<Shown<XMaterialParamView>>(enterprise_->GetId(), true, line_->Clone());
        host = &params->host;
        grid = params->Grid();
        column = 4;
        caption = XLanguage::Tr(52);
        query = QStringLiteral("SELECT def_value FROM tb_material_param");
        break;
    case NC_STOCK_LIMIT:
        catalogue = std::make_unique<Shown<XMaterialView>>(enterprise_->GetId(), true);
        host = &catalogue->host;
        grid = catalogue->Grid();
        rowId = doorA_->GetId();
        column = 5;
        caption = QStringLiteral("推荐库存下限");
        query = QStringLiteral("SELECT upper_limit FROM tb_material WHERE id = '%1'").arg(doorA_->GetId());
        break;
    }
    QWidget* window = grid->window();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* line = qobject_cast<QLineEdit*>(TableCell(grid, rowId, column)->GetWidget());
    QVERIFY(line);
    // The catalogue's limit columns lie right of a 1200 pixels wide window: the cell is scrolled to.
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->cellWidget(r, c) == line)
                grid->scrollTo(grid->model()->index(r, c));
    QTRY_VERIFY(line->isVisible());
    const QString before = line->text();
    line->setFocus();
    QTRY_VERIFY(line->hasFocus());
    line->selectAll();
    QTest::keyClicks(line, typed);
    QCOMPARE(line->text(), typed);
    const QString refused = QStringLiteral("border:1px solid rgba(255,0,0,255)");
    if (!why.isEmpty()) {
        QCOMPARE(line->styleSheet(), refused);
        QCOMPARE(line->toolTip(), caption + QStringLiteral("：") + why);
        QVERIFY2(host->messages.contains(caption + QStringLiteral("：") + why), qPrintable(host->All()));
        if (typed == QLatin1String("-6000") && cell == NC_PARAM_VALUE)
            QVERIFY(window->grab().save(qav::test::ScreenshotPath(QStringLiteral("material_param_value_refused.png"))));
    } else {
        QVERIFY(line->styleSheet() != refused);
    }
    grid->setFocus();
    QTRY_VERIFY(!line->hasFocus());
    QCOMPARE(line->text(), why.isEmpty() ? typed : before);
    QVERIFY(line->styleSheet() != refused);
    QVERIFY(line->toolTip().isEmpty());
    auto* shown = qobject_cast<XBaseView*>(window);
    QVERIFY(shown);
    if (shown->GetIsChanged())
        QVERIFY(shown->BeginSave());
    QCOMPARE(db_.Scalar(query).toString(), stored);
}

void TstMaterialMasterViews::typesListedCopiedAndCheckedForCodes_data()
{
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("reported");
    QTest::newRow("case sensitive") << true << false;
    QTest::newRow("case blind") << false << true;
}

// Equal sort lists the newer type first; "A" copies to "A[拷贝]"; codes "Ab" and "ab" are reported
// only when setting 83 is false; Add numbers the new type after the list and lists it first.
void TstMaterialMasterViews::typesListedCopiedAndCheckedForCodes()
{
    QFETCH(bool, caseSensitive);
    QFETCH(bool, reported);
    auto& config = qav::service::ui::XUiConfigService::GetService();
    const bool old = config.GetBoolVal(83);
    config.SetVal(83, caseSensitive);
    line_->SetName(QStringLiteral("Ab"));
    sheet_->SetName(QStringLiteral("ab"));
    count_->SetName(QStringLiteral("A"));
    Shown<XMaterialTypeView> shown(enterprise_->GetId(), true);
    QVERIFY(shown.ready);
    // All sorts are 0: newest first.
    QCOMPARE(shown.Column(1), (QStringList{"N", "Q", "A", "ab", "Ab"}));
    shown.view->OperationBtn(XLanguage::Tr(391), {count_->GetId()});
    QCOMPARE(enterprise_->GetMaterialTypeList().last()->GetName(), QStringLiteral("A[拷贝]"));
    QCOMPARE(enterprise_->GetMaterialTypeList().last()->GetEntityState(), 0);
    shown.host.messages.clear();
    // Codes that repeat refuse the whole save, naming both types with their list rows.
    QCOMPARE(shown.view->BeginSave(), !reported);
    QVERIFY2(shown.host.All().contains(XLanguage::Tr(10343) + ":" + XLanguage::Tr(120) +
                                       QStringLiteral(",第6行L型(Ab)与第5行S型(ab)重复，未保存")) == reported,
             qPrintable(shown.host.All()));
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material_type WHERE name='A[拷贝]'").toInt(), reported ? 0 : 1);
    // Add on six types: "新物品7", of the kind the kind dialog gives, with its default unit, first on page 1.
    {
        XModalHook::Scope scope([](const XModalHook::Request&) -> QVariant { return QDialog::Accepted; });
        shown.view->Add();
    }
    XMaterialTypeEntity* added = enterprise_->GetMaterialTypeList().last();
    QCOMPARE(added->GetTitle(), XLanguage::Tr(885) + QStringLiteral("7"));
    QCOMPARE(added->GetType(), 0);
    QCOMPARE(added->GetBaseUnit(), XLanguage::Tr(605));
    QCOMPARE(shown.Column(0).first(), added->GetTitle());
    config.SetVal(83, old);
}

// One outline of a type is recoloured alone. A section outline the database refuses ends the save with its message; the view stays changed,
// "保存成功" is not shown and nothing of the list is stored, not even its own type's edit; the next
// save, once the outline is allowed, stores the edits and both outlines.
void TstMaterialMasterViews::copiesOfANameAtItsBoundStayWithinIt_data()
{
    QTest::addColumn<bool>("type");
    QTest::newRow("material") << false;
    QTest::newRow("material type") << true;
}

// 操作 → 拷贝 of a material or a type whose name is at its 50-character bound: the copy keeps the
// mark "[拷贝]" whole and cuts the name before it, with a word; the save stores it so.
void TstMaterialMasterViews::copiesOfANameAtItsBoundStayWithinIt()
{
    QFETCH(bool, type);
    const QString name(50, QLatin1Char('M'));
    const QString copy = name.left(46) + QStringLiteral("[拷贝]");
    const QString cut = XLanguage::Tr(30008).arg(50);
    if (type) {
        count_->SetName(name);
        Shown<XMaterialTypeView> shown(enterprise_->GetId(), true);
        QVERIFY(shown.ready);
        shown.view->OperationBtn(XLanguage::Tr(391), {count_->GetId()});
        QCOMPARE(enterprise_->GetMaterialTypeList().last()->GetName(), copy);
        QVERIFY2(shown.host.All().contains(cut), qPrintable(shown.host.All()));
        QVERIFY2(shown.view->BeginSave(), qPrintable(shown.host.All()));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material_type WHERE name='" + copy + "'").toInt(), 1);
        QCOMPARE(db_.Scalar("SELECT MAX(" + Length() + "(name)) FROM tb_material_type").toInt(), 50);
    } else {
        doorA_->SetName(name);
        Shown<XMaterialView> shown(enterprise_->GetId(), true);
        QVERIFY(shown.ready);
        shown.view->OperationBtn(XLanguage::Tr(391), {doorA_->GetId()});
        QCOMPARE(enterprise_->GetMaterialList().last()->GetName(), copy);
        QVERIFY2(shown.host.All().contains(cut), qPrintable(shown.host.All()));
        // A copy takes its source's code, which the save refuses twice.
        shown.view->PropertyChange(enterprise_->GetMaterialList().last()->GetId(), QStringLiteral("code"),
                                   QStringLiteral("COPY1"));
        QVERIFY2(shown.view->BeginSave(), qPrintable(shown.host.All()));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material WHERE name='" + copy + "'").toInt(), 1);
        QCOMPARE(db_.Scalar("SELECT MAX(" + Length() + "(name)) FROM tb_material").toInt(), 50);
    }
}

void TstMaterialMasterViews::typeSaveStopsAtARefusedSection()
{
    auto* outline = new XSectionPolylineEntity();
    outline->SetMaterialTypeId(line_->GetId());
    outline->SetColor(QStringLiteral("#ff00ff00"));
    line_->AppendSectionPolyline(outline);
    auto* second = new XSectionPolylineEntity();
    second->SetMaterialTypeId(line_->GetId());
    second->SetColor(QStringLiteral("#ff0000ff"));
    line_->AppendSectionPolyline(second);
    Shown<XMaterialTypeView> shown(enterprise_->GetId(), true);
    // One outline recoloured by its cell: "#AARRGGBB", the other untouched.
    shown.view->PropertyChange(line_->GetId() + outline->GetId(), QStringLiteral("m_color"), QColor(255, 0, 0));
    QCOMPARE(outline->GetColor(), QStringLiteral("#ffff0000"));
    QCOMPARE(second->GetColor(), QStringLiteral("#ff0000ff"));
    QCOMPARE(line_->GetColor(), QColor(0, 0, 255));
    QVERIFY(qav::test::Refuse(db_, QStringLiteral("tb_section_polyline"), QStringLiteral("INSERT"),
                              QStringLiteral("1 = 1")));
    shown.view->PropertyChange(line_->GetId(), QStringLiteral("remark"), QStringLiteral("earlier"));
    shown.view->PropertyChange(sheet_->GetId(), QStringLiteral("remark"), QStringLiteral("later"));
    QVERIFY(!shown.view->BeginSave());
    QVERIFY(shown.view->GetIsChanged());
    QVERIFY2(shown.host.All().contains(QStringLiteral("refused")), qPrintable(shown.host.All()));
    QVERIFY(!shown.host.All().contains(XLanguage::Tr(175)));
    // Neither the outline's own type (written before it) nor the types after it were stored.
    const QString remarks = QStringLiteral("SELECT COUNT(*) FROM tb_material_type WHERE remark IN ('earlier', 'later')");
    QCOMPARE(db_.Scalar(remarks).toInt(), 0);
    QVERIFY(qav::test::DropRefusal(db_, QStringLiteral("tb_section_polyline")));
    QVERIFY2(shown.view->BeginSave(), qPrintable(shown.host.All()));
    QCOMPARE(db_.Scalar(remarks).toInt(), 2);
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_section_polyline WHERE material_type_id='%1'")
                            .arg(line_->GetId()))
                 .toInt(),
             2);
}

// The use count is loaded when the view opens: deleting a type placed three times asks with 3, and
// "取消" keeps it. A refused replacement says why and changes nothing; the replacement changes only
// the placements on the enterprise's window types and
// says "修改成功".
void TstMaterialMasterViews::typeDeleteAsksWithTheUseCountAndReplaces()
{
    const QString e = enterprise_->GetId();
    QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_window_type (id, enterprise_id) VALUES ('W1', '%1')").arg(e)));
    QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_window_type (id, enterprise_id) VALUES ('W9', 'other')")));
    for (const QString& row : {QStringLiteral("r1', 'W1"), QStringLiteral("r2', 'W1"), QStringLiteral("r3', 'W9")})
        QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_line_material (id, window_type_id, material_type_id) VALUES "
                                        "('%1', '%2')")
                             .arg(row, line_->GetId())));
    Shown<XMaterialTypeView> shown(e, true);
    QString asked;
    {
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            if (auto* box = qobject_cast<qav::ui::custom::XMessageBox*>(request.object)) {
                asked = box->text();
                box->GetNoButton()->click();
            }
            return QMessageBox::No;
        });
        shown.view->Del({line_->GetId()});
    }
    QCOMPARE(asked, QStringLiteral("L:") + XLanguage::Tr(10164).arg(3));
    QVERIFY(!line_->GetIsDelEntityState());
    QVERIFY(!shown.view->GetIsChanged());

    auto* other = new XMaterialTypeEntity(e, QStringLiteral("L2"), QStringLiteral("L2型"), QString(),
                                          qav::entity::material::XMT_LINE, QColor(Qt::red));
    QVERIFY(Saved(other));
    enterprise_->AppendMaterialType(other);
    auto replace = [&]() {
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            if (auto* picker = qobject_cast<qav::ui::dialog::XSelectMaterialTypeDialog*>(request.object)) {
                QMetaObject::invokeMethod(picker, "OperationBtn", Q_ARG(QString, XLanguage::Tr(23)),
                                          Q_ARG(QList<QVariant>, QList<QVariant>{other->GetId()}));
                return QDialog::Accepted;
            }
            if (auto* box = qobject_cast<qav::ui::custom::XMessageBox*>(request.object))
                box->GetYesButton()->click();
            return QMessageBox::Yes;
        });
        shown.view->OperationBtn(XLanguage::Tr(420), {line_->GetId()});
    };
    // A replacement the database refuses says why and not "修改成功".
    QVERIFY(qav::test::Refuse(db_, QStringLiteral("tb_line_material"), QStringLiteral("UPDATE"), QStringLiteral("1 = 1")));
    shown.host.messages.clear();
    replace();
    QVERIFY2(shown.host.All().contains(QStringLiteral("refused")), qPrintable(shown.host.All()));
    QVERIFY(!shown.host.All().contains(XLanguage::Tr(305)));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_line_material WHERE material_type_id='%1'")
                            .arg(line_->GetId()))
                 .toInt(),
             3);
    QVERIFY(qav::test::DropRefusal(db_, QStringLiteral("tb_line_material")));
    replace();
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_line_material WHERE material_type_id='%1'")
                            .arg(other->GetId()))
                 .toInt(),
             2);
    QCOMPARE(db_.Scalar("SELECT material_type_id FROM tb_line_material WHERE id='r3'").toString(), line_->GetId());
    QVERIFY(shown.host.All().contains(XLanguage::Tr(305)));
}

namespace {

// What the 已使用 cell of the row of the type with code `code` holds once the list is filtered to
// it: "true", "false" or "?" (unknown); "<no row>" when the filter shows no single row.
QString UsedCell(XMaterialTypeView& view, const QString& code, int column = 4)
{
    auto* table = view.GetTable();
    table->GetQueryObject().RemoveParam(QStringLiteral("name"));
    table->GetQueryObject().AppendParam(XQueryParam(QStringLiteral("name"), XQPO_LIKE, code, true));
    view.Paging();
    const auto rows = table->GetTableWidget()->GetRowList();
    if (rows.size() != 1)
        return QStringLiteral("<no row>");
    return rows.first()->GetUnitList().at(column)->GetValue().toString();
}

} // namespace

// 15,000 imported types (stored in one transaction): the usage search runs whole on opening, with
// no failure said, and 已使用 at the start, middle and end of the list is what each type searched on
// its own gives: placed, with a material, in a formula, in a script, or used nowhere.
void TstMaterialMasterViews::typeUsageOverFifteenThousandTypes()
{
    const QString e = enterprise_->GetId();
    constexpr int COUNT = 15000;
    QList<XMaterialTypeEntity*> types;
    {
        XTransactionGuard guard;
        for (int i = 0; i < COUNT; ++i) {
            const QString code = QStringLiteral("T%1").arg(i, 5, 10, QLatin1Char('0'));
            auto* type = new XMaterialTypeEntity(e, code, code, QString(), qav::entity::material::XMaterialType(i % 4),
                                                 QColor(Qt::gray));
            enterprise_->AppendMaterialType(type);
            types << type;
            XInfo info;
            QVERIFY2(qav::service::material::XMaterialTypeService::GetService().Save(type, false, info),
                     qPrintable(info.GetInfo()));
        }
        qav::entity::doorwindow::XSeriesEntity series(e, NULL_STRING, QStringLiteral("S"));
        qav::entity::doorwindow::XWindowTypeEntity model(e, series.GetId(), QStringLiteral("W"), QStringLiteral("C"));
        model.SetFormula(QStringLiteral("h = 1 + T07500.w"));
        qav::entity::doorwindow::XLineMaterialEntity bar(model.GetId(), types.first()->GetId(), QStringLiteral("bar"));
        qav::entity::doorwindow::XGlueMaterialEntity glue(model.GetId(), types.last()->GetId(), QStringLiteral("glue"));
        qav::entity::doorwindow::XWindowTypeScriptEntity script(e, QStringLiteral("scr"));
        script.SetContent(QStringLiteral("a = 1+T14998.x"));
        XMaterialEntity material(e, types.at(1)->GetId());
        material.SetName(QStringLiteral("M1"));
        material.SetCode(QStringLiteral("C1"));
        for (XBaseEntity* entity : std::initializer_list<XBaseEntity*>{&series, &model, &bar, &glue, &script, &material})
            QVERIFY(Saved(entity));
        QVERIFY(guard.Commit());
    }
    Shown<XMaterialTypeView> shown(e, true);
    QVERIFY(shown.ready);
    QVERIFY2(shown.host.messages.isEmpty(), qPrintable(shown.host.All()));
    const QList<std::tuple<int, QString, QString>> probes{
        {0, "true", "S-W-bar"},
        {1, "true", "M1-C1"},
        {2, "false", ""},
        {7499, "false", ""},
        {7500, "true", "S-W:...h=1+T07500.w..."},
        {7501, "false", ""},
        {14997, "false", ""},
        {14998, "true", "scr:...a=1+T14998.x..."},
        {14999, "true", "S-W-glue"}};
    for (const auto& [index, used, where] : probes) {
        const QString code = types.at(index)->GetName();
        QCOMPARE(UsedCell(*shown.view, code), used);
        QCOMPARE(UsedCell(*shown.view, code, 11), where);
        // The same as the search over this type alone.
        std::unique_ptr<XMaterialTypeEntity> alone(types.at(index)->Clone());
        XInfo info;
        QVERIFY2(qav::service::material::XMaterialTypeService::GetService().GetUsePostition({alone.get()}, info),
                 qPrintable(info.GetInfo()));
        QCOMPARE(alone->GetUsePostitionByLastTime(), where);
    }
}

// A usage search that fails (a table it reads is gone) is said in the command dock, and every
// type's 已使用 shows "?", also that of a type its earlier steps had found placed; once the table is
// back, the refresh after the parameter view finds the type placed again.
void TstMaterialMasterViews::typeUsageUnknownWhenItsSearchFails()
{
    const QString e = enterprise_->GetId();
    qav::entity::doorwindow::XWindowTypeEntity model(e, NULL_STRING, QStringLiteral("W"), QStringLiteral("C"));
    qav::entity::doorwindow::XLineMaterialEntity bar(model.GetId(), line_->GetId(), QStringLiteral("bar"));
    QVERIFY(Saved(&model));
    QVERIFY(Saved(&bar));
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_window_type_script")));
    Shown<XMaterialTypeView> shown(e, true);
    QVERIFY(shown.ready);
    QCOMPARE(shown.host.messages.size(), 1);
    QVERIFY2(shown.host.All().startsWith(QStringLiteral("物品类型的使用位置查询失败，已使用未知：")), qPrintable(shown.host.All()));
    QVERIFY2(shown.host.All().contains(QStringLiteral("tb_window_type_script")), qPrintable(shown.host.All()));
    QCOMPARE(shown.Column(4), (QStringList{"?", "?", "?", "?", "?"}));
    QCOMPARE(shown.Column(11), (QStringList{"", "", "", "", ""}));

    QString why;
    QVERIFY2(db_.CreateSchema({"XWindowTypeScriptEntity"}, &why), qPrintable(why));
    shown.view->SubViewAskRefresh({{QStringLiteral("materialTypeId"), line_->GetId()}});
    QCOMPARE(shown.host.messages.size(), 1);
    QCOMPARE(qav::test::TableText(shown.Grid(), line_->GetId(), 4), QStringLiteral("true"));
    QCOMPARE(qav::test::TableText(shown.Grid(), line_->GetId(), 11), QStringLiteral("W-bar"));
    QCOMPARE(qav::test::TableText(shown.Grid(), sheet_->GetId(), 4), QStringLiteral("?"));
}

// After types were deleted, closing the view merges the stored materials into the list: an open
// parameter view's material stays alive, an unsaved edit stays, a stored unchanged material takes
// the stored values and a material only the database holds is appended.
void TstMaterialMasterViews::closingTheTypeViewKeepsTheMaterials()
{
    XMaterialEntity* held = doorB_;
    auto* elsewhere = new XMaterialEntity(enterprise_->GetId(), line_->GetId());
    elsewhere->SetName(QStringLiteral("别处"));
    QVERIFY(Saved(elsewhere));
    delete elsewhere;
    QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_material SET remark='stored' WHERE id='%1'").arg(doorB_->GetId())));
    doorA_->SetRemark(QStringLiteral("unsaved"));
    Shown<XMaterialParamValueView> values(enterprise_->GetId(), true, doorB_);
    Shown<XMaterialTypeView> shown(enterprise_->GetId(), true);
    shown.view->Del({liquid_->GetId()});
    shown.view->Close();
    QCOMPARE(enterprise_->GetMaterialList().size(), 3);
    QCOMPARE(enterprise_->GetMaterialList().at(1), held);
    QCOMPARE(values.view->GetMaterial(), held);
    QCOMPARE(held->GetRemark(), QStringLiteral("stored"));
    QCOMPARE(doorA_->GetRemark(), QStringLiteral("unsaved"));
    QCOMPARE(enterprise_->GetMaterialList().at(2)->GetName(), QStringLiteral("别处"));
    // The parameter view still reads its material (ASan would report a freed one).
    QCOMPARE(values.view->GetMaterial()->GetName(), QStringLiteral("door B"));
}

// Add stores "新建参数" with sort 1 at once, and nothing without privilege 406. A refused save shows
// why, keeps the view changed and leaves the enterprise's type with its parameters; a full save
// gives the enterprise's type the stored ones.
void TstMaterialMasterViews::parameterDefinitionsAddAndSave()
{
    {
        Shown<XMaterialParamView> refused(enterprise_->GetId(), false, line_->Clone());
        QMetaObject::invokeMethod(refused.view.get(), "Add");
        QCOMPARE(refused.view->GetParamList().size(), 0);
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material_param").toInt(), 0);
        QVERIFY(refused.host.All().contains(XLanguage::Tr(507)));
    }
    Shown<XMaterialParamView> shown(enterprise_->GetId(), true, line_->Clone());
    QVERIFY(shown.ready);
    QMetaObject::invokeMethod(shown.view.get(), "Add");
    QCOMPARE(shown.view->GetParamList().size(), 1);
    XMaterialParamEntity* added = shown.view->GetParamList().first();
    QCOMPARE(added->GetName(), QStringLiteral("新建参数"));
    QCOMPARE(added->GetSort(), 1);
    QCOMPARE(db_.Scalar("SELECT name FROM tb_material_param").toString(), QStringLiteral("新建参数"));
    QCOMPARE(line_->GetMaterialParamList().size(), 1);
    // The value type turned to colour makes the default cell a colour cell at once.
    QMetaObject::invokeMethod(shown.view.get(), "PropertyChange", Q_ARG(QString, added->GetId()),
                              Q_ARG(QString, QStringLiteral("value_type")), Q_ARG(QVariant, 2));
    QCOMPARE(TableCell(shown.Grid(), added->GetId(), 4)->GetValue().type(), QVariant::Color);

    QVERIFY(qav::test::Refuse(db_, QStringLiteral("tb_material_param"), QStringLiteral("UPDATE"), QStringLiteral("1 = 1")));
    QMetaObject::invokeMethod(shown.view.get(), "PropertyChange", Q_ARG(QString, added->GetId()),
                              Q_ARG(QString, QStringLiteral("title")), Q_ARG(QVariant, QStringLiteral("颜色")));
    QVERIFY(!shown.view->BeginSave());
    QVERIFY(shown.view->GetIsChanged());
    QVERIFY(shown.host.All().contains(QStringLiteral("refused")));
    QCOMPARE(line_->GetMaterialParamList().size(), 1);
    QCOMPARE(line_->GetMaterialParamList().first()->GetValueType(), 0);
    QVERIFY(qav::test::DropRefusal(db_, QStringLiteral("tb_material_param")));
    QVERIFY(shown.view->BeginSave());
    QCOMPARE(line_->GetMaterialParamList().first()->GetTitle(), QStringLiteral("颜色"));
}

// The type deleted (是, 保存) in 物品类型 while its 参数 are open: 添加 and an edit with 保存 there store
// nothing, each says that the type is gone, and no parameter is left naming a type that is not stored.
void TstMaterialMasterViews::parameterDefinitionsOfATypeDeletedInItsList()
{
    auto* depth = new XMaterialParamEntity(liquid_->GetId(), QStringLiteral("SD"), qav::entity::material::XMPPT_FIXED,
                                           qav::entity::material::XMPVT_NUMBER, QStringLiteral("0"), QString(), 1);
    QVERIFY(Saved(depth));
    liquid_->AppendMaterialParam(depth);
    Shown<XMaterialParamView> params(enterprise_->GetId(), true, liquid_->Clone());
    QVERIFY(params.ready);
    QCOMPARE(params.view->GetParamList().size(), 1);
    const QString param = params.view->GetParamList().first()->GetId();
    const QString type = liquid_->GetId();
    {
        Shown<XMaterialTypeView> types(enterprise_->GetId(), true);
        XModalHook::Scope yes([](const XModalHook::Request& request) -> QVariant {
            if (auto* box = qobject_cast<qav::ui::custom::XMessageBox*>(request.object))
                box->GetYesButton()->click();
            return QMessageBox::Yes;
        });
        types.view->Del({type});
        QVERIFY(types.view->BeginSave());
    }
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_type WHERE id = '%1'").arg(type)).toInt(), 0);
    qav::test::RefuseEveryWrite(
        *params.view, params.host.messages, XLanguage::Tr(XMaterialTypeEntity().GetEntityName()),
        {{QStringLiteral("添加"), [&]() { QMetaObject::invokeMethod(params.view.get(), "Add"); }, false},
         {QStringLiteral("an edit"), [&]() {
              QMetaObject::invokeMethod(params.view.get(), "PropertyChange", Q_ARG(QString, param),
                                        Q_ARG(QString, QStringLiteral("title")), Q_ARG(QVariant, QStringLiteral("深度")));
          }}});
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_param WHERE type_id NOT IN (SELECT id FROM tb_material_type)"))
                 .toInt(),
             0);
}

void TstMaterialMasterViews::listSaveStoresAllOrNone_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("event");
    QTest::newRow("brands") << int(XLK_BRANDS) << "tb_material_brand" << "name" << "UPDATE";
    QTest::newRow("parameter definitions") << int(XLK_PARAMS) << "tb_material_param" << "name" << "UPDATE";
    QTest::newRow("parameter values") << int(XLK_VALUES) << "tb_material_param_value" << "value" << "INSERT";
    QTest::newRow("extension units") << int(XLK_UNITS) << "tb_material_extend_unit" << "name" << "UPDATE";
}

// Two records of a list edited and the database refusing the second: the 保存 stores nothing of
// the list, not even its log, says why and not "保存成功", and keeps the view changed; the records
// keep their unsaved states, so the next 保存 (the second one edited again) stores both.
void TstMaterialMasterViews::listSaveStoresAllOrNone()
{
    QFETCH(int, list);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, event);
    const QString e = enterprise_->GetId();
    std::shared_ptr<void> keep; // the shown view
    XBaseView* view = nullptr;
    XViewHost* host = nullptr;
    QStringList ids; // the two records, in the order the save writes them
    auto show = [&](auto shown) {
        keep = shown;
        view = shown->view.get();
        host = &shown->host;
        return shown->view.get();
    };
    switch (list) {
    case XLK_BRANDS:
        for (const auto* brand : show(std::make_shared<Shown<XMaterialBrandView>>(e, true))->GetBrandList())
            ids << brand->GetId();
        break;
    case XLK_PARAMS: {
        auto* params = show(std::make_shared<Shown<XMaterialParamView>>(e, true, line_->Clone()));
        QMetaObject::invokeMethod(params, "Add");
        QMetaObject::invokeMethod(params, "Add");
        for (const auto* param : params->GetParamList())
            ids << param->GetId();
        break;
    }
    case XLK_VALUES:
        for (const QString& name : {QStringLiteral("色"), QStringLiteral("纹")}) {
            auto* param = new XMaterialParamEntity(line_->GetId(), name, qav::entity::material::XMPPT_FIXED,
                                                   qav::entity::material::XMPVT_STRING, QString(), QString(), ids.size() + 1);
            QVERIFY(Saved(param));
            line_->AppendMaterialParam(param);
            ids << param->GetId();
        }
        show(std::make_shared<Shown<XMaterialParamValueView>>(e, true, doorA_));
        break;
    case XLK_UNITS: {
        auto* units = show(std::make_shared<Shown<XMaterialExtendUnitView>>(e, true, doorA_->Clone()));
        units->Add();
        units->Add();
        for (const auto* unit : units->GetMaterial()->GetMaterialExtendUnitList())
            ids << unit->GetId();
        break;
    }
    }
    QCOMPARE(ids.size(), 2);
    auto edit = [&](const QString& id, const QString& text) {
        QVERIFY(QMetaObject::invokeMethod(view, "PropertyChange", Q_ARG(QString, id), Q_ARG(QString, column),
                                          Q_ARG(QVariant, text)));
    };
    auto stored = [&](const QString& in) {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IN (%3)").arg(table, column, in)).toInt();
    };
    const QString logs = QStringLiteral("SELECT COUNT(*) FROM tb_users_log");
    const int logged = db_.Scalar(logs).toInt();
    edit(ids.at(0), QStringLiteral("甲"));
    edit(ids.at(1), QStringLiteral("BAD"));
    QVERIFY(qav::test::Refuse(db_, table, event, QStringLiteral("NEW.%1 = 'BAD'").arg(column)));
    host->messages.clear();
    QVERIFY(!view->BeginSave());
    QVERIFY(view->GetIsChanged());
    QVERIFY2(host->All().contains(QStringLiteral("refused")), qPrintable(host->All()));
    QVERIFY(!host->All().contains(XLanguage::Tr(175)));
    QCOMPARE(stored(QStringLiteral("'甲', 'BAD'")), 0);
    QCOMPARE(db_.Scalar(logs).toInt(), logged);

    QVERIFY(qav::test::DropRefusal(db_, table));
    edit(ids.at(1), QStringLiteral("乙"));
    QVERIFY2(view->BeginSave(), qPrintable(host->All()));
    QCOMPARE(stored(QStringLiteral("'甲', '乙'")), 2);
    QCOMPARE(db_.Scalar(logs).toInt(), logged + 1);
}

// "A", "B", "C" list as C, B, A and Add gives "新物品品牌4"; the export has the header and one row per
// brand (read back by openpyxl); an imported brand is created now with no materials; an unreadable
// workbook imports nothing and says so, naming the file.
void TstMaterialMasterViews::brandsListedAddedAndExchanged()
{
    QVERIFY(db_.Exec("DELETE FROM tb_material_brand"));
    int k = 0;
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        auto* brand = new XMaterialBrandEntity(enterprise_->GetId(), name);
        brand->SetCreatetime(QDateTime::currentDateTime().addSecs(-100 + 10 * ++k));
        QVERIFY(Saved(brand));
        delete brand;
    }
    Shown<XMaterialBrandView> shown(enterprise_->GetId(), true);
    QCOMPARE(shown.Column(0), (QStringList{"C", "B", "A"}));
    shown.view->Add();
    QCOMPARE(shown.view->GetBrandList().last()->GetName(), QStringLiteral("新物品品牌4"));
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material_brand").toInt(), 4);
    QCOMPARE(enterprise_->GetMaterialBrandList().size(), 4);

    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("brands.xlsx"));
    QString asked;
    {
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            asked = request.initial.toString();
            return exported;
        });
        shown.view->ViewExtendBtn(XLanguage::Tr(82));
    }
    QCOMPARE(asked, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    const QJsonObject cells = qav::test::xlsx::readWithOpenpyxl(exported).value("Sheet1").toObject().value("cells").toObject();
    QCOMPARE(cells.value("A1").toString(), XLanguage::Tr(45));
    QCOMPARE(cells.value("A2").toString(), QStringLiteral("C"));
    QCOMPARE(cells.value("A5").toString(), QStringLiteral("新物品品牌4"));
    QVERIFY(!cells.contains("A6"));
    // The creation time is a date-time cell (to the second as shown), the count a number.
    const XMaterialBrandEntity* newest = shown.view->GetBrandList().at(0);
    QCOMPARE(newest->GetName(), QStringLiteral("C"));
    QCOMPARE(cells.value("B2").toObject().value("datetime").toString().left(19),
             newest->GetCreatetime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    QCOMPARE(cells.value("C2").toDouble(), 0.0);
    QVERIFY(shown.host.All().contains(XLanguage::Tr(82) + XLanguage::Tr(130)));

    // The import takes each row's name, creation time (a date-time cell, or a text as earlier
    // exports wrote it) and material count; a row without a readable time keeps the time of the import.
    const QString imported = dir.filePath(QStringLiteral("in.xlsx"));
    QVERIFY(qav::test::xlsx::writeWithOpenpyxl(imported, QStringLiteral(
        "ws['A1'] = '名称'\n"
        "ws['A2'] = 'D'\nws['B2'] = datetime.datetime(2001, 1, 2, 3, 4, 5)\nws['C2'] = 99\n"
        "ws['A3'] = 'E'\nws['B3'] = '2002-02-03 04:05:06'\nws['C3'] = 7\n"
        "ws['A4'] = 'F'\nws['B4'] = 'soon'\n")));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    {
        XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant { return imported; });
        shown.view->MBExcelImportBtnClicked(XLanguage::Tr(687));
    }
    const QList<XMaterialBrandEntity*>& brands = shown.view->GetBrandList();
    QCOMPARE(brands.size(), 7);
    XMaterialBrandEntity* d = brands.at(4);
    QCOMPARE(d->GetName(), QStringLiteral("D"));
    QCOMPARE(d->GetCreatetime(), QDateTime(QDate(2001, 1, 2), QTime(3, 4, 5)));
    QCOMPARE(d->GetMaterialCount(), 99);
    QCOMPARE(brands.at(5)->GetCreatetime(), QDateTime(QDate(2002, 2, 3), QTime(4, 5, 6)));
    QCOMPARE(brands.at(5)->GetMaterialCount(), 7);
    QVERIFY(brands.at(6)->GetCreatetime() >= before);
    QCOMPARE(brands.at(6)->GetMaterialCount(), 0);
    // The table shows the imported time and count.
    QStringList row;
    for (const auto* unit : shown.view->GetTable()->GetTableWidget()->GetRowByEntityId(d->GetId())->GetUnitList())
        row << unit->GetValue().toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QLatin1Char('|') + unit->GetValue().toString();
    QVERIFY2(row.at(1).startsWith(QStringLiteral("2001-01-02 03:04:05|")) && row.at(2).endsWith(QStringLiteral("|99")),
             qPrintable(row.join(QLatin1Char(' '))));
    QVERIFY(shown.view->GetIsChanged());
    QVERIFY(shown.view->BeginSave());
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material_brand").toInt(), 7);
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_brand WHERE name='D' AND createtime < '2002-01-01'")).toInt(), 1);

    const QString broken = dir.filePath(QStringLiteral("broken.xlsx"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a zip");
    file.close();
    shown.host.messages.clear();
    {
        XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant { return broken; });
        shown.view->MBExcelImportBtnClicked(XLanguage::Tr(687));
    }
    QCOMPARE(shown.view->GetBrandList().size(), 7);
    QVERIFY(!shown.view->GetIsChanged());
    QVERIFY2(shown.host.All().contains(QStringLiteral("broken.xlsx")), qPrintable(shown.host.All()));

    // A name that a brand or an earlier row holds refuses the import, naming every such row.
    const QString twice = dir.filePath(QStringLiteral("twice.xlsx"));
    QVERIFY(qav::test::xlsx::writeWithOpenpyxl(twice, QStringLiteral(
        "ws['A1'] = '名称'\nws['A2'] = 'C'\nws['A3'] = 'G'\nws['A4'] = 'G'\nws['A5'] = 'H'\n")));
    shown.host.messages.clear();
    {
        XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant { return twice; });
        shown.view->MBExcelImportBtnClicked(XLanguage::Tr(687));
    }
    QVERIFY2(shown.host.All().contains(XLanguage::Tr(10343) + QStringLiteral("：第2行第1列（名称）“C”重复，已有C；"
                                                                             "第4行第1列（名称）“G”重复，与第3行相同，未导入")),
             qPrintable(shown.host.All()));
    QCOMPARE(shown.view->GetBrandList().size(), 7);
    QVERIFY(!shown.view->GetIsChanged());
    // A brand renamed to another's name is refused on saving; the stored names stay.
    shown.view->PropertyChange(d->GetId(), QStringLiteral("name"), QStringLiteral("A"));
    shown.host.messages.clear();
    QVERIFY(!shown.view->BeginSave());
    QVERIFY2(shown.host.All().contains(XLanguage::Tr(10343) + ":" + XLanguage::Tr(45) + QStringLiteral(",第5行A与第3行A重复，未保存")),
             qPrintable(shown.host.All()));
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material_brand WHERE name='A'").toInt(), 1);
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material_brand WHERE name='D'").toInt(), 1);
}

// The template is one header row; three exported materials give four rows (openpyxl reads them);
// the export imports back with name, code, brand, type and remark; a type that matches nothing
// imports without type and is named by its row; a two-sheet workbook is not written over, and an
// unreadable one imports and saves nothing.
void TstMaterialMasterViews::catalogueWorkbooksRoundTrip()
{
    auto* third = new XMaterialEntity(enterprise_->GetId(), count_->GetId());
    third->SetName(QStringLiteral("把手"));
    third->SetCode(QStringLiteral("H1"));
    third->SetRemark(QStringLiteral("铝"));
    enterprise_->AppendMaterial(third);
    Shown<XMaterialView> shown(enterprise_->GetId(), true);
    QTemporaryDir dir;
    QString answer;
    XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant { return answer; });
    answer = dir.filePath(QStringLiteral("template.xlsx"));
    shown.view->MExcelImportBtnClicked(XLanguage::Tr(1132) + XLanguage::Tr(1330));
    QJsonObject cells = qav::test::xlsx::readWithOpenpyxl(answer).value("Sheet1").toObject().value("cells").toObject();
    QCOMPARE(cells.keys(), (QStringList{"A1", "B1", "C1", "D1", "E1"}));
    QCOMPARE(cells.value("D1").toString(), QStringLiteral("类型"));

    answer = dir.filePath(QStringLiteral("export.xlsx"));
    shown.view->ViewExtendBtn(XLanguage::Tr(82));
    cells = qav::test::xlsx::readWithOpenpyxl(answer).value("Sheet1").toObject().value("cells").toObject();
    QCOMPARE(cells.value("A4").toString(), QStringLiteral("把手"));
    QCOMPARE(cells.value("C2").toString(), QStringLiteral("X牌"));
    QCOMPARE(cells.value("D2").toString(), QStringLiteral("L型(L)"));
    QVERIFY(!cells.contains("A5"));

    // Back in over the materials it came from: every code is held, so each row is named and
    // nothing is added or stored.
    const int before = enterprise_->GetMaterialList().size();
    const int stored = db_.Scalar("SELECT COUNT(*) FROM tb_material").toInt();
    shown.host.messages.clear();
    shown.view->MExcelImportBtnClicked(XLanguage::Tr(687));
    QCOMPARE(enterprise_->GetMaterialList().size(), before);
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material").toInt(), stored);
    const QString code = QStringLiteral("列（") + XLanguage::Tr(120) + QStringLiteral("）");
    QVERIFY2(shown.host.All().contains(QStringLiteral("第2行第2") + code + QStringLiteral("“A1”重复，已有Door A(A1)；第3行第2")
                                       + code + QStringLiteral("“B1”重复，已有door B(B1)；第4行第2") + code
                                       + QStringLiteral("“H1”重复，已有把手(H1)，未导入")),
             qPrintable(shown.host.All()));
    // With new codes: three new materials keeping every column.
    {
        qav::core::XXlsxDocument book(answer);
        book.write(3, 4, QStringLiteral("无此类型"));
        for (int row = 2; row <= 4; ++row)
            book.write(row, 2, book.read(row, 2).toString() + QStringLiteral("-2"));
        QVERIFY(book.save());
    }
    shown.host.messages.clear();
    shown.view->MExcelImportBtnClicked(XLanguage::Tr(687));
    QCOMPARE(enterprise_->GetMaterialList().size(), before + 3);
    XMaterialEntity* a = enterprise_->GetMaterialList().at(before);
    QCOMPARE(a->GetName(), QStringLiteral("Door A"));
    QCOMPARE(a->GetCode(), QStringLiteral("A1-2"));
    QCOMPARE(a->GetBrandId(), doorA_->GetBrandId());
    QCOMPARE(a->GetTypeId(), line_->GetId());
    QCOMPARE(enterprise_->GetMaterialList().at(before + 1)->GetTypeId(), QString());
    XMaterialEntity* h = enterprise_->GetMaterialList().at(before + 2);
    QCOMPARE(h->GetTypeId(), count_->GetId());
    QCOMPARE(h->GetRemark(), QStringLiteral("铝"));
    QVERIFY2(shown.host.All().contains(QStringLiteral("按无类型导入的行：3")), qPrintable(shown.host.All()));
    QVERIFY(shown.host.All().contains(XLanguage::Tr(687) + XLanguage::Tr(130)));
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material").toInt(), 6);

    // A second sheet is never written over: the template is refused and the file stays as it was.
    const QString two = dir.filePath(QStringLiteral("two.xlsx"));
    {
        qav::core::XXlsxDocument book;
        book.write(1, 1, QStringLiteral("一"));
        book.addSheet(QStringLiteral("二"));
        book.write(1, 1, QStringLiteral("二"));
        QVERIFY(book.saveAs(two));
    }
    answer = two;
    shown.host.messages.clear();
    shown.view->MExcelImportBtnClicked(XLanguage::Tr(1132) + XLanguage::Tr(1330));
    QVERIFY(shown.host.All().contains(QStringLiteral("two.xlsx")));
    QCOMPARE(qav::test::xlsx::readWithOpenpyxl(two).value("Sheet1").toObject().value("cells").toObject().value("A1").toString(),
             QStringLiteral("一"));

    const QString broken = dir.filePath(QStringLiteral("broken.xls"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old binary workbook");
    file.close();
    answer = broken;
    shown.host.messages.clear();
    shown.view->MExcelImportBtnClicked(XLanguage::Tr(687));
    QCOMPARE(enterprise_->GetMaterialList().size(), before + 3);
    QVERIFY(shown.host.All().contains(QStringLiteral("broken.xls")));
    QVERIFY(!shown.host.All().contains(XLanguage::Tr(175)));
}

void TstMaterialMasterViews::catalogueImportChecksEveryRow_data()
{
    QStringList header;
    for (int c : {45, 120, 131, 47, 46})
        header << XLanguage::Tr(c);
    const QJsonArray titles = QJsonArray::fromStringList(header);
    QTest::addColumn<QJsonArray>("rows");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message");
    QTest::newRow("a sheet of another layout")
        << QJsonArray{QJsonArray{"长度", "数量", "日期"}, QJsonArray{1200, 4, "date:2024-01-02"}} << QStringList()
        << QStringLiteral("表头不符：第1行第1列应为“") + header.at(0) + QStringLiteral("”，实为“长度”，未导入");
    QTest::newRow("rows after an empty row")
        << QJsonArray{titles, QJsonArray{"甲", "J1"}, QJsonArray{}, QJsonArray{"乙", "J2"}, QJsonArray{QJsonValue(), QJsonValue(), "  "},
                      QJsonArray{"丙", "J3"}}
        << QStringList{"甲", "乙", "丙"} << QStringLiteral("导入3行，跳过2行（空行：第3、5行）");
    QTest::newRow("a row without a name")
        << QJsonArray{titles, QJsonArray{"甲", "J1"}, QJsonArray{QJsonValue(), "J2"}} << QStringList()
        << QStringLiteral("第3行第1列（") + header.at(0) + QStringLiteral("）为空，未导入");
    // Stored "A1" (Door A) and a code twice in the sheet: both rows named, nothing stored; rows
    // without a code never repeat.
    QTest::newRow("codes already held")
        << QJsonArray{titles, QJsonArray{"甲", "A1"}, QJsonArray{"乙", "J2"}, QJsonArray{"丙", "J2"}, QJsonArray{"丁"},
                      QJsonArray{"戊"}}
        << QStringList()
        << XLanguage::Tr(10343) + QStringLiteral("：第2行第2列（") + header.at(1) + QStringLiteral("）“A1”重复，已有Door A(A1)；第4行第2列（")
               + header.at(1) + QStringLiteral("）“J2”重复，与第3行相同，未导入");
    QTest::newRow("codes without a repeat")
        << QJsonArray{titles, QJsonArray{"甲", "A2"}, QJsonArray{"乙"}, QJsonArray{"丙"}} << QStringList{"甲", "乙", "丙"}
        << QStringLiteral("导入3行");
    QTest::newRow("a formula saved without its result")
        << QJsonArray{titles, QJsonArray{"甲", "J1"}, QJsonArray{"=CONCATENATE(\"乙\",\"丙\")", "J2"}} << QStringList()
        << QStringLiteral("第3行第1列（") + header.at(0)
               + QStringLiteral("）是没有计算结果的公式（请用能计算公式的程序打开并保存后再导入），未导入");
    QTest::newRow("a cell over 32,767 characters")
        << QJsonArray{titles, QJsonArray{"甲", "J1", QJsonValue(), QJsonValue(), QString(40000, QLatin1Char('x'))}}
        << QStringList() << QStringLiteral("第2行第5列（") + header.at(4) + QStringLiteral("）有40000个字符，超过单元格的32767个，未导入");
}

// Workbooks written by openpyxl: a sheet whose header is another's, a row without a name, a formula
// without its result and a cell longer than a workbook cell may be import nothing and say which row
// (they were imported as text, cut off after the first empty name, or taken as no rows and
// "导入完成"); every other non-empty row is imported, and the message counts rows imported and skipped.
void TstMaterialMasterViews::catalogueImportChecksEveryRow()
{
    QFETCH(QJsonArray, rows);
    QFETCH(QStringList, names);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.xlsx"));
    QVERIFY(qav::test::xlsx::writeWithOpenpyxl(path, rows));
    Shown<XMaterialView> shown(enterprise_->GetId(), true);
    const int before = enterprise_->GetMaterialList().size();
    const int stored = db_.Scalar("SELECT COUNT(*) FROM tb_material").toInt();
    XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant { return path; });
    shown.view->MExcelImportBtnClicked(XLanguage::Tr(687));
    QStringList imported;
    for (int i = before; i < enterprise_->GetMaterialList().size(); ++i)
        imported << enterprise_->GetMaterialList().at(i)->GetName();
    QCOMPARE(imported, names);
    QVERIFY2(shown.host.All().contains(message), qPrintable(shown.host.All()));
    QCOMPARE(shown.host.All().contains(XLanguage::Tr(687) + XLanguage::Tr(130)), !names.isEmpty());
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material").toInt(), stored + names.size());
}

// Colour (255,0,0) is exported as "ffff0000" and imported back red (with or without "#"); the kind
// text gives the kind, any other text kind 4; an empty row is skipped, a row without code refuses
// the import naming it.
void TstMaterialMasterViews::typeWorkbooksRoundTrip()
{
    line_->SetColor(QColor(255, 0, 0));
    Shown<XMaterialTypeView> shown(enterprise_->GetId(), true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("types.xlsx"));
    XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant { return path; });
    shown.view->ViewExtendBtn(XLanguage::Tr(82));
    const QJsonObject cells = qav::test::xlsx::readWithOpenpyxl(path).value("Sheet1").toObject().value("cells").toObject();
    QCOMPARE(cells.value("F2").toString(), QStringLiteral("ffff0000"));
    QCOMPARE(cells.value("C5").toString(), QStringLiteral("液体"));
    QCOMPARE(cells.value("B6").toString(), QStringLiteral("N"));
    QVERIFY(!cells.contains("B7"));
    {
        qav::core::XXlsxDocument book(path);
        book.write(3, 6, QStringLiteral("#ff00ff00"));
        book.write(4, 3, QStringLiteral("别的"));
        book.write(5, 2, QVariant());
        QVERIFY(book.save());
    }
    const int before = enterprise_->GetMaterialTypeList().size();
    shown.host.messages.clear();
    shown.view->MTExcelImportBtnClicked(XLanguage::Tr(687));
    QCOMPARE(enterprise_->GetMaterialTypeList().size(), before);
    QVERIFY2(shown.host.All().contains(QStringLiteral("第5行第2列（") + XLanguage::Tr(120) + QStringLiteral("）为空，未导入")),
             qPrintable(shown.host.All()));
    {
        qav::core::XXlsxDocument book(path);
        for (int c = 1; c <= 8; ++c)
            book.write(5, c, QVariant());
        QVERIFY(book.save());
    }
    // The export imported over the types it came from: every code is there already, so each row is
    // named with the type that holds its code, and nothing is added or stored.
    shown.host.messages.clear();
    shown.view->MTExcelImportBtnClicked(XLanguage::Tr(687));
    QCOMPARE(enterprise_->GetMaterialTypeList().size(), before);
    const QString code = QStringLiteral("列（") + XLanguage::Tr(120) + QStringLiteral("）");
    QVERIFY2(shown.host.All().contains(XLanguage::Tr(10343) + QStringLiteral("：第2行第2") + code
                                       + QStringLiteral("“L”重复，已有L型(L)；第3行第2") + code
                                       + QStringLiteral("“S”重复，已有S型(S)；第4行第2") + code
                                       + QStringLiteral("“C”重复，已有C型(C)；第6行第2") + code
                                       + QStringLiteral("“N”重复，已有N型(N)，未导入")),
             qPrintable(shown.host.All()));
    QVERIFY(!shown.host.All().contains(QStringLiteral("导入完成")));
    // New codes import, once no two rows share one.
    {
        qav::core::XXlsxDocument book(path);
        book.write(2, 2, QStringLiteral("L2"));
        book.write(3, 2, QStringLiteral("X"));
        book.write(4, 2, QStringLiteral("X"));
        book.write(6, 2, QStringLiteral("N2"));
        QVERIFY(book.save());
    }
    shown.host.messages.clear();
    shown.view->MTExcelImportBtnClicked(XLanguage::Tr(687));
    QCOMPARE(enterprise_->GetMaterialTypeList().size(), before);
    QVERIFY2(shown.host.All().contains(QStringLiteral("第4行第2") + code + QStringLiteral("“X”重复，与第3行相同，未导入")),
             qPrintable(shown.host.All()));
    {
        qav::core::XXlsxDocument book(path);
        book.write(4, 2, QStringLiteral("Y"));
        QVERIFY(book.save());
    }
    shown.view->MTExcelImportBtnClicked(XLanguage::Tr(687));
    QCOMPARE(enterprise_->GetMaterialTypeList().size(), before + 4);
    QVERIFY2(shown.host.All().contains(QStringLiteral("导入4行，跳过1行（空行：第5行）")), qPrintable(shown.host.All()));
    XMaterialTypeEntity* red = enterprise_->GetMaterialTypeList().at(before);
    QCOMPARE(red->GetColor(), QColor(255, 0, 0));
    QCOMPARE(red->GetName(), QStringLiteral("L2"));
    QVERIFY(shown.view->BeginSave());
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material_type").toInt(), 9);
    QCOMPARE(db_.Scalar("SELECT COUNT(DISTINCT name) FROM tb_material_type").toInt(), 9);
    QCOMPARE(enterprise_->GetMaterialTypeList().at(before + 1)->GetColor(), QColor(0, 255, 0));
    QCOMPARE(enterprise_->GetMaterialTypeList().at(before + 2)->GetType(), 4);
    QCOMPARE(XMaterialTypeView::ColorFromCell(QStringLiteral("nonsense")), QColor(Qt::black));

    // With the type view current, the screen shows the red type's colour cell red.
    shown.view->GetTable()->GetPage().SetPageNum(1);
    shown.view->Paging();
    auto* cell = qobject_cast<QWidget*>(TableCell(shown.Grid(), line_->GetId(), 5)->GetWidget());
    QVERIFY(cell);
    QTest::qWait(50);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QVERIFY(screen.save(qav::test::ScreenshotPath(QStringLiteral("material_types.png"))));
    const QPoint centre = cell->mapToGlobal(cell->rect().center());
    const QColor seen = screen.pixelColor(centre);
    QVERIFY2(seen.red() > 200 && seen.green() < 60 && seen.blue() < 60, qPrintable(seen.name()));
}

void TstMaterialMasterViews::wholeNumberCellsRefuseWhatTheyCannotHold_data()
{
    QTest::addColumn<bool>("brand");    // the brand import (column 3, material count), else the type import
    QTest::addColumn<int>("column");     // the type import's column 4 (use count) or 7 (sort)
    QTest::addColumn<QVariant>("cell");  // row 3's cell; row 2 is sound
    QTest::addColumn<QString>("shown");  // the cell's text in the refusal; none when it imports
    QTest::addColumn<int>("stored");
    QTest::newRow("sort below int") << false << 7 << QVariant(-2147483649.0) << QStringLiteral("-2147483649") << 0;
    QTest::newRow("sort 1e20") << false << 7 << QVariant(1e20) << QStringLiteral("100000000000000000000") << 0;
    QTest::newRow("sort with a fraction") << false << 7 << QVariant(12.5) << QStringLiteral("12.5") << 0;
    QTest::newRow("sort as a text beyond int") << false << 7 << QVariant(QStringLiteral("2147483648")) << QStringLiteral("2147483648") << 0;
    QTest::newRow("sort not a number") << false << 7 << QVariant(QStringLiteral("abc")) << QStringLiteral("abc") << 0;
    QTest::newRow("use count beyond int") << false << 4 << QVariant(2147483648.0) << QStringLiteral("2147483648") << 0;
    QTest::newRow("brand count 1e20") << true << 3 << QVariant(1e20) << QStringLiteral("100000000000000000000") << 0;
    QTest::newRow("sort below 0") << false << 7 << QVariant(-1.0) << QStringLiteral("-1") << 0;
    QTest::newRow("sort beyond the sort cell's top") << false << 7 << QVariant(100000000.0) << QStringLiteral("100000000") << 0;
    QTest::newRow("sort at the sort cell's top") << false << 7 << QVariant(99999999.0) << QString() << 99999999;
    QTest::newRow("sort as a text") << false << 7 << QVariant(QStringLiteral(" 7 ")) << QString() << 7;
    QTest::newRow("sort empty") << false << 7 << QVariant() << QString() << 0;
    QTest::newRow("use count 3.0") << false << 4 << QVariant(3.0) << QString() << 3;
    QTest::newRow("brand count 42") << true << 3 << QVariant(42.0) << QString() << 42;
}

// A whole-number cell of the type and brand imports that holds no int (-2147483649 once stored
// 2147483647, 1e20 stored 0, 12.5 became 13, "abc" 0) refuses the whole file, naming the row and
// column, and nothing is added; a sound cell imports as it is written.
void TstMaterialMasterViews::wholeNumberCellsRefuseWhatTheyCannotHold()
{
    QFETCH(bool, brand);
    QFETCH(int, column);
    QFETCH(QVariant, cell);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.xlsx"));
    {
        qav::core::XXlsxDocument book;
        book.write(1, 1, XLanguage::Tr(brand ? 45 : 254));
        for (int row = 2; row <= 3; ++row) {
            book.write(row, 1, row == 2 ? QStringLiteral("T1") : QStringLiteral("T2"));
            if (!brand)
                book.write(row, 2, row == 2 ? QStringLiteral("T1") : QStringLiteral("T2"));
            book.write(row, column, row == 2 ? QVariant(5) : cell);
        }
        QVERIFY(book.saveAs(path));
    }
    XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant { return path; });
    const QString title = brand ? XLanguage::Tr({104, 73}) : XLanguage::Tr(column == 4 ? 810 : 157);
    const QString range = column == 7 ? QStringLiteral("0至99999999") : QStringLiteral("-2147483648至2147483647");
    const QString refusal = QStringLiteral("第3行第%1列（%2）应为%3的整数，实为“%4”，未导入")
                                .arg(column)
                                .arg(title, range, shown);
    if (brand) {
        Shown<XMaterialBrandView> view(enterprise_->GetId(), true);
        const int before = view.view->GetBrandList().size();
        view.view->MBExcelImportBtnClicked(XLanguage::Tr(687));
        if (!shown.isEmpty()) {
            QCOMPARE(view.host.messages.last(), refusal);
            QCOMPARE(view.view->GetBrandList().size(), before);
            QVERIFY(!view.view->GetIsChanged());
            return;
        }
        QCOMPARE(view.view->GetBrandList().size(), before + 2);
        QCOMPARE(view.view->GetBrandList().at(before)->GetMaterialCount(), 5);
        QCOMPARE(view.view->GetBrandList().last()->GetMaterialCount(), stored);
        return;
    }
    Shown<XMaterialTypeView> view(enterprise_->GetId(), true);
    const int before = enterprise_->GetMaterialTypeList().size();
    view.view->MTExcelImportBtnClicked(XLanguage::Tr(687));
    if (!shown.isEmpty()) {
        QCOMPARE(view.host.messages.last(), refusal);
        QCOMPARE(enterprise_->GetMaterialTypeList().size(), before);
        QVERIFY(!view.view->GetIsChanged());
        QVERIFY(!view.host.All().contains(QStringLiteral("导入完成")));
        return;
    }
    QCOMPARE(enterprise_->GetMaterialTypeList().size(), before + 2);
    const XMaterialTypeEntity* imported = enterprise_->GetMaterialTypeList().last();
    QCOMPARE(column == 7 ? imported->GetSort() : imported->GetUseNum(), stored);
    QVERIFY(view.view->BeginSave());
    if (column == 7)
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT sort FROM tb_material_type WHERE name='T2'")).toLongLong(), qint64(stored));
}

// The imports of materials, brands and types: the lists whose text fields a workbook fills.
enum XImportKind { XIK_MATERIALS, XIK_BRANDS, XIK_TYPES };

void TstMaterialMasterViews::textCellsKeepTheBoundsOfTheirListsCells_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");   // the workbook column of row 3 that holds the text
    QTest::addColumn<QString>("text"); // row 3's cell
    QTest::addColumn<QString>("taken"); // what is stored and shown; with a refusal, empty
    QTest::addColumn<QString>("why");  // the refusal after the cell's row and column; empty: it imports
    const auto names = [](int length) { return QString(length, QChar(0x540D)); }; // "名…"
    const auto longer = [&](int length, const QString& bound) {
        return QStringLiteral("有%1个字符，超出范围->%2").arg(length).arg(bound);
    };
    const auto blank = [](const QString& bound) { return QStringLiteral("只有空白字符，超出范围->") + bound; };
    QTest::newRow("material name 5,000") << int(XIK_MATERIALS) << 1 << names(5000) << QString() << longer(5000, "1~50");
    QTest::newRow("material name at 50") << int(XIK_MATERIALS) << 1 << names(50) << names(50) << QString();
    QTest::newRow("material code 5,000") << int(XIK_MATERIALS) << 2 << names(5000) << QString() << longer(5000, "1~20");
    QTest::newRow("material code at 20") << int(XIK_MATERIALS) << 2 << names(20) << names(20) << QString();
    QTest::newRow("material remark 5,000") << int(XIK_MATERIALS) << 5 << names(5000) << QString() << longer(5000, "0~200");
    QTest::newRow("material remark at 200") << int(XIK_MATERIALS) << 5 << names(200) << names(200) << QString();
    QTest::newRow("brand name 5,001") << int(XIK_BRANDS) << 1 << names(5001) << QString() << longer(5001, "1~50");
    QTest::newRow("brand name at 50") << int(XIK_BRANDS) << 1 << names(50) << names(50) << QString();
    QTest::newRow("type title 5,001") << int(XIK_TYPES) << 1 << names(5001) << QString() << longer(5001, "1~50");
    QTest::newRow("type code 5,001") << int(XIK_TYPES) << 2 << names(5001) << QString() << longer(5001, "1~50");
    QTest::newRow("type code at 50") << int(XIK_TYPES) << 2 << names(50) << names(50) << QString();
    QTest::newRow("type remark 201") << int(XIK_TYPES) << 8 << names(201) << QString() << longer(201, "0~200");
    // Each text takes the one line its list's cell takes when it is typed or pasted there: no
    // white space around it, one blank for each run of line breaks inside it; the bounds hold for
    // that line, and a field that needs a text refuses a cell of white space alone.
    QTest::newRow("type title with a line break after it") << int(XIK_TYPES) << 1 << QStringLiteral("类型丙\n")
                                                           << QStringLiteral("类型丙") << QString();
    QTest::newRow("type title of two lines") << int(XIK_TYPES) << 1 << QStringLiteral("甲\n乙") << QStringLiteral("甲 乙")
                                             << QString();
    QTest::newRow("type title of lines and blanks") << int(XIK_TYPES) << 1 << QStringLiteral("  甲 \r\n\r\n 乙  丙\t")
                                                    << QStringLiteral("甲 乙  丙") << QString();
    QTest::newRow("type title of blanks and breaks") << int(XIK_TYPES) << 1 << QStringLiteral(" \r\n \n") << QString()
                                                     << blank("1~50");
    QTest::newRow("type code with a break around it") << int(XIK_TYPES) << 2 << QStringLiteral("\r\nT9\r\n")
                                                      << QStringLiteral("T9") << QString();
    QTest::newRow("type remark of a line break alone") << int(XIK_TYPES) << 8 << QStringLiteral("\r\n") << QString()
                                                       << QString();
    QTest::newRow("type remark of two lines") << int(XIK_TYPES) << 8 << QStringLiteral("第一行\r\n第二行 ")
                                              << QStringLiteral("第一行 第二行") << QString();
    QTest::newRow("type remark at 200 and a break") << int(XIK_TYPES) << 8 << names(200) + QStringLiteral("\r\n")
                                                    << names(200) << QString();
    QTest::newRow("material name of two lines") << int(XIK_MATERIALS) << 1 << QStringLiteral(" 门\n框 ")
                                                << QStringLiteral("门 框") << QString();
    QTest::newRow("material name at 50 and a break") << int(XIK_MATERIALS) << 1 << names(50) + QStringLiteral("\n")
                                                     << names(50) << QString();
    QTest::newRow("material name 51 of two lines") << int(XIK_MATERIALS) << 1 << names(25) + QStringLiteral("\n") + names(25)
                                                   << QString() << longer(51, "1~50");
    QTest::newRow("material name of blanks and breaks") << int(XIK_MATERIALS) << 1 << QStringLiteral("\n  \n")
                                                        << QString() << blank("1~50");
    QTest::newRow("material code with blanks and a break") << int(XIK_MATERIALS) << 2 << QStringLiteral("  J9 \n")
                                                           << QStringLiteral("J9") << QString();
    QTest::newRow("material remark of a line break alone") << int(XIK_MATERIALS) << 5 << QStringLiteral("\r\n")
                                                           << QString() << QString();
    QTest::newRow("material remark of two lines") << int(XIK_MATERIALS) << 5 << QStringLiteral("备\n\n注")
                                                  << QStringLiteral("备 注") << QString();
    QTest::newRow("brand name of two lines") << int(XIK_BRANDS) << 1 << QStringLiteral("X\r\nY ") << QStringLiteral("X Y")
                                             << QString();
    QTest::newRow("brand name of a line break alone") << int(XIK_BRANDS) << 1 << QStringLiteral("\r\n") << QString()
                                                      << blank("1~50");
    // A tab or another control character is a blank as a line break is (a title "TU2\tX" was
    // stored with its tab and shown as "TU2").
    QTest::newRow("type title with a tab") << int(XIK_TYPES) << 1 << QStringLiteral("TU2\tX") << QStringLiteral("TU2 X")
                                           << QString();
    QTest::newRow("type code with C1 controls") << int(XIK_TYPES) << 2 << QString::fromUtf16(u"T\u0085U\u009f")
                                                << QStringLiteral("T U") << QString();
    QTest::newRow("material name with a C1 control") << int(XIK_MATERIALS) << 1 << QString::fromUtf16(u"a\u0085b")
                                                     << QStringLiteral("a b") << QString();
    QTest::newRow("material remark with tabs and DEL") << int(XIK_MATERIALS) << 5
                                                       << QString::fromUtf16(u"\t备\t\u007f注") << QStringLiteral("备 注")
                                                       << QString();
    QTest::newRow("brand name of controls alone") << int(XIK_BRANDS) << 1 << QString::fromUtf16(u"\t\u0085\t")
                                                  << QString() << blank("1~50");
}

// A text cell of a workbook longer than the list's own cell of that field takes (a name of 5,000
// characters was stored whole) refuses the whole import, naming the row, the column and the cell's
// bounds: nothing is added and nothing stored. A text the cell takes imports as the one line the
// cell takes of it (a title "类型丙\n" was stored with its line break, a remark "\r\n" as it was):
// that line is stored and shown in the list's cell.
void TstMaterialMasterViews::textCellsKeepTheBoundsOfTheirListsCells()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, taken);
    QFETCH(QString, why);
    const QList<XLanguageContentType> titles = kind == XIK_MATERIALS ? QList<XLanguageContentType>{45, 120, 131, 47, 46}
        : kind == XIK_BRANDS                                         ? QList<XLanguageContentType>{45, 42, 1}
                                                                     : QList<XLanguageContentType>{254, 120, 561, 810, 236, 318, 157, 46};
    const QString table = kind == XIK_MATERIALS ? QStringLiteral("tb_material")
        : kind == XIK_BRANDS                    ? QStringLiteral("tb_material_brand")
                                                : QStringLiteral("tb_material_type");
    const QString field = kind == XIK_TYPES ? QStringList{"title", "name", "", "", "", "", "", "remark"}.at(column - 1)
        : kind == XIK_BRANDS                ? QStringLiteral("name")
                                            : QStringList{"name", "code", "", "", "remark"}.at(column - 1);
    // The list's cell of the field: its place among the cells of a row.
    const int cell = kind == XIK_TYPES ? QList<int>{0, 1, -1, -1, -1, -1, -1, 7}.at(column - 1)
        : kind == XIK_BRANDS           ? 0
                                       : QList<int>{0, 1, -1, -1, 9}.at(column - 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.xlsx"));
    {
        qav::core::XXlsxDocument book;
        for (int c = 0; c < titles.size(); ++c)
            book.write(1, c + 1, kind == XIK_BRANDS && c == 2 ? XLanguage::Tr({104, 73}) : XLanguage::Tr(titles.at(c)));
        for (int row = 2; row <= 3; ++row) {
            const QString key = QStringLiteral("K%1").arg(row);
            book.write(row, 1, key);
            // A brand's row holds its material count too: a name of white space alone is no empty row.
            if (kind != XIK_BRANDS)
                book.write(row, 2, key);
            else
                book.write(row, 3, row);
        }
        book.write(3, column, text);
        QVERIFY(book.saveAs(path));
    }
    // The rows of the sheet as stored: by their keys, or by the text where it stands for one.
    const QString keys = QStringLiteral("('K2', 'K3', '%1', '%2')").arg(text, taken.isEmpty() ? text : taken);
    const QString ofSheet = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE name IN %2").arg(table, keys)
        + (kind == XIK_TYPES ? QStringLiteral(" OR title IN ") + keys : QString());
    const QString refusal = QStringLiteral("第3行第%1列（%2）").arg(column).arg(XLanguage::Tr(titles.at(column - 1))) + why
        + QStringLiteral("，未导入");
    XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant { return path; });
    auto check = [&](auto& view, auto import, auto listSize, auto lastId) {
        const int before = listSize();
        (view.view.get()->*import)(XLanguage::Tr(687));
        if (!why.isEmpty()) {
            QVERIFY2(view.host.All().contains(refusal), qPrintable(view.host.All()));
            QVERIFY(!view.host.All().contains(XLanguage::Tr(687) + XLanguage::Tr(130)));
            QCOMPARE(listSize(), before);
            view.view->BeginSave();
            QCOMPARE(db_.Scalar(ofSheet).toInt(), 0);
            return;
        }
        QVERIFY2(view.host.All().contains(XLanguage::Tr(687) + XLanguage::Tr(130)), qPrintable(view.host.All()));
        QCOMPARE(listSize(), before + 2);
        QVERIFY(view.view->BeginSave());
        QCOMPARE(db_.Scalar(ofSheet).toInt(), 2);
        const QString id = lastId();
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE id = '%3'").arg(field, table, id)).toString(), taken);
        auto* editor = qobject_cast<QLineEdit*>(TableCell(view.Grid(), id, cell) ? TableCell(view.Grid(), id, cell)->GetWidget()
                                                                                 : nullptr);
        QVERIFY2(editor, qPrintable(id));
        QCOMPARE(editor->text(), taken);
    };
    if (kind == XIK_MATERIALS) {
        Shown<XMaterialView> view(enterprise_->GetId(), true);
        check(view, &XMaterialView::MExcelImportBtnClicked, [&] { return enterprise_->GetMaterialList().size(); },
              [&] { return enterprise_->GetMaterialList().last()->GetId(); });
    } else if (kind == XIK_BRANDS) {
        Shown<XMaterialBrandView> view(enterprise_->GetId(), true);
        check(view, &XMaterialBrandView::MBExcelImportBtnClicked, [&] { return view.view->GetBrandList().size(); },
              [&] { return view.view->GetBrandList().last()->GetId(); });
    } else {
        Shown<XMaterialTypeView> view(enterprise_->GetId(), true);
        check(view, &XMaterialTypeView::MTExcelImportBtnClicked, [&] { return enterprise_->GetMaterialTypeList().size(); },
              [&] { return enterprise_->GetMaterialTypeList().last()->GetId(); });
    }
}

// Subtotals and total of three lines; "申请费用" on 2.7 x 12.345 hands the dispatcher a cost line of
// amount 2 and 1234 hundredths.
void TstMaterialMasterViews::planTotalsAndCostLine()
{
    auto* batch = new XBatchEntity(enterprise_->GetId(), QStringLiteral("p1"), QStringLiteral("批次一"));
    QVERIFY(Saved(batch));
    const QList<std::tuple<XMaterialEntity*, double, double>> lines{
        {doorA_, 1.5, 2}, {doorA_, 2, 3}, {doorA_, 0.25, 4}};
    for (const auto& line : lines) {
        auto* plan = new XMaterialPlanEntity();
        plan->SetBatchId(batch->GetId());
        plan->SetMaterialId(std::get<0>(line)->GetId());
        plan->SetUnitPrice(std::get<1>(line));
        plan->SetAmound(std::get<2>(line));
        QVERIFY(Saved(plan));
        delete plan;
    }
    qav::X_APPLICATION.moduleFlags |= 0x10;
    Shown<XMaterialPlanView> shown(enterprise_->GetId(), true, batch->Clone());
    QVERIFY(shown.ready);
    QStringList subtotals = shown.Column(5);
    std::sort(subtotals.begin(), subtotals.end() - 1);
    QCOMPARE(subtotals, (QStringList{"1", "3", "6", "10"}));
    QCOMPARE(shown.Column(0).last(), XLanguage::Tr(636));
    // A line's 操作 button offers 申请费用; the total row has no button at all.
    const QList<qav::ui::custom::XTableRow*> planRows = shown.Grid()->GetRowList();
    const QList<QPushButton*> lineButtons = planRows.first()->GetOperationBtnParentWidget()->findChildren<QPushButton*>();
    QCOMPARE(lineButtons.size(), 1);
    QCOMPARE(lineButtons.first()->text(), XLanguage::Tr(78));
    QVERIFY(lineButtons.first()->menu());
    QStringList entries;
    for (QAction* action : lineButtons.first()->menu()->actions())
        entries << action->text();
    QVERIFY2(entries.contains(XLanguage::Tr(1125)), qPrintable(entries.join(',')));
    QVERIFY(planRows.last()->GetOperationBtnParentWidget()->findChildren<QPushButton*>().isEmpty());

    auto* costly = new XMaterialPlanEntity();
    costly->SetBatchId(batch->GetId());
    costly->SetMaterialId(doorA_->GetId());
    costly->SetUnitPrice(12.345);
    costly->SetAmound(2.7);
    QVERIFY(Saved(costly));
    const QString costlyId = costly->GetId();
    delete costly;
    Shown<XMaterialPlanView> second(enterprise_->GetId(), true, batch->Clone());
    QObject* handed = nullptr;
    connect(second.view.get(), &XBaseView::SendCommand, this,
            [&](int, int type, const QMap<QString, QVariant>& params) {
                if (type == 823)
                    handed = params.value(QStringLiteral("pEntity")).value<QObject*>();
            });
    second.view->OnOperationBtnClicked(XLanguage::Tr(1125), {costlyId});
    auto* item = qobject_cast<qav::entity::jxc::XApplyCostItemEntity*>(handed);
    QVERIFY(item);
    QCOMPARE(item->GetAmound(), 2);
    QCOMPARE(item->GetMoneyInt64(), qint64(1234));
    QCOMPARE(item->GetMaterialId(), doorA_->GetId());
    delete item;

    // A template chosen in the drop-down is kept as setting 256 and printing sends 836 with it.
    QList<QVariantList> sent;
    connect(second.view.get(), &XBaseView::SendCommand, this,
            [&](int origin, int type, const QMap<QString, QVariant>& params) {
                sent.append({origin, type, params.value(QStringLiteral("curEntityId")),
                             params.value(QStringLiteral("XPrintTemplateType")),
                             QVariant::fromValue(params.value(QStringLiteral("baseEntity")).value<QObject*>())});
            });
    second.view->TemplateChosen(XLanguage::Tr(1385), QStringLiteral("tpl-1"));
    QCOMPARE(qav::service::ui::XUiConfigService::GetService().GetStrVal(256), QStringLiteral("tpl-1"));
    second.view->Print();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().at(0).toInt(), 6);
    QCOMPARE(sent.first().at(1).toInt(), 836);
    QCOMPARE(sent.first().at(2).toString(), QStringLiteral("tpl-1"));
    QCOMPARE(sent.first().at(3).toInt(), 6);
    QCOMPARE(sent.first().at(4).value<QObject*>(), static_cast<QObject*>(second.view->GetBatch()));
    qav::service::ui::XUiConfigService::GetService().SetVal(256, QString());
    delete batch;
}

void TstMaterialMasterViews::planMoneyIsRoundedOnceAndAddsUp_data()
{
    // Each line is amount x unit price; the subtotals and the total are the texts the view shows.
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QVector<QPointF>>("lines");
    QTest::addColumn<QStringList>("subtotals");
    QTest::addColumn<QString>("total");
    for (bool batch : {false, true}) {
        const QByteArray owner = batch ? " (batch)" : " (job)";
        // 650.75 x 6.18 is the double 4021.63499999999976, binary noise below the half.
        QTest::newRow("half a cent from below" + owner)
            << batch << QVector<QPointF>{{6.18, 650.75}} << QStringList{"4021.64"} << QString("4021.64");
        // Rounded once each, 1499.99 + 1100.06; their exact sum 2600.04 would be a cent short.
        QTest::newRow("two halves, the total of the shown lines" + owner)
            << batch << QVector<QPointF>{{1, 1499.985}, {1, 1100.055}} << QStringList{"1499.99", "1100.06"}
            << QString("2600.05");
        QTest::newRow("halves among whole amounts" + owner)
            << batch << QVector<QPointF>{{3, 1.115}, {1, 0.005}, {0.5, 0.01}, {2, 4.5}}
            << QStringList{"3.35", "0.01", "0.01", "9"} << QString("12.37");
    }
}

// The plan's 小计 is each line's money rounded once to the cent, halves up, and its 合计 the sum
// of the 小计 shown; the print's "subtotal" and "mpTotalAmount" give the same figures at the two
// decimals the print shows.
void TstMaterialMasterViews::planMoneyIsRoundedOnceAndAddsUp()
{
    QFETCH(bool, batch);
    QFETCH(QVector<QPointF>, lines);
    QFETCH(QStringList, subtotals);
    QFETCH(QString, total);
    const QString e = enterprise_->GetId();
    const QString ownerId = XBaseEntity::GetNewId();
    QStringList ids;
    for (const QPointF& line : lines) {
        XMaterialPlanEntity plan;
        if (batch)
            plan.SetBatchId(ownerId);
        else
            plan.SetEngineeringId(ownerId);
        plan.SetMaterialId(doorA_->GetId());
        plan.SetAmound(line.x());
        plan.SetUnitPrice(line.y());
        QVERIFY(Saved(&plan));
        ids << plan.GetId();
    }
    XBaseEntity* owner = nullptr;
    QList<XMaterialPlanEntity*> held;
    std::unique_ptr<Shown<XMaterialPlanView>> shown;
    if (batch) {
        auto* planned = new XBatchEntity(e, QStringLiteral("p1"), QStringLiteral("批次一"));
        planned->SetId(ownerId);
        shown = std::make_unique<Shown<XMaterialPlanView>>(e, true, planned);
        owner = shown->view->GetBatch();
        held = shown->view->GetBatch()->GetMaterialPlanList();
    } else {
        auto* job = new qav::entity::customer::XEngineeringEntity(e, QStringLiteral("p1"), QStringLiteral("工程一"));
        job->SetId(ownerId);
        shown = std::make_unique<Shown<XMaterialPlanView>>(e, true, job);
        owner = shown->view->GetEngineering();
        held = shown->view->GetEngineering()->GetMpList();
    }
    QVERIFY(shown->ready);
    QVERIFY(owner);
    auto* grid = shown->Grid();
    const QString subtotalHeader = QStringLiteral("小计=");
    auto subtotalCell = [&](int row) {
        for (const QString& cell : qav::test::CellsUnderHeaders(grid, row))
            if (cell.startsWith(subtotalHeader))
                return cell.mid(subtotalHeader.size());
        return QStringLiteral("<no 小计>");
    };
    auto printed = [](XBaseEntity* entity, const QString& key) {
        XInfo info;
        entity->GetProperty(key, info);
        const QVariant value = info.GetParamsMap().value(QStringLiteral("value"));
        // A decimal prints with two decimals at most, as the template print writes it.
        return value.userType() == QMetaType::Double ? XFormatTool::FormatDouble(value.toDouble(), 2)
                                                     : QStringLiteral("<no number>");
    };
    qint64 shownSum = 0;
    for (int k = 0; k < ids.size(); ++k) {
        const auto* row = grid->GetRowByEntityId(ids.at(k));
        QVERIFY(row);
        const QString text = subtotalCell(row->GetIndex());
        QCOMPARE(text, subtotals.at(k));
        qint64 cents = 0;
        QVERIFY(XFormatTool::ParseMoneyInt64(text, cents));
        shownSum += cents;
        auto* line = XBeanTool::GetEntityById<XMaterialPlanEntity>(held, ids.at(k));
        QVERIFY(line);
        QCOMPARE(printed(line, QStringLiteral("subtotal")), text);
    }
    QCOMPARE(subtotalCell(grid->rowCount() - 1), total);
    QCOMPARE(XFormatTool::FormatMoneyInt64(shownSum), total);
    QCOMPARE(printed(owner, QStringLiteral("mpTotalAmount")), total);
}

void TstMaterialMasterViews::planCellsSitUnderTheirHeaders_data()
{
    QTest::addColumn<bool>("batch");
    QTest::newRow("engineering job") << false;
    QTest::newRow("production batch") << true;
}

// Each cell of a plan line, for every kind of material, and of the total row stands under its own
// header as soon as the view is shown (what the screen shows and a screenshot takes before the grid
// has had an event turn), and again once the window settled.
void TstMaterialMasterViews::planCellsSitUnderTheirHeaders()
{
    QFETCH(bool, batch);
    const QString e = enterprise_->GetId();
    auto material = [&](XMaterialTypeEntity* type, const QString& name, const QString& code) {
        auto* m = new XMaterialEntity(e, type->GetId());
        m->SetName(name);
        m->SetCode(code);
        enterprise_->AppendMaterial(m);
        return m;
    };
    XMaterialEntity* hinge = material(count_, QStringLiteral("合页"), QStringLiteral("H1"));
    XMaterialEntity* glue = material(liquid_, QStringLiteral("胶"), QStringLiteral("G1"));
    const QString ownerId = XBaseEntity::GetNewId();
    struct Line
    {
        XMaterialEntity* material;
        bool optimised;
        double amount, price;
        QStringList cells;
    };
    const QList<Line> lines{
        {doorA_, true, 3, 1.5, {"Door A(6000)", "A1", "3", "根", "1.5", "4.5", "整根"}},
        {doorA_, false, 2.25, 4, {"Door A", "A1", "2.25", "M", "4", "9", "散料"}},
        {doorB_, false, 2.5, 4, {"door B", "B1", "2.50", "㎡", "4", "10", "玻璃"}},
        {hinge, false, 2.5, 2, {"合页", "H1", "2.5", "个", "2", "5", "五金"}},
        {glue, false, 300, 0.01, {"胶", "G1", "300", "毫升", "0.01", "3", "辅料"}}};
    QStringList ids;
    for (const Line& line : lines) {
        XMaterialPlanEntity plan;
        if (batch)
            plan.SetBatchId(ownerId);
        else
            plan.SetEngineeringId(ownerId);
        plan.SetMaterialId(line.material->GetId());
        plan.SetAmound(line.amount);
        plan.SetUnitPrice(line.price);
        plan.SetLength(6000);
        plan.SetIsOptimizeLine(line.optimised);
        plan.SetRemark(line.cells.last());
        QVERIFY(Saved(&plan));
        ids << plan.GetId();
    }
    const QStringList headers{"物品名称", "代号", "数量", "单位", "单价", "小计", "备注"};

    // Built and shown as the view dock does, the screenshot taken before any event is processed.
    const QString picture = qav::test::ScreenshotPath(batch ? QStringLiteral("material_plan_batch_columns.png")
                                                            : QStringLiteral("material_plan_engineering_columns.png"));
    std::unique_ptr<XMaterialPlanView> view;
    if (batch) {
        auto* owner = new XBatchEntity(e, QStringLiteral("p1"), QStringLiteral("批次一"));
        owner->SetId(ownerId);
        view = std::make_unique<XMaterialPlanView>(owner, nullptr);
    } else {
        auto* owner = new qav::entity::customer::XEngineeringEntity(e, QStringLiteral("p1"), QStringLiteral("工程一"));
        owner->SetId(ownerId);
        view = std::make_unique<XMaterialPlanView>(owner, nullptr);
    }
    XViewHost host;
    host.privileged = true;
    host.Attach(view.get(), e);
    XInfo info;
    QVERIFY(view->InitUiAndData(info));
    view->resize(1200, 640);
    view->show();
    auto* grid = view->GetTable()->GetTableWidget();
    auto expected = [&headers](const QStringList& texts) {
        QStringList pairs;
        for (int k = 0; k < headers.size(); ++k)
            pairs << headers.at(k) + QLatin1Char('=') + texts.value(k);
        return pairs.join(" | ");
    };
    const QStringList total{"合计", "", "", "", "", "31.5", ""};
    auto check = [&](const char* when) {
        for (int k = 0; k < lines.size(); ++k) {
            const auto* row = grid->GetRowByEntityId(ids.at(k));
            QVERIFY2(row, when);
            QCOMPARE(qav::test::CellsUnderHeaders(grid, row->GetIndex()).join(" | "), expected(lines.at(k).cells));
        }
        QCOMPARE(qav::test::CellsUnderHeaders(grid, grid->rowCount() - 1).join(" | "), expected(total));
    };
    QVERIFY(view->grab().save(picture));
    check("shown");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QTest::qWait(50);
    check("settled");
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (XDataSourceType type : {XDST_SQLITE, XDST_MYSQL}) {
        TstMaterialMasterViews views(type);
        failed += QTest::qExec(&views, argc, argv);
    }
    return failed;
}

#include "tst_x_material_master_views.moc"
