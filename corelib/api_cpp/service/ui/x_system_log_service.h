// Service of the system log: writes an enterprise's log entries at or above a minimum level.
#pragma once
#include "api_cpp/entity/ui/x_system_log_entity.h"
#include "api_cpp/other/x_log_level.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_system_log_service.cpp.
extern template class qav::core::XBaseService<qav::entity::ui::XSystemLogEntity>;

namespace qav::service::ui {

// Process-wide service of XSystemLogEntity. Each allowed call stores one new row at once.
class QAV_CORE_API XSystemLogService : public qav::core::XBaseService<qav::entity::ui::XSystemLogEntity>
{
public:
    ~XSystemLogService() override;
    static XSystemLogService& GetService();

    void SetInit(const QString& enterpriseId, qav::core::XLogLevel minLevel);
    void Debug(QString content) { Write(qav::core::XLL_Debug, content); }
    void Info(QString content) { Write(qav::core::XLL_Info, content); }
    void Warn(QString content) { Write(qav::core::XLL_Warning, content); }
    void Error(QString content) { Write(qav::core::XLL_Error, content); }

private:
    XSystemLogService();
    void Write(qav::core::XLogLevel level, const QString& content);

    QString enterpriseId_;
    qav::core::XLogLevel minLevel_ = qav::core::XLL_Debug;
};

} // namespace qav::service::ui
