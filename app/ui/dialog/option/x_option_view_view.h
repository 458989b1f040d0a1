// The view page of the option dialog: the look of the design and section views and the cashier.
#pragma once
#include "api_cpp/ui/dialog/x_option_base_view.h"
#include <QList>

namespace qav::ui::dialog {

class XOptionBaseTab;

// The view page of the option dialog: the look of the design and section views and the cashier. Its tabs depend on the program's module flags.
class XOptionViewView : public XOptionBaseView
{
    Q_OBJECT
public:
    explicit XOptionViewView(QWidget* parent);
    ~XOptionViewView() override;

    // The tabs this page created, in tab order.
    const QList<XOptionBaseTab*>& GetTabs() const { return tabs; }

private:
    void Add(XOptionBaseTab* tab);

    QList<XOptionBaseTab*> tabs;
};

} // namespace qav::ui::dialog
