// The accounts receivable analysis report form.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QList>

namespace qav::entity::customer {
class XCustomerEntity;
}

namespace qav::ui::print {

// Prints what customers owe as stacked bars, eight customers a page: the paid part below, the
// unpaid part on top, scaled to the tallest bar on the page, with the amounts and the name; an
// advance (unpaid below 0) is told by its text and has no unpaid bar.
class XAccountsReceivableAnalysisPrint : public qav::core::XBasePrint
{
    Q_OBJECT

public:
    // The customers, in the order of the view, with their amounts worked out (not owned).
    explicit XAccountsReceivableAnalysisPrint(const QList<qav::entity::customer::XCustomerEntity*>& customerList);
    ~XAccountsReceivableAnalysisPrint() override;

    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

    static constexpr int CUSTOMERS_PER_PAGE = 8;
    static const QColor PAID_COLOUR;
    static const QColor UNPAID_COLOUR;

private:
    QList<qav::entity::customer::XCustomerEntity*> customers_;
};

} // namespace qav::ui::print
