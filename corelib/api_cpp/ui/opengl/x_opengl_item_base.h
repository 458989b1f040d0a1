// Common part of the items that drawables hand to the OpenGL views.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMap>
#include <QMatrix4x4>
#include <QString>
#include <QVariant>

namespace qav::core {
class XOpenglBaseEntity;
} // namespace qav::core

namespace qav::ui::custom {

// What every drawn item carries besides its vertices: the entity that made it (how a view maps a
// picked item back to its entity) and named extra values. Items are plain data: no GL context.
class QAV_CORE_API XOpenglItemBase
{
public:
    explicit XOpenglItemBase(qav::core::XOpenglBaseEntity* entity) : createEntity_(entity) {}
    XOpenglItemBase(const XOpenglItemBase& other) = default;
    XOpenglItemBase& operator=(const XOpenglItemBase& other) = default;
    virtual ~XOpenglItemBase();

    qav::core::XOpenglBaseEntity* GetCreateEntity() const { return createEntity_; }
    void SetCreateEntity(qav::core::XOpenglBaseEntity* entity) { createEntity_ = entity; }
    // An existing key is replaced.
    void AppendExtraParam(const QString& key, const QVariant& value) { extraParams_.insert(key, value); }
    const QMap<QString, QVariant>& GetExtraParams() const { return extraParams_; }
    const QMap<QString, QVariant>& GetExtraParamMap() const { return extraParams_; }

    // Moves every vertex by the vector.
    virtual void Translate(float dx, float dy, float dz) = 0;
    // Multiplies every vertex position by the matrix, in place.
    virtual void LeftMatrix(const QMatrix4x4& matrix) = 0;

private:
    qav::core::XOpenglBaseEntity* createEntity_ = nullptr; // not owned
    QMap<QString, QVariant> extraParams_;
};

} // namespace qav::ui::custom
