// Chooser of one pel or a set of pels of a window type.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QStringList>

class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace qav::core {
class XOpenglBaseEntity;
}
namespace qav::entity::material {
class XMaterialTypeEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// Pages the caller's pels with their material types. A row offers "选择" while its pel is not
// chosen and "取消" while it is; single mode closes on the first choice, the finish button accepts
// the chosen set in either mode. The pels and types stay the caller's.
class QAV_CORE_API XSelectPelDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectPelDialog(const QList<qav::entity::material::XMaterialTypeEntity*>& types,
                     const QList<qav::core::XOpenglBaseEntity*>& pels, const QStringList& selectedIds, bool isMulti,
                     QWidget* parent = nullptr);
    ~XSelectPelDialog() override;

    const QStringList& GetSelectedIdList() const { return selectedIdList; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }

private slots:
    // The finish button: accepts.
    void NoBtnClicked(bool checked = false);
    void Paging();
    void OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList);

private:
    QList<qav::core::XOpenglBaseEntity*> pelList;
    QStringList selectedIdList;
    bool isMulti;
    QList<qav::entity::material::XMaterialTypeEntity*> typeList;
    QVBoxLayout* layout = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QHBoxLayout* bottomLayout = nullptr;
    QSpacerItem* spacer = nullptr;
    QPushButton* finishBtn = nullptr;
};

} // namespace qav::ui::dialog
