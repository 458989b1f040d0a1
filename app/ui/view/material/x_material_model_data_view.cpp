// Loading, previewing and saving the OBJ model of a material or material type.
#include "ui/view/material/x_material_model_data_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/opengl/x_opengl_obj_data.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/widget/x_message_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/opengl/x_material_model_data_opengl_widget.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>
#include <limits>

namespace qav::ui::view {

using namespace qav::core;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XAnButton;
using qav::ui::custom::XMaterialModelDataOpenglWidget;

namespace {

// The colour of a model whose material type is not in the enterprise's list.
const QColor kDefaultModelColor(160, 160, 160);

} // namespace

// Registered under 423, the command that opens it, so the view dock's refresh and the recent list
// reopen the model editor and not the section editor.
XMaterialModelDataView::XMaterialModelDataView(const QString& id, QWidget* parent)
    : XBaseView(423, parent), requestedId(id),
      materialTypeService(qav::service::material::XMaterialTypeService::GetService()),
      materialService(qav::service::material::XMaterialService::GetService())
{
    SetHelpType(59);
    // The same privilege covers both kinds of owner: whether the id belongs to a type or a
    // material is not known until InitUiAndData.
    SetSavePrivilegesTypeList({305});
}

XMaterialModelDataView::~XMaterialModelDataView()
{
    // The preview goes first, while the entities that its slots write to still exist. Left to Qt,
    // it would be deleted as a child after this destructor had already freed them. The pointer is
    // cleared because other methods test it before use.
    delete modelWidget;
    modelWidget = nullptr;
    // At most one of the two is set, and deleting a null pointer does nothing.
    delete materialTypeEntity;
    delete materialEntity;
}

// The enterprise is borrowed, not owned. Set it before InitUiAndData, or a material's model is
// shown in the default colour; without it Save also has no cached entry to update.
void XMaterialModelDataView::SetEnterprise(qav::entity::customer::XEnterpriseEntity* value) { enterprise = value; }

QString XMaterialModelDataView::EditedModelData() const
{
    // Needs a successful InitUiAndData: without a type, the material is used with no null check.
    return materialTypeEntity ? materialTypeEntity->GetModelData() : materialEntity->GetModelData();
}

bool XMaterialModelDataView::InitUiAndData(XInfo& info)
{
    // The id may name a type or a material, so types are asked first and materials only when no
    // type is found. The object found belongs to this view, which deletes it in its destructor.
    materialTypeEntity = materialTypeService.Get(requestedId);
    if (!materialTypeEntity)
        materialEntity = materialService.Get(requestedId);
    // An id that neither service finds stops here, before any widget is built. The added text asks
    // the user to check whether the item is still unsaved.
    if (!materialTypeEntity && !materialEntity) {
        info.Append(10236);
        info.Append(QStringLiteral(":请检查是否未保存"));
        info.SetWarning();
        return false;
    }
    QColor color = kDefaultModelColor;
    if (materialTypeEntity) {
        color = materialTypeEntity->GetColor();
    } else if (enterprise) {
        // A material is drawn in the colour of its type. If the type is not found, the default
        // grey stays.
        if (const XMaterialTypeEntity* type = enterprise->GetMaterialTypeById(materialEntity->GetTypeId()))
            color = type->GetColor();
    }
    // Both branches are cast to the base class because the conditional operator needs one common
    // type. The name and id are then read the same way for either kind.
    XBaseEntity* edited = materialTypeEntity ? static_cast<XBaseEntity*>(materialTypeEntity)
                                             : static_cast<XBaseEntity*>(materialEntity);
    SetTitle(QStringLiteral("Obj模型编辑视图[") + edited->GetName() + QStringLiteral("]"));
    SetEntityId(edited->GetId());
    const QString taskId = XBaseEntity::GetNewId();
    emit SendInitProgress(taskId, GetTitle(), 20);

    mainLayout = new QHBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, this);
    mainLayout->addWidget(splitter);
    const QVector3D insert = materialTypeEntity ? materialTypeEntity->GetSectionInsert3DPoint()
                                                : materialEntity->GetSectionInsert3DPoint();
    // The GL kit lays its overlay and its input box as siblings of the preview, so the preview sits
    // in a page of its own rather than directly in the splitter (which would make them panes).
    auto* previewPage = new QWidget(splitter);
    auto* previewLayout = new QVBoxLayout(previewPage);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    modelWidget = new XMaterialModelDataOpenglWidget(EditedModelData(), insert, color, previewPage);
    previewLayout->addWidget(modelWidget);
    // Lets eventFilter below see the mouse entering the preview.
    modelWidget->installEventFilter(this);
    connect(modelWidget, &XMaterialModelDataOpenglWidget::SendResizeGL, this,
            &XMaterialModelDataView::OpenglWidgetResized);
    connect(modelWidget, &XMaterialModelDataOpenglWidget::OnCurCoordinate, this, &XMaterialModelDataView::CurCoordinate);
    connect(modelWidget, &XMaterialModelDataOpenglWidget::OnChanged, this, &XMaterialModelDataView::OpenglChanged);
    connect(modelWidget, &XMaterialModelDataOpenglWidget::SendSelected, this, &XMaterialModelDataView::OpenglSelected);
    connect(modelWidget, &XMaterialModelDataOpenglWidget::SendCommandMsg, this, &XMaterialModelDataView::SendCommandMsg);
    connect(modelWidget, &XMaterialModelDataOpenglWidget::SendInsertPointCoordChanged, this,
            &XMaterialModelDataView::OnInsertPointCoordChanged);
    // The parameters must be filled in before clearColor is read below, because the button's
    // colour is derived from it.
    if (uiConfigService)
        uiConfigService->InitOpenglParam(modelWidget->GetOpenglParam());
    splitter->addWidget(previewPage);

