// A picture attached to a process drawing.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::produce {

// So far its columns; what the services do with it comes with them.
class QAV_CORE_API XProcessDrawImgEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString process_draw_id READ GetProcessDrawId WRITE SetProcessDrawId)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)

public:
    XProcessDrawImgEntity();
    XProcessDrawImgEntity(const XProcessDrawImgEntity& other);
    XProcessDrawImgEntity* Clone() override { return new XProcessDrawImgEntity(*this); }

    Q_INVOKABLE const QString& GetProcessDrawId() const { return processDrawId_; }
    Q_INVOKABLE XProcessDrawImgEntity& SetProcessDrawId(const QString& value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XProcessDrawImgEntity& SetSort(int value);

private:
    QString processDrawId_ = qav::core::NULL_STRING;
    int sort_ = 0;
};

} // namespace qav::entity::produce
