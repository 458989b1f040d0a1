// Base of every repository and the process-wide switch between local database and cloud service.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QObject>
#include <QString>

namespace qav::core {

class XDataSource;
class XBaseNetwork;

// Carries the failure signal of all repositories and the back-end statics that the application
// sets at start-up; the statics never own what they point to.
class QAV_CORE_API XObjectRepository : public QObject
{
    Q_OBJECT
public:
    explicit XObjectRepository(QObject* parent = nullptr);
    ~XObjectRepository() override;

    // false: statements run on the local database; true: they are posted to the cloud service.
    static bool NETWORK_OR_DATA_SOURCE;
    static XDataSource* X_DATA_SOURCE;
    static XBaseNetwork* X_NETWORK;

    // Whether SQL text is written for MySQL (network mode counts as MySQL).
    static bool GetIsMySqlDialect();

signals:
    void SendErrorInfo(const QString& text);
};

} // namespace qav::core
