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
#include "api_cpp/other/x_local_time.h"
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
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using qav::core::XLanguage;
using qav::core::XLocalTime;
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
// A batch with no more than this left is exhausted: nothing, or less than nothing (goods sold
// beyond what was booked in), is nothing an issue can take; 0.6 left stays listed.
constexpr double EXHAUSTED = 1e-9;
// The type choice that lists every offered type.
constexpr int ANY_TYPE = -1;

// The material a batch holds: its own for other goods, its cost-application line's for type 0.
QString MaterialIdOf(const XInStorageItemEntity* batch)
{
    if (batch->GetTypeToEnum() == 0)
        return batch->GetApplyCostItemEntity() ? batch->GetApplyCostItemEntity()->GetMaterialId() : QString();
    return batch->GetMaterialId();
}

// A batch stays stored when its material is deleted, but nothing of a material whose deletion is
// saved is offered: such batches are dropped from the read. Batches of no material (semi-finished
// goods, a free-text cost line) stay.
void DropGoneMaterials(QList<XInStorageItemEntity*>& loaded)
{
    const auto* enterprise = qav::X_APPLICATION.enterprise;
    if (!enterprise)
        return;
    QSet<QString> named;
    for (const XInStorageItemEntity* batch : loaded)
        named.insert(MaterialIdOf(batch));
    const QSet<QString> gone = enterprise->GetGoneMaterialIds(named);
    if (gone.isEmpty())
        return;
    QList<XInStorageItemEntity*> kept;
    kept.reserve(loaded.size());
    for (XInStorageItemEntity* batch : loaded) {
        if (gone.contains(MaterialIdOf(batch)))
            delete batch;
        else
            kept.append(batch);
    }
    loaded = kept;
}

XMaterialTypeEntity* TypeOf(const XMaterialEntity* material)
{
    if (!material || !qav::X_APPLICATION.enterprise)
        return nullptr;
    return qav::X_APPLICATION.enterprise->GetMaterialTypeById(material->GetTypeId());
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

// The first four UTF-16 code units of a text, the first in the highest bits, missing ones as 0:
// when two prefixes differ they order the texts as an ordinal comparison does, so a sort compares
// integers and only looks at the texts behind equal prefixes (ids and material ids share few).
quint64 OrdinalPrefix(const QString& text)
{
    quint64 prefix = 0;
    const int size = text.size();
    for (int i = 0; i < 4; ++i)
        prefix = (prefix << 16) | (i < size ? quint64(text.at(i).unicode()) : 0U);
    return prefix;
}

// A batch's place in the list: type number first, then the key of the type, then the id, so that
// equal batches keep one order. Taken once per batch, so sorting compares no rebuilt keys.
struct XBatchPlace
{
    int type = 0;
    quint64 keyPrefix = 0;
    quint64 idPrefix = 0;
    QString key;
    QString id;
    int index = 0; // in the read list
    bool operator<(const XBatchPlace& other) const
    {
        if (type != other.type)
            return type < other.type;
        if (keyPrefix != other.keyPrefix)
            return keyPrefix < other.keyPrefix;
        if (const int byKey = QString::compare(key, other.key, Qt::CaseSensitive))
            return byKey < 0;
        if (idPrefix != other.idPrefix)
            return idPrefix < other.idPrefix;
        return QString::compare(id, other.id, Qt::CaseSensitive) < 0;
    }
};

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
                                                  QStringLiteral("re"), QStringLiteral("is"), QStringLiteral("isijoi")});
    // "全部" first: until a type is chosen the filter lists every offered type, and says so.
    QMap<int, QString> typeChoices{{ANY_TYPE, XLanguage::Tr(1167)}};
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
    // The range runs up to the end of today: an empty end screen would show its "no filter" date,
    // years before the start.
    end.SetValue(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    auto& config = qav::service::ui::XUiConfigService::GetService();
    table_ = new qav::ui::custom::XEnhanceTableWidget(
        this, XLanguage::Tr(1071), columns, true, false, false, true, 5,
        qav::ui::custom::PagingBtnStyle(config.GetIntVal(79)), qav::ui::custom::PagingBtnForm(config.GetIntVal(80)),
        QList<qav::ui::custom::XTableExtfun*>(), QList<QString>{XLanguage::Tr(23)},
        QList<XTableScreen>{material, type, begin, end}, true);
    // The batch cells only show text: items of the grid rather than a label widget per cell, so a
    // page turn builds only the row buttons.
    table_->GetTableWidget()->SetIsTextAsItem(true);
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
    materials_.clear();
    facts_.clear();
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
    QList<XInStorageItemEntity*> loaded = service_.GetAll(query);
    service_.QueryParam(loaded, loadMap_);
    DropGoneMaterials(loaded);
    // What a page or a filter needs of each batch is fixed until the next read: its material (found
    // by id), whether it is exhausted, its receipt's submission instant and its place in the list.
    // Taken here once, so that paging and filtering only walk the list.
    if (qav::X_APPLICATION.enterprise)
        for (XMaterialEntity* material : qav::X_APPLICATION.enterprise->GetMaterialList())
            if (material && !materials_.contains(material->GetId()))
                materials_.insert(material->GetId(), material);
    std::vector<XBatchPlace> places;
    places.reserve(size_t(loaded.size()));
    for (int i = 0; i < loaded.size(); ++i) {
        const XInStorageItemEntity* batch = loaded.at(i);
        XBatchPlace place;
        place.type = int(batch->GetTypeToEnum());
        place.key = OrderKey(batch);
        place.id = batch->GetId();
        place.keyPrefix = OrdinalPrefix(place.key);
        place.idPrefix = OrdinalPrefix(place.id);
        place.index = i;
        places.push_back(std::move(place));
    }
    std::sort(places.begin(), places.end());
    batches_.reserve(loaded.size());
    facts_.reserve(loaded.size());
    for (const XBatchPlace& place : places) {
        XBatchFacts facts;
        facts.batch = loaded.at(place.index);
        facts.exhausted = IsExhausted(facts.batch);
        if (const auto* record = facts.batch->GetInStorageEntity()) {
            facts.hasSubmitted = true;
            // Submission times are local: converted by their day's offset, not one mktime each.
            facts.submitted = XLocalTime::ToMSecsSinceEpoch(record->GetSubmitTime());
        }
        batches_.append(facts.batch);
        facts_.append(facts);
    }
}

