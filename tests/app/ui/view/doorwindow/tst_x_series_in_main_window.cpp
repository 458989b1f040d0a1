// From the ribbon to the window-type editor in the real main window on a seeded SQLite enterprise:
// 资源 → 系列 lists series S with its two window types, its row button 模型 opens the thumbnails of A
// and B, A's tooltip names the instance using it, a double click opens the editor, and closing the
// editor brings the refreshed list back. The screenshot of the main window is kept beside the test.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_item_model.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tool_button.h"
#include "core/x_command_analyzing.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/dialog/x_select_series_window_type_dialog.h"
#include "ui/view/doorwindow/x_series_view.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "ui/view/doorwindow/x_window_type_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_door_window_view_probe.h"
#include "x_modal_answers.h"
#include <QContextMenuEvent>
#include <QDir>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XPrivilegesEntity;
using qav::entity::basics::XUsersEntity;
using qav::entity::basics::XUsersPrivilegesEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::test::Store;

class TstSeriesInMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void FromTheRibbonToTheEditorAndBack();
    void TheTilesRaisedAfterASaveInTheEditorShowIt();
    void TheModelTabOfADeletedSeriesStoresNothing();
    void TheClickedTabOfADeletedModelIsShownGone_data();
    void TheClickedTabOfADeletedModelIsShownGone();

private:
    qav::test::XTestDatabase db;
    std::unique_ptr<XUsersEntity> user;
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise;
};

namespace {

void Thumbnail(const QString& id, const QColor& color, const QString& text)
{
    XWindowTypeEntity probe;
    probe.SetId(id);
    QDir().mkpath(XWindowTypeEntity::GetDir());
    QImage image(400, 320, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(color, 12));
    painter.drawRect(30, 30, 340, 260);
    painter.drawLine(200, 30, 200, 290);
    painter.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 40));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    QVERIFY(image.save(probe.GetPath()));
}

// The picture of window type `id` in a fresh "选择系列模型" picker; a null image when it lists no such type.
QImage PickerPicture(const QString& id)
{
    qav::ui::dialog::XSelectSeriesWindowTypeDialog picker(false, {}, nullptr);
    for (const auto* list : picker.GetImageLists())
        for (const auto& item : list->GetModel()->GetDataVector())
            if (item.id == id)
                return item.pixmap.toImage();
    return QImage();
}

} // namespace

void TstSeriesInMainWindow::initTestCase()
{
    XLanguage::LANGUAGE_TYPE = 0;
    qav::InitAppResources();
    QSettings().remove(QStringLiteral("mainWindow"));
    QString why;
    QVERIFY2(db.Open(qav::core::XDST_SQLITE, QStringLiteral("series_in_main_window"),
                     {"XUiConfigEntity", "XLatelyEntity", "XProjectEntity", "XEngineeringEntity", "XBatchEntity",
                      "XDoorWindowEntity", "XProcessDrawEntity", "XMaterialPlanEntity", "XUsersLogEntity", "XSeriesEntity",
                      "XDoorWindowBrandEntity", "XWindowTypeEntity", "XWindowTypeScriptEntity"},
                     &why),
             qPrintable(why));
    user = std::make_unique<XUsersEntity>(QStringLiteral("e1"), QStringLiteral("li"), QString(),
                                          QStringLiteral("13812345678"), QStringLiteral("李工"));
    QList<XUsersPrivilegesEntity*> grants;
    const auto& map = XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        grants.append(new XUsersPrivilegesEntity(QStringLiteral("e1"), user->GetId(), it.key()));
    user->SetUPList(grants);
    X_APPLICATION.moduleFlags = 0x1;
    X_APPLICATION.clientType = 1;
    X_APPLICATION.users = user.get();
    enterprise = std::make_unique<qav::entity::customer::XEnterpriseEntity>(user->GetId(), QStringLiteral("门窗厂"));
    X_APPLICATION.enterprise = enterprise.get();
    qav::service::ui::XUiConfigService::GetService().InitData(QStringLiteral("e1"), user->GetId());
}

void TstSeriesInMainWindow::cleanupTestCase()
{
    X_APPLICATION.users = nullptr;
    X_APPLICATION.enterprise = nullptr;
}

