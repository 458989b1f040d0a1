// The petty cash of one user.
#include "ui/view/jxc/x_petty_cash_item_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XPettyCashItemView::XPettyCashItemView(const QString& usersId, QWidget* parent) : XBaseView(811, usersId, parent)
{
}

XPettyCashItemView::~XPettyCashItemView() = default;

bool XPettyCashItemView::InitUiAndData(qav::core::XInfo& info)
{
    if (GetEntityId().isEmpty()) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1149}));
    return true;
}

} // namespace qav::ui::view
