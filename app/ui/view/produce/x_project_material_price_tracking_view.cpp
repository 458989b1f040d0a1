// How the unit prices of chosen materials developed over the enterprise's projects.
#include "ui/view/produce/x_project_material_price_tracking_view.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_cpp/ui/widget/x_stacked_chart.h"
#include "x_application.h"
#include <QGridLayout>
#include <QLabel>
#include <memory>

namespace qav::ui::view {

using qav::core::X_DRAW_HISTOGRAM;
using qav::core::XLanguage;
using qav::entity::produce::XProjectMaterialEntity;

namespace {
// Bars per chart.
constexpr int CHART_BARS = 8;

// Owns the records of one load for the duration of the build.
template <typename T> struct XOwned
{
    // The service calls assign straight into this list, and the records are deleted when the block
    // ends, on every way out. An XOwned must not be copied, as both copies would delete the same
    // records.
    QList<T*> list;
    ~XOwned() { qDeleteAll(list); }
};
} // namespace

// Only the ids are kept; records, grid and charts come into being in InitUiAndData.
XProjectMaterialPriceTrackingView::XProjectMaterialPriceTrackingView(const QList<QVariant>& projectMaterialIdList)
    : XBaseView(408, qav::core::NULL_STRING, nullptr), projectMaterialIds_(projectMaterialIdList)
{
}

// A chosen record can also turn up among the prices, but the two lists come from separate loads
// and each frees its own objects.
XProjectMaterialPriceTrackingView::~XProjectMaterialPriceTrackingView()
{
    qDeleteAll(selected_);
    qDeleteAll(prices_);
}

// Turns the chosen records into material ids, loads the projects, suppliers, materials and price
// records around them, and then builds the bars and charts material by material. Projects,
// customers and materials live only for this call, so the bars must take their texts from them
// here. With no ids chosen, the grid stays empty and the result is still true.
bool XProjectMaterialPriceTrackingView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1280));
    auto& projectMaterials = qav::service::produce::XProjectMaterialService::GetService();
    if (!projectMaterialIds_.isEmpty())
        selected_ = projectMaterials.GetAll(projectMaterialIds_);
    grid_ = new QGridLayout(this);
    AppendViewExtendBtn(81);
    const QString progress = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progress, GetTitle(), 20);

    // The materials in the order of the input ids; a material chosen twice is listed twice.
    QList<QVariant> materialIds;
    // The outer loop runs over the ids and not over the loaded records, so the order does not
    // depend on how the service returns them. An id without a loaded record drops out.
    for (const QVariant& id : qAsConst(projectMaterialIds_)) {
        for (const XProjectMaterialEntity* record : qAsConst(selected_)) {
            if (record->GetId() == id.toString())
                materialIds.append(record->GetMaterialId());
        }
    }
    const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
    XOwned<qav::entity::customer::XProjectEntity> projects;
    // The order of this list is the order of the bars, because the bars are gathered project by
    // project.
    projects.list = qav::service::customer::XProjectService::GetService().GetAll(
        QStringLiteral("enterprise_id"), enterpriseId, QStringLiteral("createtime"), false);
    XOwned<qav::entity::customer::XCustomerEntity> customers;
    customers.list = qav::service::customer::XCustomerService::GetService().GetAll(QStringLiteral("enterprise_id"),
                                                                                  enterpriseId);
    XOwned<qav::entity::material::XMaterialEntity> materials;
    if (!materialIds.isEmpty()) {
        materials.list = qav::service::material::XMaterialService::GetService().GetAll(materialIds);
        prices_ = projectMaterials.GetAll(QStringLiteral("material_id"), materialIds);
    }

    for (const QVariant& id : qAsConst(materialIds)) {
        const QString materialId = id.toString();
        const qav::entity::material::XMaterialEntity* material = nullptr;
        for (const auto* candidate : qAsConst(materials.list))
            if (candidate->GetId() == materialId)
                material = candidate;
        // A material that could not be loaded is passed over entirely: no bars, no label and no
        // entry in the list of shown ids.
        if (!material)
            continue;
        QList<X_DRAW_HISTOGRAM> bars;
        for (const auto* project : qAsConst(projects.list)) {
            // A project with two records of the material gives two neighbouring bars, and one
            // without a record gives none. Records whose project is not in the loaded list are
            // left out.
            for (const XProjectMaterialEntity* record : qAsConst(prices_)) {
                if (record->GetProjectId() != project->GetId() || record->GetMaterialId() != materialId)
                    continue;
                // The name stays empty when no customer has the supplier's id; the bar is still
                // drawn.
                QString supplier;
                for (const auto* customer : qAsConst(customers.list))
                    if (customer->GetId() == record->GetSupplierId())
                        supplier = customer->GetName();
                // Each bar holds a single value, the unit price of this record, under the
                // material's name.
                bars.append(X_DRAW_HISTOGRAM(
                    project->GetName() + QStringLiteral("，")
                        + project->GetCreatetime().toString(qav::core::XBaseEntity::DATE_FORMAT),
                    XLanguage::Tr(1279) + QStringLiteral(":") + supplier, XLanguage::Tr(900),
                    {{material->GetName(), {{XLanguage::Tr(867), record->GetUnitPrice()}}}},
                    {record->GetColorByFirst()}));
            }
        }
        // The first chosen record of the material sets the colour for all its charts, so a
        // material chosen twice looks the same both times.
        QColor colour = Qt::white;
        for (const XProjectMaterialEntity* record : qAsConst(selected_)) {
            if (record->GetMaterialId() == materialId) {
                colour = record->GetColorByFirst();
                break;
            }
        }
        // The map is keyed by material, so a second choice of the same material replaces its bars
        // with equal ones, while the id list keeps both entries.
        materialMap_.insert(materialId, bars);
        shownMaterialIds_.append(materialId);
        QList<X_DRAW_HISTOGRAM> chart;
        for (int j = 0; j < bars.size(); ++j) {
            chart.append(bars.at(j));
            // Bars are gathered until the chart is full or the last bar is reached. Ten bars give
            // a chart of eight at j = 7 and one of two at j = 9; exactly eight give one chart, as
            // both conditions meet at j = 7. No bars give no chart.
            if (j % CHART_BARS != CHART_BARS - 1 && j != bars.size() - 1)
                continue;
            // Only the first chart of a material is completed with j below 8, so the name and its
            // number appear once, beside that chart. The count rises here too, so a material
            // without bars uses up no number.
            if (j < CHART_BARS) {
                auto* label = new QLabel(QString::number(++materialCount_) + QStringLiteral("、") + material->GetName(), this);
                label->setMaximumWidth(140);
                grid_->addWidget(label, row_, 0);
            }
            auto* stacked = new qav::ui::custom::XStackedChart(chart, this);
            stacked->SetColor({colour});
            stacked->SetDrawLine(true);
            stacked->SetIsTotalNum(false);
            grid_->addWidget(stacked, row_, 1);
            chart.clear();
            // Rows are counted across all materials, so the next chart goes below this one
            // whichever material it belongs to.
            ++row_;
        }
    }
    emit SendInitProgress(progress, GetTitle(), 100);
    return true;
}

// The base class handles each caption first; only the button added with text 81 goes on to send
// the command. The id list travels with the map because a QMap is sorted by key and has lost the
// order of choice.
void XProjectMaterialPriceTrackingView::ViewExtendBtn(const QString& caption)
{
    XBaseView::ViewExtendBtn(caption);
    if (caption != XLanguage::Tr(81))
        return;
    emit SendCommand(6, 409,
                     {{QStringLiteral("materialList"), QVariant::fromValue<XMaterialHistogramMap>(materialMap_)},
                      {QStringLiteral("materialIdList"), QVariant::fromValue(shownMaterialIds_)}});
}

} // namespace qav::ui::view