void TstSeriesInMainWindow::FromTheRibbonToTheEditorAndBack()
{
    const QString e = enterprise->GetId();
    const QString s = Store(qav::service::doorwindow::XSeriesService::GetService(),
                            new qav::entity::doorwindow::XSeriesEntity(e, qav::core::NULL_STRING, QStringLiteral("S")));
    QStringList types;
    for (const char* name : {"A", "B"}) {
        auto* type = new XWindowTypeEntity(e, s, QString::fromLatin1(name), QStringLiteral("C"));
        type->SetSort(types.size());
        types << Store(qav::service::doorwindow::XWindowTypeService::GetService(), type);
    }
    Thumbnail(types.at(0), Qt::darkBlue, QStringLiteral("A"));
    Thumbnail(types.at(1), Qt::darkRed, QStringLiteral("B"));
    const QString project = Store(qav::service::customer::XProjectService::GetService(),
                                  new qav::entity::customer::XProjectEntity(e, QStringLiteral("滨江花园")));
    const QString job = Store(qav::service::customer::XEngineeringService::GetService(),
                              new qav::entity::customer::XEngineeringEntity(e, project, QStringLiteral("一号楼")));
    Store(qav::service::doorwindow::XDoorWindowService::GetService(),
          new qav::entity::doorwindow::XDoorWindowEntity(e, job, types.at(0), QStringLiteral("C1")));

    // Questions the views might ask are answered with nothing, so that no dialog waits for a person.
    qav::ui::custom::XModalHook::Scope quiet([](const qav::ui::custom::XModalHook::Request&) { return QVariant(); });
    auto* window = new qav::ui::XMainWindow(nullptr);
    QVERIFY(window->Init());
    window->resize(1600, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* dock = window->GetViewDockwidget();
    QStringList said;
    connect(window, &qav::ui::XMainWindow::SendCommandMsg, this, [&said](qav::core::XInfo& info) { said << info.GetInfo(); });
    auto* ribbon = window->GetMainMenuTab();
    ribbon->setCurrentIndex(1);
    qav::ui::menutab::XMenutabWidget* group = ribbon->GetGroupOf(301);
    QVERIFY(group);
    group->GetButton(301)->click();
    QTRY_VERIFY(qobject_cast<qav::ui::view::XSeriesView*>(dock->GetCurrentView()));
    auto* seriesView = qobject_cast<qav::ui::view::XSeriesView*>(dock->GetCurrentView());
    const auto& rows = seriesView->GetSeriesTable()->GetTableWidget()->GetRowList();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first()->GetUnitList().at(0)->GetValue().toString(), QStringLiteral("S"));
    QCOMPARE(rows.first()->GetUnitList().at(2)->GetValue().toString(), QStringLiteral("2"));

    QPushButton* open = nullptr;
    for (QPushButton* button : seriesView->findChildren<QPushButton*>())
        if (button->text() == XLanguage::Tr(20))
            open = button;
    QVERIFY(open);
    QTest::qWait(300); // a person's next click comes after the command buffer's 200 ms
    QTest::mouseClick(open, Qt::LeftButton);
    QTRY_VERIFY2(qobject_cast<qav::ui::view::XWindowTypeView*>(dock->GetCurrentView()), qPrintable(said.join('|')));
    auto* list = qobject_cast<qav::ui::view::XWindowTypeView*>(dock->GetCurrentView());
    auto* listView = list->GetImageListWidget()->GetImageListView();
    auto* model = listView->GetModel();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->GetDataVector().at(0).text, QStringLiteral("A"));
    QCOMPARE(model->GetDataVector().at(1).text, QStringLiteral("B"));
    QTest::qWait(100);

    // Hovering A shows the instance using it.
    const QRect aRect = listView->visualRect(model->index(0, 0));
    QHelpEvent hover(QEvent::ToolTip, aRect.center(), listView->viewport()->mapToGlobal(aRect.center()));
    QCoreApplication::sendEvent(listView->viewport(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(QStringLiteral("项目:滨江花园->工程:一号楼->实例:C1")), qPrintable(QToolTip::text()));
    QToolTip::hideText();
    window->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/series_window_types_in_main_window.png"));
    const QImage shot = listView->viewport()->grab().toImage();
    // A's thumbnail is drawn in dark blue, B's in dark red.
    auto count = [&shot](QRgb colour) {
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                n += shot.pixel(x, y) == colour ? 1 : 0;
        return n;
    };
    QVERIFY(count(QColor(Qt::darkBlue).rgb()) > 100);
    QVERIFY(count(QColor(Qt::darkRed).rgb()) > 100);

    // A double click on A opens its editor; closing it makes the list current again, refreshed.
    QTest::qWait(300);
    connect(list, &qav::ui::view::XBaseView::SendCommandMsg, this, [&said](qav::core::XInfo& info) { said << info.GetInfo(); });
    const QRect aNow = listView->visualRect(model->index(0, 0));
    QTest::mouseClick(listView->viewport(), Qt::LeftButton, {}, aNow.center());
    QTest::mouseDClick(listView->viewport(), Qt::LeftButton, {}, aNow.center());
    QTRY_VERIFY2(qobject_cast<qav::ui::view::XWindowTypeEditView*>(dock->GetCurrentView()), qPrintable(said.join('|')));
    const QString renamed = QStringLiteral("A2");
    QVERIFY(db.Exec(QStringLiteral("UPDATE tb_window_type SET name = '%1' WHERE id = '%2'").arg(renamed, types.at(0))));
    QVERIFY(dock->TabClose(dock->GetCurrentIndex()));
    QTRY_COMPARE(dock->GetCurrentView(), static_cast<qav::ui::view::XBaseView*>(list));
    QCOMPARE(model->GetDataVector().at(0).text, renamed);
    delete window;
}