XMaterialEntity* XSelectInStorageItemDialog::MaterialOf(const XInStorageItemEntity* batch) const
{
    return materials_.value(MaterialIdOf(batch), nullptr);
}

bool XSelectInStorageItemDialog::IsExhausted(XInStorageItemEntity* batch) const
{
    const int type = int(batch->GetTypeToEnum());
    if (type != 0 && type != 1 && type != 2)
        return false;
    return batch->GetRemainingAmound(type == 1 ? QList<XMaterialExtendUnitEntity*>() : UnitsOf(MaterialOf(batch)))
        <= EXHAUSTED;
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

XSelectInStorageItemDialog::XFilter XSelectInStorageItemDialog::CurrentFilter() const
{
    XFilter filter;
    const QVariant chosenType = FilterValue(QStringLiteral("inStorageItemType"));
    filter.hasType = chosenType.isValid() && chosenType.toInt() != ANY_TYPE;
    filter.type = chosenType.toInt();
    const QVariant begin = FilterValue(QStringLiteral("submitBeginTime"));
    const QVariant end = FilterValue(QStringLiteral("submitEndTime"));
    filter.hasBegin = begin.isValid();
    filter.hasEnd = end.isValid();
    filter.begin = filter.hasBegin ? begin.toDateTime().toMSecsSinceEpoch() : 0;
    filter.end = filter.hasEnd ? end.toDateTime().toMSecsSinceEpoch() : 0;
    filter.materialId = FilterValue(QStringLiteral("materialId")).toString();
    return filter;
}

bool XSelectInStorageItemDialog::PassesFilter(const XBatchFacts& facts, const XFilter& filter) const
{
    const XInStorageItemEntity* batch = facts.batch;
    const int type = int(batch->GetTypeToEnum());
    if (filter.hasType && filter.type != type)
        return false;
    if (filter.hasBegin || filter.hasEnd) {
        if (!facts.hasSubmitted)
            return false;
        if (filter.hasBegin && facts.submitted < filter.begin)
            return false;
        if (filter.hasEnd && facts.submitted > filter.end)
            return false;
    }
    const QString& materialId = filter.materialId;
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
    const XFilter filter = screening ? CurrentFilter() : XFilter();
    // The tests run once per batch over the facts taken at the last read (in list order); the
    // query's own conditions are the filters' values and narrow nothing further.
    const auto kept = [this, screening, &filter](const QList<XInStorageItemEntity*>&) {
        QList<XInStorageItemEntity*> passed;
        passed.reserve(facts_.size());
        for (const XBatchFacts& facts : facts_)
            if ((showAll_ || !facts.exhausted) && (!screening || PassesFilter(facts, filter)))
                passed.append(facts.batch);
        return passed;
    };
    const auto keepAll = [](XInStorageItemEntity*, const QString&, const QVariant&) { return true; };
    const QList<XInStorageItemEntity*> shown = qav::core::XBeanTool::PagingQuery<XInStorageItemEntity>(
        table_->GetQueryObject(), page, batches_, keepAll, kept);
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
            AppendText(row, Number(batch->GetAmoundGoneOut(units)) + base);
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
