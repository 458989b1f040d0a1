// The user-role links that a check-box grid edits.
#pragma once
#include <QList>
#include <QString>
#include <functional>

class QGridLayout;
class QWidget;

namespace qav::core {
class XInfo;
}
namespace qav::entity::basics {
class XUsersRoleEntity;
}
namespace qav::service::ui {
class XUsersLogService;
}

namespace qav::ui::view {

// Owns the links of one user or one role and turns check-box changes into link states: checking
// revives the link marked for removal or creates one, unchecking marks it (a link never stored is
// dropped). Both check-list views keep their links here so that they behave alike.
class XUsersRoleLinkList
{
public:
    // Boxes are laid out five to a grid row.
    static constexpr int COLUMNS = 5;

    XUsersRoleLinkList() = default;
    ~XUsersRoleLinkList();
    XUsersRoleLinkList(const XUsersRoleLinkList&) = delete;
    XUsersRoleLinkList& operator=(const XUsersRoleLinkList&) = delete;

    // Takes the links (owned from now on), deleting those held before.
    void Reset(const QList<qav::entity::basics::XUsersRoleEntity*>& links);
    const QList<qav::entity::basics::XUsersRoleEntity*>& GetLinks() const { return links_; }
    // The first link whose `column` ("users_id" or "role_id") holds `id`, or null.
    qav::entity::basics::XUsersRoleEntity* Find(const char* column, const QString& id) const;
    // Applies a box change for the candidate `id` in `column`; `make` builds a new link when none exists.
    void Toggle(const char* column, const QString& id, bool checked,
                const std::function<qav::entity::basics::XUsersRoleEntity*()>& make);
    // Logs the links, then saves them in list order; stops at the first failure (its text in `info`).
    bool Save(qav::service::ui::XUsersLogService* log, qav::core::XInfo& info);
    // Places the i-th box (from 0) of a grid.
    static void Place(QGridLayout* grid, QWidget* box, int index);

private:
    QList<qav::entity::basics::XUsersRoleEntity*> links_;
};

} // namespace qav::ui::view
