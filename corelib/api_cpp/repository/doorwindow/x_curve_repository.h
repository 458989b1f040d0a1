// The repository singleton of the curves (bends) (table tb_curve).
#pragma once
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_curve_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XCurveEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XCurveEntity; no hand-written queries.
class QAV_CORE_API XCurveRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XCurveEntity>
{
public:
    ~XCurveRepository() override;
    static XCurveRepository& GetRepository();

private:
    XCurveRepository();
};

} // namespace qav::repository::doorwindow
