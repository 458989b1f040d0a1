// How the unit prices of chosen materials developed over the enterprise's projects.
#pragma once
#include "api_cpp/other/x_draw_histogram.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QMap>
#include <QVariant>

class QGridLayout;

namespace qav::entity::produce {
class XProjectMaterialEntity;
}

namespace qav::ui::view {

// For the materials of the chosen project material records: one bar per project record of that
// material over all projects of the enterprise (oldest project first), at most eight bars per chart.
// Built once; nothing is saved.
class XProjectMaterialPriceTrackingView : public XBaseView
{
    Q_OBJECT
public:
    explicit XProjectMaterialPriceTrackingView(const QList<QVariant>& projectMaterialIdList);
    ~XProjectMaterialPriceTrackingView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void ViewExtendBtn(const QString& caption) override;

    const QMap<QString, QList<qav::core::X_DRAW_HISTOGRAM>>& GetMaterialMap() const { return materialMap_; }
    const QList<QString>& GetMaterialIdList() const { return shownMaterialIds_; }
    QGridLayout* GetGrid() const { return grid_; }

private:
    QList<QVariant> projectMaterialIds_;
    QList<qav::entity::produce::XProjectMaterialEntity*> selected_; // owned
    QList<qav::entity::produce::XProjectMaterialEntity*> prices_;   // owned
    QMap<QString, QList<qav::core::X_DRAW_HISTOGRAM>> materialMap_;
    QList<QString> shownMaterialIds_;
    QGridLayout* grid_ = nullptr;
    int row_ = 0;
    int materialCount_ = 0;
};

} // namespace qav::ui::view

// The bars of each material, as the print command carries them.
using XMaterialHistogramMap = QMap<QString, QList<qav::core::X_DRAW_HISTOGRAM>>;
Q_DECLARE_METATYPE(XMaterialHistogramMap)
