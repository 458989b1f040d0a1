// The built QavApp as a child process under the test's X server, driven as a person would.
#include "x_app_process.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/service/basics/x_users_privileges_service.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QScreen>
#include <QSet>
#include <QSqlQuery>
#include <QtTest>
#include <algorithm>
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#include <X11/keysym.h>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace qav::test {

const QString XAppProcess::MAIN_TITLE = QStringLiteral("QAV软件系统(个人版)-新建企业");

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

QByteArray Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr);
    QByteArray value;
    if (reply)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    free(reply);
    return value;
}

// The CPU time, in clock ticks, that the process `pid` and the processes it started (its web
// engine's, which do much of its work) have used so far.
qint64 TreeTicks(qint64 pid)
{
    qint64 ticks = 0;
    QList<qint64> pending{pid};
    QSet<qint64> seen;
    while (!pending.isEmpty() && seen.size() < 256) {
        const qint64 process = pending.takeLast();
        if (process <= 0 || seen.contains(process))
            continue;
        seen.insert(process);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
        if (stat.open(QIODevice::ReadOnly)) {
            // The fields after the command name (in brackets, which may hold spaces) start with the
            // state; user and system time are fields 14 and 15 of the line.
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 12)
                ticks += fields.at(11).toLongLong() + fields.at(12).toLongLong();
        }
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(process));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile children(tasks.filePath(task + QStringLiteral("/children")));
            if (children.open(QIODevice::ReadOnly)) {
                for (const QByteArray& child : children.readAll().simplified().split(' '))
                    pending.append(child.toLongLong());
            }
        }
    }
    return ticks;
}

} // namespace

XAppProcess::XPatience::XPatience(const QProcess& process, int msec) : process_(process), msec_(msec)
{
    timer_.start();
}

bool XAppProcess::XPatience::IsOver()
{
    const qint64 elapsed = timer_.elapsed();
    if (elapsed >= qint64(msec_) * STRETCH)
        return true;
    const bool running = process_.state() == QProcess::Running;
    if (running && (samples_.isEmpty() || elapsed - samples_.last().first >= 1000)) {
        samples_.append({elapsed, TreeTicks(process_.processId())});
        while (samples_.size() > 2 && elapsed - samples_.at(1).first >= WORK_WINDOW)
            samples_.removeFirst();
    }
    if (elapsed < msec_)
        return false;
    // Past its time the wait goes on while the program still works: it used a tenth of a second
    // of CPU time or more in its last seconds. A program that sits idle will not get there.
    static const long perSecond = sysconf(_SC_CLK_TCK);
    const bool over = !running || samples_.size() < 2 || (samples_.last().second - samples_.first().second) * 10 < perSecond;
    if (!over && !isStretched_) {
        isStretched_ = true;
        qInfo("a wait goes on past its %d ms: the program still works", msec_);
    }
    return over;
}

XAppProcess::XAppProcess(const QString& root) : root_(root) {}

XAppProcess::~XAppProcess()
{
    CloseDatabase();
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(30000)) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    if (connection_)
        xcb_disconnect(connection_);
}

QString XAppProcess::GetDataRoot() const
{
    return QDir(root_).filePath(QStringLiteral("data"));
}

QString XAppProcess::GetDatabasePath() const
{
    return QDir(GetDataRoot()).filePath(QStringLiteral("database.db"));
}

