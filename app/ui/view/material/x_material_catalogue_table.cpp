// The paged list that the material and material type views share.
#include "ui/view/material/x_material_catalogue_table.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_screen.h"

namespace qav::ui::view {

// Gives the material lists one common table setup, so that they differ only in title, columns, row
// operations and screens. The style and form of the paging buttons are read from the user's
// configuration when the table is created. The result is not wired yet: its signals reach a view
// once the caller has passed it to Connect.
qav::ui::custom::XEnhanceTableWidget* XMaterialCatalogueTable::Create(QWidget* parent, const QString& title,
                                                                      const QList<qav::ui::custom::XTableColumn>& columns,
                                                                      const QList<QString>& operations,
                                                                      const QList<qav::ui::custom::XTableScreen>& screens)
{
    using qav::core::XLanguage;
    auto& config = qav::service::ui::XUiConfigService::GetService();
    // The table takes `parent` as its Qt parent, and the caller gets a plain pointer for its
    // layout.
    return new qav::ui::custom::XEnhanceTableWidget(
        parent, title, columns, true, true, true, true, 5, qav::ui::custom::PagingBtnStyle(config.GetIntVal(79)),
        qav::ui::custom::PagingBtnForm(config.GetIntVal(80)),
        {new qav::ui::custom::XTableExtfun(XLanguage::Tr({1132, 1330})),
         new qav::ui::custom::XTableExtfun(XLanguage::Tr(687))},
        operations, screens, true);
}

} // namespace qav::ui::view