// The window types of series T as tiles (command 305), type C opened in its editor by a double
// click, renamed on the property sheet and saved: the editor's tab names C2, and the tiles' tab,
// clicked without 刷新, shows C2 with the picture the save drew instead of the grey placeholder;
// a "选择系列模型" picker opened afterwards shows that picture too.
void TstSeriesInMainWindow::TheTilesRaisedAfterASaveInTheEditorShowIt()
{
    const QString e = enterprise->GetId();
    const QString s = Store(qav::service::doorwindow::XSeriesService::GetService(),
                            new qav::entity::doorwindow::XSeriesEntity(e, qav::core::NULL_STRING, QStringLiteral("T")));
    const QString c = Store(qav::service::doorwindow::XWindowTypeService::GetService(),
                            new XWindowTypeEntity(e, s, QStringLiteral("C"), QStringLiteral("C")));
    XWindowTypeEntity probe;
    probe.SetId(c);
    QVERIFY(!probe.GetExists());
    const QImage pickedBefore = PickerPicture(c);
    QVERIFY(!pickedBefore.isNull());

    qav::ui::custom::XModalHook::Scope quiet([](const qav::ui::custom::XModalHook::Request&) { return QVariant(); });
    std::unique_ptr<qav::ui::XMainWindow> window(new qav::ui::XMainWindow(nullptr));
    QVERIFY(window->Init());
    window->resize(1600, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* dock = window->GetViewDockwidget();
    QTest::qWait(300); // past the command buffer's 200 ms
    XInfo said;
    window->GetCommandAnalyzing()->Begin(1, 305, {{QStringLiteral("curEntityId"), s}}, said);
    QTRY_VERIFY2(qobject_cast<qav::ui::view::XWindowTypeView*>(dock->GetCurrentView()), qPrintable(said.GetInfo()));
    QPointer<qav::ui::view::XBaseView> tiles = dock->GetCurrentView();
    auto tile = [dock]() {
        auto* list = qobject_cast<qav::ui::view::XWindowTypeView*>(dock->GetCurrentView());
        auto* model = list ? list->GetImageListWidget()->GetImageListView()->GetModel() : nullptr;
        return model && model->rowCount() == 1 ? model->GetDataVector().first() : qav::core::XILIM_Data();
    };
    auto* listView = qobject_cast<qav::ui::view::XWindowTypeView*>(tiles.data())->GetImageListWidget()->GetImageListView();
    listView->doItemsLayout();
    QCOMPARE(tile().text, QStringLiteral("C"));
    const QImage before = listView->GetModel()->data(listView->GetModel()->index(0, 0), Qt::DecorationRole)
                              .value<QPixmap>()
                              .toImage();

    // A double click on C opens its editor; the property sheet renames it, the dock's 保存 stores it.
    QTest::qWait(300);
    const QRect cRect = listView->visualRect(listView->GetModel()->index(0, 0));
    QTest::mouseClick(listView->viewport(), Qt::LeftButton, {}, cRect.center());
    QTest::mouseDClick(listView->viewport(), Qt::LeftButton, {}, cRect.center());
    QTRY_VERIFY(qobject_cast<qav::ui::view::XWindowTypeEditView*>(dock->GetCurrentView()));
    XInfo edit;
    const QString renamed = QStringLiteral("C2");
    QVERIFY2(dock->PropertyChanged({c}, {QStringLiteral("name")}, {renamed}, edit), qPrintable(edit.GetInfo()));
    QPushButton* save = nullptr;
    for (QPushButton* button : dock->findChildren<QPushButton*>())
        if (button->text() == XLanguage::Tr(41) && button->isVisible())
            save = button;
    QVERIFY(save);
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(!dock->GetCurrentView()->GetIsChanged());
    auto* tabs = dock->GetTabWidget();
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("创建模型视图[") + renamed + QStringLiteral("]"));
    QVERIFY(probe.GetExists());

    // The tiles' tab clicked: opened again in its place, C2 under the saved picture.
    const int index = dock->GetViewIndex(tiles);
    QVERIFY(index >= 0);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QTRY_COMPARE(tile().text, renamed);
    QVERIFY(!tiles);
    auto* fresh = qobject_cast<qav::ui::view::XWindowTypeView*>(dock->GetCurrentView())->GetImageListWidget()->GetImageListView();
    fresh->doItemsLayout();
    const QImage after = fresh->GetModel()->data(fresh->GetModel()->index(0, 0), Qt::DecorationRole).value<QPixmap>().toImage();
    QVERIFY(!after.isNull());
    QVERIFY2(after != before, "the tile still shows the placeholder");
    window->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/series_tiles_after_editor_save.png"));
    const QImage pickedAfter = PickerPicture(c);
    QVERIFY(!pickedAfter.isNull());
    QVERIFY2(pickedAfter != pickedBefore, "the picker still shows the placeholder");
}

