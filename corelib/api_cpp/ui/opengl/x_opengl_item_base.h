// Common part of the items that drawables hand to the OpenGL views.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_rotation_order.h"
#include <QMap>
#include <QMatrix4x4>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

namespace qav::core {
class XBaseEntity;
class XOpenglBaseEntity;
} // namespace qav::core

namespace qav::ui::custom {

// What every drawn item carries: its vertex floats, the entity that made it (how a view maps a
// picked item back to its entity), its vertices as last projected to normalised device
// coordinates (for picking) and named extra values. Items are plain data: no GL context.
class QAV_CORE_API XOpenglItemBase
{
public:
    XOpenglItemBase() = default;
    explicit XOpenglItemBase(qav::core::XOpenglBaseEntity* entity) : createEntity_(entity) {}
    XOpenglItemBase(const XOpenglItemBase& other) = default;
    XOpenglItemBase& operator=(const XOpenglItemBase& other) = default;
    virtual ~XOpenglItemBase();

    virtual XOpenglItemBase* Clone() const;
    // min x, y, z then max x, y, z; empty when the item has no vertex.
    virtual QVector<float> GetMinAndMax() const;
    virtual void MirrorY(float x0);
    virtual void Rotate(qav::core::XRotationOrder order, float ax, float ay, float az);
    virtual void RotateByPoint(float px, float py, float pz, qav::core::XRotationOrder order, float ax, float ay,
                               float az);
    // Moves every vertex of six floats (position, then texture data); nothing below 1e-5 per axis.
    virtual void Translate(float dx, float dy, float dz);
    virtual void TranslateAndRotate(float tx, float ty, float tz, qav::core::XRotationOrder order, float ax,
                                    float ay, float az);
    virtual void UpdateNormalizedPointList(const QMatrix4x4& pvm);
    virtual bool GetContactByNormalized(const QVector<QVector2D>& area, bool whole, double& depth,
                                        bool& lineContact);

    const QVector<float>& GetVerticesList() const { return verticesList_; }
    qav::core::XOpenglBaseEntity* GetCreateEntity() const { return createEntity_; }
    void SetCreateEntity(qav::core::XOpenglBaseEntity* entity) { createEntity_ = entity; }
    qav::core::XBaseEntity* GetOwnerEntity() const { return ownerEntity_; }
    void SetOwnerEntity(qav::core::XBaseEntity* entity) { ownerEntity_ = entity; }
    const QVector<QVector3D>& GetNormalizedPointList() const { return normalizedPointList_; }
    const QVector3D& GetNormalizedMaxPoint() const { return normalizedMaxPoint_; }
    const QVector3D& GetNormalizedMinPoint() const { return normalizedMinPoint_; }
    const QMap<QString, QVariant>& GetExtraParamMap() const { return extraParamMap_; }
    const QMap<QString, QVariant>& GetExtraParams() const { return extraParamMap_; }
    // An existing key takes the new value.
    XOpenglItemBase* AppendExtraParam(const QMap<QString, QVariant>& params);
    void AppendExtraParam(const QString& key, const QVariant& value) { extraParamMap_.insert(key, value); }

    // Whether the list holds the unordered pair (a, b).
    static bool Contains(const QVector<QPoint>& pairs, int a, int b);
    void TranslateAndRotateByVector3D(const QVector3D& t, qav::core::XRotationOrder order, const QVector3D& angles);

protected:
    // Applies the matrix to the first three floats of every `stride` floats.
    void MapPositions(const QMatrix4x4& matrix, int stride);
    void ProjectPositions(const QMatrix4x4& pvm, int stride);
    QVector<float> MinAndMax(int stride) const;

    QVector<float> verticesList_;

private:
    qav::core::XOpenglBaseEntity* createEntity_ = nullptr; // not owned
    qav::core::XBaseEntity* ownerEntity_ = nullptr;        // not owned
    QVector<QVector3D> normalizedPointList_;
    QVector3D normalizedMaxPoint_;
    QVector3D normalizedMinPoint_;
    QMap<QString, QVariant> extraParamMap_;
};

// The matrices of the item transforms, shared by both item classes (null matrix when skipped).
namespace XOpenglItemMatrix {
bool Below(float a, float b, float c);
QMatrix4x4 Rotation(qav::core::XRotationOrder order, float ax, float ay, float az);
QMatrix4x4 RotationByPoint(float px, float py, float pz, qav::core::XRotationOrder order, float ax, float ay,
                           float az);
QMatrix4x4 TranslationAndRotation(float tx, float ty, float tz, qav::core::XRotationOrder order, float ax, float ay,
                                  float az);
} // namespace XOpenglItemMatrix

} // namespace qav::ui::custom