bool XAppProcess::Start(const QStringList& extra, const QStringList& environmentLines)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QAV_DATA_ROOT"));
    environment.remove(QStringLiteral("QAV_CLOUD_URL"));
    // The program's own home: its settings (under HOME/.config) belong to this run alone.
    environment.insert(QStringLiteral("HOME"), QDir(root_).filePath(QStringLiteral("home")));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir(root_).filePath(QStringLiteral("run")));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    // The program itself runs with Qt's GL integration (its web and model views need it); Mesa's
    // driver unloads before leaks are reported, so the child runs without leak checks.
    environment.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")).replace(QStringLiteral("detect_leaks=1"),
                                                                                 QStringLiteral("detect_leaks=0")));
    for (const QString& line : environmentLines) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            environment.remove(line); // a bare name takes the variable away
        else
            environment.insert(line.left(equals), line.mid(equals + 1));
    }
    QDir().mkpath(QDir(root_).filePath(QStringLiteral("home")));
    QDir().mkpath(QDir(root_).filePath(QStringLiteral("run")));
    QFile::setPermissions(QDir(root_).filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(isOutputKept_ ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
    process_.start(QStringLiteral(QAV_APP_PATH), QStringList{QStringLiteral("--data-root"), GetDataRoot()} + extra);
    return process_.waitForStarted(PATIENCE);
}

bool XAppProcess::Terminate(QString* why)
{
    process_.terminate(); // SIGTERM
    const bool ended = WaitForEnd();
    const bool normal = ended && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    if (why && !normal)
        *why = !ended ? QStringLiteral("QavApp still runs after SIGTERM")
                      : QStringLiteral("QavApp ended with code %1%2")
                            .arg(process_.exitCode())
                            .arg(process_.exitStatus() == QProcess::CrashExit ? QStringLiteral(" (crashed)") : QString());
    return normal;
}

bool XAppProcess::WaitForEnd(int msec)
{
    // A program that had ended before is no end of the wait, as with QProcess::waitForFinished.
    if (process_.state() == QProcess::NotRunning)
        return false;
    XPatience patience(process_, msec);
    while (!process_.waitForFinished(250)) {
        if (process_.state() == QProcess::NotRunning)
            return true;
        if (patience.IsOver())
            return false;
    }
    return true;
}

bool XAppProcess::CreateDataRoot(QString* why)
{
    QStringList seen;
    if (!Start()) {
        if (why)
            *why = QStringLiteral("QavApp did not start");
        return false;
    }
    // A SIGTERM as soon as the window shows may come before the program handles it (it then ends
    // as killed): the window is awaited painted, its event loop running.
    if (!WaitForMainWindow(&seen)) {
        if (why)
            *why = QStringLiteral("no main window; seen: ") + seen.join(QStringLiteral(" | "))
                   + (process_.state() == QProcess::Running ? QString()
                                                            : QStringLiteral("; ended with ") + QString::number(process_.exitCode()));
        return false;
    }
    if (!Terminate(why))
        return false;
    if (!QFile::exists(GetDatabasePath())) {
        if (why)
            *why = QStringLiteral("no database.db in the data root");
        return false;
    }
    return true;
}

bool XAppProcess::OpenDatabase(QString* why)
{
    CloseDatabase();
    if (!QFile::exists(GetDatabasePath())) {
        if (why)
            *why = QStringLiteral("no database.db in the data root");
        return false;
    }
    qav::core::XDataRoot::SetPath(GetDataRoot());
    source_ = std::make_unique<qav::core::XDataSource>(qav::core::XDST_SQLITE, QString(), QString(), QString(),
                                                       QString(), 0);
    source_->CreateSqlDatabaseByThread(GetDatabasePath());
    if (!source_->GetIsOpen()) {
        if (why)
            *why = QStringLiteral("database.db did not open");
        source_.reset();
        return false;
    }
    qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
    qav::core::XObjectRepository::X_DATA_SOURCE = source_.get();
    QSqlQuery query(source_->GetSqlDatabase());
    if (!query.exec(QStringLiteral("SELECT id, enterprise_id FROM ") + qav::entity::basics::XUsersEntity().GetTableName()
                    + QStringLiteral(" WHERE login_name = 'admin'"))
        || !query.next()) {
        if (why)
            *why = QStringLiteral("no administrator in database.db");
        CloseDatabase();
        return false;
    }
    usersId_ = query.value(0).toString();
    enterpriseId_ = query.value(1).toString();
    return true;
}

void XAppProcess::CloseDatabase()
{
    if (!source_)
        return;
    if (qav::core::XObjectRepository::X_DATA_SOURCE == source_.get())
        qav::core::XObjectRepository::X_DATA_SOURCE = nullptr;
    source_->RemoveSqlDatabaseByThread();
    source_.reset();
}

bool XAppProcess::GrantAllPrivileges(QString* why)
{
    const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (!GrantPrivilege(it.key(), why))
            return false;
    return true;
}

bool XAppProcess::GrantPrivilege(int privilege, QString* why)
{
    qav::entity::basics::XUsersPrivilegesEntity grant(enterpriseId_, usersId_, privilege);
    qav::core::XInfo info;
    if (qav::service::basics::XUsersPrivilegesService::GetService().Save(&grant, false, info))
        return true;
    if (why)
        *why = info.GetInfo();
    return false;
}

QList<XTopWindow> XAppProcess::ListTopWindows()
{
    QList<XTopWindow> windows;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return windows;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr);
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            XTopWindow window;
            window.id = children[i];
            window.title = QString::fromUtf8(Property(connection, children[i], netWmName, utf8));
            window.wmClass = QString::fromLatin1(Property(connection, children[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING));
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, children[i]), nullptr);
            window.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            xcb_get_geometry_reply_t* geometry =
                xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[i]), nullptr);
            if (geometry)
                window.geometry = QRect(geometry->x, geometry->y, geometry->width, geometry->height);
            free(geometry);
            windows.append(window);
        }
    }
    free(tree);
    xcb_disconnect(connection);
    return windows;
}

