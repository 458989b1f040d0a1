// The repository singleton of the window types.
#pragma once
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_h/repository/x_base_repository_decl.h"
#include <QMap>

namespace qav::core {
class XInfo;
}

// Compiled once, in x_window_type_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XWindowTypeEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XWindowTypeEntity.
class QAV_CORE_API XWindowTypeRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XWindowTypeEntity>
{
public:
    ~XWindowTypeRepository() override;
    static XWindowTypeRepository& GetRepository();

    // Complete window types of the given ids (each once, in the order given; unknown ids left
    // out): the records with their parameters, lines, rectangles, arcs, outlines with their points
    // and separators, dimension tags and opening fans, one statement per table (twelve in all, so
    // the rows read grow with the records, not with the product of their counts). The caller owns
    // the result. A failed statement gives an empty list; the form with `info` also tells it.
    QList<qav::entity::doorwindow::XWindowTypeEntity*> GetAllEntity(const QList<QVariant>& ids);
    QList<qav::entity::doorwindow::XWindowTypeEntity*> GetAllEntity(const QList<QVariant>& ids, qav::core::XInfo& info);
    // The window types of the door/window instances of the project's engineering jobs, each once
    // in the order met; with `withSub` the nested sub window types follow (see
    // XSubWindowTypeRepository::RecursionGetSubWindowTypeId). The form with `info` tells a failure.
    QList<QVariant> GetAllIdByProjectId(const QString& projectId, bool withSub);
    QList<QVariant> GetAllIdByProjectId(const QString& projectId, bool withSub, qav::core::XInfo& info);
    // For each given window type that has a series: "series name->window type name".
    QMap<QVariant, QString> GetWindowTypeAndSeriesNameMap(const QList<QVariant>& ids);
    QMap<QVariant, QString> GetWindowTypeAndSeriesNameMap(const QList<QVariant>& ids, qav::core::XInfo& info);

private:
    XWindowTypeRepository();
};

} // namespace qav::repository::doorwindow
