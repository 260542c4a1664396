// Every test binary runs inside a real Qt application on the X display the
// test command provides, with freeglut initialised as the program does it.

#include "Render.h"
#include "Startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QOffscreenSurface>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace {

// The GL driver is loaded with the first context and unloaded with the last.
// Whatever it keeps for the process's life would then be reported as a leak
// from an unknown module, which no suppression can name: pin it instead, so
// that leak reports name the driver.
void PinGLDriverModules()
{
    QOffscreenSurface surface;
    surface.setFormat(kalv::ContextRequest());
    surface.create();
    try {
        auto context = kalv::RenderContext::Create(&surface);
        context->MakeCurrent();
    } catch (const kalv::GLBindingError&) {
        return;  // the tests will say so
    }
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// Remembered settings go to a directory of the test run's own, emptied
// before every test, so no test starts from what another one chose and the
// user's own settings are never touched.
class FreshSettings : public ::testing::EmptyTestEventListener {
public:
    explicit FreshSettings(const QString& directory) : directory_(directory)
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(directory_));
    }
    void OnTestStart(const ::testing::TestInfo&) override
    {
        QDir(directory_).removeRecursively();
        QDir().mkpath(directory_);
    }

private:
    QString directory_;
};

}  // namespace

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!kalv::PrepareProcess(argc, argv)) {
        std::fprintf(stderr, "tests need an X display; run them through scripts/test.sh\n");
        return 1;
    }
    QApplication application(argc, argv);
    PinGLDriverModules();
    QTemporaryDir settings;
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings(settings.path()));
    return RUN_ALL_TESTS();
}