QList<XTopWindow> XAppProcess::GetProgramWindows() const
{
    QList<XTopWindow> shown;
    for (const XTopWindow& window : ListTopWindows()) {
        // Qt's helper windows are 1 × 1 or unmapped.
        if (window.viewable && window.wmClass.contains(QStringLiteral("QavApp")) && window.geometry.width() > 10)
            shown.append(window);
    }
    return shown;
}

bool XAppProcess::WaitForMainWindowShown(QStringList* seen, int msec) const
{
    XPatience patience(process_, msec);
    while (!patience.IsOver() && process_.state() == QProcess::Running) {
        const QList<XTopWindow> windows = GetProgramWindows();
        for (const XTopWindow& window : windows) {
            if (seen && !seen->contains(window.title))
                seen->append(window.title);
        }
        if (windows.size() == 1 && windows.first().title == MAIN_TITLE)
            return true;
        Wait(100);
    }
    return false;
}

bool XAppProcess::WaitForMainWindow(QStringList* seen, int msec)
{
    if (!WaitForMainWindowShown(seen, msec))
        return false;
    // The window is there before it has painted (a busy machine may take seconds): the search is
    // calibrated once the command dock's label shows, whatever window the program shows over it
    // meanwhile. The label lies at the window's lower right, in the default layout and in a window
    // restored larger; the window may still be placed and sized after it first showed.
    XPatience patience(process_, msec);
    for (;;) {
        const QRect main = GetMainWindowRect();
        if (CalibrateText(Grab(), QStringLiteral("过滤"), QRect(main.right() - 340, main.bottom() - 120, 340, 120)))
            return true;
        if (patience.IsOver() || process_.state() != QProcess::Running)
            return false;
        Wait(100);
    }
}

bool XAppProcess::WaitForMainWindowPainted(int msec) const
{
    XPatience patience(process_, msec);
    while (!patience.IsOver() && process_.state() == QProcess::Running) {
        const QList<XTopWindow> windows = GetProgramWindows();
        if (windows.size() == 1 && windows.first().title == MAIN_TITLE) {
            // An unpainted window shows what lay under it (the root's plain background); the
            // painted ribbon has its texts and icons, drawn smoothly in many shades.
            const QRect ribbon = RibbonArea(windows.first().geometry);
            const QImage shot = QGuiApplication::primaryScreen()
                                    ->grabWindow(0, ribbon.x(), ribbon.y(), ribbon.width(), ribbon.height())
                                    .toImage();
            QSet<QRgb> colours;
            for (int y = 0; y < shot.height() && colours.size() <= 32; y += 2)
                for (int x = 0; x < shot.width() && colours.size() <= 32; ++x)
                    colours.insert(shot.pixel(x, y));
            if (colours.size() > 32)
                return true;
        }
        Wait(5);
    }
    return false;
}

QRect XAppProcess::GetMainWindowRect() const
{
    for (const XTopWindow& window : GetProgramWindows()) {
        if (window.title == MAIN_TITLE)
            return window.geometry;
    }
    return {};
}

