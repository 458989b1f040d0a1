// Picker of stock batches of the enterprise.
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using qav::core::XLanguage;
using qav::entity::jxc::XInStorageItemEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialExtendUnitEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableScreen;
using qav::ui::custom::XTableUnit;

namespace qav::ui::dialog {

namespace {
// Quantities within this distance of 0 count as exhausted; anything else (0.6 left, or a negative
// remainder that needs attention) stays listed.
constexpr double EXHAUSTED = 1e-9;

XMaterialEntity* MaterialOf(const XInStorageItemEntity* batch)
{
    if (!qav::X_APPLICATION.enterprise)
        return nullptr;
    QString id = batch->GetMaterialId();
    if (batch->GetTypeToEnum() == 0)
        id = batch->GetApplyCostItemEntity() ? batch->GetApplyCostItemEntity()->GetMaterialId() : QString();
    for (XMaterialEntity* material : qav::X_APPLICATION.enterprise->GetMaterialList())
        if (material->GetId() == id)
            return material;
    return nullptr;
}

XMaterialTypeEntity* TypeOf(const XMaterialEntity* material)
{
    if (!material || !qav::X_APPLICATION.enterprise)
        return nullptr;
    for (XMaterialTypeEntity* type : qav::X_APPLICATION.enterprise->GetMaterialTypeList())
        if (type->GetId() == material->GetTypeId())
            return type;
    return nullptr;
}

QList<XMaterialExtendUnitEntity*> UnitsOf(const XMaterialEntity* material)
{
    return material ? material->GetMaterialExtendUnitList() : QList<XMaterialExtendUnitEntity*>();
}

QString Number(double value) { return QString::number(value, 'g', 6); }

QString TypeChoiceTitle(int type)
{
    switch (type) {
    case 0:
        return XLanguage::Tr(1066);
    case 1:
        return XLanguage::Tr(791);
    case 2:
        return XLanguage::Tr(515);
    default:
        return QString();
    }
}

// The key of a batch within its type: the material for cost applications (by their line when it is
// loaded) and other goods, the semi-finished good for semi-finished batches.
QString OrderKey(const XInStorageItemEntity* batch)
{
    switch (int(batch->GetTypeToEnum())) {
    case 0:
        return batch->GetApplyCostItemEntity() ? batch->GetApplyCostItemEntity()->GetMaterialId()
                                               : batch->GetApplyCostItemId();
    case 1:
        return batch->GetSemiFinishedId();
    case 2:
        return batch->GetMaterialId();
    default:
        X_LOG_INFO << QStringLiteral("未处理入库类型") + QString::number(int(batch->GetTypeToEnum()));
        return QString();
    }
}

// Type number first, then the key of the type, then the id, so that equal batches keep one order.
bool BatchLess(const XInStorageItemEntity* a, const XInStorageItemEntity* b)
{
    const int ta = int(a->GetTypeToEnum());
    const int tb = int(b->GetTypeToEnum());
    if (ta != tb)
        return ta < tb;
    QString ka;
    QString kb;
    if (ta == 0 && !(a->GetApplyCostItemEntity() && b->GetApplyCostItemEntity())) {
        ka = a->GetApplyCostItemId();
        kb = b->GetApplyCostItemId();
    } else {
        ka = OrderKey(a);
        kb = OrderKey(b);
    }
    const int byKey = QString::compare(ka, kb, Qt::CaseSensitive);
    if (byKey != 0)
        return byKey < 0;
    return QString::compare(a->GetId(), b->GetId(), Qt::CaseSensitive) < 0;
}

void AppendText(XTableRow* row, const QString& text) { row->AppendUnit(new XTableUnit(text, false)); }
} // namespace

XSelectInStorageItemDialog::XSelectInStorageItemDialog(const QString& enterpriseId, const QList<int>& types,
                                                       bool emitOnChoice, bool showAll, QWidget* parent)
    : XBaseDialog(parent)
    , enterpriseId_(enterpriseId)
    , types_(types)
    , emitOnChoice_(emitOnChoice)
    , showAll_(showAll)
    , service_(qav::service::jxc::XInStorageItemService::GetService())
{
    resize(800, 400);
    setWindowTitle(XLanguage::Tr({23, 1071}));
    loadMap_ = qav::core::XBeanTool::InitLoadMap({QStringLiteral("pd"), QStringLiteral("dw"), QStringLiteral("wt"),
                                                  QStringLiteral("sf"), QStringLiteral("aci"), QStringLiteral("ac"),
                                                  QStringLiteral("osi"), QStringLiteral("os"), QStringLiteral("rei"),
                                                  QStringLiteral("re"), QStringLiteral("is")});
    QMap<int, QString> typeChoices;
    for (int type : types_) {
        const QString title = TypeChoiceTitle(type);
        if (title.isEmpty())
            X_LOG_INFO << QStringLiteral("未配置入库类型");
        else
            typeChoices.insert(type, title);
    }

    auto* layout = new QVBoxLayout(this);
    const QString count = XLanguage::Tr(73);
    const QList<XTableColumn> columns{
        XTableColumn(XLanguage::Tr(47), 1.0),
        XTableColumn(XLanguage::Tr(104) + QStringLiteral("/") + XLanguage::Tr(791), 3.0),
        XTableColumn(XLanguage::Tr(1070) + count, 1.0),
        XTableColumn(XLanguage::Tr(1383) + count, 1.0),
        XTableColumn(XLanguage::Tr(1384) + count, 1.0),
        XTableColumn(XLanguage::Tr(1072) + count, 1.0),
        XTableColumn(XLanguage::Tr(1175) + count, 1.0),
        XTableColumn(XLanguage::Tr({1066, 45}), 1.0, true),
        XTableColumn(XLanguage::Tr({1066, 1082}), 1.0, true),
        XTableColumn(XLanguage::Tr({1066, 46}), 1.0, true),
        XTableColumn(XLanguage::Tr({1067, 46}), 1.0, true),
        XTableColumn(XLanguage::Tr(3) + QStringLiteral("-") + XLanguage::Tr(287) + QStringLiteral("-")
                         + XLanguage::Tr(177),
                     1.0, true)};
    XTableScreen material(XLanguage::Tr(104), QStringLiteral("materialId"), QVariant::String, true);
    material.SetIsSelectBtn(true);
    material.SetValue(qav::core::NULL_STRING);
    XTableScreen type(XLanguage::Tr(47), QStringLiteral("inStorageItemType"), typeChoices, true);
    XTableScreen begin(XLanguage::Tr({71, 1079}), QStringLiteral("submitBeginTime"), QVariant::DateTime, true);
    begin.SetValue(QDateTime::currentDateTime().addYears(-1));
    XTableScreen end(XLanguage::Tr({729, 1079}), QStringLiteral("submitEndTime"), QVariant::DateTime, true);
    auto& config = qav::service::ui::XUiConfigService::GetService();
    table_ = new qav::ui::custom::XEnhanceTableWidget(
        this, XLanguage::Tr(1071), columns, true, false, false, true, 5,
        qav::ui::custom::PagingBtnStyle(config.GetIntVal(79)), qav::ui::custom::PagingBtnForm(config.GetIntVal(80)),
        QList<qav::ui::custom::XTableExtfun*>(), QList<QString>{XLanguage::Tr(23)},
        QList<XTableScreen>{material, type, begin, end}, true);
    layout->addWidget(table_);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::SendPaging, this, &XSelectInStorageItemDialog::Paging);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this,
            &XSelectInStorageItemDialog::OperationBtn);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::SendScreenBtnClicked, this,
            &XSelectInStorageItemDialog::OnScreenBtnClicked);
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    cancel_ = new QPushButton(XLanguage::Tr(16), this);
    connect(cancel_, &QPushButton::clicked, this, qOverload<bool>(&XSelectInStorageItemDialog::NoBtnClicked));
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    QList<QVariant> typeValues;
    for (int value : types_)
        typeValues << value;
    table_->GetQueryObject().AppendParam(
        qav::core::XQueryParam(QStringLiteral("type"), qav::core::XQPO_IN, typeValues, true));
    Load();
    Paging();
}

