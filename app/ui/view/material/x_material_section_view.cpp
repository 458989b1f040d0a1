// Loading, editing and saving the cross-section of a material or material type.
#include "ui/view/material/x_material_section_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/widget/x_message_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/opengl/x_material_section_opengl_widget.h"
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace qav::ui::view {

using namespace qav::core;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::material::XSectionPolylineEntity;
using qav::ui::custom::XMaterialSectionOpenglWidget;

// Edits the cross-section outlines and the two reference points of one owner, which is either a
// material type or a material. InitUiAndData finds the owner, loads its outlines and builds the
// drawing widget on the view's own outline list, so the enterprise must be set before it runs. The
// widget's signals then feed the pending points, the changed mark and the property dock. Save
// checks the outlines, writes owner and outlines in one transaction and only then hands copies of
// the outlines to the cached owner.
XMaterialSectionView::XMaterialSectionView(const QString& ownerId, QWidget* parent)
    : XBaseView(410, parent), ownerId(ownerId),
      sectionPolylineService(qav::service::material::XSectionPolylineService::GetService())
{
    SetHelpType(59);
    SetSavePrivilegesTypeList({305});
}

XMaterialSectionView::~XMaterialSectionView()
{
    // As a child widget it would otherwise be freed by the QWidget base destructor, which runs
    // after the member list it holds a pointer to has been destroyed.
    delete sectionWidget; // before the outlines it points at
    sectionWidget = nullptr;
    qDeleteAll(sectionPolylines);
}

// Has to be called before InitUiAndData: both owner lookups go through the enterprise, and without
// it the view refuses to open. The view does not own it.
void XMaterialSectionView::SetEnterprise(qav::entity::customer::XEnterpriseEntity* value) { enterprise = value; }

XBaseEntity* XMaterialSectionView::Owner() const
{
    // The flag decides, not the pointers: in material mode materialType may be set as well, to the
    // material's type. Both branches are cast because the conditional operator needs one common
    // type.
    return isTypeMode ? static_cast<XBaseEntity*>(materialType) : static_cast<XBaseEntity*>(material);
}

QVector2D XMaterialSectionView::OwnerInsertPoint() const
{
    return isTypeMode ? materialType->GetSectionInsertPoint() : material->GetSectionInsertPoint();
}

QVector2D XMaterialSectionView::OwnerNeutralAxisPoint() const
{
    return isTypeMode ? materialType->GetSectionNeutralAxisPoint() : material->GetSectionNeutralAxisPoint();
}

// Changes the cached owner in memory only. SaveInOneTransaction uses it twice, to apply the
// pending points and to put the old ones back.
void XMaterialSectionView::SetOwnerPoints(const QVector2D& insert, const QVector2D& neutral)
{
    if (isTypeMode) {
        materialType->SetSectionInsertPoint(insert);
        materialType->SetSectionNeutralAxisPoint(neutral);
    } else {
        material->SetSectionInsertPoint(insert);
        material->SetSectionNeutralAxisPoint(neutral);
    }
}

// The id says nothing about its kind, so it is looked up among the types first and among the
// materials second. The failing return comes before any progress message or widget, so nothing has
// to be undone.
bool XMaterialSectionView::InitUiAndData(XInfo& info)
{
    QString paramText;
    if (enterprise)
        materialType = enterprise->GetMaterialTypeById(ownerId);
    if (materialType) {
        isTypeMode = true;
        paramText = materialType->GetMaterialParamDetails({});
    } else {
        if (enterprise)
            material = XBeanTool::GetEntityById<XMaterialEntity>(enterprise->GetMaterialList(), ownerId);
        if (!material) {
            X_LOG_INFO << QStringLiteral("XMaterialSectionView::InitUiAndData没有查询到物品类型和物品");
            info.Append(10236);
            return false;
        }
        isTypeMode = false;
        // In material mode the type is needed just to word the parameter values. If it is not
        // found, the text stays empty and no parameter label is made.
        materialType = enterprise->GetMaterialTypeById(material->GetTypeId());
        if (materialType)
            paramText = materialType->GetMaterialParamDetails(material->GetMaterialParamValueList());
    }
    XBaseEntity* owner = Owner();
    SetTitle(XLanguage::Tr(1411) + QStringLiteral("[") + owner->GetName() + QStringLiteral("]"));
    SetEntityId(owner->GetId());
    const QString taskId = XBaseEntity::GetNewId();
    // The same task id goes out again with 100 at the end, which ties both messages to one
    // progress entry.
    emit SendInitProgress(taskId, GetTitle(), 20);

    qDeleteAll(sectionPolylines);
    // An outline refers to its owner through one of two columns, so the column queried has to
    // follow the mode.
    sectionPolylines = isTypeMode ? sectionPolylineService.GetAll(QStringLiteral("material_type_id"), owner->GetId())
                                  : sectionPolylineService.GetAll(QStringLiteral("material_id"), owner->GetId());
    sectionPolylineService.QueryParam(sectionPolylines, XBeanTool::InitLoadMap({QStringLiteral("point")}));
    // The pending points start equal to the owner's, so a save without any move writes the same
    // values back.
    insertPoint = OwnerInsertPoint();
    neutralAxisPoint = OwnerNeutralAxisPoint();

    layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!paramText.isEmpty()) {
        paramLabel = new QLabel(XLanguage::Tr(239) + QStringLiteral(":") + paramText, this);
        paramLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        layout->addWidget(paramLabel);
    }
    // One of the two ids is filled and the other empty, according to the mode. The widget gets the
    // address of the member list and not a copy, so it works on the very outlines that Save
    // writes.
    sectionWidget = new XMaterialSectionOpenglWidget(isTypeMode ? owner->GetId() : QString(),
                                                     isTypeMode ? QString() : owner->GetId(), insertPoint,
                                                     neutralAxisPoint, &sectionPolylines, this);
    sectionWidget->SetEnterpriseId(enterprise ? enterprise->GetId() : GetEnterpriseId());
    // Needed for eventFilter to see the mouse enter the drawing.
    sectionWidget->installEventFilter(this);
    sectionWidget->SetDefDrawSpaceSize(QVector3D(150, 150, 150));
    connect(sectionWidget, &XMaterialSectionOpenglWidget::OnCurCoordinate, this, &XMaterialSectionView::CurCoordinate);
    connect(sectionWidget, &XMaterialSectionOpenglWidget::OnChanged, this, &XMaterialSectionView::OpenglChanged);
    connect(sectionWidget, &XMaterialSectionOpenglWidget::SendSelected, this, &XMaterialSectionView::OpenglSelected);
    connect(sectionWidget, &XMaterialSectionOpenglWidget::SendCommandMsg, this, &XMaterialSectionView::SendCommandMsg);
    connect(sectionWidget, &XMaterialSectionOpenglWidget::SendInsertPointCoordChanged, this,
            &XMaterialSectionView::OnInsertPointCoordChanged);
    connect(sectionWidget, &XMaterialSectionOpenglWidget::SendNeutralAxisChanged, this,
            &XMaterialSectionView::OnNeutralAxisPointCoordChanged);
    if (uiConfigService)
        uiConfigService->InitOpenglParam(sectionWidget->GetOpenglParam());
    layout->addWidget(sectionWidget);
    AppendViewExtendBtnList(QList<XLanguageContentType>{41, 151});
    emit SendInitProgress(taskId, GetTitle(), 100);
    return true;
}