bool XAppProcess::WaitForWindow(const QString& title, XTopWindow* found, int msec) const
{
    XPatience patience(process_, msec);
    do {
        for (const XTopWindow& window : GetProgramWindows()) {
            const bool match = title.isEmpty() ? window.title.isEmpty() : window.title.contains(title);
            if (window.title != MAIN_TITLE && match) {
                if (found)
                    *found = window;
                return true;
            }
        }
        Wait(50);
    } while (!patience.IsOver());
    return false;
}

bool XAppProcess::WaitForOnlyMainWindow(int msec) const
{
    XPatience patience(process_, msec);
    do {
        const QList<XTopWindow> windows = GetProgramWindows();
        if (windows.size() == 1 && windows.first().title == MAIN_TITLE)
            return true;
        Wait(50);
    } while (!patience.IsOver());
    return false;
}

bool XAppProcess::WaitForInputFocus(const XTopWindow& window, int msec)
{
    XPatience patience(process_, msec);
    do {
        xcb_get_input_focus_reply_t* focus =
            xcb_get_input_focus_reply(Connection(), xcb_get_input_focus(Connection()), nullptr);
        const bool focused = focus && focus->focus == window.id;
        free(focus);
        if (focused)
            return true;
        Wait(50);
    } while (!patience.IsOver());
    return false;
}

xcb_connection_t* XAppProcess::Connection()
{
    if (!connection_)
        connection_ = xcb_connect(nullptr, nullptr);
    return connection_;
}

void XAppProcess::Fake(uint8_t type, uint8_t detail, int x, int y)
{
    xcb_connection_t* connection = Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_test_fake_input(connection, type, detail, XCB_CURRENT_TIME, screen->root, int16_t(x), int16_t(y), 0);
    xcb_flush(connection);
}

uint8_t XAppProcess::KeyCode(uint32_t keysym, bool* shift)
{
    xcb_connection_t* connection = Connection();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const uint8_t first = setup->min_keycode;
    const uint8_t count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t* reply =
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, first, count), nullptr);
    uint8_t code = 0;
    if (reply) {
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply);
        const int perCode = reply->keysyms_per_keycode;
        for (int i = 0; i < count && !code; ++i) {
            for (int column = 0; column < qMin(2, perCode); ++column) {
                if (symbols[i * perCode + column] == keysym) {
                    code = uint8_t(first + i);
                    if (shift)
                        *shift = column == 1;
                    break;
                }
            }
        }
    }
    free(reply);
    return code;
}

QPoint XAppProcess::MainPoint(int x, int y) const
{
    return GetMainWindowRect().topLeft() + QPoint(x, y);
}

void XAppProcess::MoveTo(const QPoint& point)
{
    Fake(XCB_MOTION_NOTIFY, 0, point.x(), point.y());
    Wait(60);
}

void XAppProcess::Click(const QPoint& point, int button)
{
    MoveTo(point);
    // The press and the release reach the server together: a button held as long as this test may
    // be held up on a busy machine would repeat on a scroll bar's track or start a drag.
    Fake(XCB_BUTTON_PRESS, uint8_t(button));
    Fake(XCB_BUTTON_RELEASE, uint8_t(button));
    Wait(100);
}

void XAppProcess::DoubleClick(const QPoint& point)
{
    MoveTo(point);
    // The four events reach the server at once: it stamps them with its own time, so that the two
    // clicks are one double click however long this test is held up (a busy machine), and the
    // program tells them as such however late it reads them.
    for (int i = 0; i < 2; ++i) {
        Fake(XCB_BUTTON_PRESS, 1);
        Fake(XCB_BUTTON_RELEASE, 1);
    }
    Wait(100);
}

void XAppProcess::Key(uint32_t keysym, bool control, bool shift)
{
    bool shifted = false;
    const uint8_t code = KeyCode(keysym, &shifted);
    QVERIFY2(code != 0, qPrintable(QStringLiteral("no key for symbol 0x") + QString::number(keysym, 16)));
    const uint8_t controlCode = KeyCode(XK_Control_L, nullptr);
    const uint8_t shiftCode = KeyCode(XK_Shift_L, nullptr);
    shift = shift || shifted;
    if (control)
        Fake(XCB_KEY_PRESS, controlCode);
    if (shift)
        Fake(XCB_KEY_PRESS, shiftCode);
    // No wait between press and release: a held key repeats after the server's delay.
    Fake(XCB_KEY_PRESS, code);
    Fake(XCB_KEY_RELEASE, code);
    if (shift)
        Fake(XCB_KEY_RELEASE, shiftCode);
    if (control)
        Fake(XCB_KEY_RELEASE, controlCode);
    Wait(25);
}