XSelectInStorageItemDialog::~XSelectInStorageItemDialog() { qDeleteAll(batches_); }

int XSelectInStorageItemDialog::exec()
{
    Load();
    Paging();
    return XBaseDialog::exec();
}

// One read of the enterprise's lines of the offered types (joined with their stock-in records for
// the enterprise) and one per relation key; the previous batches are dropped (owners hold clones of
// what they picked).
void XSelectInStorageItemDialog::Load()
{
    selected_ = nullptr;
    qDeleteAll(batches_);
    batches_.clear();
    if (types_.isEmpty())
        return;
    qav::core::XQueryObject query;
    query.GetQueryProjections().AppendJoin(
        QStringLiteral("INNER JOIN tb_in_storage AS tbis ON entity.in_storage_id=tbis.id "));
    query.AppendParam(
        qav::core::XQueryParam(QStringLiteral("tbis.enterprise_id"), qav::core::XQPO_EQUAL, QVariant(enterpriseId_), true));
    for (const qav::core::XQueryParam& param : table_->GetQueryObject().GetParam())
        if (param.GetName() == QStringLiteral("type"))
            query.AppendParam(param);
    batches_ = service_.GetAll(query);
    service_.QueryParam(batches_, loadMap_);
}

bool XSelectInStorageItemDialog::IsExhausted(XInStorageItemEntity* batch) const
{
    const int type = int(batch->GetTypeToEnum());
    if (type == 1)
        return std::fabs(batch->GetAmound() - batch->GetAmoundByOutStorage({})) <= EXHAUSTED;
    if (type == 0 || type == 2)
        return std::fabs(batch->GetUnitStorageAmound(UnitsOf(MaterialOf(batch)))) <= EXHAUSTED;
    return false;
}

