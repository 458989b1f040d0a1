// The settlement of one project.
#include "ui/view/project/x_project_settlement_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

// Presents one entity as a view of type 8, keyed by the entity's id and titled with its name once
// InitUiAndData has succeeded.
XProjectSettlementView::XProjectSettlementView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(8, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XProjectSettlementView::~XProjectSettlementView()
{
    // The view owns the entity, so whoever passed it in must not delete it as well.
    delete entity;
}

bool XProjectSettlementView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{908}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
