// The picker of a general cost item's pricing unit.
#pragma once
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QVariant>

namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// Four fixed rows, one per pricing unit, each with a "选择" button. In signal mode every choice is
// sent at once and the dialog stays open (the caller adds one item per choice, the user leaves
// with "取消"); otherwise a choice closes it with 1 and GetSelectedType reads it back.
class XSelectCurrencyCostTypeDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectCurrencyCostTypeDialog(bool signalMode, QWidget* parent);
    ~XSelectCurrencyCostTypeDialog() override;

    qav::core::XCCE_TYPE GetSelectedType() const { return qav::core::XCCE_TYPE(type_); }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

signals:
    void SendSelectedType(qav::core::XCCE_TYPE type);

public slots:
    void OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void NoBtnClicked(bool checked);

private:
    bool signalMode_;
    int type_ = 0;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::dialog
