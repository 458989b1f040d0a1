// Asks the name of a new series and stores it.
#pragma once
#include "ui/dialog/x_name_add_dialog.h"

namespace qav::ui::dialog {

// Stores a new series without brand of the current enterprise under the typed name (1 to 50
// characters, not yet a series name of the enterprise) and closes with 1 once it is stored.
class XSeriesAddDialog : public XNameAddDialog
{
    Q_OBJECT
public:
    explicit XSeriesAddDialog(QWidget* parent);
    ~XSeriesAddDialog() override;

protected:
    int FindName(const QString& name, qav::core::XInfo& info) override;
    bool Store(const QString& name, QString& id, qav::core::XInfo& info) override;
};

} // namespace qav::ui::dialog
