// The classifications of one kind: customers, departments or warehouses.
#include "ui/view/basics/x_general_classification_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

namespace {
int ViewType(int classifyType)
{
    return classifyType == 1 ? 610 : classifyType == 2 ? 708 : 833;
}
} // namespace

XGeneralClassificationView::XGeneralClassificationView(int classifyType, QWidget* parent)
    : XBaseView(ViewType(classifyType), QString::number(classifyType), parent), classifyType(classifyType)
{
}

XGeneralClassificationView::~XGeneralClassificationView() = default;

bool XGeneralClassificationView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(classifyType == 1 ? XLanguage::Tr(1370) : classifyType == 2 ? XLanguage::Tr({1361, 140}) : XLanguage::Tr(1367));
    return true;
}

} // namespace qav::ui::view
