// The service singleton of the sub window types.
#pragma once
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_sub_window_type_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XSubWindowTypeEntity>;

namespace qav::service::doorwindow {

// The generic service of XSubWindowTypeEntity over XSubWindowTypeRepository.
class QAV_CORE_API XSubWindowTypeService : public qav::core::XBaseService<qav::entity::doorwindow::XSubWindowTypeEntity>
{
public:
    ~XSubWindowTypeService() override;
    static XSubWindowTypeService& GetService();

    // Whether the window type `subWindowTypeId` may be nested in `windowTypeId`: refused (error,
    // function result false) when it is that window type or, through the nesting rows given in
    // `subWindowTypes` (owner window_type_id -> nested sub_window_type_id), contains it.
    static qav::core::XInfo GetIsAdd(const QList<qav::entity::doorwindow::XSubWindowTypeEntity*>& subWindowTypes,
                                     const QString& windowTypeId, const QString& subWindowTypeId);

    // The sub-window-type rows of every window type of the enterprise, newest first; the caller
    // owns them. Empty also when the read failed (then `info` says so).
    QList<qav::entity::doorwindow::XSubWindowTypeEntity*> GetAllByEnterpriseId(const QString& enterpriseId);
    QList<qav::entity::doorwindow::XSubWindowTypeEntity*> GetAllByEnterpriseId(const QString& enterpriseId,
                                                                               qav::core::XInfo& info);
    // Every window type below the given ones, level by level, a model listed once per row that
    // names it; each id is expanded once, so stored cycles end.
    QList<QVariant> GetSubWindowTypeIdList(const QList<QVariant>& ids);
    // For each id of the list: id -> GetSubWindowTypeIdList of that id.
    QMap<QVariant, QList<QVariant>> GetSubIdByParent(const QList<QVariant>& ids);

private:
    XSubWindowTypeService();
};

} // namespace qav::service::doorwindow
