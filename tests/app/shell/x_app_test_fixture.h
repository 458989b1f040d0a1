// Shared set-up of the program's in-process tests: a data root, window settings and the global
// application object of their own.
#pragma once
#include <QString>
#include <QTemporaryDir>

namespace qav::test {

// While it lives: a fresh data root (also the window settings' folder) and the application object
// at its defaults; afterwards the settings cache is written back and everything is given back.
class XAppTestRoot
{
public:
    XAppTestRoot();
    ~XAppTestRoot();
    XAppTestRoot(const XAppTestRoot&) = delete;
    XAppTestRoot& operator=(const XAppTestRoot&) = delete;

    QString GetPath() const { return dir_.path(); }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }
    // Runs Init, VeriUsers and InitData as the start-up does; false at the first step that fails.
    static bool Start();
    // The number of rows of the table of entity class T that match `where` (all rows when empty).
    static int Count(const QString& table, const QString& where = QString());
    // Today's log lines (without "\r\n").
    static QStringList ReadLog();

private:
    QTemporaryDir dir_;
};

} // namespace qav::test
