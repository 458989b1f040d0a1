// An enterprise: the workshop that owns every other record.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>

namespace qav::entity::print {
class XPrintTemplateEntity;
}

namespace qav::entity::customer {

// The enterprise record and the container of the catalogues loaded for it; so far its print
// templates (owned), which a template fill looks continuation pages up in.
class QAV_CORE_API XEnterpriseEntity : public qav::core::XBaseEntity
{
    Q_OBJECT

public:
    XEnterpriseEntity();
    XEnterpriseEntity(const QString& usersId, const QString& name);
    ~XEnterpriseEntity() override;

    QList<qav::entity::print::XPrintTemplateEntity*>& GetPrintTemplateList() { return printTemplates_; }

private:
    QList<qav::entity::print::XPrintTemplateEntity*> printTemplates_; // owned
};

} // namespace qav::entity::customer
