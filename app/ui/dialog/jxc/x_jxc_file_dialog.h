// The voucher (attachment) dialog of purchase-sale-inventory documents.
#pragma once
#include "api_cpp/other/x_info.h"
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
namespace qav::entity::jxc {
class XJxcFileEntity;
}
namespace qav::service::jxc {
class XJxcFileService;
}
namespace qav::ui::custom {
class XEnhanceImageListWidget;
}
namespace qav::ui::view {
class XBaseView;
}

namespace qav::ui::dialog {

// The attachments of one or more documents, given as pairs of source type and source id: listed,
// added (a copy under the data root's attachment store and, in the enterprise edition, an upload),
// opened, downloaded, renamed and deleted. Only the first document receives new attachments and
// loses deleted ones. Every change is stored at once; the complete button only closes with 1. Run
// with exec() through the modal hook; the caller destroys it.
class XJxcFileDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XJxcFileDialog(const QString& enterpriseId, int sourceType, const QString& sourceId, bool editable,
                   QWidget* parent);
    XJxcFileDialog(const QString& enterpriseId, const QList<int>& sourceTypes, const QList<QString>& sourceIds,
                   bool editable, QWidget* parent);
    ~XJxcFileDialog() override;

    // How a view opens the attachments of its documents: modally through the modal hook, with the
    // dialog's messages (a refused file, no file picked) said through the view's command messages.
    static void Exec(qav::ui::view::XBaseView* opener, const QString& enterpriseId, const QList<int>& sourceTypes,
                     const QList<QString>& sourceIds, bool editable);

    bool GetIsEditable() const { return editable_; }
    const QList<qav::entity::jxc::XJxcFileEntity*>& GetFiles() const { return files_; }
    qav::ui::custom::XEnhanceImageListWidget* GetImageList() const { return images_; }
    QLabel* GetStatusLabel() const { return status_; }
    QPushButton* GetCompleteButton() const { return complete_; }

public slots:
    void CompleteBtnClicked(bool checked = false);
    void AddBtnClicked();
    void DelBtnClicked(const QString& fileId);
    void DoubleEntityClicked(const QString& strEntityId);
    void OnFileNameChanged(const QString& strEntityId, const QString& text);
    void OnMenuClicked(const QString& strMenuTitle, const QString& strEntityId);

private:
    void Tell(qav::core::XInfo info, bool warning);
    void Status(const qav::core::XInfo& info);
    void AppendItem(qav::entity::jxc::XJxcFileEntity* file);
    qav::entity::jxc::XJxcFileEntity* Find(const QString& id) const;
    // True when the network client exists and its line test passed; otherwise 648 in the status.
    bool NetworkReady();
    // True when the record's local copy is there (fetched from the cloud in the enterprise
    // edition); the reason in the status label otherwise.
    bool MakeLocalCopyPresent(const qav::entity::jxc::XJxcFileEntity* file);
    // Asks where to save a copy of the record's local file and copies it there (never over an
    // existing file).
    void SaveCopy(const qav::entity::jxc::XJxcFileEntity* file);

    QString enterpriseId_;
    QList<int> sourceTypes_;
    QList<QString> sourceIds_;
    bool editable_;
    QList<qav::entity::jxc::XJxcFileEntity*> files_; // owned
    qav::service::jxc::XJxcFileService& service_;
    qav::ui::custom::XEnhanceImageListWidget* images_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* complete_ = nullptr;
};

} // namespace qav::ui::dialog
