// The accounts receivable analysis report form.
#include "ui/print/x_accounts_receivable_analysis_print.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XFormatTool;
using qav::core::XLanguage;
using qav::entity::customer::XCustomerEntity;

const QColor XAccountsReceivableAnalysisPrint::PAID_COLOUR(124, 252, 0);
const QColor XAccountsReceivableAnalysisPrint::UNPAID_COLOUR(255, 69, 0);

XAccountsReceivableAnalysisPrint::XAccountsReceivableAnalysisPrint(const QList<XCustomerEntity*>& customerList)
    : customers_(customerList)
{
}

XAccountsReceivableAnalysisPrint::~XAccountsReceivableAnalysisPrint() = default;

bool XAccountsReceivableAnalysisPrint::InitData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1252));
    SetSumPage(qMax(1, (customers_.size() + CUSTOMERS_PER_PAGE - 1) / CUSTOMERS_PER_PAGE));
    return true;
}

void XAccountsReceivableAnalysisPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    painter.setFont(m_textFont);
    painter.setRenderHint(QPainter::Antialiasing, true);
    XBasePrint::Draw(printer, painter, page);
    const int first = CUSTOMERS_PER_PAGE * (page - 1);
    if (page < 1 || first >= customers_.size())
        return;
    const QList<XCustomerEntity*> shown = customers_.mid(first, CUSTOMERS_PER_PAGE);

    // An amount below 0 (unpaid below 0 is an advance) is told by its text and has no bar, so the
    // tallest bar on the page is the largest of paid and total, and no bar grows out of the frame.
    const auto barAmount = [](double amount) { return qMax(0.0, amount); };
    double largest = 0.0;
    for (const XCustomerEntity* customer : shown) {
        if (customer)
            largest = qMax(largest, barAmount(customer->GetPaidTotalMoney()) + barAmount(customer->GetUnPaidTotalMoney()));
    }
    if (largest == 0.0)
        largest = 1.0;

    auto& config = qav::service::ui::XUiConfigService::GetService();
    const double W = m_bodyRect.width(), H = m_bodyRect.height();
    const double u = W / 272, c = W / 17, g = m_titleRect.height();
    const double oy = config.GetIntVal(345) * u, ox = config.GetIntVal(346) * u;
    const double barHeight = H - 50 * u;
    const double base = barHeight + 30 * u + oy + g;
    for (int k = 0; k < shown.size(); ++k) {
        const XCustomerEntity* customer = shown.at(k);
        if (!customer)
            continue;
        const double paid = customer->GetPaidTotalMoney(), unpaid = customer->GetUnPaidTotalMoney();
        const double hp = barAmount(paid) / largest * barHeight, hu = barAmount(unpaid) / largest * barHeight;
        const double x = c + ox + 2 * k * c;
        painter.fillRect(QRectF(x, base - hp, c, hp), PAID_COLOUR);
        painter.fillRect(QRectF(x, base - hp - hu, c, hu), UNPAID_COLOUR);

        const double textX = c / 2 + ox + 2 * k * c;
        const auto text = [&](double top, const QColor& colour, const QString& value) {
            painter.setPen(colour);
            DrawTextByRect(painter, QRectF(textX, top, 2 * c, 12 * u), value);
        };
        text(base - hp - hu - 15 * u, UNPAID_COLOUR, XLanguage::Tr(1255) + QLatin1Char(':') + XFormatTool::FormatMoney(unpaid));
        text(base - hp - hu - 10 * u, PAID_COLOUR, XLanguage::Tr(1254) + QLatin1Char(':') + XFormatTool::FormatMoney(paid));
        text(base - u, Qt::black, customer->GetName());
        text(base + 5 * u, Qt::black,
             XLanguage::Tr(1256) + QLatin1Char(':') + XFormatTool::FormatMoney(customer->GetTotalMoney()));
    }
}

} // namespace qav::ui::print
