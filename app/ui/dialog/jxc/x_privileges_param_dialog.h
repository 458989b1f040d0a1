// The approval parameters of one privilege grant.
#pragma once
#include "api_cpp/other/x_privileges_type.h"
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QMap>
#include <QSet>
#include <QVariant>

class QPushButton;

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::basics {
class XPrivilegesEntity;
class XPrivilegesParamEntity;
class XRolePrivilegesEntity;
class XUsersPrivilegesEntity;
} // namespace qav::entity::basics
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// Edits the limits, scopes and ranking of one grant's approval parameters in a frameless dialog
// (Yes accepts, Escape rejects). The dialog edits copies: the grant's own parameters change only
// when the dialog is accepted, so a rejected dialog leaves the grant as it was. Rows added here are
// handed out with GetPrivilegesParamList.
class XPrivilegesParamDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XPrivilegesParamDialog(const QString& enterpriseId, QWidget* parent);
    ~XPrivilegesParamDialog() override;

    // Builds the table for `type` and the grant `parent` (not owned); false with a message when the
    // type has no parameters or `parent` is no grant.
    bool Init(qav::core::XPT_TYPE type, qav::core::XBaseEntity* parent, qav::core::XInfo& info);
    // The rows added in the dialog; the caller owns them and the dialog forgets them.
    QList<qav::entity::basics::XPrivilegesParamEntity*> GetPrivilegesParamList();

    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    QPushButton* GetYesBtn() const { return yesBtn_; }
    // The copies shown for the grant's own parameters, in the grant's order.
    const QList<qav::entity::basics::XPrivilegesParamEntity*>& GetEditedList() const { return copies_; }

signals:
    void Changed();

public slots:
    void Yes(bool checked);
    void Yes();
    void Add();
    void PropertyChange(const QString& id, const QString& property, const QVariant& value);
    void Del(const QList<QVariant>& ids);

private:
    void Refresh();
    qav::entity::basics::XPrivilegesParamEntity* FindParam(const QString& id) const;
    qav::entity::basics::XPrivilegesParamEntity* NewParam(const QString& entityId, int sort) const;
    void LoadChoices();
    // Writes the edits and deletions of the copies to the grant's own parameters.
    void ApplyToParent();

    QString enterpriseId_;
    qav::entity::basics::XUsersPrivilegesEntity* usersPrivileges_ = nullptr; // not owned
    qav::entity::basics::XRolePrivilegesEntity* rolePrivileges_ = nullptr;   // not owned
    qav::core::XPT_TYPE type_ = 0;
    QList<qav::entity::basics::XPrivilegesParamEntity*> existing_; // the grant's, not owned
    QList<qav::entity::basics::XPrivilegesParamEntity*> copies_;   // owned, one per existing entry
    QMap<QString, QSet<QString>> edited_;                           // copy id -> edited properties
    QList<qav::entity::basics::XPrivilegesParamEntity*> m_newPrivilegesParamList; // owned until taken
    QMap<QVariant, QString> choices_;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    QPushButton* yesBtn_ = nullptr;
};

} // namespace qav::ui::dialog
