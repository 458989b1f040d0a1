// A material with a stored default picture in the current enterprise, for the bar job views and
// form that show it: the enterprise object of the application holds the material (without its
// images loaded), the database row and the picture file exist under a data root of its own.
#pragma once
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/service/material/x_material_image_service.h"
#include "x_application.h"
#include "x_test_seed.h"
#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace qav::test {

class XMaterialPictureFixture
{
public:
    // The picture: `width` × `height`, plain `colour`. Needs the table of XMaterialImageEntity.
    bool Create(int width, int height, const QColor& colour)
    {
        if (!root_.isValid())
            return false;
        qav::core::XDataRoot::SetPath(root_.path());
        previous_ = qav::X_APPLICATION.enterprise;
        enterprise_ = new qav::entity::customer::XEnterpriseEntity(QStringLiteral("u1"), QStringLiteral("enterprise"));
        qav::X_APPLICATION.enterprise = enterprise_;
        auto* material = new qav::entity::material::XMaterialEntity(QStringLiteral("E1"), QStringLiteral("t1"));
        material->SetName(QStringLiteral("框料 60"));
        materialId_ = material->GetId();
        enterprise_->GetMaterialList().append(material);
        qav::entity::material::XMaterialImageEntity image(QStringLiteral("E1"), materialId_, QStringLiteral("frame.png"), true);
        qav::core::XInfo info;
        // Its material is stored: a picture is written only under a stored material.
        if (!qav::test::StoreOwnersOf(image) || !qav::service::material::XMaterialImageService::GetService().Save(&image, false, info))
            return false;
        QDir().mkpath(qav::entity::material::XMaterialImageEntity::GetDir());
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(image.GetPath(), "PNG");
    }
    ~XMaterialPictureFixture()
    {
        if (enterprise_) {
            qav::X_APPLICATION.enterprise = previous_;
            delete enterprise_;
            qav::core::XDataRoot::SetPath(QString());
        }
    }
    const QString& GetMaterialId() const { return materialId_; }
    qav::entity::material::XMaterialEntity* GetMaterial() const { return enterprise_->GetMaterialList().first(); }

private:
    QTemporaryDir root_;
    qav::entity::customer::XEnterpriseEntity* enterprise_ = nullptr;
    qav::entity::customer::XEnterpriseEntity* previous_ = nullptr;
    QString materialId_;
};

} // namespace qav::test
