// Runs every test inside a QApplication on the offscreen platform, with the
// settings store in a temporary folder and every box answered by the responder.
#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "editor/messages_window.h"
#include "editor/progress_window.h"
#include "kinds/every_kind.h"
#include "support/test_prompts.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace vmk::test {

namespace {
std::shared_ptr<TestPrompts> gResponder;

class PromptReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { gResponder->clear(); }
};
} // namespace

TestPrompts& testPrompts() {
    return *gResponder;
}

} // namespace vmk::test

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir settingsDir;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (settingsDir.path() + "/data").toLocal8Bit());
    QApplication app(argc, argv);
    // The run under a comma-decimal locale: QApplication has just set the C
    // locale from the environment, as it does in the program. Without the
    // locale that run would prove nothing, so it stops here.
    if (qEnvironmentVariableIsSet("VMK_REQUIRE_COMMA_LOCALE") &&
        std::string(std::localeconv()->decimal_point) != ",") {
        std::fprintf(stderr, "The comma-decimal locale %s is not in force: run tools/setup.sh\n",
                     qgetenv("LC_ALL").constData());
        return 1;
    }
    QApplication::setOrganizationName(QStringLiteral("Vellumark"));
    QApplication::setApplicationName(QStringLiteral("Vellumark"));

    vmk::test::gResponder = std::make_shared<vmk::test::TestPrompts>();
    vmk::setPrompts(vmk::test::gResponder);

    // Every kind registered and the progress and message windows installed as
    // in the program; the taxiway network's links are kept up by the other
    // parts; the modal editors are left to the tests that drive them.
    vmk::registerEveryKind();
    // A kind the program does not build, so that the keeping of its project
    // sections as they stand is tried on a real load and save.
    vmk::registerSceneryKind({QStringLiteral("GroundMeshClass"),
                              {QStringLiteral("GroundMesh")},
                              &vmk::SceneryModelClass::nDynObs,
                              0,
                              false,
                              {QStringLiteral("GROUNDMESH")}});
    vmk::installProgressWindow();
    vmk::installMessagesWindowLog();

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new vmk::test::PromptReset);
    return RUN_ALL_TESTS();
}
