// An enterprise (workshop) with the master data its window types read and its print templates.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material
namespace qav::entity::doorwindow {
class XPolylineRegionTypeEntity;
}
namespace qav::entity::print {
class XPrintTemplateEntity;
}
namespace qav::entity::produce {
class XCurrencyParamEntity;
}

namespace qav::entity::customer {

// So far its material types, materials and print templates, all owned and kept in the order they
// were added; a template fill looks continuation pages up among the print templates.
class QAV_CORE_API XEnterpriseEntity : public qav::core::XBaseEntity
{
    Q_OBJECT

public:
    XEnterpriseEntity();
    XEnterpriseEntity(const QString& usersId, const QString& name);
    ~XEnterpriseEntity() override;
    XEnterpriseEntity(const XEnterpriseEntity&) = delete;
    XEnterpriseEntity& operator=(const XEnterpriseEntity&) = delete;

    // Takes ownership.
    void AppendMaterialType(qav::entity::material::XMaterialTypeEntity* type);
    QList<qav::entity::material::XMaterialTypeEntity*>& GetMaterialTypeList() { return materialTypes_; }
    // Takes ownership.
    void AppendMaterial(qav::entity::material::XMaterialEntity* material);
    QList<qav::entity::material::XMaterialEntity*>& GetMaterialList() { return materials_; }
    QList<qav::entity::print::XPrintTemplateEntity*>& GetPrintTemplateList() { return printTemplates_; }
    // The region types loaded for the enterprise, in stored order; owned.
    QList<qav::entity::doorwindow::XPolylineRegionTypeEntity*>& GetRegionTypeList() { return regionTypes_; }
    // The general parameters that window-type formulas read by name; owned, in stored order.
    QList<qav::entity::produce::XCurrencyParamEntity*>& GetCurrencyParamList() { return currencyParams_; }
    // Takes ownership; null is ignored.
    void AppendCurrencyParam(qav::entity::produce::XCurrencyParamEntity* param);

private:
    QList<qav::entity::material::XMaterialTypeEntity*> materialTypes_;
    QList<qav::entity::material::XMaterialEntity*> materials_;
    QList<qav::entity::print::XPrintTemplateEntity*> printTemplates_;
    QList<qav::entity::doorwindow::XPolylineRegionTypeEntity*> regionTypes_;
    QList<qav::entity::produce::XCurrencyParamEntity*> currencyParams_;
};

} // namespace qav::entity::customer
