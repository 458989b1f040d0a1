// Chooser of one material or several out of an enterprise's catalogue in memory.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QVariant>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace qav::entity::customer {
class XEnterpriseEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// Pages the enterprise's materials with one screen that searches the name, code and remark of a
// material and of its type. Single mode closes on a row's "选择"; multiple mode collects the checked
// rows across pages (rows start checked when chosen) until OK. Pictures are loaded for the page on
// screen only. The enterprise and its lists stay the caller's.
class QAV_CORE_API XSelectMaterialDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectMaterialDialog(qav::entity::customer::XEnterpriseEntity* enterprise, bool isMulti, bool isPicture,
                          const QList<QVariant>& selectedIds, QWidget* parent = nullptr);
    ~XSelectMaterialDialog() override;

    // Where materials are added, said over the empty table of an enterprise that has none.
    static const QString EMPTY_HINT;

    QList<QVariant> GetSelectedMaterialIdList() const { return selectedIdList; }
    // The hint over the table; null while the enterprise has materials.
    QLabel* GetEmptyHint() const { return emptyHint; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }
    // Whether the screen text occurs in the material's name, code or remark, or in its type's title,
    // name or remark (case-sensitive).
    bool GetIsMatch(qav::entity::material::XMaterialEntity* material, const QString& text) const;

protected:
    // A picker kept between uses lists the catalogue as it is each time it opens.
    void showEvent(QShowEvent* event) override;

private slots:
    void Paging();
    void YesBtnClicked(bool checked = false);
    void NoBtnClicked(bool checked = false);
    void OnOperationBtnClicked(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void OnMultChanged(Qt::CheckState state, const QList<QVariant>& idList);

private:
    qav::entity::customer::XEnterpriseEntity* enterprise; // not owned
    bool isMulti;
    bool isPicture;
    QList<QVariant> selectedIdList;
    QVBoxLayout* layout = nullptr;
    QLabel* emptyHint = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QHBoxLayout* bottomLayout = nullptr;
    QSpacerItem* spacer = nullptr;
    QPushButton* yesBtn = nullptr; // multiple mode only
    QPushButton* noBtn = nullptr;
};

} // namespace qav::ui::dialog
