// The repository singleton of XProcessDrawParamValueEntity.
#pragma once
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_h/repository/x_base_repository_decl.h"
#include <QMap>

namespace qav::core {
class XInfo;
}

// Compiled once, in x_process_draw_param_value_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XProcessDrawParamValueEntity>;

namespace qav::repository::produce {

// Generic SQL of XProcessDrawParamValueEntity.
class QAV_CORE_API XProcessDrawParamValueRepository : public qav::core::XBaseRepository<qav::entity::produce::XProcessDrawParamValueEntity>
{
public:
    ~XProcessDrawParamValueRepository() override;
    static XProcessDrawParamValueRepository& GetRepository();

    // Per process drawing, the parameters of its instance's window type, ordered by name, as
    // "caption(name)=value" joined by ",": the value is the drawing's own, else the instance's,
    // else the parameter's default, whichever first reads as a number (0 when none does), with at
    // most two decimals. Rows may come in any order. An empty list without a statement; the form
    // with `info` tells a failed read from drawings without parameters.
    QMap<QString, QString> GetParamAndValue(const QList<QVariant>& processDrawIds);
    QMap<QString, QString> GetParamAndValue(const QList<QVariant>& processDrawIds, qav::core::XInfo& info);

private:
    XProcessDrawParamValueRepository();
};

} // namespace qav::repository::produce
