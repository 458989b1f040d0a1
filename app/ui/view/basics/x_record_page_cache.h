// The records a paged read-only view has fetched, and the users they name.
#pragma once
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/other/x_page.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_h/service/x_base_service_decl.h"
#include <QList>
#include <QMap>
#include <QSet>

namespace qav::ui::view {

// Reads records ahead once, then per page only the records not yet fetched; the users named by the
// records are read once each, with a few columns. Nothing is evicted while the cache lives, so a
// page already seen costs the id and count statements alone. Owns every record and user it read.
template <typename T>
class XRecordPageCache
{
public:
    // `userColumn` names the record's user id; `userColumns` the user columns read.
    XRecordPageCache(qav::core::XBaseService<T>& records, const char* userColumn, const QList<QString>& userColumns)
        : records_(records), userColumn_(userColumn), userColumns_(userColumns)
    {
    }
    ~XRecordPageCache()
    {
        qDeleteAll(cache_);
        qDeleteAll(users_);
    }
    XRecordPageCache(const XRecordPageCache&) = delete;
    XRecordPageCache& operator=(const XRecordPageCache&) = delete;

    // The first `count` records of `query`, in its order, and their users; none for a count below 1
    // (a limit of -1 would read every record).
    void Preload(const qav::core::XQueryObject& query, int count)
    {
        if (count < 1)
            return;
        qav::core::XQueryObject first = query;
        first.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(count);
        cache_ += records_.GetAll(first);
        ReadUsers();
    }
    // The records of the page in query order (the page receives the total count); owned by the cache.
    QList<T*> Page(qav::core::XQueryObject& query, qav::core::XPage& page)
    {
        const QList<T*> shown = records_.FindIdByCache(query, page, cache_, {});
        ReadUsers();
        return shown;
    }
    // The cached user of `id`, or null.
    const qav::entity::basics::XUsersEntity* User(const QString& id) const { return usersById_.value(id); }
    int GetRecordCount() const { return cache_.size(); }
    int GetUserCount() const { return users_.size(); }

private:
    // The users named by records not looked at before; each id is asked for once.
    void ReadUsers()
    {
        QList<QVariant> ids;
        for (; scanned_ < cache_.size(); ++scanned_) {
            const QString id = cache_.at(scanned_)->property(userColumn_).toString();
            if (id.isEmpty() || id == qav::core::NULL_STRING || asked_.contains(id))
                continue;
            asked_.insert(id);
            ids << id;
        }
        if (ids.isEmpty())
            return;
        const QList<qav::entity::basics::XUsersEntity*> read =
            qav::service::basics::XUsersService::GetService().GetAllByProperty(ids, userColumns_);
        for (qav::entity::basics::XUsersEntity* user : read) {
            users_ << user;
            usersById_.insert(user->GetId(), user);
        }
    }

    qav::core::XBaseService<T>& records_;
    const char* userColumn_;
    QList<QString> userColumns_;
    QList<T*> cache_;                                      // owned
    QList<qav::entity::basics::XUsersEntity*> users_;      // owned
    QMap<QString, qav::entity::basics::XUsersEntity*> usersById_;
    QSet<QString> asked_;
    int scanned_ = 0;
};

} // namespace qav::ui::view
