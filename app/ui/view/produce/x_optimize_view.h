// The read-only view of a bar cutting job after its optimisation.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <memory>

namespace qav::entity::produce {
class XOptimizeEntity;
} // namespace qav::entity::produce

namespace qav::ui::custom {
class XEnhanceTableWidget;
class XImageLabel;
} // namespace qav::ui::custom

namespace qav::ui::view {

// Settings and outcome of one job, its demands and its cutting patterns with their pictures; prints
// the result form (command 210) and keeps the chosen print template in setting 260.
class XOptimizeView : public XBaseView
{
    Q_OBJECT
public:
    XOptimizeView(const QString& jobId, QWidget* parent);
    ~XOptimizeView() override;

    // Fails with text 10064 when the job is not (or no longer) stored: no view opens.
    bool InitUiAndData(qav::core::XInfo& info) override;
    void Print() override;

    qav::entity::produce::XOptimizeEntity* GetOptimizeEntity() const { return job_.get(); }
    // The material's picture in the state box; null when the material has none.
    qav::ui::custom::XImageLabel* GetMaterialPicture() const { return materialPicture_; }

public slots:
    void SendPrintTemplateSelected(const QString& title, const QVariant& value);

private:
    std::unique_ptr<qav::entity::produce::XOptimizeEntity> job_;
    QString printTemplateId_;
    qav::ui::custom::XEnhanceTableWidget* demandTable_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* resultTable_ = nullptr;
    qav::ui::custom::XImageLabel* materialPicture_ = nullptr;
};

} // namespace qav::ui::view