void XAppProcess::Type(const QString& text)
{
    for (const QChar c : text) {
        QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7f, "only printable ASCII can be typed");
        Key(c.unicode()); // the key symbols of printable ASCII are the characters themselves
    }
}

void XAppProcess::TypeLine(const QString& line)
{
    Type(line);
    Key(XK_Return);
}

QImage XAppProcess::Grab(const QString& name) const
{
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (!name.isEmpty())
        Save(image, name);
    return image;
}

void XAppProcess::Save(const QImage& screen, const QString& name)
{
    QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
    screen.save(QStringLiteral(QAV_SCREENSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

int XAppProcess::textPixelSize_ = 0;

bool XAppProcess::CalibrateText(const QImage& screen, const QString& text, const QRect& within)
{
    const int kept = textPixelSize_;
    for (int size = 9; size <= 24; ++size) {
        textPixelSize_ = size;
        if (FindText(screen, text, Qt::black, within).size() == 1)
            return true;
    }
    textPixelSize_ = kept;
    return false;
}

qreal XAppProcess::GetScreenDpi()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    qreal dpi = 96;
    if (!xcb_connection_has_error(connection)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (screen->width_in_millimeters > 0)
            dpi = screen->width_in_pixels * 25.4 / screen->width_in_millimeters;
    }
    xcb_disconnect(connection);
    return dpi;
}

namespace {

// A text drawn as the program draws it: the pixels it inks fully, the pixels inside its
// inked box that lie away from any ink, and how far it moves the pen.
struct Glyph
{
    QVector<QPoint> ink;
    QVector<QPoint> clear;
    QRect inked;
    int advance = 0;
    // Whether the clear pixels include some right beside ink (dense glyphs).
    bool isDense = false;
};

Glyph MakeGlyph(const QString& text, const QFont& font, qreal offset)
{
    const QFontMetrics metrics(font);
    Glyph glyph;
    glyph.advance = metrics.horizontalAdvance(text);
    QImage mask(QSize(glyph.advance + 4, metrics.height()), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(2 + offset, metrics.ascent()), text);
    }
    const auto alphaAt = [&mask](int x, int y) {
        return x < 0 || y < 0 || x >= mask.width() || y >= mask.height() ? 0 : qAlpha(mask.pixel(x, y));
    };
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (alphaAt(x, y) >= 220) {
                glyph.ink.append(QPoint(x, y));
                glyph.inked |= QRect(x, y, 1, 1);
            }
        }
    }
    // Preferably pixels two away from ink; dense glyphs leave few, then those beside no ink in
    // their row do too. Around the inked box, other drawing (a tab's edge) may lie close.
    for (int reach : {2, 1}) {
        for (int y = glyph.inked.top(); y <= glyph.inked.bottom(); ++y) {
            for (int x = glyph.inked.left(); x <= glyph.inked.right(); ++x) {
                bool away = true;
                for (int dy = 1 - reach; dy <= reach - 1 && away; ++dy) {
                    for (int dx = -reach; dx <= reach && away; ++dx)
                        away = alphaAt(x + dx, y + dy) == 0;
                }
                if (away && !glyph.clear.contains(QPoint(x, y)))
                    glyph.clear.append(QPoint(x, y));
            }
        }
        if (glyph.clear.size() >= 8)
            break;
        glyph.isDense = true;
    }
    return glyph;
}

