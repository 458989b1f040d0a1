// A kind of material (profile, glass, hardware ...) of an enterprise's master data.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {

// So far the title that placed materials show next to the type's name.
class QAV_CORE_API XMaterialTypeEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString title READ GetTitle WRITE SetTitle)

public:
    XMaterialTypeEntity();
    XMaterialTypeEntity(const XMaterialTypeEntity& other);
    XMaterialTypeEntity* Clone() override { return new XMaterialTypeEntity(*this); }

    Q_INVOKABLE const QString& GetTitle() const { return title_; }
    Q_INVOKABLE XMaterialTypeEntity& SetTitle(const QString& value);

private:
    QString title_;
};

} // namespace qav::entity::material
