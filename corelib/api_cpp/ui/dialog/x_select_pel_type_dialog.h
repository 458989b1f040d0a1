// Chooser of a pel class out of representative pels.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>

class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace qav::core {
class XOpenglBaseEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// Lists one row per given pel (the caller gives one per class) and answers the chosen pel's class
// name, namespace included. The pels stay the caller's.
class QAV_CORE_API XSelectPelTypeDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectPelTypeDialog(const QList<qav::core::XOpenglBaseEntity*>& pels, QWidget* parent = nullptr);
    ~XSelectPelTypeDialog() override;

    const QString& GetSelectedPelClassName() const { return selectedClassName; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }

private slots:
    void NoBtnClicked(bool checked = false);
    void Paging();
    void OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList);

private:
    QString selectedClassName;
    QList<qav::core::XOpenglBaseEntity*> pelList;
    QVBoxLayout* layout = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QHBoxLayout* bottomLayout = nullptr;
    QSpacerItem* spacer = nullptr;
    QPushButton* cancelBtn = nullptr;
};

} // namespace qav::ui::dialog
