// Service of the document attachments.
#include "api_cpp/service/jxc/x_jxc_file_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_jxc_file_repository.h"

namespace qav::service::jxc {

// Finds attachments by their owner, in two ways: a search over lists of kinds and ids that is
// handed straight to the repository, and a yes-or-no check that builds its own query and runs it
// through the generic finder. Both work on the one object that GetService creates at its first
// call.
XJxcFileService::XJxcFileService() : XBaseService(qav::repository::jxc::XJxcFileRepository::GetRepository()) {}
XJxcFileService::~XJxcFileService() = default;

XJxcFileService& XJxcFileService::GetService()
{
    static XJxcFileService service;
    return service;
}

QList<qav::entity::jxc::XJxcFileEntity*> XJxcFileService::GetAllBy(const QString& enterpriseId,
                                                                   const QList<int>& sourceTypes,
                                                                   const QList<QString>& sourceIds)
{
    return qav::repository::jxc::XJxcFileRepository::GetRepository().GetAllBy(enterpriseId, sourceTypes, sourceIds);
}

bool XJxcFileService::GetIsFile(const QString& sourceId, int sourceType)
{
    using namespace qav::core;
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("source_id"), XQPO_EQUAL, sourceId, true));
    query.AppendParam(XQueryParam(QStringLiteral("source_type"), XQPO_EQUAL, sourceType, true));
    // One row settles the answer, so an owner with forty attachments still has just one of them
    // read.
    query.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(1);
    XResult<qav::entity::jxc::XJxcFileEntity> result;
    GetAll(query, result);
    // A failed read and an owner without attachments both give false, so the caller cannot tell
    // them apart from the return value.
    return result.isResult && !result.list.isEmpty();
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XJxcFileEntity>;
