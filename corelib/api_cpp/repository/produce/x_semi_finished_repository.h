// The repository singleton of the semi-finished goods (table tb_semi_finished).
#pragma once
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

namespace qav::core {
class XInfo;
}

// Compiled once, in x_semi_finished_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XSemiFinishedEntity>;

namespace qav::repository::produce {

// Generic SQL of XSemiFinishedEntity; no hand-written queries.
class QAV_CORE_API XSemiFinishedRepository : public qav::core::XBaseRepository<qav::entity::produce::XSemiFinishedEntity>
{
public:
    ~XSemiFinishedRepository() override;
    static XSemiFinishedRepository& GetRepository();

    // The semi-finished goods of the window type of the door/window instance that the process
    // drawing names; the caller owns them. The form with `info` tells a failed read from none.
    QList<qav::entity::produce::XSemiFinishedEntity*> GetAllByProcessDraw(const QString& processDrawId);
    QList<qav::entity::produce::XSemiFinishedEntity*> GetAllByProcessDraw(const QString& processDrawId,
                                                                          qav::core::XInfo& info);

private:
    XSemiFinishedRepository();
};

} // namespace qav::repository::produce
