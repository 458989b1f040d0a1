// A customer's project (building order) with its jobs and the materials it prices.
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_entity_menu.h"
#include "api_cpp/entity/customer/x_owned_list.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/produce/x_project_param_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/customer/x_project_service.h"

namespace qav::entity::customer {

using qav::core::XInfo;
using qav::core::XLanguage;

// Builds, copies and destroys a project record together with what it holds by pointer: its
// customer, jobs, batches, materials, params, costs and unit prices. The appenders, and the list
// setters for jobs and batches, keep null entries out, and the lookups rely on that when they walk
// jobs and batches without checking. Drawings are reached through the batches and door-window
// instances through the jobs. Menu, property rows and text are built from the current fields on
// each call, and the customer's name appears in rows and text only after SetCustomerEntity has
// supplied a customer. Saving is handed to the project service.
XProjectEntity::XProjectEntity() : XProjectEntity(QString()) {}
XProjectEntity::XProjectEntity(QString enterpriseId) : XProjectEntity(enterpriseId, QString()) {}
XProjectEntity::XProjectEntity(QString enterpriseId, QString name) : XProjectEntity(enterpriseId, name, QString()) {}
XProjectEntity::XProjectEntity(QString enterpriseId, QString name, QString remark)
    : XProjectEntity(enterpriseId, name, remark, QDateTime::currentDateTime())
{
}

// The shorter constructors end up here one default at a time, so a project made from an enterprise
// id alone gets an empty name, an empty remark and the current time.
XProjectEntity::XProjectEntity(const QString& enterpriseId, const QString& name, const QString& remark,
                               const QDateTime& datetime)
{
    SetEntityName(3);
    SetEditPrivilegesTypeList({1});
    SetEnterpriseId(enterpriseId);
    SetName(name);
    SetRemark(remark);
    SetDatetime(datetime);
    SetCustomerId(qav::core::NULL_STRING);
}

// The copy keeps customerId_ but leaves customer_ null, so it names the same customer without
// holding the object. Batches, like jobs, are not taken over.
XProjectEntity::XProjectEntity(const XProjectEntity& other) : XBaseEntity(other), enterprise_(other.enterprise_)
{
    // Repeated from the main constructor, because the copy constructor does not delegate to it.
    SetEntityName(3);
    SetEditPrivilegesTypeList({1});
    enterpriseId_ = other.enterpriseId_;
    customerId_ = other.customerId_;
    remark_ = other.remark_;
    datetime_ = other.datetime_;
    // The clones go through the appender so that their parent link points to this copy, not to the
    // source project.
    for (auto* material : CloneList(other.projectMaterials_))
        AppendProjectMaterial(material);
    // These three lists are assigned directly, as their entries get no parent link in this class.
    projectParams_ = CloneList(other.projectParams_);
    projectCosts_ = CloneList(other.projectCosts_);
    projectUnitPrices_ = CloneList(other.projectUnitPrices_);
}

// Pointers handed out by the getters and lookups for owned records end with the project.
// enterprise_ is left alone because it is only borrowed.
XProjectEntity::~XProjectEntity()
{
    delete customer_;
    qDeleteAll(engineerings_);
    qDeleteAll(batches_);
    qDeleteAll(projectMaterials_);
    qDeleteAll(projectParams_);
    qDeleteAll(projectCosts_);
    qDeleteAll(projectUnitPrices_);
}

// The column text in each setter matches the Q_PROPERTY name in the header, so a renamed column
// has to change in both places.
X_COLUMN_SETTER(XProjectEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XProjectEntity, SetCustomerId, const QString&, customerId_, "customer_id")
X_COLUMN_SETTER(XProjectEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XProjectEntity, SetDatetime, const QDateTime&, datetime_, "datetime")
X_COLUMN_SETTER(XProjectEntity, SetMakeCraft, const QString&, makeCraft_, "make_craft")
X_COLUMN_SETTER(XProjectEntity, SetInstallCraft, const QString&, installCraft_, "install_craft")

XProjectEntity& XProjectEntity::SetCustomerEntity(XCustomerEntity* customer)
{
    // Passing the held customer again must not delete it, or customer_ would dangle. Passing null
    // deletes the held one and leaves the project without a customer object; customerId_ is not
    // touched either way.
    if (customer != customer_)
        delete customer_;
    customer_ = customer;
    return *this;
}

XProjectEntity& XProjectEntity::SetEngineeringList(const QList<XEngineeringEntity*>& jobs)
{
    ReplaceOwnedList(engineerings_, jobs);
    // Nulls go before the loop, which dereferences every entry, as the id lookups do later.
    engineerings_.removeAll(nullptr);
    for (XEngineeringEntity* job : qAsConst(engineerings_))
        job->SetParentProject(this);
    return *this;
}

XProjectEntity& XProjectEntity::AppendEngineering(XEngineeringEntity* job)
{
    // Duplicates are judged by pointer, not by id: appending the same job twice leaves one entry,
    // while two objects with equal ids both stay. A pointer listed twice would be deleted twice by
    // the destructor.
    if (job && !engineerings_.contains(job)) {
        job->SetParentProject(this);
        engineerings_.append(job);
    }
    return *this;
}

XProjectEntity& XProjectEntity::SetBatchList(const QList<qav::entity::produce::XBatchEntity*>& batches)
{
    ReplaceOwnedList(batches_, batches);
    batches_.removeAll(nullptr);
    for (qav::entity::produce::XBatchEntity* batch : qAsConst(batches_))
        batch->SetParentProject(this);
    return *this;
}

XProjectEntity& XProjectEntity::AppendBatch(qav::entity::produce::XBatchEntity* batch)
{
    if (batch && !batches_.contains(batch)) {
        batch->SetParentProject(this);
        batches_.append(batch);
    }
    return *this;
}

qav::entity::produce::XBatchEntity* XProjectEntity::GetBatchById(const QString& id) const
{
    for (qav::entity::produce::XBatchEntity* batch : batches_) {
        if (batch->GetId() == id)
            return batch;
    }
    return nullptr;
}

// Gathers the drawings of every batch anew on each call, so many lookups in a row are better
// served by one list kept by the caller.
qav::entity::produce::XProcessDrawEntity* XProjectEntity::GetProcessDrawById(const QString& id) const
{
    for (qav::entity::produce::XProcessDrawEntity* drawing : GetProcessDrawListByBatch()) {
        if (drawing->GetId() == id)
            return drawing;
    }
    return nullptr;
}

QList<qav::entity::produce::XProcessDrawEntity*> XProjectEntity::GetProcessDrawListByBatch() const
{
    QList<qav::entity::produce::XProcessDrawEntity*> all;
    // Batch order, then each batch's own order: batches with 2 and 3 drawings give 5 entries, the
    // first batch's at indexes 0 and 1.
    for (qav::entity::produce::XBatchEntity* batch : batches_)
        all += batch->GetProcessDrawList();
    return all;
}

void XProjectEntity::AppendProjectMaterial(qav::entity::produce::XProjectMaterialEntity* material)
{
    // A material already listed returns early, so its parent link is not set again.
    if (!material || projectMaterials_.contains(material))
        return;
    material->SetParentProject(this);
    projectMaterials_.append(material);
}

XProjectEntity& XProjectEntity::SetProjectMaterialList(const QList<qav::entity::produce::XProjectMaterialEntity*>& materials)
{
    ReplaceOwnedList(projectMaterials_, materials);
    return *this;
}

void XProjectEntity::AppendProjectParam(qav::entity::produce::XProjectParamEntity* param)
{
    if (param && !projectParams_.contains(param))
        projectParams_.append(param);
}

// Entries given here are deleted with the project, so the caller must not delete them afterwards.
XProjectEntity& XProjectEntity::SetProjectParamList(const QList<qav::entity::produce::XProjectParamEntity*>& params)
{
    ReplaceOwnedList(projectParams_, params);
    return *this;
}

XProjectEntity& XProjectEntity::SetProjectCostList(const QList<qav::entity::produce::XProjectCostEntity*>& costs)
{
    ReplaceOwnedList(projectCosts_, costs);
    return *this;
}

XProjectEntity& XProjectEntity::SetProjectUnitPriceList(const QList<qav::entity::produce::XProjectUnitPriceEntity*>& prices)
{
    ReplaceOwnedList(projectUnitPrices_, prices);
    return *this;
}

XEngineeringEntity* XProjectEntity::GetEngineering(const QString& id) const
{
    for (XEngineeringEntity* job : engineerings_) {
        if (job->GetId() == id)
            return job;
    }
    return nullptr;
}

qav::entity::doorwindow::XDoorWindowEntity* XProjectEntity::GetDoorWindowById(const QString& id) const
{
    // Searches job by job, so if two jobs hold an instance with the same id, the one in the
    // earlier job is returned.
    for (XEngineeringEntity* job : engineerings_) {
        for (auto* doorWindow : job->GetDoorWindowList()) {
            if (doorWindow->GetId() == id)
                return doorWindow;
        }
    }
    return nullptr;
}

QList<qav::entity::doorwindow::XDoorWindowEntity*> XProjectEntity::GetDoorWindowListByEngineering() const
{
    QList<qav::entity::doorwindow::XDoorWindowEntity*> all;
    for (XEngineeringEntity* job : engineerings_)
        all += job->GetDoorWindowList();
    return all;
}

// A null parent leaves the menu to the caller to delete; otherwise Qt deletes it with the parent.
QMenu* XProjectEntity::GetMenu(QWidget* parent) const
{
    auto* menu = new QMenu(parent);
    const QString id = GetId();
    AddEntityAction(menu, XLanguage::Tr(79), 3, &id);
    QMenu* create = menu->addMenu(XLanguage::Tr(2));
    // The only entry without an id: it neither needs type 1 nor carries "curEntityId", unlike the
    // other entries, which act on this project.
    AddEntityAction(create, XLanguage::Tr(3), 1, nullptr);
    AddEntityAction(create, XLanguage::Tr(5), 101, &id);
    AddEntityAction(create, XLanguage::Tr(287), 201, &id);
    AddEntityAction(menu, XLanguage::Tr(77), 2, &id);
    return menu;
}

void XProjectEntity::GetEntityProperty(QVector<qav::core::XEntityProperty>& rows)
{
    XBaseEntity::GetEntityProperty(rows);
    // Without a loaded customer the row is left out, so later rows move up by one; callers should
    // not count on fixed positions.
    if (customer_)
        rows.append(qav::core::XEntityProperty({44}, QString(), customer_->GetName(), {}, true, 0, 0, QString()));
    rows.append(qav::core::XEntityProperty({256}, QStringLiteral("datetime"), datetime_, {}, false, 0, 0, QString()));
    rows.append(qav::core::XEntityProperty({46}, QStringLiteral("remark"), remark_, {}, false, 0, 200, QString()));
}

void XProjectEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    // The base class writes first, and its outcome in info decides whether the project's own part
    // follows.
    if (!info.GetIsFunResult())
        return;
    // Gives one bracketed piece per field: a remark "abc" becomes "[", the caption for 46,
    // "=abc]". An empty value still gives its caption and "=".
    const auto pair = [](qav::core::XLanguageContentType id, const QString& value) {
        return QLatin1Char('[') + XLanguage::Tr(id) + QLatin1Char('=') + value + QLatin1Char(']');
    };
    QString text;
    if (customer_)
        text += pair(44, customer_->GetName());
    text += pair(46, remark_) + pair(256, datetime_.toString(Qt::TextDate)) + pair(274, makeCraft_) +
            pair(275, installCraft_);
    info.Append(text);
}

bool XProjectEntity::Save(XInfo& info)
{
    return qav::service::customer::XProjectService::GetService().Save(this, false, info);
}

} // namespace qav::entity::customer
