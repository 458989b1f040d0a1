// Chooser of a customer, a staff member or a warehouse of one enterprise.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>

class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace qav::entity::basics {
class XUsersEntity;
}
namespace qav::entity::customer {
class XCustomerEntity;
}
namespace qav::entity::jxc {
class XStorageEntity;
}
namespace qav::service::basics {
class XUsersService;
}
namespace qav::service::customer {
class XCustomerService;
}
namespace qav::service::jxc {
class XStorageService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// Mode 1 pages the enterprise's customers (name and contact screens), mode 2 lists its staff (users
// whose join request was rejected are left out, the others keep their place in the numbering), any
// other mode lists its warehouses. The dialog owns what it loads; the entities its getters return
// live as long as the dialog.
class QAV_CORE_API XSelectCustomerDialog : public XBaseDialog
{
    Q_OBJECT
public:
    // `mode`: 0 warehouses, 1 customers, 2 staff members (the classification kinds).
    XSelectCustomerDialog(const QString& enterpriseId, int mode, QWidget* parent = nullptr);
    ~XSelectCustomerDialog() override;

    QString GetSelectedEntityId() const { return selectedId; }
    qav::entity::customer::XCustomerEntity* GetSelectedCustomerEntity() const { return selectedCustomer; }
    qav::entity::jxc::XStorageEntity* GetSelectedStorageEntity() const { return selectedStorage; }
    qav::entity::basics::XUsersEntity* GetSelectedUsersEntity() const { return selectedUsers; }
    const QList<qav::entity::jxc::XStorageEntity*>& GetStorageList() const { return storageList; }
    const QList<qav::entity::basics::XUsersEntity*>& GetUsersList() const { return usersList; }
    void SetIsMulti(bool value) { isMulti = value; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }

signals:
    void SendSelectedEntityId(const QString& entityId);

private slots:
    void NoBtnClicked(bool checked = false);
    void Paging();
    void OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList);

private:
    void BuildCustomers();
    void BuildStaff();
    void BuildStorages();

    int mode;
    QString enterpriseId;
    QString selectedId;
    bool isMulti = false;
    QList<qav::entity::basics::XUsersEntity*> usersList;
    qav::entity::basics::XUsersEntity* selectedUsers = nullptr;
    QList<qav::entity::jxc::XStorageEntity*> storageList;
    qav::entity::jxc::XStorageEntity* selectedStorage = nullptr;
    QList<qav::entity::customer::XCustomerEntity*> customerList;
    qav::entity::customer::XCustomerEntity* selectedCustomer = nullptr;
    QVBoxLayout* layout = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QHBoxLayout* bottomLayout = nullptr;
    QSpacerItem* spacer = nullptr;
    QPushButton* cancelBtn = nullptr;
    qav::service::basics::XUsersService* usersService;
    qav::service::jxc::XStorageService* storageService;
    qav::service::customer::XCustomerService* customerService;
};

} // namespace qav::ui::dialog
