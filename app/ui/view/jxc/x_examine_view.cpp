// The approval inbox of the signed-in user.
#include "ui/view/jxc/x_examine_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XExamineView::XExamineView(QWidget* parent) : XBaseView(803, parent)
{
}

XExamineView::~XExamineView() = default;

bool XExamineView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(360));
    return true;
}

void XExamineView::AppendTaskFlow(const QList<qav::entity::jxc::XTaskFlowEntity*>& flows)
{
    taskFlows.append(flows);
}

} // namespace qav::ui::view
