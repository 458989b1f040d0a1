// A node of an enterprise's classification trees (storehouses, customers, departments).
#pragma once
#include "api_cpp/entity/x_tree_item_base_entity.h"

namespace qav::entity::jxc {

// One classification node; a user's department is such a node. So far only what the user and
// customer records read: the node's columns and its stand-alone copy.
class QAV_CORE_API XJxcClassifyEntity : public qav::core::XTreeItemBaseEntity
{
    Q_OBJECT

public:
    XJxcClassifyEntity();
    XJxcClassifyEntity(const QString& enterpriseId, const QString& name, const QString& remark);
    XJxcClassifyEntity(const XJxcClassifyEntity& other);
    ~XJxcClassifyEntity() override;

    // A copy with the same id and columns, without parent and children.
    XJxcClassifyEntity* Clone() override;
};

} // namespace qav::entity::jxc
