// A kind of region fill that an enterprise defines: a named code with a picture.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QImage>

namespace qav::entity::doorwindow {

// Regions and separators name their fill by `code`; the picture lives in memory and in one PNG
// file per region type under the data root, named after the id.
class QAV_CORE_API XPolylineRegionTypeEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString code READ GetCode WRITE SetCode)

public:
    XPolylineRegionTypeEntity();
    XPolylineRegionTypeEntity(const QString& enterpriseId, const QString& name, const QString& code);
    XPolylineRegionTypeEntity(const XPolylineRegionTypeEntity& other);
    ~XPolylineRegionTypeEntity() override;

    XPolylineRegionTypeEntity* Clone() override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XPolylineRegionTypeEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetCode() const { return code_; }
    Q_INVOKABLE XPolylineRegionTypeEntity& SetCode(const QString& value);

    QImage& GetImage() { return image_; }
    const QImage& GetImage() const { return image_; }
    void SetImage(const QImage& image) { image_ = image; }

    // The picture folder "polylineRegionTypeImage" under the data root.
    static QString GetDir();
    // The picture file; empty (nothing to read or write) when the id is not in UUID form.
    QString GetPath() const;
    bool GetExists() const;
    // "name(code)", or whichever of the two is not empty.
    QString GetTitle() const;
    // Writes the row (removes it and its picture when marked for deletion) and makes sure the
    // picture folder exists; the database's outcome.
    bool Save(qav::core::XInfo& info) override;

private:
    QString enterpriseId_;
    QString code_;
    QImage image_;
};

} // namespace qav::entity::doorwindow
