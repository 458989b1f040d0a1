// The material price book of the enterprise.
#include "ui/view/jxc/x_material_price_book_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XMaterialPriceBookView::XMaterialPriceBookView(QWidget* parent) : XBaseView(831, parent)
{
}

XMaterialPriceBookView::~XMaterialPriceBookView() = default;

bool XMaterialPriceBookView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(QString());
    return true;
}

} // namespace qav::ui::view
