// Why the calling thread's last transaction did not open or commit, in the user's words.
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"

namespace qav::core {

namespace {
thread_local QString tl_lastError;
} // namespace

QString XTransactionOutcome::GetLastError()
{
    return tl_lastError;
}

void XTransactionOutcome::SetLastError(const QString& text)
{
    tl_lastError = text;
}

void XTransactionOutcome::AppendLastError(XInfo& info)
{
    info.SetError();
    info.SetIsFunResult(false);
    const QString text = tl_lastError.isEmpty() ? XLanguage::Tr(30004) : tl_lastError;
    if (!info.GetInfo().contains(text))
        info.Append(text);
}

} // namespace qav::core
