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
#include "x_application.h"
#include <memory>

namespace qav::core {

void XCommandAnalyzing::AddViewRows()
{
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
                                      return new qav::ui::view::XWindowTypeEditView(command.GetId(), dock);
                                  },
                                  1034, true});
    // 611: the print-template list.
    viewRows.insert(611, XViewRow{&qav::ui::view::XPrintTemplateView::staticMetaObject,
                                  [](XCommand&, QWidget* dock, QString&) -> qav::ui::view::XBaseView* {
                                      auto* view = new qav::ui::view::XPrintTemplateView(dock);
                                      view->SetEnterprise(qav::X_APPLICATION.enterprise);
                                      return view;
                                  },
                                  1385});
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
                                  1397, true});
}

} // namespace qav::core
