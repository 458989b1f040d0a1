// The service singleton of the material pictures.
#include "api_cpp/service/material/x_material_image_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/material/x_material_image_repository.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/x_relation_loader.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>

namespace qav::service::material {

using qav::core::XInfo;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::entity::material::XMaterialImageEntity;

// Finds and sets the default picture of a material and fills picture entities with image data from
// the cloud service. The default is a flag on the rows: GetDef reads it and falls back to the
// newest picture, while SetDef moves it within a transaction. QueryParam works apart from both: it
// sends one request for the whole list, then matches the delivered images to the entities by id.
XMaterialImageService::XMaterialImageService() : XBaseService(qav::repository::material::XMaterialImageRepository::GetRepository()) {}
XMaterialImageService::~XMaterialImageService() = default;

XMaterialImageService& XMaterialImageService::GetService()
{
    static XMaterialImageService service;
    return service;
}

void XMaterialImageService::GetDef(const QString& materialId, qav::core::XResult<XMaterialImageEntity>& result)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("material_id"), qav::core::XQPO_EQUAL, materialId, true));
    query.AppendParam(XQueryParam(QStringLiteral("is_def"), qav::core::XQPO_EQUAL, true, true));
    query.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(1);
    GetAll(query, result);
    // Ends on a failed read as well as on a hit, so the fallback runs only when the material truly
    // has no default picture, and an error is not covered by a second query.
    if (!result.isResult || !result.list.isEmpty())
        return;
    XQueryObject newest;
    newest.AppendParam(XQueryParam(QStringLiteral("material_id"), qav::core::XQPO_EQUAL, materialId, true));
    // A one-row limit gets no default order from the repository: the newest is asked for by name.
    newest.GetQueryProjections().SetOrder(QStringLiteral("createtime")).SetDesc(true);
    newest.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(1);
    GetAll(newest, result);
}

QString XMaterialImageService::SetDef(const QString& imageId, XInfo& info)
{
    qav::core::XResult<XMaterialImageEntity> found;
    Get(imageId, found);
    if (!found.isResult || found.list.isEmpty())
        return QString();
    const XMaterialImageEntity* image = found.list.first();
    // Opened after the lookup and before the first update; the returns without Commit leave it to
    // the guard to undo what was written.
    qav::core::XTransactionGuard guard;
    // Despite its name this condition matches every picture of the material, the chosen one
    // included. The clearing must therefore come first: with A as default and B chosen, all are
    // cleared, then B is set. In reverse order no default would remain.
    XQueryObject others;
    others.AppendParam(XQueryParam(QStringLiteral("material_id"), qav::core::XQPO_EQUAL, image->GetMaterialId(), true));
    XQueryObject self;
    self.AppendParam(XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL, image->GetId(), true));
    // The second update runs only if the first succeeded.
    if (!Update({QStringLiteral("is_def")}, {false}, others, false, info)
        || !Update({QStringLiteral("is_def")}, {true}, self, false, info))
        return QString();
    if (guard.GetIsActive() && !guard.Commit()) { // no transaction in network mode
        qav::core::XTransactionOutcome::AppendLastError(info);
        return QString();
    }
    return image->GetName();
}

void XMaterialImageService::QueryParam(const QList<XMaterialImageEntity*>& entities, const QMap<QString, QVariant>& params)
{
    // Created ahead of the early return, so its destructor also runs when "min" is absent.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    if (entities.isEmpty() || params.isEmpty() || !params.contains(QStringLiteral("min")))
        return;
    QStringList ids;
    for (const XMaterialImageEntity* image : entities)
        ids << image->GetId();
    // The enterprise is taken from the first picture for the whole request, so the list should
    // belong to one enterprise. Two pictures with ids 7 and 9 give the id text "7,9". The
    // empty-list check above makes first() valid.
    const QMap<QString, QString> form{{QStringLiteral("enterpriseId"), entities.first()->GetEnterpriseId()},
                                      {QStringLiteral("entityIdArray"), ids.join(QLatin1Char(','))},
                                      {QStringLiteral("type"), QStringLiteral("materialImage")}};
    XInfo info;
    info.AppendParam(QStringLiteral("timeout"), IMAGE_TIMEOUT);
    QJsonDocument reply;
    // Without a network object the failure is written to `info` by hand; `reply` stays empty, so
    // the code passes the refusal check and reaches the logging below.
    if (qav::core::XBaseNetwork* network = qav::core::XObjectRepository::X_NETWORK) {
        network->Post(QStringLiteral("/client/getImage"), form, reply, info);
    } else {
        info.Append(qav::core::XLanguageContentType(648));
        info.SetIsFunResult(false);
    }
    const QJsonObject object = reply.object();
    // The service answered and refused: nothing changes and nothing is logged. Transport,
    // time-out and parse failures are logged.
    if (object.contains(QStringLiteral("result")) && object.value(QStringLiteral("result")).toBool() != true)
        return;
    if (!info.GetIsFunResult()) {
        X_LOG_INFO << info.GetInfo();
        return;
    }
    // A missing "imageList" yields an empty array, and the loop does nothing.
    for (const QJsonValue& value : object.value(QStringLiteral("imageList")).toArray()) {
        const QJsonObject element = value.toObject();
        // Each element has its own outcome; a picture that was not delivered is skipped and its
        // entity keeps the pixmap it had.
        if (element.value(QStringLiteral("result")).toBool() != true)
            continue;
        const QString id = element.value(QStringLiteral("materialImageId")).toString();
        for (XMaterialImageEntity* image : entities) {
            if (image->GetId() != id)
                continue;
            QPixmap pixmap;
            // Data that Qt cannot decode leaves the pixmap null, and it is set all the same.
            // QPixmap needs a running QGuiApplication, so this key belongs to GUI processes.
            pixmap.loadFromData(QByteArray::fromBase64(element.value(QStringLiteral("base64")).toString().toLatin1()));
            image->SetPixmap(pixmap);
            // If the list holds the same id twice, only the first entity gets the image.
            break;
        }
    }
}

} // namespace qav::service::material

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::material::XMaterialImageEntity>;