// The value the filter bar put into the table's query under that filter's name; invalid when the
// filter adds no condition (no end time chosen, say).
QVariant XSelectInStorageItemDialog::FilterValue(const QString& propertyName) const
{
    for (const qav::core::XQueryParam& param : table_->GetQueryObject().GetParam())
        if (param.GetName() == propertyName)
            return param.GetValue();
    return QVariant();
}

bool XSelectInStorageItemDialog::PassesFilter(XInStorageItemEntity* batch) const
{
    const int type = int(batch->GetTypeToEnum());
    const QVariant chosenType = FilterValue(QStringLiteral("inStorageItemType"));
    if (chosenType.isValid() && chosenType.toInt() != type)
        return false;
    const QVariant begin = FilterValue(QStringLiteral("submitBeginTime"));
    const QVariant end = FilterValue(QStringLiteral("submitEndTime"));
    if (begin.isValid() || end.isValid()) {
        const auto* record = batch->GetInStorageEntity();
        if (!record)
            return false;
        const qint64 submitted = record->GetSubmitTime().toMSecsSinceEpoch();
        if (begin.isValid() && submitted < begin.toDateTime().toMSecsSinceEpoch())
            return false;
        if (end.isValid() && submitted > end.toDateTime().toMSecsSinceEpoch())
            return false;
    }
    const QString materialId = FilterValue(QStringLiteral("materialId")).toString();
    const bool noMaterial = materialId.isEmpty() || materialId == qav::core::NULL_STRING;
    switch (type) {
    case 0:
        return noMaterial
            || (batch->GetApplyCostItemEntity() && batch->GetApplyCostItemEntity()->GetMaterialId() == materialId);
    case 1:
        return noMaterial;
    case 2:
        return noMaterial || batch->GetMaterialId() == materialId;
    default:
        X_LOG_INFO << QStringLiteral("未处理的入库类型");
        return true;
    }
}

