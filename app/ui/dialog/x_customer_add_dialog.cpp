// Asks the name of a new customer and stores it.
#include "ui/dialog/x_customer_add_dialog.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_h/service/x_result.h"
#include <memory>

using qav::core::XInfo;
using qav::entity::customer::XCustomerEntity;

namespace qav::ui::dialog {

// Supplies the customer-specific half of a name dialog: FindName looks for the name within the
// current enterprise and Store saves a new entity under it. Both report failures through `info`.
XCustomerAddDialog::XCustomerAddDialog(QWidget* parent) : XNameAddDialog(qav::core::XLanguage::Tr(390), parent)
{
}

XCustomerAddDialog::~XCustomerAddDialog() = default;

// Only this enterprise's customers count: another enterprise's names are neither refused nor told.
int XCustomerAddDialog::FindName(const QString& name, XInfo& info)
{
    qav::core::XResult<XCustomerEntity> same;
    qav::service::customer::XCustomerService::GetService().Get(QStringLiteral("enterprise_id"), QVariant(EnterpriseId()),
                                                               QStringLiteral("name"), QVariant(name), same);
    // A failed lookup returns -1, apart from 0 for a free name and 1 for a used one, so an
    // unreadable table is not mistaken for a free name.
    if (!same.isResult) {
        info = same.info;
        return -1;
    }
    return same.list.isEmpty() ? 0 : 1;
}

bool XCustomerAddDialog::Store(const QString& name, QString& id, XInfo& info)
{
    auto customer = std::make_unique<XCustomerEntity>(EnterpriseId(), name);
    if (!qav::service::customer::XCustomerService::GetService().Save(customer.get(), false, info))
        return false;
    // Set only after a successful Save; on failure `id` keeps its earlier value.
    id = customer->GetId();
    return true;
}

} // namespace qav::ui::dialog
