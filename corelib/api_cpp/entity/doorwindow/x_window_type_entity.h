// A window type: the parametric drawing whose model holds shapes and placed materials.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>

namespace qav::entity::customer {
class XEnterpriseEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::doorwindow {

class XDoorWindowEntity;

// So far: its series and instance ids, the sub-entities it owns (drawables adopted by it learn it
// as their owning window type), and the way up to its enterprise and project.
class QAV_CORE_API XWindowTypeEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString series_id READ GetSeriesId WRITE SetSeriesId)
    Q_PROPERTY(QString door_window_id READ GetDoorWindowId WRITE SetDoorWindowId)

public:
    XWindowTypeEntity();
    ~XWindowTypeEntity() override;
    XWindowTypeEntity(const XWindowTypeEntity&) = delete;
    XWindowTypeEntity& operator=(const XWindowTypeEntity&) = delete;

    Q_INVOKABLE const QString& GetSeriesId() const { return seriesId_; }
    Q_INVOKABLE XWindowTypeEntity& SetSeriesId(const QString& value);
    Q_INVOKABLE const QString& GetDoorWindowId() const { return doorWindowId_; }
    Q_INVOKABLE XWindowTypeEntity& SetDoorWindowId(const QString& value);

    // Takes ownership of the sub-entities; drawables among them get this window type as owner.
    void AppendSubByList(const QList<qav::core::XBaseEntity*>& subs) override;
    QVector<qav::core::XBaseEntity*> GetSubList(bool isRecursive, bool isWithDeleted) const override;
    // The first sub-entity not marked deleted whose name equals `name`; null when none.
    qav::core::XBaseEntity* GetSubByName(const QString& name) const;
    // The live sub-entity with that id, also among the points and separators of its outlines; null
    // when none.
    qav::core::XBaseEntity* GetSubById(const QString& id) override;

    // The instance that holds the window type, its parent window type and the enterprise of its
    // series (all referenced, not owned).
    XDoorWindowEntity* GetDoorWindowEntity() const { return doorWindow_; }
    void SetDoorWindowEntity(XDoorWindowEntity* doorWindow) { doorWindow_ = doorWindow; }
    XWindowTypeEntity* GetParentWindowType() const { return parent_; }
    void SetParentWindowType(XWindowTypeEntity* parent) { parent_ = parent; }
    void SetSeriesEnterprise(qav::entity::customer::XEnterpriseEntity* enterprise) { seriesEnterprise_ = enterprise; }

    // Through the series, then the instance, then the parent window types; null when none is found.
    qav::entity::customer::XEnterpriseEntity* GetParentByEnterprise() const;
    // The project of the instance that holds this window type (or one of its parents), or null.
    qav::entity::customer::XProjectEntity* GetParentByProject() const;

private:
    QString seriesId_ = qav::core::NULL_STRING;
    QString doorWindowId_ = qav::core::NULL_STRING;
    QList<qav::core::XBaseEntity*> subs_;
    XDoorWindowEntity* doorWindow_ = nullptr;                             // not owned
    XWindowTypeEntity* parent_ = nullptr;                                 // not owned
    qav::entity::customer::XEnterpriseEntity* seriesEnterprise_ = nullptr; // not owned
};

} // namespace qav::entity::doorwindow