void XSelectInStorageItemDialog::Paging()
{
    qav::core::XPage& page = table_->GetPage();
    const bool screening = table_->GetIsScreenState();
    const auto keep = [this, screening](XInStorageItemEntity* batch, const QString& name, const QVariant&) {
        // The whole test runs once per batch; the query's own conditions are the filters' values.
        if (!name.isEmpty())
            return true;
        return (showAll_ || !IsExhausted(batch)) && (!screening || PassesFilter(batch));
    };
    const auto order = [](const QList<XInStorageItemEntity*>& source) {
        QList<XInStorageItemEntity*> sorted = source;
        std::sort(sorted.begin(), sorted.end(), BatchLess);
        return sorted;
    };
    const QList<XInStorageItemEntity*> shown = qav::core::XBeanTool::PagingQuery<XInStorageItemEntity>(
        table_->GetQueryObject(), page, batches_, keep, order);
    QList<XTableRow*> rows;
    for (int i = 0; i < shown.size(); ++i) {
        XInStorageItemEntity* batch = shown.at(i);
        auto* row = new XTableRow(batch->GetId(), page.GetFirstResultNum() + i + 1);
        AppendText(row, batch->GetTypeTitle());
        const int type = int(batch->GetTypeToEnum());
        if (type == 0 || type == 2) {
            XMaterialEntity* material = MaterialOf(batch);
            XMaterialTypeEntity* materialType = TypeOf(material);
            const QList<XMaterialExtendUnitEntity*> units = UnitsOf(material);
            const QString base = QStringLiteral("(") + (materialType ? materialType->GetBaseUnit() : QString())
                + QStringLiteral(")");
            const auto* line = batch->GetApplyCostItemEntity();
            QString goods;
            if (material) {
                qav::core::XInfo title;
                material->ToTitle(title);
                const QString param = type == 0 ? (line ? line->GetMaterialParam() : QString()) : batch->GetMaterialParam();
                goods = title.GetInfo() + material->TransformParamGroup(materialType, param);
            }
            const XMaterialExtendUnitEntity* unit = material ? material->GetMaterialExtendUnit(batch->GetUnitId()) : nullptr;
            AppendText(row, goods);
            AppendText(row, Number(batch->GetAmound()) + QStringLiteral("(")
                           + (unit ? unit->GetName() : (materialType ? materialType->GetBaseUnit() : QString()))
                           + QStringLiteral(")"));
            AppendText(row, Number(batch->GetUnitReturnsAmound(units)) + base);
            AppendText(row, Number(batch->GetUnitExchangesAmound(units)) + base);
            AppendText(row, Number(batch->GetAmoundByOutStorage(units)) + base);
            AppendText(row, Number(batch->GetUnitStorageAmound(units)) + base);
            const auto* application = (type == 0 && line) ? line->GetApplyCostEntity() : nullptr;
            AppendText(row, application ? application->GetName() : QString());
            AppendText(row, application ? application->GetReason() : QString());
            AppendText(row, application ? application->GetRemark() : QString());
            AppendText(row, (type == 0 && line) ? line->GetRemark() : QString());
            AppendText(row, QString());
        } else if (type == 1) {
            const auto* drawing = batch->GetProcessDrawEntity();
            const auto* good = drawing ? drawing->GetSemiFinishedEntity(batch->GetSemiFinishedId()) : nullptr;
            const double issued = batch->GetAmoundByOutStorage({});
            AppendText(row, good ? good->GetName() : QString());
            row->AppendUnit(new XTableUnit(batch->GetAmound(), false));
            AppendText(row, QString());
            AppendText(row, QString());
            row->AppendUnit(new XTableUnit(issued, false));
            row->AppendUnit(new XTableUnit(batch->GetAmound() - issued, false));
            for (int k = 0; k < 4; ++k)
                AppendText(row, QString());
            AppendText(row, drawing ? drawing->GetNameAndParent() : QString());
        } else {
            X_LOG_INFO << QStringLiteral("选择入库物品对话框中没有待处理的入库类型！XSelectInStorageItemDialog::Paging");
        }
        rows << row;
    }
    table_->Refresh(rows);
}

void XSelectInStorageItemDialog::OperationBtn(const QString& caption, const QList<QVariant>& ids)
{
    if (caption != XLanguage::Tr(23) || ids.isEmpty())
        return;
    const QString id = ids.first().toString();
    for (XInStorageItemEntity* batch : batches_) {
        if (batch->GetId() != id)
            continue;
        selected_ = batch;
        if (emitOnChoice_)
            emit SendSelected(batch);
        else
            done(1);
        return;
    }
}

void XSelectInStorageItemDialog::OnScreenBtnClicked(const QString& propertyName, QVariant& value, QString& text)
{
    if (propertyName != QStringLiteral("materialId"))
        return;
    // The table hands over empty slots: start from the filter's current value and shown text, so a
    // choice of several materials leaves both as they were.
    const QList<XTableScreen>& screens = table_->GetScreen();
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i).GetPropertyName() != propertyName)
            continue;
        value = screens.at(i).GetValue();
        QWidget* editor = table_->GetScreenWidgetList().value(i);
        if (auto* label = editor ? editor->findChild<QLabel*>() : nullptr)
            text = label->text();
    }
    XSelectMaterialDialog picker(qav::X_APPLICATION.enterprise, false, qav::X_APPLICATION.GetClientType() == 2,
                                 QList<QVariant>(), nullptr);
    if (qav::ui::custom::XModalHook::Exec(&picker) != 1) {
        value = qav::core::NULL_STRING;
        text.clear();
        return;
    }
    const QList<QVariant> chosen = picker.GetSelectedMaterialIdList();
    if (chosen.size() != 1)
        return;
    XMaterialEntity* material = nullptr;
    if (qav::X_APPLICATION.enterprise)
        for (XMaterialEntity* candidate : qav::X_APPLICATION.enterprise->GetMaterialList())
            if (candidate->GetId() == chosen.first().toString())
                material = candidate;
    value = chosen.first();
    text = material ? material->GetName() + QStringLiteral("(") + material->GetCode() + QStringLiteral(")")
                    : chosen.first().toString();
}

void XSelectInStorageItemDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

void XSelectInStorageItemDialog::NoBtnClicked() { done(0); }

} // namespace qav::ui::dialog
