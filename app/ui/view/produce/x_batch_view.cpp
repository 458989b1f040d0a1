// The view of one production batch.
#include "ui/view/produce/x_batch_view.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/other/x_language.h"

namespace qav::ui::view {

XBatchView::XBatchView(qav::core::XBaseEntity* batch, QWidget* parent)
    : XBaseView(203, batch ? batch->GetId() : QString(), parent), batch(batch)
{
}

XBatchView::~XBatchView()
{
    delete batch;
}

bool XBatchView::InitUiAndData(qav::core::XInfo& info)
{
    auto* entity = qobject_cast<qav::entity::produce::XBatchEntity*>(batch);
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(qav::core::XLanguage::Tr(287) + QStringLiteral("[") + entity->GetName() + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
