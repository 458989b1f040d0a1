// The roles of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::entity::basics {
class XRoleEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The table of the enterprise's roles (owned): roles are added (saved at once), renamed and marked
// for deletion; each row opens the role's users and privileges once the role is stored unchanged.
class XRoleView : public XBaseView
{
    Q_OBJECT
public:
    explicit XRoleView(QWidget* parent);
    ~XRoleView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    const QList<qav::entity::basics::XRoleEntity*>& GetRoles() const { return roles_; }
    // "role" followed by the smallest number from the list's size + 1 up that no role of the list
    // is named with, so that a reloaded list never repeats a name.
    static QString NewRoleName(const QList<qav::entity::basics::XRoleEntity*>& roles);

public slots:
    void Save() override;
    void PropertyChange(const QString& id, const QString& propertyName, const QVariant& value);
    void Paging();
    void Add();
    void Del(const QList<QVariant>& ids);
    void Operation(const QString& name, const QList<QVariant>& ids);

private:
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    QList<qav::entity::basics::XRoleEntity*> roles_;
};

} // namespace qav::ui::view
