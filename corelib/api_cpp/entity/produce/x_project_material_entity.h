// A material as a project prices and uses it.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::produce {

// The material it prices, the series it belongs to, whether it is enabled or the default choice,
// the position names it is meant for (comma-separated) and whether process drawings number it.
class QAV_CORE_API XProjectMaterialEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(QString series_id READ GetSeriesId WRITE SetSeriesId)
    Q_PROPERTY(bool is_enable READ GetIsEnable WRITE SetIsEnable)
    Q_PROPERTY(bool is_def READ GetIsDef WRITE SetIsDef)
    Q_PROPERTY(QString position READ GetPosition WRITE SetPosition)
    Q_PROPERTY(bool is_process_draw_sort READ GetIsProcessDrawSort WRITE SetIsProcessDrawSort)

public:
    XProjectMaterialEntity();
    XProjectMaterialEntity(const XProjectMaterialEntity& other);
    XProjectMaterialEntity* Clone() override { return new XProjectMaterialEntity(*this); }

    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XProjectMaterialEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE const QString& GetSeriesId() const { return seriesId_; }
    Q_INVOKABLE XProjectMaterialEntity& SetSeriesId(const QString& value);
    Q_INVOKABLE bool GetIsEnable() const { return isEnable_; }
    Q_INVOKABLE XProjectMaterialEntity& SetIsEnable(bool value);
    Q_INVOKABLE bool GetIsDef() const { return isDef_; }
    Q_INVOKABLE XProjectMaterialEntity& SetIsDef(bool value);
    Q_INVOKABLE const QString& GetPosition() const { return position_; }
    Q_INVOKABLE XProjectMaterialEntity& SetPosition(const QString& value);
    Q_INVOKABLE bool GetIsProcessDrawSort() const { return isProcessDrawSort_; }
    Q_INVOKABLE XProjectMaterialEntity& SetIsProcessDrawSort(bool value);

private:
    QString materialId_ = qav::core::NULL_STRING;
    QString seriesId_ = qav::core::NULL_STRING;
    bool isEnable_ = true;
    bool isDef_ = false;
    QString position_;
    bool isProcessDrawSort_ = false;
};

} // namespace qav::entity::produce
