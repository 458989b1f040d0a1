// Repository of the document attachments.
#pragma once
#include "api_cpp/entity/jxc/x_jxc_file_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

namespace qav::core {
class XInfo;
}

// Compiled once, in x_jxc_file_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XJxcFileEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XJxcFileEntity; the generic members serve it.
class QAV_CORE_API XJxcFileRepository : public qav::core::XBaseRepository<qav::entity::jxc::XJxcFileEntity>
{
public:
    ~XJxcFileRepository() override;
    static XJxcFileRepository& GetRepository();

    // The attachments of the documents named by entry i of both lists (kind, id), ordered by kind;
    // the caller owns them. Empty lists give none without a statement; lists of different lengths
    // are refused (logged; the form with `info` reports it) as is a failed read.
    QList<qav::entity::jxc::XJxcFileEntity*> GetAllBy(const QString& enterpriseId, const QList<int>& sourceTypes,
                                                      const QList<QString>& sourceIds);
    QList<qav::entity::jxc::XJxcFileEntity*> GetAllBy(const QString& enterpriseId, const QList<int>& sourceTypes,
                                                      const QList<QString>& sourceIds, qav::core::XInfo& info);

private:
    XJxcFileRepository();
};

} // namespace qav::repository::jxc
