// A linear dimension between two points: horizontal, vertical or aligned.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"
#include <QVector2D>

namespace qav::entity::doorwindow {

// 0 horizontal (|vx|), 1 vertical (|vy|), 2 aligned (the distance); other values measure 0.
enum XTagLineType { XTLT_HORIZONTAL = 0, XTLT_VERTICAL = 1, XTLT_ALIGNED = 2 };

// Measures from the base point to (vx, vy) in its own plane, the dimension line offset by o.
class QAV_CORE_API XTagLineEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime")
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_PROPERTY(double vx READ GetVx WRITE SetVx)
    Q_PROPERTY(double vy READ GetVy WRITE SetVy)
    Q_PROPERTY(double o READ GetO WRITE SetO)
    Q_PROPERTY(int type READ GetType WRITE SetType)

public:
    XTagLineEntity();
    XTagLineEntity(const QString& windowTypeId, const QVector3D& basePoint, XTagLineType type);
    // An aligned tag from the base point to `end` (same coordinates as the base point).
    XTagLineEntity(const QString& windowTypeId, const QVector3D& basePoint, const QVector2D& end, double offset);
    XTagLineEntity(const XTagLineEntity& other);
    ~XTagLineEntity() override;

    XTagLineEntity* Clone() override;

    Q_INVOKABLE double GetVx() const { return vx_; }
    Q_INVOKABLE XTagLineEntity& SetVx(double value);
    Q_INVOKABLE double GetVy() const { return vy_; }
    Q_INVOKABLE XTagLineEntity& SetVy(double value);
    Q_INVOKABLE double GetO() const { return o_; }
    Q_INVOKABLE XTagLineEntity& SetO(double value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XTagLineEntity& SetType(int value);
    XTagLineEntity& SetToType(XTagLineType type) { return SetType(int(type)); }

    QVector2D GetEndPoint() const { return QVector2D(float(vx_), float(vy_)); }
    void SetEndPoint(const QVector2D& end);
    double GetLength() const;
    void SetLength(double length);

    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    bool Save(qav::core::XInfo& info) override;
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                          qav::core::XInfo& info) override;
    bool GetOpenglMinAndMax(qav::core::XOpenglParam* param, QVector3D& min, QVector3D& max,
                            qav::core::XInfo& info) override;
    // Aligned tags only: the first placed construction point inside the pick box, caption 730.
    bool GetCatchData(qav::core::XOpenglParam* param, qav::core::XCatchData* data) override;

private:
    // The sixteen local construction points for a text box w wide and g high: measured points,
    // dimension line ends, extension lines, ticks and the text box corners.
    QList<QVector2D> GetPoint(const qav::core::XOpenglParam* param, double w, double g) const;
    void GetHorizontalPoints(const qav::core::XOpenglParam* param, double w, double g, QList<QVector2D>& p) const;
    void GetVerticalPoints(const qav::core::XOpenglParam* param, double w, double g, QList<QVector2D>& p) const;
    void GetAlignedPoints(const qav::core::XOpenglParam* param, double w, double g, QList<QVector2D>& p) const;

    double vx_ = 0.0;
    double vy_ = 0.0;
    double o_ = 0.0;
    int type_ = 0;
};

} // namespace qav::entity::doorwindow
