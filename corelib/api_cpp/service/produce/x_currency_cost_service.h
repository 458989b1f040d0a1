// The service singleton of XCurrencyCostEntity.
#pragma once
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QJsonArray>
#include <QJsonObject>

// Compiled once, in x_currency_cost_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XCurrencyCostEntity>;

namespace qav::service::produce {

// The generic service of XCurrencyCostEntity over XCurrencyCostRepository.
class QAV_CORE_API XCurrencyCostService : public qav::core::XBaseService<qav::entity::produce::XCurrencyCostEntity>
{
public:
    ~XCurrencyCostService() override;
    static XCurrencyCostService& GetService();

private:
    XCurrencyCostService();

    // Catalogue import of downloaded resources (x_currency_cost_service_import.cpp): one transaction, false and
    // nothing written when an element or row is refused.
public:
    bool SaveByJsonArray(QString enterpriseId, const QJsonArray& array);
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, qav::core::XInfo& info);
};

} // namespace qav::service::produce
