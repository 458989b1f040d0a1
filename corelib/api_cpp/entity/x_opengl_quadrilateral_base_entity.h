// Drawable base of flat four-sided shapes: a width and a height laid out from the base point.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"

namespace qav::core {

// Width along the local x axis and height along the local y axis; the three other corners are
// derived (world coordinates). Draws its outline, resizes by corner and edge handles and snaps to
// corners, edge midpoints and edges.
class QAV_CORE_API XOpenglQuadrilateralBaseEntity : public XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "dx,dy,dz,wx,wy,wz,hx,hy,hz")
    Q_PROPERTY(double w READ GetW WRITE SetW)
    Q_PROPERTY(double h READ GetH WRITE SetH)
    Q_PROPERTY(double dx READ GetDX)
    Q_PROPERTY(double dy READ GetDY)
    Q_PROPERTY(double dz READ GetDZ)
    Q_PROPERTY(double wx READ GetWX)
    Q_PROPERTY(double wy READ GetWY)
    Q_PROPERTY(double wz READ GetWZ)
    Q_PROPERTY(double hx READ GetHX)
    Q_PROPERTY(double hy READ GetHY)
    Q_PROPERTY(double hz READ GetHZ)

public:
    explicit XOpenglQuadrilateralBaseEntity(const QString& windowTypeId);
    XOpenglQuadrilateralBaseEntity(const QString& windowTypeId, double x, double y, double z, double w, double h);
    XOpenglQuadrilateralBaseEntity(const XOpenglQuadrilateralBaseEntity& other);
    ~XOpenglQuadrilateralBaseEntity() override;

    XOpenglQuadrilateralBaseEntity* Clone() override;

    Q_INVOKABLE double GetW() const { return w_; }
    // Stores the magnitude; the change record carries the argument as given.
    XOpenglQuadrilateralBaseEntity& SetW(double value);
    Q_INVOKABLE double GetH() const { return h_; }
    // Stores and records the magnitude.
    XOpenglQuadrilateralBaseEntity& SetH(double value);

    QVector3D GetCommonWPoint() const;
    QVector3D GetDiagonalPoint() const;
    QVector3D GetCommonHPoint() const;
    Q_INVOKABLE double GetDX() const { return GetDiagonalPoint().x(); }
    Q_INVOKABLE double GetDY() const { return GetDiagonalPoint().y(); }
    Q_INVOKABLE double GetDZ() const { return GetDiagonalPoint().z(); }
    Q_INVOKABLE double GetWX() const { return GetCommonWPoint().x(); }
    Q_INVOKABLE double GetWY() const { return GetCommonWPoint().y(); }
    Q_INVOKABLE double GetWZ() const { return GetCommonWPoint().z(); }
    Q_INVOKABLE double GetHX() const { return GetCommonHPoint().x(); }
    Q_INVOKABLE double GetHY() const { return GetCommonHPoint().y(); }
    Q_INVOKABLE double GetHZ() const { return GetCommonHPoint().z(); }

    void GetEntityProperty(QVector<XEntityProperty>& rows) override;
    bool GetOpenglVerticesAndTexturesList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& vertices,
                                          QVector<XOpenglTexturesItem*>& textures, XInfo& info) override;
    void GetOpenglVerticesOperationPointList(XOpenglParam* param, QVector<XOperationPoint>& points) override;
    void OperationPointEdit(XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                            const QVector3D& to) override;
    bool GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info) override;
    bool GetCatchData(XOpenglParam* param, XCatchData* data) override;
    QList<QString> GetPropertyNameByPoint(const QVector3D& point) override;

protected:
    typedef QVector<QPair<QVector3D, XLanguageContentType>> CatchCandidates;
    // The first candidate whose projection (no division by w) lies in the pick box is caught.
    static bool CatchFirstPoint(XOpenglParam* param, XCatchData* data, const CatchCandidates& candidates);
    // The first edge base-width, width-diagonal, diagonal-height, height-base that touches the pick box.
    bool CatchEdges(XOpenglParam* param, XCatchData* data) const;
    QVector<QVector3D> GetCorners() const;

private:
    double w_ = 0.0;
    double h_ = 0.0;
};

} // namespace qav::core
