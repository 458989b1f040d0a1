// Repository singleton of XProjectEntity.
#pragma once
#include "api_h/repository/x_base_repository_decl.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include <QMap>

namespace qav::core {
class XInfo;
}

// Compiled once, in x_project_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::customer::XProjectEntity>;

namespace qav::repository::customer {

// Generic SQL of XProjectEntity and the count of projects per customer.
class QAV_CORE_API XProjectRepository : public qav::core::XBaseRepository<qav::entity::customer::XProjectEntity>
{
public:
    ~XProjectRepository() override;
    static XProjectRepository& GetRepository();

    // Clears `counts`, then sets the number of projects of each given customer that has any (a
    // customer without projects gets no entry). No statement for an empty list, yet its read of
    // tb_project is noted (see XHandQuery::ReadForKeys). The form with `info` tells a failed read
    // (function result false, the error text) from no projects.
    void GetNumByCustomer(const QList<QVariant>& customerIds, QMap<QString, int>& counts);
    bool GetNumByCustomer(const QList<QVariant>& customerIds, QMap<QString, int>& counts, qav::core::XInfo& info);

private:
    XProjectRepository();
};

} // namespace qav::repository::customer
