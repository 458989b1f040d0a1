// The repository singleton of the process drawings (table tb_process_draw).
#pragma once
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_h/repository/x_base_repository_decl.h"
#include <QMap>

namespace qav::core {
class XInfo;
}

// Compiled once, in x_process_draw_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XProcessDrawEntity>;

namespace qav::repository::produce {

// Generic SQL of XProcessDrawEntity; no hand-written queries.
class QAV_CORE_API XProcessDrawRepository : public qav::core::XBaseRepository<qav::entity::produce::XProcessDrawEntity>
{
public:
    ~XProcessDrawRepository() override;
    static XProcessDrawRepository& GetRepository();

    // Per door/window instance with drawings: [sum of "amound", sum of "right_symmetric_amound"].
    // An empty list without a statement; the form with `info` tells a failed read from none.
    QMap<QString, QList<int>> GetAmoundByDoorWindowIdList(const QList<QVariant>& doorWindowIds);
    QMap<QString, QList<int>> GetAmoundByDoorWindowIdList(const QList<QVariant>& doorWindowIds, qav::core::XInfo& info);

private:
    XProcessDrawRepository();
};

} // namespace qav::repository::produce
