// The printing page of the option dialog: page set-up of every printed document.
#pragma once
#include "api_cpp/ui/dialog/x_option_base_view.h"
#include <QList>

namespace qav::ui::dialog {

class XOptionBaseTab;

// The printing page of the option dialog: page set-up of every printed document. Its tabs depend on the program's module flags.
class XOptionPrintingView : public XOptionBaseView
{
    Q_OBJECT
public:
    explicit XOptionPrintingView(QWidget* parent);
    ~XOptionPrintingView() override;

    // The tabs this page created, in tab order.
    const QList<XOptionBaseTab*>& GetTabs() const { return tabs; }

private:
    void Add(XOptionBaseTab* tab);

    QList<XOptionBaseTab*> tabs;
};

} // namespace qav::ui::dialog
