// The picture of one polyline region type.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include "api_cpp/other/x_info.h"

class QLabel;
class QPushButton;
namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::doorwindow {
class XPolylineRegionTypeEntity;
}
namespace qav::ui::custom {
class XEnhanceImageListWidget;
}

namespace qav::ui::dialog {

// Shows the one picture of a region type and replaces it: in local mode the picked PNG/JPEG (at most
// 5 MB) is scaled to 200 x 200 and written as the region type's PNG under the data root; in the
// enterprise edition (client type 2) the picked file is uploaded and pictures come from the cloud.
// Every change is stored at once; the complete button only closes with 1.
class XRegionTypeImageDialog : public XBaseDialog
{
    Q_OBJECT
public:
    // `regionType` stays the caller's.
    XRegionTypeImageDialog(int clientType, const QString& enterpriseId, bool mayEdit, qav::core::XBaseEntity* regionType,
                           QWidget* parent);
    ~XRegionTypeImageDialog() override;

    qav::ui::custom::XEnhanceImageListWidget* GetImageList() const { return images_; }
    QLabel* GetStatusLabel() const { return status_; }

signals:
    void SendCommandInfo(qav::core::XInfo& info);

public slots:
    void CompleteBtnClicked(bool checked = false);
    void AddBtnClicked();

private:
    void Show(const QImage& image);
    void Tell(qav::core::XInfo info);

    int clientType_;
    QString enterpriseId_;
    bool mayEdit_;
    qav::entity::doorwindow::XPolylineRegionTypeEntity* regionType_ = nullptr;
    qav::ui::custom::XEnhanceImageListWidget* images_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* complete_ = nullptr;
};

} // namespace qav::ui::dialog
