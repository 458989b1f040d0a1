// Chooser of a process drawing, through project and batch or among the drawings of one door/window.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::produce {
class XBatchEntity;
class XProcessDrawEntity;
} // namespace qav::entity::produce
namespace qav::service::customer {
class XProjectService;
}
namespace qav::service::produce {
class XBatchService;
class XProcessDrawService;
} // namespace qav::service::produce
namespace qav::ui::custom {
class XComboBox;
class XEnhanceTableWidget;
} // namespace qav::ui::custom

namespace qav::ui::dialog {

// The full form narrows the list by project and production batch of an enterprise; the short form
// lists the drawings of one door/window. Projects, batches and drawings are loaded once each and
// owned by the dialog; a row's "选择" closes with that drawing or, in multiple mode, sends it.
class QAV_CORE_API XSelectProcessDrawDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectProcessDrawDialog(const QString& enterpriseId, QWidget* parent);
    // The short form; the second text is not used.
    XSelectProcessDrawDialog(const QString& doorWindowId, const QString& unused);
    ~XSelectProcessDrawDialog() override;

    // A clone of the chosen drawing, owned by the caller; null without a choice.
    qav::entity::produce::XProcessDrawEntity* GetSelectedEntity();
    // The project of the chosen drawing's batch among the loaded batches, else "Null|*&Null".
    QString GetSelectedProjectId();
    void SetIsMulti(bool value) { isMulti = value; }
    void Show(const QString& doorWindowId);
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }
    qav::ui::custom::XComboBox* GetProjectBox() const { return projectBox; }
    qav::ui::custom::XComboBox* GetBatchBox() const { return batchBox; }

signals:
    void SendSelectedId(const QString& id);

private slots:
    void NoBtnClicked(bool checked = false);
    void OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void OnProjectChanged(int index);
    void OnBatchChanged(int index);

private:
    void Build(bool isFull);
    void ShowDrawings(const QList<qav::entity::produce::XProcessDrawEntity*>& drawings);

    QString enterpriseId;
    QString selectedId;
    bool isMulti = false;
    QList<qav::entity::customer::XProjectEntity*> projectList;
    QList<qav::entity::produce::XBatchEntity*> batchList;
    QList<qav::entity::produce::XProcessDrawEntity*> processDrawList;
    QVBoxLayout* layout = nullptr;
    QHBoxLayout* projectLayout = nullptr;
    QLabel* projectLabel = nullptr;
    qav::ui::custom::XComboBox* projectBox = nullptr;
    QLabel* batchLabel = nullptr;
    qav::ui::custom::XComboBox* batchBox = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QHBoxLayout* bottomLayout = nullptr;
    QPushButton* cancelBtn = nullptr;
    qav::service::customer::XProjectService* projectService;
    qav::service::produce::XBatchService* batchService;
    qav::service::produce::XProcessDrawService* processDrawService;
};

} // namespace qav::ui::dialog