    const QColor clear = modelWidget->GetOpenglParam()->clearColor;
    // The button takes the inverse of the background so that it stands out: a background of (30,
    // 40, 50) gives (225, 215, 205). As a child of the preview it lies on top of it and is deleted
    // with it.
    panelButton = new XAnButton(QColor(255 - clear.red(), 255 - clear.green(), 255 - clear.blue(), 255), modelWidget);
    panelButton->SetAnState(1);
    panelButton->resize(20, 20);
    connect(panelButton, &XAnButton::BeginAn, this, &XMaterialModelDataView::AnButtonState);

    tabWidget = new qav::ui::custom::XTabWidget(splitter);
    splitter->addWidget(tabWidget);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    // The preview starts with four fifths of the width (the stretch factors act only on resizes).
    splitter->setSizes({4000, 1000});
    objPage = new QWidget(tabWidget);
    objLayout = new QVBoxLayout(objPage);
    objEdit = new qav::ui::custom::XTextEdit(objPage, EditedModelData(), QStringLiteral("obj_data"), 0,
                                             std::numeric_limits<int>::max());
    objLayout->addWidget(objEdit);
    tabWidget->addTab(objPage, QStringLiteral("Obj文本"));
    connect(objEdit, &qav::ui::custom::XTextEdit::TextEdited, this, &XMaterialModelDataView::OnObjDataEditTextEdited);

    // Button 151 is handled by ViewExtendBtn in this class; 41 is passed on to the base class.
    AppendViewExtendBtnList(QList<XLanguageContentType>{41, 151});
    emit SendInitProgress(taskId, GetTitle(), 100);
    return true;
}

void XMaterialModelDataView::StateSwitch(XOpenGLState code)
{
    if (modelWidget)
        modelWidget->StateSwitch(code);
}

void XMaterialModelDataView::ClearPropertySheet()
{
    // The dock's method is called by name, so this class needs no knowledge of the dock's type.
    // The compiler does not check the name or the argument type, and a mismatch shows up only at
    // run time. The empty list leaves the sheet with nothing to show.
    if (QWidget* dock = GetViewDockwidget())
        QMetaObject::invokeMethod(dock, "OnPropertyRefreshAllEntity",
                                  Q_ARG(QList<qav::core::XBaseEntity*>, QList<qav::core::XBaseEntity*>()));
}

bool XMaterialModelDataView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == modelWidget && event->type() == QEvent::Enter)
        ClearPropertySheet();
    // The event is passed on, so the preview still gets its own Enter handling.
    return XBaseView::eventFilter(watched, event);
}

void XMaterialModelDataView::OpenglChanged()
{
    Changed();
    // The sheet may show values from before the change, so it is emptied and not left with old
    // ones.
    ClearPropertySheet();
}

void XMaterialModelDataView::OpenglSelected(const QVector<XBaseEntity*>& entities)
{
    // An empty selection leaves the property sheet as it is. Emptying it is left to
    // ClearPropertySheet, which runs when the mouse enters the preview or the model changes.
    if (entities.isEmpty())
        return;
    if (QWidget* dock = GetViewDockwidget())
        QMetaObject::invokeMethod(dock, "SendPropertyRefreshEntity",
                                  Q_ARG(QVector<qav::core::XBaseEntity*>, entities));
}

void XMaterialModelDataView::CurCoordinate(const QVector3D& p)
{
    // The point (12.5, 0, -3) reads "x:12.5,y:0,z:-3", with at most six significant digits per
    // value.
    const QString text = QStringLiteral("x:") + QString::number(p.x(), 'g', 6) + QStringLiteral(",y:")
                         + QString::number(p.y(), 'g', 6) + QStringLiteral(",z:") + QString::number(p.z(), 'g', 6);
    if (QWidget* dock = GetViewDockwidget())
        QMetaObject::invokeMethod(dock, "OnStatusInfo", Q_ARG(QString, text));
}

