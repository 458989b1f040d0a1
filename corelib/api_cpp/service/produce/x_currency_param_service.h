// The service singleton of XCurrencyParamEntity.
#pragma once
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QJsonArray>
#include <QJsonObject>

// Compiled once, in x_currency_param_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XCurrencyParamEntity>;

namespace qav::service::produce {

// The generic service of XCurrencyParamEntity over XCurrencyParamRepository.
class QAV_CORE_API XCurrencyParamService : public qav::core::XBaseService<qav::entity::produce::XCurrencyParamEntity>
{
public:
    ~XCurrencyParamService() override;
    static XCurrencyParamService& GetService();

    // Each parameter's value under its name, in list order (a later name overwrites).
    void GetParamByDef(QMap<QString, double>& values, const QList<qav::entity::produce::XCurrencyParamEntity*>& params);
    // The same for the enterprise's general parameters.
    void GetParamByDef(QString enterpriseId, QMap<QString, double>& values);

    // Key "use": each parameter's use count (occurrences of its name in the window-type formulas of
    // the first parameter's enterprise) and "series->window type" texts; without it 0 and empty.
    void QueryParam(const QList<qav::entity::produce::XCurrencyParamEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XCurrencyParamService();

    // Catalogue import of downloaded resources (x_currency_param_service_import.cpp): one transaction, false and
    // nothing written when an element or row is refused.
public:
    bool SaveByJsonArray(QString enterpriseId, const QJsonArray& array);
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, qav::core::XInfo& info);
};

} // namespace qav::service::produce
