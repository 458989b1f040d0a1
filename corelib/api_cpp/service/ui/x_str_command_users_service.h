// Service of the custom command strings of users and of the typed command table built from them.
#pragma once
#include "api_cpp/entity/ui/x_str_command_users_entity.h"
#include "api_cpp/other/x_str_command_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QList>

// Compiled once, in x_str_command_users_service.cpp.
extern template class qav::core::XBaseService<qav::entity::ui::XStrCommandUsersEntity>;

namespace qav::service::ui {

// Process-wide service of XStrCommandUsersEntity. It also owns the command table of the signed-in
// user: the fixed command words with the user's own strings and their help texts. GUI thread only.
class QAV_CORE_API XStrCommandUsersService : public qav::core::XBaseService<qav::entity::ui::XStrCommandUsersEntity>
{
public:
    ~XStrCommandUsersService() override;
    static XStrCommandUsersService& GetService();

    // Rebuilds the table for `usersId`: the fixed entries, the user's stored strings (of several rows
    // of one command type the newest wins), then the remarks. A failed read leaves the fixed keys.
    void InitData(const QString& usersId);
    // The command type of the first entry whose short key, custom string or long key equals `text`;
    // 0 when none does. An empty or blank word matches nothing, nor does an empty custom string.
    qav::core::XCommandType GetCommandType(const QString& text, bool caseSensitive);
    // Rebuilds every entry's help text in the current language with its custom string.
    void CustomToRemark();
    QList<qav::core::STR_COMMAND_ENTITY>& GetCommandList() { return commandList_; }

    // The help text of a format text with `custom` in place of the placeholder of its first bracket.
    static QString FormatToRemark(const QString& format, const QString& custom);

private:
    XStrCommandUsersService();
    void AppendFixedEntries();

    QList<qav::core::STR_COMMAND_ENTITY> commandList_;
};

} // namespace qav::service::ui
