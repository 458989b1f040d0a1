// Cloud service of the experience grade table.
#pragma once
#include "service/network/x_base_network_service.h"
#include <QList>
#include <QStringList>

namespace qav::service::network {

// Reads the names and upper bounds of the experience grades.
class XExperienceGradeNetworkService : public XBaseNetworkService
{
    Q_OBJECT
public:
    static XExperienceGradeNetworkService* GetService();

    // Appends every grade's name and value in the reply's order; false without a link, when the
    // request fails or the reply's "result" is not true.
    bool GetAll(QStringList& names, QList<int>& values);

private:
    XExperienceGradeNetworkService();
};

} // namespace qav::service::network
