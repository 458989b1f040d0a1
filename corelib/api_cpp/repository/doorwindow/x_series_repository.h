// The repository singleton of the series (table tb_series).
#pragma once
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

namespace qav::core {
class XInfo;
}

// Compiled once, in x_series_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XSeriesEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XSeriesEntity and two hand-written reads.
class QAV_CORE_API XSeriesRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XSeriesEntity>
{
public:
    ~XSeriesRepository() override;
    static XSeriesRepository& GetRepository();

    // One window-type count per given series id, in the given order (repeats included), 0 where
    // the series has none; an empty list without a statement, its read of the window types noted
    // all the same (see XHandQuery::ReadForKeys). A failed read gives one 0 per id; the form with
    // `info` also tells it (function result false, the error text).
    QList<int> GetWindowTypeCount(const QList<QVariant>& seriesIds);
    QList<int> GetWindowTypeCount(const QList<QVariant>& seriesIds, qav::core::XInfo& info);
    // The series used by the window types of the door/window instances of the project's
    // engineering jobs, each once.
    QList<QVariant> GetSeriesIdByProject(const QString& projectId);
    QList<QVariant> GetSeriesIdByProject(const QString& projectId, qav::core::XInfo& info);

private:
    XSeriesRepository();
};

} // namespace qav::repository::doorwindow
