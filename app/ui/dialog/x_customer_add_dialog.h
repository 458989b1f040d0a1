// Asks the name of a new customer and stores it.
#pragma once
#include "ui/dialog/x_name_add_dialog.h"

namespace qav::ui::dialog {

// Stores a new customer of the current enterprise under the typed name (1 to 50 characters, not yet
// used in the enterprise) and closes with 1; a refused name or a failed write shows why and the
// dialog stays open. Only the new customer's id and name are kept.
class XCustomerAddDialog : public XNameAddDialog
{
    Q_OBJECT
public:
    explicit XCustomerAddDialog(QWidget* parent);
    ~XCustomerAddDialog() override;

protected:
    int FindName(const QString& name, qav::core::XInfo& info) override;
    bool Store(const QString& name, QString& id, qav::core::XInfo& info) override;
};

} // namespace qav::ui::dialog
