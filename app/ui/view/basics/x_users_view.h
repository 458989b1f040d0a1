// The users of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The users of the enterprise. This form opens the tab (view type 701) with its title; the table and its
// operations are built by the view's own work.
class XUsersView : public XBaseView
{
    Q_OBJECT
public:
    XUsersView(int clientType, const QString& usersId, QWidget* parent);
    ~XUsersView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    int GetListClientType() const { return clientType; }
    const QString& GetEnterpriseUsersId() const { return usersId; }

private:
    int clientType;
    QString usersId;
};

} // namespace qav::ui::view
