// Service of the document attachments.
#pragma once
#include "api_cpp/entity/jxc/x_jxc_file_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_jxc_file_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XJxcFileEntity>;

namespace qav::service::jxc {

// Process-wide service of XJxcFileEntity: finds the attachments of documents.
class QAV_CORE_API XJxcFileService : public qav::core::XBaseService<qav::entity::jxc::XJxcFileEntity>
{
public:
    ~XJxcFileService() override;
    static XJxcFileService& GetService();

    // The attachments of the owners named by entry i of both lists (kind, id), ordered by kind; an
    // empty kind list or lists of different lengths are logged and give none without a statement.
    QList<qav::entity::jxc::XJxcFileEntity*> GetAllBy(const QString& enterpriseId, const QList<int>& sourceTypes,
                                                      const QList<QString>& sourceIds);
    // Whether the owner has at least one attachment (one row read); false when the read failed.
    bool GetIsFile(const QString& sourceId, int sourceType);

private:
    XJxcFileService();
};

} // namespace qav::service::jxc