// 资源 → 系列, 添加 (stored at once); the new row's 模型 opens the tab 模型视图[新系列]. In 系列管理 the
// row is deleted and saved. 添加 in the open 模型视图 then stores no model: it says that the series is
// gone, shows no new tile, leaves no unsaved mark, and no row of tb_window_type names a series that
// is not stored.
void TstSeriesInMainWindow::TheModelTabOfADeletedSeriesStoresNothing()
{
    // The saves of 系列管理 (302) and of the models (305), granted as to a user who may keep series.
    for (const qav::core::XPT_TYPE type : {302, 305})
        user->GetUPList().append(new XUsersPrivilegesEntity(QStringLiteral("e1"), user->GetId(), type));
    qav::ui::custom::XModalHook::Scope quiet([](const qav::ui::custom::XModalHook::Request&) { return QVariant(); });
    std::unique_ptr<qav::ui::XMainWindow> window(new qav::ui::XMainWindow(nullptr));
    QVERIFY(window->Init());
    window->resize(1600, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* dock = window->GetViewDockwidget();
    QStringList said;
    connect(window.get(), &qav::ui::XMainWindow::SendCommandMsg, this,
            [&said](qav::core::XInfo& info) { said << info.GetInfo(); });
    auto* ribbon = window->GetMainMenuTab();
    ribbon->setCurrentIndex(1);
    ribbon->GetGroupOf(301)->GetButton(301)->click();
    QTRY_VERIFY(qobject_cast<qav::ui::view::XSeriesView*>(dock->GetCurrentView()));
    QPointer<qav::ui::view::XSeriesView> seriesView = qobject_cast<qav::ui::view::XSeriesView*>(dock->GetCurrentView());
    connect(seriesView.data(), &qav::ui::view::XBaseView::SendCommandMsg, this,
            [&said](qav::core::XInfo& info) { said << info.GetInfo(); });
    QTRY_VERIFY(window->GetCommandAnalyzing()->GetIsBufferFree()); // past the command buffer
    seriesView->Add();
    // Stored at once, as 新系列.
    QTRY_VERIFY2(!db.Scalar(QStringLiteral("SELECT id FROM tb_series WHERE name = '新系列'")).toString().isEmpty(),
                 qPrintable(said.join('|')));
    const QString series = db.Scalar(QStringLiteral("SELECT id FROM tb_series WHERE name = '新系列'")).toString();
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_series WHERE id = '%1'").arg(series)).toInt(), 1);
    QTRY_VERIFY(window->GetCommandAnalyzing()->GetIsBufferFree()); // a person's next click comes after the command buffer
    // The row's operation button 模型.
    emit seriesView->GetSeriesTable()->OperationBtnClicked(XLanguage::Tr(20), {QVariant(series)});
    QTRY_VERIFY2(qobject_cast<qav::ui::view::XWindowTypeView*>(dock->GetCurrentView()), qPrintable(said.join('|')));
    QPointer<qav::ui::view::XWindowTypeView> models = qobject_cast<qav::ui::view::XWindowTypeView*>(dock->GetCurrentView());
    auto* tabs = dock->GetTabWidget();
    QCOMPARE(tabs->tabText(tabs->currentIndex()), XLanguage::Tr(807) + QStringLiteral("[新系列]"));

    // 系列管理: the row deleted and saved.
    tabs->setCurrentIndex(dock->GetViewIndex(seriesView));
    QTRY_COMPARE(dock->GetCurrentView(), static_cast<qav::ui::view::XBaseView*>(seriesView.data()));
    seriesView->Del({QVariant(series)});
    QVERIFY(seriesView->BeginSave());
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_series WHERE id = '%1'").arg(series)).toInt(), 0);

    // Back in 模型视图: 添加.
    tabs->setCurrentIndex(dock->GetViewIndex(models));
    QTRY_VERIFY(qobject_cast<qav::ui::view::XWindowTypeView*>(dock->GetCurrentView()));
    models = qobject_cast<qav::ui::view::XWindowTypeView*>(dock->GetCurrentView());
    connect(models.data(), &qav::ui::view::XBaseView::SendCommandMsg, this,
            [&said](qav::core::XInfo& info) { said << info.GetInfo(); });
    said.clear();
    QTest::mouseClick(models->GetImageListWidget()->GetAddButton(), Qt::LeftButton);
    const QString word = XLanguage::Tr(30055).arg(QString(), XLanguage::Tr(qav::entity::doorwindow::XSeriesEntity().GetEntityName()));
    QTRY_VERIFY2(!said.filter(word).isEmpty(), qPrintable(said.join('|')));
    QVERIFY2(!said.contains(XLanguage::Tr(175)), qPrintable(said.join('|')));
    QCOMPARE(models->GetImageListWidget()->GetImageListView()->GetModel()->rowCount(), 0);
    QVERIFY(!models->GetIsChanged());
    QVERIFY(!tabs->tabText(tabs->currentIndex()).endsWith(QLatin1Char('*')));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type WHERE series_id NOT IN (SELECT id FROM tb_series)")).toInt(), 0);
    window->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/series_models_of_a_deleted_series.png"));
}

void TstSeriesInMainWindow::TheClickedTabOfADeletedModelIsShownGone_data()
{
    QTest::addColumn<bool>("tabBetween");
    QTest::newRow("the two editors side by side") << false;
    QTest::newRow("系列管理 between the two editors") << true;
}

// 模型视图 of series V, 添加 twice (新模型1, 新模型2, stored at once), each opened in its editor by a
// double click (with 系列管理 opened between them in the second row). 新模型2 is deleted in 模型视图
// (删除, 确定, 保存) and its editor's tab clicked: that editor is the one shown, marked that its record
// is gone, and no other view came to the front or was opened again on the way (新模型1 nothing
// unsaved and out of date too). A name then typed for the model shown and saved stores nothing:
// 新模型2 stays deleted and 新模型1 keeps its name.
void TstSeriesInMainWindow::TheClickedTabOfADeletedModelIsShownGone()
{
    QFETCH(bool, tabBetween);
    // The tables of a model's parts, which a deletion reads before it deletes the model.
    QString why;
    QVERIFY2(db.CreateSchema({"XWindowTypeParamEntity", "XSubWindowTypeEntity", "XSemiFinishedEntity", "XPolylineEntity",
                              "XPolylinePointEntity", "XPolylineSepEntity", "XStraightLineEntity", "XArcEntity",
                              "XCurveEntity", "XRectangularEntity", "XFlatOpeningFanEntity", "XGlueMaterialEntity",
                              "XLineMaterialEntity", "XPartsMaterialEntity", "XSlabMaterialEntity", "XTagAngleEntity",
                              "XTagLineEntity", "XTagRadiusEntity"},
                             &why),
             qPrintable(why));
    for (const qav::core::XPT_TYPE type : {302, 305})
        user->GetUPList().append(new XUsersPrivilegesEntity(QStringLiteral("e1"), user->GetId(), type));
    const QString s = Store(qav::service::doorwindow::XSeriesService::GetService(),
                            new qav::entity::doorwindow::XSeriesEntity(enterprise->GetId(), qav::core::NULL_STRING,
                                                                       QStringLiteral("V")));
    // 删除 on a tile's menu and the question's 确定; every other question unanswered.
    qav::ui::custom::XModalHook::Scope answers(qav::test::ChooseMenuItem(XLanguage::Tr(77), XLanguage::Tr(15)));
    std::unique_ptr<qav::ui::XMainWindow> window(new qav::ui::XMainWindow(nullptr));
    QVERIFY(window->Init());
    window->resize(1600, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* dock = window->GetViewDockwidget();
    auto* tabs = dock->GetTabWidget();
    QStringList said;
    connect(window.get(), &qav::ui::XMainWindow::SendCommandMsg, this,
            [&said](qav::core::XInfo& info) { said << info.GetInfo(); });
    const auto pastBuffer = [&window]() { QTRY_VERIFY(window->GetCommandAnalyzing()->GetIsBufferFree()); };
    const auto clickTab = [tabs, dock](qav::ui::view::XBaseView* view) {
        const int index = dock->GetViewIndex(view);
        QVERIFY(index >= 0);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    };
    const auto models = [dock]() { return qobject_cast<qav::ui::view::XWindowTypeView*>(dock->GetCurrentView()); };
    const auto tileOf = [&models](const QString& name) {
        auto* list = models()->GetImageListWidget()->GetImageListView();
        list->doItemsLayout();
        const auto& tiles = list->GetModel()->GetDataVector();
        for (int i = 0; i < tiles.size(); ++i)
            if (tiles.at(i).text == name)
                return list->visualRect(list->GetModel()->index(i, 0)).center();
        return QPoint(-1, -1);
    };
    const auto openEditor = [&](const QString& name) {
        pastBuffer();
        auto* list = models()->GetImageListWidget()->GetImageListView();
        const QPoint tile = tileOf(name);
        QVERIFY(tile.x() >= 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, tile);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, tile);
        QTRY_VERIFY2(qobject_cast<qav::ui::view::XWindowTypeEditView*>(dock->GetCurrentView()), qPrintable(said.join('|')));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), XLanguage::Tr(695) + QStringLiteral("[") + name + QStringLiteral("]"));
    };

    pastBuffer();
    XInfo opened;
    window->GetCommandAnalyzing()->Begin(1, 305, {{QStringLiteral("curEntityId"), s}}, opened);
    QTRY_VERIFY2(models(), qPrintable(opened.GetInfo()));
    QPointer<qav::ui::view::XBaseView> modelsTab = dock->GetCurrentView();
    QTest::mouseClick(models()->GetImageListWidget()->GetAddButton(), Qt::LeftButton);
    QTest::mouseClick(models()->GetImageListWidget()->GetAddButton(), Qt::LeftButton);
    const QString first = db.Scalar(QStringLiteral("SELECT id FROM tb_window_type WHERE series_id = '%1' AND name = '新模型1'").arg(s)).toString();
    const QString second = db.Scalar(QStringLiteral("SELECT id FROM tb_window_type WHERE series_id = '%1' AND name = '新模型2'").arg(s)).toString();
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    openEditor(QStringLiteral("新模型1"));
    const QPointer<qav::ui::view::XBaseView> firstEditor = dock->GetCurrentView();
    if (tabBetween) {
        pastBuffer();
        auto* ribbon = window->GetMainMenuTab();
        ribbon->setCurrentIndex(1);
        ribbon->GetGroupOf(301)->GetButton(301)->click();
        QTRY_VERIFY(qobject_cast<qav::ui::view::XSeriesView*>(dock->GetCurrentView()));
    }
    clickTab(modelsTab);
    QTRY_VERIFY(models());
    modelsTab = dock->GetCurrentView();
    openEditor(QStringLiteral("新模型2"));
    const QPointer<qav::ui::view::XBaseView> secondEditor = dock->GetCurrentView();
    QCOMPARE(dock->GetViewIndex(secondEditor), dock->GetViewIndex(firstEditor) + (tabBetween ? 2 : 1));
    const QPointer<qav::ui::view::XBaseView> between = tabBetween ? dock->GetView(dock->GetViewIndex(secondEditor) - 1)
                                                                  : nullptr;

    // 模型视图: 新模型2's tile 删除 (确定), then 保存.
    clickTab(modelsTab);
    QTRY_VERIFY(models());
    auto* list = models()->GetImageListWidget()->GetImageListView();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, tileOf(QStringLiteral("新模型2")));
    QCoreApplication::sendEvent(list->viewport(), &menu);
    QVERIFY(models()->GetIsChanged());
    QPushButton* save = nullptr;
    for (QPushButton* button : dock->findChildren<QPushButton*>())
        if (button->text() == XLanguage::Tr(41) && button->isVisible())
            save = button;
    QVERIFY(save);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type WHERE id = '%1'").arg(second)).toInt(), 0);

    // 新模型2's tab clicked: it is the tab shown, kept and marked gone, once the dock has settled.
    QStringList raised;
    connect(dock, &qav::ui::dockwidget::XViewDockwidget::SendViewChanged, this,
            [&raised](qav::ui::view::XBaseView* view) { raised << (view ? view->GetTitle() : QString()); });
    auto* messages = window->GetCommandDockwidget();
    messages->ClearMsg();
    pastBuffer();
    clickTab(secondEditor);
    const QString gone = XLanguage::Tr(30050).arg(XLanguage::Tr(695) + QStringLiteral("[新模型2]"));
    QTRY_VERIFY2(messages->GetMsgText().contains(gone), qPrintable(messages->GetMsgText()));
    // What the click queued (a raise's reopen of some view) has run once later zero timers fired.
    for (int k = 0; k < 3; ++k) {
        bool fired = false;
        QTimer::singleShot(0, this, [&fired] { fired = true; });
        QTRY_VERIFY(fired);
    }
    QVERIFY(secondEditor);
    QCOMPARE(dock->GetCurrentView(), secondEditor.data());
    QCOMPARE(tabs->tabToolTip(tabs->currentIndex()), gone);
    QVERIFY(!tabs->tabIcon(tabs->currentIndex()).isNull());
    QVERIFY2(firstEditor, "新模型1's editor was opened again on the way");
    QVERIFY2(!tabBetween || between, "the tab between was opened again on the way");
    // Only the clicked tab came to the front.
    QVERIFY2(raised.count(secondEditor->GetTitle()) == raised.size(), qPrintable(raised.join('|')));

    // A name typed for the model shown and saved: nothing stored.
    XInfo typed;
    dock->PropertyChanged({dock->GetCurrentView()->GetEntityId()}, {QStringLiteral("name")}, {QStringLiteral("改名")},
                          typed);
    for (QPushButton* button : dock->findChildren<QPushButton*>())
        if (button->text() == XLanguage::Tr(41) && button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type WHERE id = '%1'").arg(second)).toInt(), 0);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT name FROM tb_window_type WHERE id = '%1'").arg(first)).toString(),
             QStringLiteral("新模型1"));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type WHERE name = '改名'")).toInt(), 0);
    window->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/series_tab_of_a_deleted_model.png"));
}

QTEST_MAIN(TstSeriesInMainWindow)
#include "tst_x_series_in_main_window.moc"
