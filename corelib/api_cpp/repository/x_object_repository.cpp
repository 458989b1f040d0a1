// Base of every repository and the process-wide switch between local database and cloud service.
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/other/x_data_source.h"

namespace qav::core {

bool XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
XDataSource* XObjectRepository::X_DATA_SOURCE = nullptr;
XBaseNetwork* XObjectRepository::X_NETWORK = nullptr;

XObjectRepository::XObjectRepository(QObject* parent) : QObject(parent) {}

XObjectRepository::~XObjectRepository() = default;

bool XObjectRepository::GetIsMySqlDialect()
{
    return NETWORK_OR_DATA_SOURCE || (X_DATA_SOURCE && X_DATA_SOURCE->GetType() == XDST_MYSQL);
}

} // namespace qav::core
