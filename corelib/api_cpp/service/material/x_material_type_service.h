// The service singleton of the material types.
#pragma once
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QJsonArray>
#include <QJsonObject>

namespace qav::ui::custom {
class XEnhanceTableWidget;
}

// Compiled once, in x_material_type_service.cpp.
extern template class qav::core::XBaseService<qav::entity::material::XMaterialTypeEntity>;

namespace qav::service::material {

// The generic service of XMaterialTypeEntity over XMaterialTypeRepository, with the use counts,
// the usage search (one place where each type is used) and the rows of the type tables.
class QAV_CORE_API XMaterialTypeService : public qav::core::XBaseService<qav::entity::material::XMaterialTypeEntity>
{
public:
    ~XMaterialTypeService() override;
    static XMaterialTypeService& GetService();

    // Keys: "mtp" parameter definitions (ascending "sort"); "mts" section outlines of the line
    // material types ("mtsp" also their points), other kinds get an empty list; "mtun" use
    // counts; "mtup" the usage text. The types' entity state is not changed.
    void QueryParam(const QList<qav::entity::material::XMaterialTypeEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

    // Per given type id the number of placed line, sheet, part and glue materials using it.
    QMap<QString, int> GetUseNum(const QList<QVariant>& typeIds);
    // Sets each type's usage text: "series-window type-placement", "material-code",
    // "series-window type:...formula..." or "script:...content...", whichever source names it
    // first; empty when none does. Every statement stays bounded whatever the number of types (IN
    // lists in parts of a thousand ids; the formulas and scripts read once and matched here), and
    // their number grows only with those parts. A statement that fails ends the search: false,
    // the database's reason in `info`, and every type's usage unknown (`GetIsUsageKnown` false,
    // the text empty) rather than "used nowhere".
    bool GetUsePostition(const QList<qav::entity::material::XMaterialTypeEntity*>& types, qav::core::XInfo& info);
    // As above, the outcome left to the types' GetIsUsageKnown.
    void GetUsePostition(const QList<qav::entity::material::XMaterialTypeEntity*>& types);
    // Loads the widget's page of types and hands it one row per type: the short row (`isShort`)
    // title, kind, name, remark; the full row title, name, kind, use count, parameters, colour,
    // sort, remark. An empty page leaves the widget as it was.
    void Paging(qav::ui::custom::XEnhanceTableWidget& table, bool isShort);

private:
    XMaterialTypeService();

    // Catalogue import of downloaded resources (x_material_type_service_import.cpp): one transaction, false and
    // nothing written when an element or row is refused.
public:
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array);
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, qav::core::XInfo& info);
    // One material type with its parameters ("materialParamList", each given this type); the text is not read.
    bool SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object, QString& text);
    bool SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object, qav::core::XInfo& info);
};

} // namespace qav::service::material
