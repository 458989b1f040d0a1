// The batch optimisation tab of the option dialog's environment page.
#pragma once
#include "api_cpp/ui/dialog/x_option_base_tab.h"
#include <QList>
#include <QVariant>

namespace qav::ui::custom {
class XLineEdit;
}

namespace qav::ui::dialog {

// The defaults of bar cutting optimisation: stock length, kerf, accepted offcut and demand angle.
// Only acceptable input is ever stored.
class XOptionBatchOptimizeTab : public XOptionBaseTab
{
    Q_OBJECT
public:
    explicit XOptionBatchOptimizeTab(QWidget* parent);
    ~XOptionBatchOptimizeTab() override;

    const QList<qav::ui::custom::XLineEdit*>& GetEdits() const { return edits; }

public slots:
    void PropertyChanged(const QVariant& value);

private:
    QList<qav::ui::custom::XLineEdit*> edits;
    QList<int> settings;
};

} // namespace qav::ui::dialog
