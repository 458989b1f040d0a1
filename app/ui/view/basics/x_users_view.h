// The users of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::entity::basics {
class XUsersEntity;
}
namespace qav::service::basics {
class XUsersService;
}
namespace qav::service::network {
class XApplyToEnterpriseNetworkService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The users of the enterprise in one table: staff numbers and departments are edited, each user's
// roles, privileges and privilege details are opened. In the enterprise edition the table also lists
// the applicants and rejected applicants the cloud service names; approvals, rejections and removals
// go to the cloud service user by user when the view is saved.
class XUsersView : public XBaseView
{
    Q_OBJECT
public:
    // `usersId`: the enterprise's administrator.
    XUsersView(int clientType, const QString& usersId, QWidget* parent);
    ~XUsersView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;
    void LoadUsers();

    int GetListClientType() const { return clientType; }
    const QString& GetEnterpriseUsersId() const { return usersId; }
    bool GetIsShowRejected() const { return showRejected_; }
    const QList<qav::entity::basics::XUsersEntity*>& GetUsers() const { return users_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

signals:
    void RefreshApplyToEnterpriseCount();

public slots:
    void Save() override;
    void PropertyChange(const QString& id, const QString& propertyName, const QVariant& value);
    void Paging();
    void Operation(const QString& name, const QList<QVariant>& ids);
    void ExtendBtn(const QString& title, const QList<QVariant>& ids);
    void SelectBtn(const QString& id, const QString& propertyName, bool& accepted, QString& text);

private:
    qav::entity::basics::XUsersEntity* FindUser(const QString& id) const;
    // The operation buttons and the name tag of a user in the enterprise edition.
    QStringList Buttons(const qav::entity::basics::XUsersEntity* user, QString& tag) const;
    void AppendApplicants(const QList<QVariant>& ids, int state);
    void ConfirmExit(qav::entity::basics::XUsersEntity* user);
    void DeleteRejection(qav::entity::basics::XUsersEntity* user);
    void SendDecision(qav::entity::basics::XUsersEntity* user);

    int clientType;
    QString usersId;
    bool showRejected_ = false;
    QList<qav::entity::basics::XUsersEntity*> users_; // owned
    qav::service::basics::XUsersService* usersService_;
    qav::service::network::XApplyToEnterpriseNetworkService* applyService_;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    QString rightsText_, roleText_, detailsText_, exitText_, adoptText_, rejectText_, delRejectText_;
    QString applyTag_, adminTag_, staffTag_, rejectedTag_;
};

} // namespace qav::ui::view
