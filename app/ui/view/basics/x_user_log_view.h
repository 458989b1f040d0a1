// The user log of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The user log of the enterprise. This form opens the tab (view type 606) with its title; the table and its
// operations are built by the view's own work.
class XUserLogView : public XBaseView
{
    Q_OBJECT
public:
    XUserLogView(const QString& usersId, QWidget* parent);
    ~XUserLogView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    const QString& GetEnterpriseUsersId() const { return usersId; }

private:
    QString usersId;
};

} // namespace qav::ui::view
