// The check-box grid that grants the privileges of one role or one user.
#pragma once
#include "api_cpp/other/x_privileges_type.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>

class QGroupBox;

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::basics {
class XPrivilegesEntity;
class XPrivilegesParamEntity;
} // namespace qav::entity::basics
namespace qav::ui::custom {
class XCheckBox;
}

namespace qav::ui::view {

// Shows every privilege of the list as a box, grouped as the list groups them, and turns each box
// change at once into grant states (checking revives or creates a grant, unchecking marks it;
// a grant never stored is dropped). Save writes the grants in list order, each with its parameters
// in a transaction of its own, and then hands waiting task flows to the new approvers. The role and
// the user privilege views differ only in how grants are loaded and made.
class XPrivilegesEditView : public XBaseView
{
    Q_OBJECT
public:
    ~XPrivilegesEditView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    const QList<qav::entity::basics::XPrivilegesEntity*>& GetPrivilegesList() const { return privileges_; }
    // The box of a privilege type, the "all" box of the group holding it, the parameters button.
    qav::ui::custom::XCheckBox* GetBox(qav::core::XPT_TYPE type) const;
    qav::ui::custom::XCheckBox* GetAllBox(qav::core::XPT_TYPE type) const;
    QPushButton* GetParamButton(qav::core::XPT_TYPE type) const;

    bool InitUiAndData(qav::core::XInfo& info) override;

public slots:
    void Save() override;
    void PrivilegesChanged(int state);
    void AllChanged(int state);
    void SelectAllClicked(bool checked);
    void SelectAllClicked();
    void NotSelectAllClicked(bool checked);
    void NotSelectAllClicked();
    void ReverseSelectClicked(bool checked);
    void ReverseSelectClicked();
    void PrivilegesParamBtnClicked(bool checked);
    void PrivilegesParamBtnClicked();

protected:
    // Takes over `entity` (the role or the user); `titleId` heads the tab before the entity's name.
    XPrivilegesEditView(qav::core::XCommandType type, qav::core::XBaseEntity* entity,
                        qav::core::XLanguageContentType titleId, QWidget* parent);

    // The stored grants of the entity, each holding clones of its own parameters; false with the
    // database's text when a read failed.
    virtual bool LoadPrivileges(QList<qav::entity::basics::XPrivilegesEntity*>& grants, qav::core::XInfo& info) = 0;
    // A new grant of `type` to the entity.
    virtual qav::entity::basics::XPrivilegesEntity* NewPrivileges(qav::core::XPT_TYPE type) = 0;
    // Reads the stored parameters of `grants` (their owner column `column`, "users_privileges_id" or
    // "role_privileges_id", in sort order), hands each grant clones of its own and marks the grants
    // loaded; false with the database's text when the read failed.
    static bool LoadParams(const QList<qav::entity::basics::XPrivilegesEntity*>& grants, const char* column,
                           qav::core::XInfo& info);

    qav::core::XBaseEntity* entity;

private:
    void BuildGrid(QWidget* inner);
    // Checking revives the grant of each type or creates one; unchecking marks it for deletion.
    void Apply(const QList<qav::core::XPT_TYPE>& types, bool checked);
    void BoxChanged(qav::ui::custom::XCheckBox* box, int state);
    void GroupChanged(QGroupBox* group, int state);
    void OpenParams(qav::core::XPT_TYPE type);
    qav::entity::basics::XPrivilegesEntity* Find(qav::core::XPT_TYPE type) const;
    QList<qav::ui::custom::XCheckBox*> Boxes(const QString& name) const;

    qav::core::XLanguageContentType titleId_;
    QList<qav::entity::basics::XPrivilegesEntity*> privileges_; // owned
    bool busy_ = false;
};

} // namespace qav::ui::view