int Distance(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

// Whether `glyph`, its mask placed at (left, top), shows in `want` on a plain background. The
// program's glyph edges may differ from the test's by a pixel (hinting): a tenth of the inked and
// a twentieth of the clear pixels may be off, and an inked pixel may show one pixel aside.
bool MatchGlyph(const QImage& image, const Glyph& glyph, int left, int top, QRgb want)
{
    const QRect box = glyph.inked.translated(left, top).adjusted(-1, 0, 1, 0);
    if (!image.rect().contains(box))
        return false;
    const auto pixel = [&image](int x, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]; };
    const int inkBudget = glyph.ink.size() / 10;
    int off = 0;
    for (const QPoint& point : glyph.ink) {
        const int x = left + point.x();
        const int y = top + point.y();
        if (Distance(pixel(x, y), want) > 80 && Distance(pixel(x - 1, y), want) > 80
            && Distance(pixel(x + 1, y), want) > 80 && ++off > inkBudget)
            return false;
    }
    if (glyph.clear.isEmpty())
        return true; // a glyph all ink (a bar): its neighbours decide
    QRgb background = pixel(left + glyph.clear.first().x(), top + glyph.clear.first().y());
    const QPoint middle = glyph.clear.at(glyph.clear.size() / 2);
    if (Distance(background, pixel(left + middle.x(), top + middle.y())) > 24)
        background = pixel(left + glyph.clear.last().x(), top + glyph.clear.last().y());
    if (Distance(background, want) < 100)
        return false;
    // Pixels beside ink take some of a glyph's edge when it is placed at a fractional position.
    const int clearBudget = qMax(1, int(glyph.clear.size()) / (glyph.isDense ? 4 : 20));
    off = 0;
    for (const QPoint& point : glyph.clear) {
        if (Distance(pixel(left + point.x(), top + point.y()), background) > 48 && ++off > clearBudget)
            return false;
    }
    return true;
}

} // namespace

QList<QRect> XAppProcess::FindText(const QImage& screen, const QString& text, const QColor& colour,
                                   const QRect& within, int pixelSize, bool isCentred)
{
    // The program sizes its fonts by the X server's resolution, a Qt test by 96 dpi: the test's
    // font takes the program's pixel size, as CalibrateText found it (else as the resolution gives).
    QFont font = QApplication::font();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    else
        font.setPixelSize(textPixelSize_ > 0 ? textPixelSize_ : qRound(font.pointSizeF() * GetScreenDpi() / 72.0));
    // The whole text as one glyph: the program may place glyphs at fractional positions (a
    // centred text), which MatchGlyph allows for by a pixel. Half a pixel off, a text's strokes
    // spread over two pixels each: a centred text is looked for as drawn half a pixel further too.
    // Chinese glyphs are drawn at quarter pixels as well, and their dense strokes blur otherwise
    // there (a centred "平开框(6800)" matches neither the whole nor the half pixel): a centred text
    // with such characters that is not found so is looked for a quarter and three quarters of a
    // pixel further (a second pass, as each glyph tried costs a scan of the area).
    const Glyph glyph = MakeGlyph(text, font, 0);
    QList<QRect> found;
    if (glyph.ink.isEmpty() || glyph.clear.isEmpty())
        return found;
    const auto shifted = [&](qreal offset) {
        Glyph moved = MakeGlyph(text, font, offset);
        return !moved.ink.isEmpty() && moved.clear.size() >= 8 ? moved : Glyph();
    };
    const QImage image = screen.convertToFormat(QImage::Format_RGB32);
    const QRect area = (within.isNull() ? image.rect() : within) & image.rect();
    const QRgb want = colour.rgb();
    // A place is tried only where the inked box holds enough pixels of about the colour (or beside
    // one in its row) for MatchGlyph's ink test to pass: counted at once from sums over the area,
    // which spares the test of nearly every place of a screen.
    const QRect counted = area.adjusted(-3, -3, 3, 3) & image.rect();
    const int stride = counted.width() + 1;
    QVector<int> sums(stride * (counted.height() + 1), 0);
    for (int y = counted.top(); y <= counted.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto near = [&](int x) { return x >= 0 && x < image.width() && Distance(line[x], want) <= 80; };
        int run = 0;
        int* row = sums.data() + (y - counted.top() + 1) * stride;
        const int* above = row - stride;
        for (int x = counted.left(); x <= counted.right(); ++x) {
            run += near(x - 1) || near(x) || near(x + 1) ? 1 : 0;
            row[x - counted.left() + 1] = above[x - counted.left() + 1] + run;
        }
    }
    const auto inkNear = [&](const QRect& box) {
        const QRect in = box & counted;
        if (in.isEmpty())
            return 0;
        const int l = in.left() - counted.left(), t = in.top() - counted.top();
        const int r = in.right() - counted.left() + 1, b = in.bottom() - counted.top() + 1;
        return sums[b * stride + r] - sums[t * stride + r] - sums[b * stride + l] + sums[t * stride + l];
    };
    // Every place where the inked box lies inside the area and one of `glyphs` matches.
    const auto scan = [&](const QVector<Glyph>& glyphs) {
        for (int top = area.top() - glyph.inked.top(); top + glyph.inked.bottom() <= area.bottom(); ++top) {
            for (int left = area.left() - glyph.inked.left() + 1; left + glyph.inked.right() < area.right(); ++left) {
                if (std::none_of(glyphs.begin(), glyphs.end(), [&](const Glyph& g) {
                        return !g.ink.isEmpty()
                            && inkNear(g.inked.translated(left, top)) >= g.ink.size() - g.ink.size() / 10
                            && MatchGlyph(image, g, left, top, want);
                    }))
                    continue;
                // A text found one pixel off a place already found is that same text.
                const QRect place = glyph.inked.translated(left, top);
                bool known = false;
                for (const QRect& other : qAsConst(found))
                    known = known || other.intersects(place);
                if (!known)
                    found.append(place);
            }
        }
    };
    scan(isCentred ? QVector<Glyph>{glyph, shifted(0.5)} : QVector<Glyph>{glyph});
    if (found.isEmpty() && isCentred
        && std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; }))
        scan({shifted(0.25), shifted(0.75)});
    return found;
}

