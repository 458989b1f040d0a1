// The service singleton of the series.
#pragma once
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_series_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XSeriesEntity>;

namespace qav::service::doorwindow {

// The generic service of XSeriesEntity over XSeriesRepository.
class QAV_CORE_API XSeriesService : public qav::core::XBaseService<qav::entity::doorwindow::XSeriesEntity>
{
public:
    ~XSeriesService() override;
    static XSeriesService& GetService();

    // The series with the given ids, or (none given) those of the enterprise; with the flags their
    // window-type counts and brands (a series given its brand is set loaded). The caller owns them.
    QList<qav::entity::doorwindow::XSeriesEntity*> GetAllEntity(const QString& enterpriseId, const QVector<QString>& ids,
                                                               bool windowTypeCount, bool brand);
    QList<int> GetWindowTypeCount(const QList<QVariant>& seriesIds);
    // The same; a failed read is told through `info` (its result false).
    QList<int> GetWindowTypeCount(const QList<QVariant>& seriesIds, qav::core::XInfo& info);
    QList<QVariant> GetSeriesIdByProject(const QString& projectId);
    // The series the project's door/window instances use, with their brands and the project's unit
    // prices as the flags say.
    QList<qav::entity::doorwindow::XSeriesEntity*> GetSeriesByProject(const QString& projectId, bool brand, bool unitPrice);
    void GetSeriesByProject(const QString& projectId, qav::core::XResult<qav::entity::doorwindow::XSeriesEntity>& result,
                            bool brand, bool unitPrice);
    // The area of the job's door/window instances per series id: each instance's window type is
    // evaluated (with the enterprise of the `info` parameter "enterprise"); one that fails is left
    // out, its messages stay in `info`.
    QMap<QString, double> GetDoorWindowAreaByEngineering(const QString& engineeringId, qav::core::XInfo& info);
    // "swt" window types (ascending sort, loaded with the same keys), "dwb" the brand; every series
    // keeps its state (XRelationLoader::XKeptStates). A failed read leaves that relation as it was.
    void QueryParam(const QList<qav::entity::doorwindow::XSeriesEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XSeriesService();
};

} // namespace qav::service::doorwindow
