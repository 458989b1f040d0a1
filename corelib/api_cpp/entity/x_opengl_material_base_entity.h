// Base of every material placed in a window type: profiles, sheets, parts and glue.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"

namespace qav::entity::material {
class XMaterialTypeEntity;
} // namespace qav::entity::material
namespace qav::entity::produce {
class XProjectMaterialEntity;
} // namespace qav::entity::produce

namespace qav::core {

// Which material type is placed, under which position name, in which order and with which shown
// size (a box of length along local x, width along local y and thickness along local -z). From the
// box and the placement come the nine anchor points, the bounds and the snaps; the material type
// and the project material that apply are looked up through the owning window type.
class QAV_CORE_API XOpenglMaterialBaseEntity : public XOpenglBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString material_type_id READ GetMaterialTypeId WRITE SetMaterialTypeId)
    Q_PROPERTY(QString position READ GetPosition WRITE SetPosition)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)
    Q_PROPERTY(double show_length READ GetShowLength WRITE SetShowLength)
    Q_PROPERTY(double show_width READ GetShowWidth WRITE SetShowWidth)
    Q_PROPERTY(double show_thickness READ GetShowThickness WRITE SetShowThickness)
    Q_PROPERTY(QString polyline_id READ GetPolylineId WRITE SetPolylineId)
    Q_PROPERTY(QString semi_finished_id READ GetSemiFinishedId WRITE SetSemiFinishedId)

public:
    XOpenglMaterialBaseEntity(const QString& windowTypeId, const QString& materialTypeId, const QString& name);
    // Copies the drawable part and the eight columns; the process-drawing label starts at 0.
    XOpenglMaterialBaseEntity(const XOpenglMaterialBaseEntity& other);
    ~XOpenglMaterialBaseEntity() override;

    XOpenglMaterialBaseEntity* Clone() override;

    Q_INVOKABLE const QString& GetMaterialTypeId() const { return materialTypeId_; }
    Q_INVOKABLE XOpenglMaterialBaseEntity& SetMaterialTypeId(const QString& value);
    Q_INVOKABLE const QString& GetPosition() const { return position_; }
    Q_INVOKABLE XOpenglMaterialBaseEntity& SetPosition(const QString& value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XOpenglMaterialBaseEntity& SetSort(int value);
    // The shown length and width are virtual: a derived material may derive them (and the property
    // system then sees its values). The setters store magnitudes.
    Q_INVOKABLE virtual double GetShowLength() const { return showLength_; }
    Q_INVOKABLE virtual XOpenglMaterialBaseEntity& SetShowLength(double value);
    Q_INVOKABLE virtual double GetShowWidth() const { return showWidth_; }
    Q_INVOKABLE virtual XOpenglMaterialBaseEntity& SetShowWidth(double value);
    Q_INVOKABLE double GetShowThickness() const { return showThickness_; }
    Q_INVOKABLE XOpenglMaterialBaseEntity& SetShowThickness(double value);
    Q_INVOKABLE const QString& GetPolylineId() const { return polylineId_; }
    Q_INVOKABLE XOpenglMaterialBaseEntity& SetPolylineId(const QString& value);
    Q_INVOKABLE const QString& GetSemiFinishedId() const { return semiFinishedId_; }
    Q_INVOKABLE XOpenglMaterialBaseEntity& SetSemiFinishedId(const QString& value);

    // Anchor points in world coordinates: J in the plane z = 0, Y in the plane z = -thickness;
    // L/R x = 0 / length, B/T y = 0 / width, C the middle of the length, M of length and width.
    QVector3D GetPointByJCB() const;
    QVector3D GetPointByJLT() const;
    QVector3D GetPointByJM() const;
    QVector3D GetPointByJRB() const;
    QVector3D GetPointByJRT() const;
    QVector3D GetPointByYLB() const;
    QVector3D GetPointByYLT() const;
    QVector3D GetPointByYRB() const;
    QVector3D GetPointByYRT() const;

    int GetProcessDrawMaterialPelSort() const { return processDrawSort_; }
    void SetProcessDrawMaterialPelSort(int value) { processDrawSort_ = value; }

    // The material type of `material_type_id` in the owning window type's enterprise, or null.
    qav::entity::material::XMaterialTypeEntity* GetMaterialTypeEntity() const;
    // The project material that applies to this placement, or null (borrowed pointer).
    qav::entity::produce::XProjectMaterialEntity* GetProjectMaterialEntity() const;

    void GetEntityProperty(QVector<XEntityProperty>& rows) override;
    void ToTitle(XInfo& info) override;
    bool GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info) override;
    bool GetCatchData(XOpenglParam* param, XCatchData* data) override;

protected:
    // What a placed material's drawing does after choosing its colours.
    enum class DrawColors { Draw, Skip, Failed };
    // The colours a placed material draws with: its material type's colour for faces and the view's
    // border colour for edges, faded to the hidden alpha for a hidden or uncounted element (Skip when
    // the view does not show hidden ones), faces in the clear colour for show type 2 when asked, and
    // the highlight colours last. Failed with the name and text 10067 when the material type is
    // missing; Skip without a view parameter record.
    DrawColors GetDrawColors(XOpenglParam* param, QColor& face, QColor& edge, bool clearFacesInShowType2,
                             XInfo& info) const;

private:
    QVector3D GetAnchor(double x, double y, double z) const;
    // Base point, JRB, JLT, JRT, YLB, YRT, YRB, YLT.
    QVector<QVector3D> GetBoxCorners() const;
    QList<qav::entity::produce::XProjectMaterialEntity*> GetProjectMaterialCandidates(
        qav::entity::produce::XProjectMaterialEntity*& firstDefault) const;

    QString materialTypeId_;
    QString position_;
    int sort_ = 0;
    double showLength_ = 1000.0;
    double showWidth_ = 60.0;
    double showThickness_ = 60.0;
    QString polylineId_ = NULL_STRING;
    QString semiFinishedId_ = NULL_STRING;
    int processDrawSort_ = 0;
};

} // namespace qav::core
