// Why the calling thread's last transaction did not open or commit, in the user's words.
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"

namespace qav::core {

namespace {
thread_local QString tl_lastError;

// Whether `text` already ends where a second sentence may follow without a mark of its own.
bool EndsSentence(const QString& text)
{
    static const QString marks = QStringLiteral("：:，,；;。.！!？?");
    return text.isEmpty() || text.endsWith(XInfo::LINE_BREAK) || text.back().isSpace() || marks.contains(text.back());
}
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
    const QString said = info.GetInfo();
    if (said.contains(text))
        return;
    // The caller's words ("事务提交失败") and the reason are two sentences: a colon joins them.
    if (!EndsSentence(said))
        info.Append(XLanguage::LANGUAGE_TYPE == 1 ? QStringLiteral(": ") : QStringLiteral("："));
    info.Append(text);
}

} // namespace qav::core
