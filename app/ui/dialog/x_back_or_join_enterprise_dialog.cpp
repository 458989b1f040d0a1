// Choice of the enterprise to work in when the user has none.
#include "ui/dialog/x_back_or_join_enterprise_dialog.h"
#include "api_cpp/entity/x_base_entity.h"
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XBackOrJoinEnterpriseDialog::XBackOrJoinEnterpriseDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("backOrJoinEnterpriseDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &XBackOrJoinEnterpriseDialog::BackToOwn);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

XBackOrJoinEnterpriseDialog::~XBackOrJoinEnterpriseDialog() = default;

void XBackOrJoinEnterpriseDialog::BackToOwn()
{
    isBack = true;
    selectedEnterpriseId = qav::core::NULL_STRING;
    accept();
}

} // namespace qav::ui::dialog