void XMaterialSectionView::StateSwitch(XOpenGLState code)
{
    // The widget is null until InitUiAndData has built it, and a state switch before that is
    // dropped.
    if (sectionWidget)
        sectionWidget->StateSwitch(code);
}

void XMaterialSectionView::EmitStatus(const QString& text)
{
    // The slot is called by name, so a misspelt name or a different argument type is not caught at
    // build time; it shows up as a runtime warning and a call that does nothing.
    if (QWidget* dock = GetViewDockwidget())
        QMetaObject::invokeMethod(dock, "OnStatusInfo", Q_ARG(QString, text));
}

void XMaterialSectionView::CurCoordinate(const QVector3D& p)
{
    // Six significant digits: 1234.5678 shows as 1234.57, and 1234567 as 1.23457e+06.
    EmitStatus(QStringLiteral("x:") + QString::number(p.x(), 'g', 6) + QStringLiteral(",y:")
               + QString::number(p.y(), 'g', 6) + QStringLiteral(",z:") + QString::number(p.z(), 'g', 6));
}

// The reference points wait in the view until the save; the cached owner keeps its stored values.
void XMaterialSectionView::OnInsertPointCoordChanged(const QVector2D& p) { insertPoint = p; }

void XMaterialSectionView::OnNeutralAxisPointCoordChanged(const QVector2D& p) { neutralAxisPoint = p; }

