// The dispatcher's view rows: each command that opens one view, with how the view is built and
// what the recent list records.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "core/x_command_analyzing.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "ui/view/print/x_print_template_item_view.h"
#include "ui/view/print/x_print_template_view.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/material/x_material_brand_view.h"
#include "ui/view/material/x_material_param_value_view.h"
#include "ui/view/material/x_material_param_view.h"
#include "ui/view/material/x_material_type_view.h"
#include "ui/view/material/x_material_view.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "ui/view/produce/x_currency_cost_view.h"
#include "ui/view/produce/x_currency_param_view.h"
#include "ui/view/basics/x_role_view.h"
#include "ui/view/customer/x_customer_view.h"
#include "ui/view/doorwindow/x_door_window_brand_view.h"
#include "ui/view/doorwindow/x_polyline_region_type_view.h"
#include "ui/view/doorwindow/x_series_view.h"
#include "ui/view/doorwindow/x_window_type_view.h"
#include "ui/view/jxc/x_accounting_cost_view.h"
#include "ui/view/jxc/x_collection_view.h"
#include "ui/view/jxc/x_in_storage_wl_view.h"
#include "ui/view/jxc/x_jxc_order_view.h"
#include "ui/view/jxc/x_material_price_book_view.h"
#include "ui/view/jxc/x_petty_cash_view.h"
#include "ui/view/jxc/x_procurement_inquiry_view.h"
#include "ui/view/jxc/x_returns_exchanges_view.h"
#include "ui/view/jxc/x_settlement_view.h"
#include "ui/view/jxc/x_storage_analysis_view.h"
#include "ui/view/jxc/x_storage_replenish_view.h"
#include "ui/view/jxc/x_storage_view.h"
#include "ui/view/jxc/x_write_off_view.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "ui/view/basics/x_role_privileges_view.h"
#include "ui/view/basics/x_role_users_view.h"
#include "ui/view/jxc/x_apply_cost_item_view.h"
#include "ui/view/jxc/x_jxc_order_item_view.h"
#include "ui/view/jxc/x_procurement_inquiry_item_view.h"
#include "ui/view/jxc/x_storage_manage_view.h"
#include "ui/view/produce/x_project_cost_analysis_view.h"
#include "ui/view/produce/x_project_cost_view.h"
#include "ui/view/produce/x_project_currency_param_view.h"
#include "ui/view/produce/x_project_settlement_view.h"
#include "ui/view/produce/x_project_unit_price_view.h"
#include "ui/view/produce/x_project_material_price_tracking_view.h"
#include "ui/view/produce/x_unit_cost_analysis_view.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "ui/view/basics/x_general_classification_view.h"
#include "ui/view/basics/x_str_command_view.h"
#include "ui/view/basics/x_user_log_view.h"
#include "ui/view/basics/x_users_privileges_details_view.h"
#include "ui/view/basics/x_users_privileges_view.h"
#include "ui/view/basics/x_users_role_view.h"
#include "ui/view/basics/x_users_view.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_payment_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/view/customer/x_accounts_receivable_analysis_view.h"
#include "ui/view/jxc/x_apply_cost_item_by_material_view.h"
#include "ui/view/jxc/x_in_storage_item_view.h"
#include "ui/view/jxc/x_out_storage_item_view.h"
#include "ui/view/jxc/x_petty_cash_item_view.h"
#include "ui/view/jxc/x_price_comparison_view.h"
#include "ui/view/jxc/x_returns_exchanges_item_view.h"
#include "ui/view/jxc/x_settlement_item_view.h"
#include "ui/view/jxc/x_warehouse_location_view.h"
#include "ui/view/jxc/x_write_off_item_view.h"
#include "ui/view/material/x_material_extend_unit_view.h"
#include "api_cpp/service/material/x_material_service.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include <memory>
#include <tuple>

