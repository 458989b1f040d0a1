// The service singleton of the semi-finished types.
#pragma once
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QJsonArray>
#include <QJsonObject>

// Compiled once, in x_semi_finished_type_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XSemiFinishedTypeEntity>;

namespace qav::service::produce {

// The generic service of XSemiFinishedTypeEntity over XSemiFinishedTypeRepository.
class QAV_CORE_API XSemiFinishedTypeService : public qav::core::XBaseService<qav::entity::produce::XSemiFinishedTypeEntity>
{
public:
    ~XSemiFinishedTypeService() override;
    static XSemiFinishedTypeService& GetService();

private:
    XSemiFinishedTypeService();

    // Catalogue import of downloaded resources (x_semi_finished_type_service_import.cpp): one transaction, false and
    // nothing written when an element or row is refused.
public:
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array);
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, qav::core::XInfo& info);
};

} // namespace qav::service::produce
