// Service of the user log: who did what in which enterprise, at or above a minimum level.
#pragma once
#include "api_cpp/entity/ui/x_users_log_entity.h"
#include "api_cpp/other/x_log_level.h"
#include "api_h/service/x_base_service_decl.h"

namespace qav::ui::custom {
class XEnhanceTableWidget;
}

// Compiled once, in x_users_log_service.cpp.
extern template class qav::core::XBaseService<qav::entity::ui::XUsersLogEntity>;

namespace qav::service::ui {

// Process-wide service of XUsersLogEntity. The application sets the signed-in context once; each
// allowed call stores new rows at once.
class QAV_CORE_API XUsersLogService : public qav::core::XBaseService<qav::entity::ui::XUsersLogEntity>
{
public:
    // The longest content of one record; a longer change summary is split.
    static const int MAX_CONTENT_LENGTH = 1900;

    ~XUsersLogService() override;
    static XUsersLogService& GetService();

    void SetInit(const QString& enterpriseId, const QString& usersId, const QString& usersName,
                 qav::core::XLogLevel minLevel);
    void Debug(QString content) { Write(qav::core::XLL_Debug, content); }
    void Info(QString content) { Write(qav::core::XLL_Info, content); }
    void Warn(QString content) { Write(qav::core::XLL_Warning, content); }
    void Error(QString content) { Write(qav::core::XLL_Error, content); }
    // The text followed by the entity's description; nothing without a description.
    void Info(QString content, qav::core::XBaseEntity* entity) { Write(qav::core::XLL_Info, content, entity); }
    void Warn(QString content, qav::core::XBaseEntity* entity) { Write(qav::core::XLL_Warning, content, entity); }
    void Info(qav::core::XBaseEntity* entity);
    // The summary of the entities' pending changes (new, edited, to delete); views call it before
    // they save.
    void Info(const QList<qav::core::XBaseEntity*>& entities);

    // One page of records (the page also receives the total count), each with the current name of
    // its user for display; the caller owns them. Empty when the read failed.
    QList<qav::entity::ui::XUsersLogEntity*> Paging(qav::core::XQueryObject& query, qav::core::XPage& page);
    // The same for the page and conditions a log table shows.
    QList<qav::entity::ui::XUsersLogEntity*> Paging(qav::ui::custom::XEnhanceTableWidget& table);

private:
    XUsersLogService();
    void Write(qav::core::XLogLevel level, const QString& content);
    void Write(qav::core::XLogLevel level, const QString& content, qav::core::XBaseEntity* entity);

    QString enterpriseId_;
    QString usersId_;
    QString usersName_;
    qav::core::XLogLevel minLevel_ = qav::core::XLL_Debug;
};

} // namespace qav::service::ui