namespace qav::core {

namespace {
template <typename T> struct Tag
{
    using type = T;
};
} // namespace

void XCommandAnalyzing::AddViewRows()
{
    using namespace qav::ui::view;
    // A list view built with the view dock as its only argument.
    auto make = [](auto tag) -> XViewFactory {
        using View = typename decltype(tag)::type;
        return [](XCommand&, QWidget* dock, QString&) -> XBaseView* { return new View(dock); };
    };
    // List views: the class, the recent title and the stored id of the entry.
    auto list = [this](XCommandType type, const QMetaObject& metaObject, XViewFactory create,
                       QList<XLanguageContentType> titleIds, const QString& recentId = QString(),
                       const QString& titleText = QString()) {
        viewRows.insert(type, XViewRow{&metaObject, create, titleIds, false, recentId, titleText});
    };
    // Views of one stored record, fetched by "curEntityId" after the open check; a record that is
    // not found opens nothing.
    auto byId = [](auto service, auto view) -> XViewFactory {
        using Service = typename decltype(service)::type;
        using View = typename decltype(view)::type;
        return [](XCommand& command, QWidget* dock, QString& name) -> XBaseView* {
            auto* entity = Service::GetService().Get(command.GetId());
            if (!entity)
                return nullptr;
            name = entity->GetName();
            return new View(entity, dock);
        };
    };
    auto entityRow = [this](XCommandType type, const QMetaObject& metaObject, XViewFactory create,
                            QList<XLanguageContentType> titleIds) {
        viewRows.insert(type, XViewRow{&metaObject, create, titleIds, true});
    };
    // The extension units of one material, from the catalogue's row button.
    entityRow(421, XMaterialExtendUnitView::staticMetaObject,
              byId(Tag<qav::service::material::XMaterialService>(), Tag<XMaterialExtendUnitView>()), {1374});
    using qav::service::customer::XProjectService;
    entityRow(5, XProjectCurrencyParamView::staticMetaObject,
              byId(Tag<XProjectService>(), Tag<XProjectCurrencyParamView>()), {779});
    entityRow(6, XProjectCostView::staticMetaObject, byId(Tag<XProjectService>(), Tag<XProjectCostView>()), {887});
    entityRow(7, XProjectCostAnalysisView::staticMetaObject,
              byId(Tag<XProjectService>(), Tag<XProjectCostAnalysisView>()), {876});
    entityRow(8, XProjectSettlementView::staticMetaObject,
              byId(Tag<XProjectService>(), Tag<XProjectSettlementView>()), {908});
    entityRow(9, XProjectUnitPriceView::staticMetaObject,
              byId(Tag<XProjectService>(), Tag<XProjectUnitPriceView>()), {909});
    entityRow(703, XRoleUsersView::staticMetaObject,
              byId(Tag<qav::service::basics::XRoleService>(), Tag<XRoleUsersView>()), {505});
    entityRow(704, XRolePrivilegesView::staticMetaObject,
              byId(Tag<qav::service::basics::XRoleService>(), Tag<XRolePrivilegesView>()), {1052});
    entityRow(802, XApplyCostItemView::staticMetaObject,
              byId(Tag<qav::service::jxc::XApplyCostService>(), Tag<XApplyCostItemView>()), {1067});
    entityRow(808, XStorageManageView::staticMetaObject,
              byId(Tag<qav::service::jxc::XStorageService>(), Tag<XStorageManageView>()), {1068, 140});
    entityRow(829, XProcurementInquiryItemView::staticMetaObject,
              byId(Tag<qav::service::jxc::XProcurementInquiryService>(), Tag<XProcurementInquiryItemView>()), {});
    entityRow(837, XJxcOrderItemView::staticMetaObject,
              byId(Tag<qav::service::jxc::XJxcOrderService>(), Tag<XJxcOrderItemView>()), {1451, 1091});
    // Views of one user: the record without its login name and password.
    auto byUser = [](auto view) -> XViewFactory {
        using View = typename decltype(view)::type;
        return [](XCommand& command, QWidget* dock, QString& name) -> XBaseView* {
            auto* user = qav::service::basics::XUsersService::GetService().Get(command.GetId());
            if (!user)
                return nullptr;
            user->SetLoginName(QString());
            user->SetLoginPassword(QString());
            name = user->GetName();
            return new View(user, dock);
        };
    };
    entityRow(705, XUsersRoleView::staticMetaObject, byUser(Tag<XUsersRoleView>()), {506});
    entityRow(706, XUsersPrivilegesView::staticMetaObject, byUser(Tag<XUsersPrivilegesView>()), {504});
    entityRow(707, XUsersPrivilegesDetailsView::staticMetaObject, byUser(Tag<XUsersPrivilegesDetailsView>()),
              {504, 671});
    // The enterprise's user list and user log, given the user who owns the enterprise.
    auto usersId = []() {
        return qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetCreateUsersId() : QString();
    };
    list(606, XUserLogView::staticMetaObject,
         [usersId](XCommand&, QWidget* dock, QString&) -> XBaseView* { return new XUserLogView(usersId(), dock); },
         {403});
    // The users view refreshes the ribbon's join-request count after each save.
    list(701, XUsersView::staticMetaObject,
         [this, usersId](XCommand&, QWidget* dock, QString&) -> XBaseView* {
             auto* view = new XUsersView(qav::X_APPLICATION.GetClientType(), usersId(), dock);
             if (qav::ui::menutab::XMainMenuTab* ribbon = mainWindow ? mainWindow->GetMainMenuTab() : nullptr)
                 connect(view, &XUsersView::RefreshApplyToEnterpriseCount, ribbon,
                         &qav::ui::menutab::XMainMenuTab::RefreshApplyToEnterprise);
             return view;
         },
         {280});
    // Classifications of one kind: the kind is the open check's key.
    for (const auto& kind : {std::make_tuple(610, 1, QList<XLanguageContentType>{1370}),
                             std::make_tuple(708, 2, QList<XLanguageContentType>{1361, 140}),
                             std::make_tuple(833, 0, QList<XLanguageContentType>{1367})}) {
        const int classifyType = std::get<1>(kind);
        viewRows.insert(std::get<0>(kind),
                        XViewRow{&XGeneralClassificationView::staticMetaObject,
                                 [this, classifyType](XCommand&, QWidget* dock, QString&) -> XBaseView* {
                                     auto* view = new XGeneralClassificationView(classifyType, dock);
                                     if (qav::ui::menutab::XMainMenuTab* ribbon
                                         = mainWindow ? mainWindow->GetMainMenuTab() : nullptr)
                                         connect(view, &XGeneralClassificationView::RefreshApplyToEnterpriseCount,
                                                 ribbon, &qav::ui::menutab::XMainMenuTab::RefreshApplyToEnterprise);
                                     return view;
                                 },
                                 std::get<2>(kind), false, QString(), QString(), QString::number(classifyType)});
    }
    list(301, XSeriesView::staticMetaObject, make(Tag<XSeriesView>()), {174}, NULL_ID);
    list(302, XDoorWindowBrandView::staticMetaObject, make(Tag<XDoorWindowBrandView>()), {234});
    list(327, XPolylineRegionTypeView::staticMetaObject, make(Tag<XPolylineRegionTypeView>()), {1273, 47}, NULL_ID);
    list(601, XCustomerView::staticMetaObject, make(Tag<XCustomerView>()), {1187});
    list(602, XCurrencyParamView::staticMetaObject, make(Tag<XCurrencyParamView>()), {779});
    list(603, XCurrencyCostView::staticMetaObject, make(Tag<XCurrencyCostView>()), {882});
    list(702, XRoleView::staticMetaObject, make(Tag<XRoleView>()), {281});
    list(605, XStrCommandView::staticMetaObject, make(Tag<XStrCommandView>()), {864});
    list(801, XAccountingCostView::staticMetaObject, make(Tag<XAccountingCostView>()), {1064});
    list(807, XStorageView::staticMetaObject, make(Tag<XStorageView>()), {1068, 7});
    list(811, XPettyCashView::staticMetaObject, make(Tag<XPettyCashView>()), {1149});
    list(812, XCollectionView::staticMetaObject, make(Tag<XCollectionView>()), {1077});
    list(814, XWriteOffView::staticMetaObject, make(Tag<XWriteOffView>()), {1065});
    list(815, XSettlementView::staticMetaObject, make(Tag<XSettlementView>()), {1158});
    list(828, XProcurementInquiryView::staticMetaObject, make(Tag<XProcurementInquiryView>()), {1338});
    list(831, XMaterialPriceBookView::staticMetaObject, make(Tag<XMaterialPriceBookView>()), {});
    list(834, XReturnsExchangesView::staticMetaObject, make(Tag<XReturnsExchangesView>()), {1382});
    list(838, XJxcOrderView::staticMetaObject, make(Tag<XJxcOrderView>()), {1451});
    list(839, XStorageAnalysisView::staticMetaObject, make(Tag<XStorageAnalysisView>()), {1175, 1284});
    list(843, XInStorageWlView::staticMetaObject, make(Tag<XInStorageWlView>()), {}, QString(),
         QStringLiteral("入库仓储管理"));
    list(844, XStorageReplenishView::staticMetaObject, make(Tag<XStorageReplenishView>()), {}, QString(),
         QStringLiteral("仓储补货管理"));

    // The material master views: the catalogue, brands and types are list views; 404 loads the type
    // after the open check, 405 works on the material of the enterprise's cached list.
    list(401, XMaterialView::staticMetaObject, make(Tag<XMaterialView>()), {137}, NULL_ID);
    list(402, XMaterialBrandView::staticMetaObject, make(Tag<XMaterialBrandView>()), {138});
    list(403, XMaterialTypeView::staticMetaObject, make(Tag<XMaterialTypeView>()), {238});
    viewRows.insert(404, XViewRow{&XMaterialParamView::staticMetaObject,
                                  [](XCommand& command, QWidget* dock, QString& name) -> XBaseView* {
                                      auto* type = qav::service::material::XMaterialTypeService::GetService().Get(
                                          command.GetId());
                                      if (!type) {
                                          command.info.Append(10067);
                                          return nullptr;
                                      }
                                      name = type->GetName();
                                      return new XMaterialParamView(type, dock);
                                  },
                                  {240}, true});
    viewRows.insert(405, XViewRow{&XMaterialParamValueView::staticMetaObject,
                                  [](XCommand& command, QWidget* dock, QString& name) -> XBaseView* {
                                      auto* enterprise = qav::X_APPLICATION.enterprise;
                                      auto* material = enterprise ? qav::core::XBeanTool::GetEntityById<
                                                                        qav::entity::material::XMaterialEntity>(
                                                                        enterprise->GetMaterialList(), command.GetId())
                                                                  : nullptr;
                                      if (!material) {
                                          const QString text = QStringLiteral("查看材料参数值时未查询到材料实体");
                                          XCommandAnalyzing::LogInfo(text);
                                          command.info.Append(text);
                                          return nullptr;
                                      }
                                      name = material->GetName();
                                      return new XMaterialParamValueView(material, dock);
                                  },
                                  {240}, true});

    // 306: the window-type editor of one window type.
    viewRows.insert(306, XViewRow{&qav::ui::view::XWindowTypeEditView::staticMetaObject,
                                  [](XCommand& command, QWidget* dock, QString& name) -> qav::ui::view::XBaseView* {
                                      std::unique_ptr<qav::entity::doorwindow::XWindowTypeEntity> windowType(
                                          qav::service::doorwindow::XWindowTypeService::GetService().Get(
                                              command.GetId()));
                                      if (!windowType) {
                                          command.info.Append(10084);
                                          return nullptr;
                                      }
                                      name = windowType->GetName();
                                      // The view takes over the loaded window type: it is loaded once.
                                      return new qav::ui::view::XWindowTypeEditView(windowType.release(), dock);
                                  },
                                  {1034}, true});
    // 11: the unit cost analysis of one door/window, its recent entry named by the instance's code.
    // An id of no instance still builds the view, whose start then reports that nothing was found.
    viewRows.insert(11, XViewRow{&qav::ui::view::XUnitCostAnalysisView::staticMetaObject,
                                 [](XCommand& command, QWidget* dock, QString& name) -> qav::ui::view::XBaseView* {
                                     std::unique_ptr<qav::entity::doorwindow::XDoorWindowEntity> doorWindow(
                                         qav::service::doorwindow::XDoorWindowService::GetService().Get(
                                             command.GetId()));
                                     name = doorWindow ? doorWindow->GetCode() : QString();
                                     return new qav::ui::view::XUnitCostAnalysisView(command.GetId(), dock);
                                 },
                                 {927}, true});
    // 408: the price tracking of the ticked project materials; while one is open it only comes forward.
    viewRows.insert(408, XViewRow{&qav::ui::view::XProjectMaterialPriceTrackingView::staticMetaObject,
                                  [](XCommand& command, QWidget*, QString&) -> qav::ui::view::XBaseView* {
                                      const QList<QVariant> ids
                                          = command.params.value(QStringLiteral("projectMaterialIdList")).toList();
                                      if (ids.isEmpty())
                                          return nullptr;
                                      return new qav::ui::view::XProjectMaterialPriceTrackingView(ids);
                                  },
                                  {}});
    // 611: the print-template list.
    viewRows.insert(611, XViewRow{&qav::ui::view::XPrintTemplateView::staticMetaObject,
                                  [](XCommand&, QWidget* dock, QString&) -> qav::ui::view::XBaseView* {
                                      auto* view = new qav::ui::view::XPrintTemplateView(dock);
                                      view->SetEnterprise(qav::X_APPLICATION.enterprise);
                                      return view;
                                  },
                                  {1385}});
    // 612: the designer of one template of the enterprise's list; none of that id opens nothing.
    viewRows.insert(612, XViewRow{&qav::ui::view::XPrintTemplateItemView::staticMetaObject,
                                  [](XCommand& command, QWidget* dock, QString&) -> qav::ui::view::XBaseView* {
                                      qav::entity::customer::XEnterpriseEntity* enterprise
                                          = qav::X_APPLICATION.enterprise;
                                      if (!enterprise)
                                          return nullptr;
                                      for (auto* printTemplate : enterprise->GetPrintTemplateList())
                                          if (printTemplate->GetId() == command.GetId()) {
                                              auto* view = new qav::ui::view::XPrintTemplateItemView(
                                                  printTemplate, dock);
                                              view->SetEnterprise(enterprise);
                                              return view;
                                          }
                                      return nullptr;
                                  },
                                  {1397}, true});

    // The receivables of the ticked customers; no list, no view. No recent entry.
    list(608, XAccountsReceivableAnalysisView::staticMetaObject,
         [](XCommand& command, QWidget*, QString&) -> XBaseView* {
             const QList<QVariant> ids = command.params.value(QStringLiteral("customerIdList")).toList();
             return ids.isEmpty() ? nullptr : new XAccountsReceivableAnalysisView(ids);
         },
         {});
    // Lines of one purchase-sale-inventory record, fetched after the open check; `label` names the
    // record in the recent title.
    auto byRecord = [](auto service, auto view, auto label) -> XViewFactory {
        using Service = typename decltype(service)::type;
        using View = typename decltype(view)::type;
        return [label](XCommand& command, QWidget* dock, QString& name) -> XBaseView* {
            auto* entity = Service::GetService().Get(command.GetId());
            if (!entity)
                return nullptr;
            name = label(*entity);
            return new View(entity, dock);
        };
    };
    const auto createTime = [](const qav::core::XBaseEntity& record) {
        return record.GetCreatetime().toString(qav::core::XBaseEntity::DATETIME_FORMAT);
    };
    using namespace qav::service::jxc;
    entityRow(810, XInStorageItemView::staticMetaObject,
              byRecord(Tag<XInStorageService>(), Tag<XInStorageItemView>(), createTime), {1070});
    entityRow(816, XOutStorageItemView::staticMetaObject,
              byRecord(Tag<XOutStorageService>(), Tag<XOutStorageItemView>(), createTime), {1072});
    entityRow(817, XWriteOffItemView::staticMetaObject,
              byRecord(Tag<XApplyCostService>(), Tag<XWriteOffItemView>(),
                       [](const qav::entity::jxc::XApplyCostEntity& application) { return application.GetNumber(); }),
              {1065, 1091});
    // A settlement is named by its payment's time in the long text form.
    entityRow(818, XSettlementItemView::staticMetaObject,
              byRecord(Tag<XPaymentService>(), Tag<XSettlementItemView>(),
                       [](const qav::core::XBaseEntity& payment) {
                           return payment.GetCreatetime().toString(Qt::TextDate);
                       }),
              {1074, 1091});
    entityRow(835, XReturnsExchangesItemView::staticMetaObject,
              byRecord(Tag<XReturnsExchangesService>(), Tag<XReturnsExchangesItemView>(), createTime), {1382, 1091});
    // The petty cash of one user, named by the user's name the sender gives.
    entityRow(820, XPettyCashItemView::staticMetaObject,
              [](XCommand& command, QWidget* dock, QString& name) -> XBaseView* {
                  name = command.params.value(QStringLiteral("usersName")).toString();
                  return new XPettyCashItemView(command.GetId(), dock);
              },
              {1149});
    // The cost-application lines of one material; no recent entry.
    entityRow(840, XApplyCostItemByMaterialView::staticMetaObject,
              [](XCommand& command, QWidget* dock, QString&) -> XBaseView* {
                  return new XApplyCostItemByMaterialView(command.GetId(), dock);
              },
              {});
    // The quotations of one material and parameter value; no recent entry.
    XViewRow comparison{&XPriceComparisonView::staticMetaObject,
                        [](XCommand& command, QWidget*, QString&) -> XBaseView* {
                            return new XPriceComparisonView(
                                command.params.value(QStringLiteral("materialId")).toString(),
                                command.params.value(QStringLiteral("materialParam")).toString(),
                                command.params.value(QStringLiteral("piList")).toList());
                        },
                        {}};
    comparison.keyOf = [](const XCommand& command) {
        return command.params.value(QStringLiteral("materialId")).toString()
            + command.params.value(QStringLiteral("materialParam")).toString();
    };
    viewRows.insert(832, comparison);
    // Detail views that learn which view sent them.
    for (XCommandType type : {802, 810, 816, 817, 829, 831, 835, 837})
        viewRows[type].takesParentViewClassName = true;
    // An examiner may edit the lines of a cost application.
    const XViewFactory applyCostLines = viewRows[802].create;
    viewRows[802].create = [applyCostLines](XCommand& command, QWidget* dock, QString& name) -> XBaseView* {
        XBaseView* view = applyCostLines(command, dock, name);
        if (auto* lines = qobject_cast<XApplyCostItemView*>(view))
            lines->SetIsExamineEdit(command.params.value(QStringLiteral("isExamineEdit")).toBool());
        return view;
    };
}

} // namespace qav::core

