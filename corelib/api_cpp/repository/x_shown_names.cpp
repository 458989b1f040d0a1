// What a user sees the rows and records of a save called.
#include "api_cpp/repository/x_shown_names.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_entity_relations.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::core {

namespace {
thread_local XShownNames* tl_innermost = nullptr;
} // namespace

XShownNames::XShownNames() : outer_(tl_innermost)
{
    tl_innermost = this;
}

XShownNames::~XShownNames()
{
    tl_innermost = outer_;
}

void XShownNames::SetRow(const XBaseEntity* row, int number, const QString& name)
{
    if (row)
        rows_.insert(row, {number, name});
}

void XShownNames::SetRecord(const QString& id, const QString& name)
{
    if (!id.isEmpty() && !name.isEmpty())
        records_.insert(id, name);
}

QString XShownNames::GetGoneWord(const XBaseEntity& row, const QString& goneClassName, const QString& goneId)
{
    QString rowWord;
    QString goneName;
    for (const XShownNames* scope = tl_innermost; scope; scope = scope->outer_) {
        const auto shown = scope->rows_.constFind(&row);
        if (rowWord.isEmpty() && shown != scope->rows_.constEnd()) {
            rowWord = shown->second.isEmpty() ? QStringLiteral("第%1行").arg(shown->first)
                                              : XFormatTool::QuoteValue(shown->second);
        }
        if (goneName.isEmpty())
            goneName = scope->records_.value(goneId);
    }
    // A write no view numbers (a service's own) has no row on screen: its name, or its id.
    if (rowWord.isEmpty())
        rowWord = XFormatTool::QuoteValue(row.GetName().isEmpty() ? row.GetId() : row.GetName());
    QString goneWord = XLanguage::Tr(XEntityRelations::GetEntityName(goneClassName));
    if (!goneName.isEmpty())
        goneWord += XFormatTool::QuoteValue(goneName);
    return XLanguage::Tr(30055).arg(rowWord, goneWord);
}

} // namespace qav::core
