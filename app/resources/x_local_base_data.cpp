// The base data that a new local database starts with, shipped inside the program.
#include "resources/x_local_base_data.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/other/x_info.h"
#include "resources/x_app_resources.h"
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace qav {

const QString XLocalBaseData::PATH = QStringLiteral(":/basedata/local_base_data.json");

bool XLocalBaseData::Read(QJsonObject& data, qav::core::XInfo& info)
{
    InitAppResources();
    QFile file(PATH);
    if (!file.open(QIODevice::ReadOnly)) {
        info.Append(QStringLiteral("本地基础数据文件无法读取：") + PATH);
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        info.Append(QStringLiteral("本地基础数据文件格式错误：") + error.errorString());
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    data = document.object();
    const QString folder = QFileInfo(PATH).path();
    QJsonObject images = data.value(QStringLiteral("polylineRegionTypeImageMap")).toObject();
    for (auto it = images.begin(); it != images.end(); ++it) {
        // Only a plain file name beside the data file is read; anything else stays as it is.
        const QString name = it.value().toString();
        if (name.isEmpty() || name.contains(QLatin1Char('/')))
            continue;
        QFile picture(folder + QLatin1Char('/') + name);
        if (picture.open(QIODevice::ReadOnly))
            it.value() = QString::fromLatin1(picture.readAll().toBase64());
    }
    data.insert(QStringLiteral("polylineRegionTypeImageMap"), images);
    info.SetIsFunResult(true);
    return true;
}

QList<qav::entity::material::XMaterialEntity*> XLocalBaseData::StarterMaterials(
    const QList<qav::entity::material::XMaterialEntity*>& catalogue)
{
    QJsonObject data;
    qav::core::XInfo info;
    QList<qav::entity::material::XMaterialEntity*> starters;
    if (!Read(data, info))
        return starters;
    for (const QJsonValue& value : data.value(QStringLiteral("materialList")).toArray()) {
        const QString id = value.toObject().value(QStringLiteral("id")).toString();
        for (qav::entity::material::XMaterialEntity* material : catalogue) {
            if (material && material->GetId() == id && !material->GetIsDelEntityState()) {
                starters.append(material);
                break;
            }
        }
    }
    return starters;
}

} // namespace qav