QRect XAppProcess::FindColour(const QImage& screen, const QColor& colour, const QRect& within, int* count)
{
    const QImage image = screen.convertToFormat(QImage::Format_RGB32);
    const QRect area = (within.isNull() ? image.rect() : within) & image.rect();
    QRect box;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == colour.rgb()) {
                box |= QRect(x, y, 1, 1);
                ++n;
            }
        }
    }
    if (count)
        *count = n;
    return box;
}

QStringList XAppProcess::ReadLog() const
{
    QFile file(QDir(GetDataRoot()).filePath(QStringLiteral("log/")
                                            + QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd"))
                                            + QStringLiteral(".txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int XAppProcess::WaitForLog(const QString& needle, int from, int msec) const
{
    XPatience patience(process_, msec);
    do {
        const QStringList lines = ReadLog();
        for (int i = from; i < lines.size(); ++i) {
            if (lines.at(i).contains(needle))
                return i;
        }
        Wait(100);
    } while (!patience.IsOver());
    return -1;
}

void XAppProcess::Wait(int msec)
{
    QTest::qWait(msec);
}

} // namespace qav::test

namespace qav::test {

namespace {

// Places and sizes the window `id` through the X server; the checked request waits for the
// server's answer before the connection closes.
bool ConfigureWindow(uint32_t id, const QRect& to)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = !xcb_connection_has_error(connection);
    if (connected) {
        const uint32_t values[] = {uint32_t(to.x()), uint32_t(to.y()), uint32_t(to.width()), uint32_t(to.height())};
        free(xcb_request_check(connection,
                               xcb_configure_window_checked(connection, id,
                                                            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y |
                                                                XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                                            values)));
    }
    xcb_disconnect(connection);
    return connected;
}

} // namespace

QRect XAppProcess::StretchMainWindow(const QRect& to) const
{
    for (XPatience patience(process_, PATIENCE); !patience.IsOver() && GetMainWindowRect() != to;) {
        for (const XTopWindow& window : GetProgramWindows()) {
            if (window.title == MAIN_TITLE)
                ConfigureWindow(window.id, to);
        }
        Wait(1000);
    }
    return GetMainWindowRect();
}

QList<QRect> XAppProcess::WaitForText(const QString& text, const QRect& within, int msec, const QColor& colour,
                                      int pixelSize, bool isCentred) const
{
    QList<QRect> found;
    WaitForScreen(
        [&](const QImage& screen) {
            found = FindText(screen, text, colour, within, pixelSize, isCentred);
            return !found.isEmpty();
        },
        QString(), msec);
    return found;
}

bool XAppProcess::WaitForNewText(const QImage& before, const QString& text, const QRect& within, const QColor& colour,
                                 int msec) const
{
    const QImage was = before.copy(within);
    bool shown = false;
    WaitForScreen(
        [&](const QImage& screen) {
            shown = screen.copy(within) != was && !FindText(screen, text, colour, within).isEmpty();
            return shown;
        },
        QString(), msec);
    return shown;
}

QImage XAppProcess::WaitForScreen(const std::function<bool(const QImage&)>& isReached, const QString& name,
                                  int msec) const
{
    XPatience patience(process_, msec);
    QImage screen = Grab();
    while (!isReached(screen) && !patience.IsOver()) {
        Wait(250);
        screen = Grab();
    }
    if (!name.isEmpty())
        Save(screen, name);
    return screen;
}

bool XAppProcess::TypeCommand(const QString& line)
{
    const QRect main = GetMainWindowRect();
    const QRect lowerRight(main.center(), main.bottomRight());
    const QList<QRect> filter = FindText(Grab(), QStringLiteral("过滤"), Qt::black, lowerRight);
    if (filter.size() != 1)
        return false;
    Wait(300); // after the dispatcher's 200 ms
    Click(QPoint(filter.first().left() - 28, filter.first().center().y()));
    TypeLine(line);
    return true;
}

bool XAppProcess::PrintPreviewToPdf(const QString& path, QString* why)
{
    const auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    XTopWindow preview;
    if (!WaitForWindow(QStringLiteral("打印预览"), &preview, 60000))
        return fail(QStringLiteral("no print preview"));
    Wait(1500); // the preview lays out its pages
    // Its tool bar runs along the top; the print button is the last one, the rightmost drawing
    // darker than the bar in the bar's row.
    const QImage screen = Grab();
    QPoint button;
    for (int x = preview.geometry.right() - 4; x > preview.geometry.left() && button.isNull(); --x) {
        for (int y = preview.geometry.top() + 10; y <= preview.geometry.top() + 30 && button.isNull(); ++y) {
            if (qGray(screen.pixel(x, y)) < 110)
                button = QPoint(x - 8, preview.geometry.top() + 19);
        }
    }
    if (button.isNull())
        return fail(QStringLiteral("no print button in the preview's tool bar"));
    Click(button);
    // The print dialog (Qt's own, in the program's language) prints to a PDF file with its file
    // entry chosen in the printer list, whatever printers stand before it; Alt+F is then the buddy
    // of its output file field.
    XTopWindow dialog;
    XPatience patience(process_, 20000);
    while (dialog.id == 0 && !patience.IsOver()) {
        for (const XTopWindow& window : GetProgramWindows()) {
            if (window.title == QStringLiteral("打印") || window.title == QStringLiteral("Print"))
                dialog = window;
        }
        Wait(100);
    }
    if (dialog.id == 0)
        return fail(QStringLiteral("no print dialog after the preview's print button"));
    Wait(800);
    // Alt+ a key: the modifier held around it.
    const auto altKey = [this](uint32_t keysym) {
        const uint8_t alt = KeyCode(XK_Alt_L, nullptr);
        Fake(XCB_KEY_PRESS, alt);
        Key(keysym);
        Fake(XCB_KEY_RELEASE, alt);
    };
    // Alt+N is the buddy of the printer list ("名称(&N)", "&Name"); End takes its last entry, the file
    // entry Qt puts after every printer, and that entry is told by its name ("打印到文件(PDF)",
    // "Print to File (PDF)") before anything is typed: Return on a printer's entry would print there.
    // "(PDF)" is looked for, not "PDF", which a queue's type may show ("Generic CUPS-PDF Printer").
    altKey(XK_n);
    Key(XK_End);
    Wait(300);
    if (FindText(Grab(), QStringLiteral("(PDF)"), Qt::black, dialog.geometry).isEmpty()) {
        Grab(QStringLiteral("print_dialog_without_file_entry"));
        Key(XK_Escape);
        return fail(QStringLiteral("the print dialog's printer list shows no PDF file entry"));
    }
    altKey(XK_f);
    Wait(300);
    Key(XK_a, true);
    TypeLine(path);
    // The preview prints before it closes: once it is gone the file is whole.
    if (!WaitForOnlyMainWindow(60000))
        return fail(QStringLiteral("the print dialog or the preview stayed open"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(4) != QByteArray("%PDF"))
        return fail(QStringLiteral("no PDF written to ") + path);
    return true;
}

} // namespace qav::test