void XMaterialSectionView::RefreshPropertyAllEntity()
{
    // Outlines marked as deleted stay in the member list so that Save can still process them,
    // therefore they have to be filtered out before the dock shows the list.
    QList<XBaseEntity*> shown;
    for (XSectionPolylineEntity* polyline : qAsConst(sectionPolylines)) {
        if (!polyline->GetIsDelEntityState())
            shown.append(polyline);
    }
    if (QWidget* dock = GetViewDockwidget())
        QMetaObject::invokeMethod(dock, "OnPropertyRefreshAllEntity", Q_ARG(QList<qav::core::XBaseEntity*>, shown));
}

void XMaterialSectionView::OpenglChanged()
{
    Changed();
    RefreshPropertyAllEntity();
}

void XMaterialSectionView::OpenglSelected(const QVector<XBaseEntity*>& entities)
{
    // An empty selection leaves the dock showing what it showed before.
    if (entities.isEmpty())
        return;
    if (QWidget* dock = GetViewDockwidget())
        QMetaObject::invokeMethod(dock, "SendPropertyRefreshEntity",
                                  Q_ARG(QVector<qav::core::XBaseEntity*>, entities));
}

bool XMaterialSectionView::eventFilter(QObject* watched, QEvent* event)
{
    // Refreshes the dock whenever the mouse enters the drawing. The event is still passed on to
    // the base class, so the widget handles it as usual.
    if (watched == sectionWidget && event->type() == QEvent::Enter)
        RefreshPropertyAllEntity();
    return XBaseView::eventFilter(watched, event);
}

bool XMaterialSectionView::PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names,
                                           const QVector<QVariant>& values, XInfo& info)
{
    // The widget applies the edit to the outlines. If it refuses, the view is not marked as
    // changed and the caller gets false.
    if (!sectionWidget || !sectionWidget->PropertyChanged(ids, names, values, info))
        return false;
    Changed();
    return true;
}

void XMaterialSectionView::PropertySelectedEntity(const QString& id)
{
    if (sectionWidget)
        sectionWidget->SelectedEntity(id);
}

void XMaterialSectionView::ViewExtendBtn(const QString& caption)
{
    if (caption != XLanguage::Tr(151)) {
        XBaseView::ViewExtendBtn(caption);
        return;
    }
    qav::ui::custom::XMessageBox box(XLanguage::Tr(18), XLanguage::Tr(10009), QString(), false, this);
    // Yes is the default button, so the Enter key confirms the clearing.
    box.setDefaultButton(box.GetYesButton());
    if (qav::ui::custom::XModalHook::Exec(&box) != QMessageBox::Yes)
        return;
    // Marks the outlines and leaves them in the list; the database is not touched before Save.
    for (XSectionPolylineEntity* polyline : qAsConst(sectionPolylines))
        polyline->SetEntityDel();
    sectionWidget->UpdateBuffer();
    Changed();
}

// Nothing to undo: pending points live in this view, the outlines are freed by its destructor, and
// the cached owner is altered nowhere but in the save.
void XMaterialSectionView::Close() {}