namespace qav::core {

bool XCommandAnalyzing::BeginWarehouseLocation(XCommand& command)
{
    if (command.type != 842)
        return false;
    // The batch is handed over: a new view keeps it; when its view is already open it is freed here.
    std::unique_ptr<qav::entity::jxc::XInStorageItemEntity> batch(qobject_cast<qav::entity::jxc::XInStorageItemEntity*>(
        command.params.value(QStringLiteral("entity")).value<QObject*>()));
    if (!batch)
        return true;
    const QString id = batch->GetId();
    OpenView(command, qav::ui::view::XWarehouseLocationView::staticMetaObject, id,
             [&batch](QWidget* dock) { return new qav::ui::view::XWarehouseLocationView(batch.release(), dock); },
             QString(), QString());
    return true;
}

bool XCommandAnalyzing::BeginSeries(XCommand& command)
{
    if (command.type != 305)
        return false;
    auto& seriesService = qav::service::doorwindow::XSeriesService::GetService();
    std::unique_ptr<qav::entity::doorwindow::XSeriesEntity> series;
    if (command.origin == 3) {
        const QString name = command.params.value(QStringLiteral("p0")).toString().trimmed();
        if (name.isEmpty()) {
            command.info.Append(10016);
            command.info.Append(QStringLiteral(":WT "));
            command.info.Append(432);
            return true;
        }
        const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
        series.reset(seriesService.Get(QStringLiteral("enterprise_id"), enterpriseId, QStringLiteral("name"), name));
    } else {
        series.reset(seriesService.Get(command.GetId()));
    }
    if (!series) {
        command.info.Append(10238);
        return true;
    }
    const QString id = series->GetId();
    const QString title = EntityTitle(248, series->GetName());
    OpenView(command, qav::ui::view::XWindowTypeView::staticMetaObject, id,
             [&series](QWidget* dock) { return new qav::ui::view::XWindowTypeView(series.release(), dock); }, title,
             id);
    return true;
}

} // namespace qav::core
