// Keeps Mesa's OpenGL driver in memory until the test process ends.
//
// Under Xvfb every window of a GUI or OpenGL test goes through Mesa: libGLX_mesa loads the DRI
// driver (dri/swrast_dri.so, with LLVM) when the first window is made and unloads it again when the
// X display closes, before LeakSanitizer looks for leaks at exit. The driver's one-time set-up keeps
// its memory in the driver's own variables; once the driver is unmapped nothing points at that
// memory any more, and it is reported as a leak in an "<unknown module>" that no suppression can
// name. Loaded here first with RTLD_NODELETE, the driver (and what it links) stays mapped, its
// memory stays reachable and is not reported at all, while every leak of our own code still is.
// The Mesa drivers of one release are one file under several names, so any driver name Mesa picks
// maps to this same, resident copy.
#include <dlfcn.h>
#include <link.h>
#include <QByteArray>
#include <QList>
#include <cstdio>

namespace qav::test {

class XGlDriverResident
{
public:
    XGlDriverResident()
    {
        void* glx = dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
        if (!glx)
            return; // no Mesa: nothing of it can be unloaded either
        // Mesa looks for its drivers in LIBGL_DRIVERS_PATH, else in "dri" beside libGLX_mesa.
        QByteArray folders = qgetenv("LIBGL_DRIVERS_PATH");
        if (folders.isEmpty()) {
            char origin[4096] = {};
            if (dlinfo(glx, RTLD_DI_ORIGIN, origin) != 0)
                return;
            folders = QByteArray(origin) + "/dri";
        }
        for (const QByteArray& folder : folders.split(':')) {
            if (!folder.isEmpty() && dlopen((folder + "/swrast_dri.so").constData(), RTLD_LAZY | RTLD_NODELETE))
                return;
        }
        std::fprintf(stderr, "XGlDriverResident: no Mesa driver found in %s; its set-up may be reported as a leak\n",
                     folders.constData());
    }
};

namespace {
const XGlDriverResident RESIDENT;
} // namespace

} // namespace qav::test
