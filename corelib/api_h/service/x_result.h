// Result of a service finder: success flag, message and the entities it owns.
#pragma once
#include "api_cpp/other/x_info.h"
#include <QList>

namespace qav::core {

// Owns every non-null entity in `list`; entities a caller takes out of the list become the caller's.
// Copying is not offered: two results must never delete the same entities.
template <typename T>
class XResult
{
public:
    XResult() = default;
    XResult(const XResult&) = delete;
    XResult& operator=(const XResult&) = delete;
    virtual ~XResult() { DeleteEntities(); }

    // Deletes the held entities and takes over the given ones; the argument is left empty.
    void SetList(QList<T*>& entities)
    {
        DeleteEntities();
        list.swap(entities);
    }

    bool isResult = false;
    XInfo info;
    QList<T*> list;

private:
    void DeleteEntities()
    {
        for (T* entity : list)
            delete entity;
        list.clear();
    }
};

} // namespace qav::core
