// The pictures of one material.
#pragma once
#include "api_cpp/other/x_info.h"
#include "api_cpp/ui/dialog/x_base_dialog.h"

class QLabel;
class QPushButton;
namespace qav::ui::custom {
class XEnhanceImageListWidget;
}

namespace qav::ui::dialog {

// Keeps the pictures of one material: add (local mode: a 200 x 200 PNG under the data root named by
// the record's id; enterprise edition: the picked file uploaded), delete (row and local file), rename
// and make one the default by a double click. Every change is stored at once; the complete button
// only closes with 1. Without the may-edit flag every change is refused with 507.
class XMaterialImageDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XMaterialImageDialog(int clientType, const QString& enterpriseId, bool mayEdit, const QString& materialId,
                         QWidget* parent);
    ~XMaterialImageDialog() override;

    qav::ui::custom::XEnhanceImageListWidget* GetImageList() const { return images_; }
    QLabel* GetDefaultLabel() const { return default_; }
    const QString& GetMaterialId() const { return materialId_; }
    bool GetMayEdit() const { return mayEdit_; }
    QLabel* GetStatusLabel() const { return status_; }

signals:
    void SendCommandInfo(qav::core::XInfo& info);

public slots:
    void CompleteBtnClicked(bool checked = false);
    void AddBtnClicked();
    void DelBtnClicked(const QString& imgId);
    void ItemLabelChanged(const QString& strEntityId, const QString& text);
    void DoubleEntityClicked(const QString& id);

private:
    void Tell(qav::core::XInfo info);
    void ShowDefault(const QString& name);

    int clientType_;
    QString enterpriseId_;
    bool mayEdit_;
    QString materialId_;
    qav::ui::custom::XEnhanceImageListWidget* images_ = nullptr;
    QLabel* default_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace qav::ui::dialog
