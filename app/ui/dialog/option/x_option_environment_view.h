// The environment page of the option dialog: basic settings of the program.
#pragma once
#include "api_cpp/ui/dialog/x_option_base_view.h"
#include <QList>

namespace qav::ui::dialog {

class XOptionBaseTab;

// The environment page of the option dialog: basic settings of the program. Its tabs depend on the program's module flags.
class XOptionEnvironmentView : public XOptionBaseView
{
    Q_OBJECT
public:
    explicit XOptionEnvironmentView(QWidget* parent);
    ~XOptionEnvironmentView() override;

    // The tabs this page created, in tab order.
    const QList<XOptionBaseTab*>& GetTabs() const { return tabs; }

private:
    void Add(XOptionBaseTab* tab);

    QList<XOptionBaseTab*> tabs;
};

} // namespace qav::ui::dialog