// Stops at the first outline that is not a simple polygon. Deleted outlines and those with fewer
// than three points are passed over. For an outline named 2 with 5 points the added message reads
// 第2个多边形，包含5个点.
bool XMaterialSectionView::CheckOutlines(XInfo& info)
{
    for (XSectionPolylineEntity* polyline : qAsConst(sectionPolylines)) {
        if (polyline->GetIsDelEntityState() || polyline->GetPointSize() < 3)
            continue;
        QVector<QVector2D> points;
        polyline->GetPointList(points);
        // A separate result object keeps the caller's info free of text from outlines that pass.
        XInfo check;
        XGeometricTool::GetIsSimplePolyline(points, check);
        if (!check.GetIsFunResult()) {
            info.Append(check);
            info.Append(QStringLiteral("第") + polyline->GetName() + QStringLiteral("个多边形，包含")
                        + QString::number(polyline->GetPointSize()) + QStringLiteral("个点"));
            info.SetError();
            info.SetIsFunResult(false);
            return false;
        }
    }
    return true;
}

// The owner with its new reference points and every outline are written together; on any failure
// the transaction rolls back and the cached owner gets its old reference points again.
bool XMaterialSectionView::SaveInOneTransaction(XInfo& info)
{
    // Read before SetOwnerPoints overwrites them; they are the only copy to restore from.
    const QVector2D oldInsert = OwnerInsertPoint();
    const QVector2D oldNeutral = OwnerNeutralAxisPoint();
    SetOwnerPoints(insertPoint, neutralAxisPoint);
    bool saved = false;
    {
        // The inner block ends the guard's life before the points are restored, so an uncommitted
        // transaction is over by then.
        XTransactionGuard guard;
        saved = Owner()->Save(info);
        // The first outline that fails ends the loop, and the commit below is then skipped.
        for (int i = 0; saved && i < sectionPolylines.size(); ++i)
            saved = sectionPolylines.at(i)->Save(info);
        // A commit that fails counts as a failed save, even though each single write succeeded.
        if (saved && guard.GetIsActive() && !guard.Commit()) {
            qav::core::XTransactionOutcome::AppendLastError(info);
            saved = false;
        }
    }
    if (!saved) {
        SetOwnerPoints(oldInsert, oldNeutral);
        info.SetError();
        info.SetIsFunResult(false);
    }
    return saved;
}

void XMaterialSectionView::Save()
{
    if (!sectionWidget)
        return;
    // Copied one by one because a list of derived pointers does not convert to a list of base
    // pointers. The log is written before the checks, so a refused save has been logged too.
    QList<XBaseEntity*> logged;
    for (XSectionPolylineEntity* polyline : qAsConst(sectionPolylines))
        logged.append(polyline);
    if (usersLogService)
        usersLogService->Info(logged);
    XInfo info;
    // The geometry check comes first, so a bad outline is refused before a transaction is opened.
    if (!CheckOutlines(info) || !SaveInOneTransaction(info)) {
        // Makes sure the user sees some text even when the failing step gave none.
        if (info.GetIsEmpty())
            info.Append(QStringLiteral("截面保存失败"));
        emit SendCommandMsg(info);
        return;
    }
    // The view frees its own outlines in the destructor, so the cached owner must get separate
    // copies or it would keep dangling pointers. Outlines marked as deleted are left out.
    QList<XSectionPolylineEntity*> clones;
    for (XSectionPolylineEntity* polyline : qAsConst(sectionPolylines)) {
        if (!polyline->GetIsDelEntityState())
            clones.append(polyline->Clone());
    }
    sectionWidget->UpdateBuffer();
    if (isTypeMode) {
        materialType->SetSectionPolylineList(clones);
        materialType->InitSectionPolylineListByShell();
    } else {
        material->SetSectionPolylineList(clones);
        material->InitSectionPolylineListByShell();
    }
    // Reached only after a successful commit; both failures return earlier.
    XBaseView::Save();
}

} // namespace qav::ui::view
