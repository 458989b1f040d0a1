// Test fixture: a drawable-like record whose column names are reserved words of SQL dialects.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QByteArray>

namespace qav::test {

// Columns: id, createtime, name, offset (reserved in MariaDB), order (reserved everywhere) and
// image, a byte array.
class XTestSketchEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(double offset READ GetOffset WRITE SetOffset)
    Q_PROPERTY(int order READ GetOrder WRITE SetOrder)
    Q_PROPERTY(QByteArray image READ GetImage WRITE SetImage)

public:
    XTestSketchEntity();
    XTestSketchEntity(const XTestSketchEntity& other) = default;
    XTestSketchEntity* Clone() override { return new XTestSketchEntity(*this); }

    double GetOffset() const { return offset_; }
    XTestSketchEntity& SetOffset(double value);
    int GetOrder() const { return order_; }
    XTestSketchEntity& SetOrder(int value);
    const QByteArray& GetImage() const { return image_; }
    XTestSketchEntity& SetImage(const QByteArray& value);

private:
    double offset_ = 0.0;
    int order_ = 0;
    QByteArray image_;
};

} // namespace qav::test
