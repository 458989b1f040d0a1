// The voucher (attachment) dialog of purchase-sale-inventory documents.
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "api_cpp/entity/jxc/x_jxc_file_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_jxc_file_service.h"
#include <QListWidget>
#include <QVBoxLayout>

using qav::core::XLanguage;

namespace qav::ui::dialog {

XJxcFileDialog::XJxcFileDialog(const QString& enterpriseId, int sourceType, const QString& sourceId, bool editable,
                               QWidget* parent)
    : XJxcFileDialog(enterpriseId, QList<int>{sourceType}, QList<QString>{sourceId}, editable, parent)
{
}

XJxcFileDialog::XJxcFileDialog(const QString& enterpriseId, const QList<int>& sourceTypes,
                               const QList<QString>& sourceIds, bool editable, QWidget* parent)
    : QDialog(parent), editable_(editable), files_(new QListWidget(this))
{
    setWindowTitle(XLanguage::Tr(1131));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(files_);
    const QList<qav::entity::jxc::XJxcFileEntity*> files =
        qav::service::jxc::XJxcFileService::GetService().GetAllBy(enterpriseId, sourceTypes, sourceIds);
    for (const qav::entity::jxc::XJxcFileEntity* file : files)
        files_->addItem(file->GetName());
    qDeleteAll(files);
    resize(600, 400);
}

} // namespace qav::ui::dialog