void XMaterialModelDataView::OnInsertPointCoordChanged(const QVector3D& p)
{
    // The point goes straight into the edited entity, which is where Save takes it from, both for
    // storing and for the cached entry.
    if (materialTypeEntity)
        materialTypeEntity->SetSectionInsert3DPoint(p);
    else
        materialEntity->SetSectionInsert3DPoint(p);
}

void XMaterialModelDataView::OpenglWidgetResized()
{
    // The resize signal is connected before the button is created, hence the test. The button is
    // 20 wide, so in a preview 800 wide it spans 770 to 790 and keeps a margin of 10 on the right.
    if (panelButton)
        panelButton->move(modelWidget->width() - 30, 10);
}

void XMaterialModelDataView::OnObjDataEditTextEdited(const QVariant& value)
{
    // Text is taken over only when the editor itself sent the signal; a direct call just marks the
    // view as changed. The text is not checked here, so the entity can hold an unreadable model
    // while the user is typing. Save does the checking.
    if (sender() == objEdit) {
        const QString text = value.toString();
        if (materialTypeEntity)
            materialTypeEntity->SetModelData(text);
        else
            materialEntity->SetModelData(text);
        modelWidget->SetObjText(text);
    }
    Changed();
}

void XMaterialModelDataView::AnButtonState(XAnButton::AnState state)
{
    // The splitter scales these sizes to its real width, so {1, 0} gives the preview everything
    // and collapses the text pane. State 0 brings the text back at 60 to 40, for example 600 and
    // 400 in a view 1000 wide.
    if (state != 0)
        splitter->setSizes({1, 0});
    else
        splitter->setSizes({int(width() * 0.6), int(width() * 0.4)});
}

bool XMaterialModelDataView::PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names,
                                             const QVector<QVariant>& values, XInfo& info)
{
    // The preview applies the values and fills `info`. The view is marked as changed only if the
    // preview reports a change.
    const bool changed = modelWidget && modelWidget->PropertyChanged(ids, names, values, info);
    if (changed)
        Changed();
    return changed;
}

void XMaterialModelDataView::PropertySelectedEntity(const QString& id)
{
    if (modelWidget)
        modelWidget->SelectedEntity(id);
}

void XMaterialModelDataView::ViewExtendBtn(const QString& caption)
{
    // Captions are compared in the current language, the same way the button's text is produced.
    // Every other caption goes to the base class.
    if (caption != XLanguage::Tr(151)) {
        XBaseView::ViewExtendBtn(caption);
        return;
    }
    qav::ui::custom::XMessageBox box(XLanguage::Tr(18), XLanguage::Tr(10009), QString(), false, this);
    // The buffer is updated only after the user answers Yes. Save makes the same call without
    // asking.
    if (qav::ui::custom::XModalHook::Exec(&box) == QMessageBox::Yes)
        modelWidget->UpdateBuffer();
}

void XMaterialModelDataView::Save()
{
    if (!modelWidget)
        return;
    // Insert points are written to the entity by a slot, so one that the preview reports during
    // this call is already in place when the entity is saved.
    modelWidget->UpdateBuffer();
    // A text the preview cannot read is not stored: the reader's message tells why.
    XInfo parse;
    qav::ui::custom::XOpenglObjData check;
    // The text is parsed into a throwaway object, used only for its verdict. On failure nothing is
    // logged or stored, and the text stays in the editor to be corrected.
    check.Load(EditedModelData(), parse);
    if (!parse.GetIsFunResult()) {
        parse.SetError();
        emit SendCommandMsg(parse);
        return;
    }
    XBaseEntity* edited = materialTypeEntity ? static_cast<XBaseEntity*>(materialTypeEntity)
                                             : static_cast<XBaseEntity*>(materialEntity);
    if (usersLogService)
        usersLogService->Info(edited);
    XInfo info;
    // A failed save returns before the cached entry is touched, so the enterprise does not show a
    // model that was not stored.
    if (!edited->Save(info)) {
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // The cached entry gets the saved model and insert point, so a later save of the cached owner
    // (the section editor saves it) keeps both.
    if (enterprise && materialTypeEntity) {
        // The cached entry is found by id and may be missing; the save itself has already
        // succeeded by then. Its other fields are left as they are.
        if (XMaterialTypeEntity* cached = enterprise->GetMaterialTypeById(edited->GetId())) {
            cached->SetModelData(materialTypeEntity->GetModelData());
            cached->SetSectionInsert3DPoint(materialTypeEntity->GetSectionInsert3DPoint());
        }
    } else if (enterprise && materialEntity) {
        if (XMaterialEntity* cached =
                XBeanTool::GetEntityById<XMaterialEntity>(enterprise->GetMaterialList(), edited->GetId())) {
            cached->SetModelData(materialEntity->GetModelData());
            cached->SetSectionInsert3DPoint(materialEntity->GetSectionInsert3DPoint());
        }
    }
    // Reached only after the entity has been stored, so the early returns above never run the base
    // class's part of saving.
    XBaseView::Save();
}

} // namespace qav::ui::view
