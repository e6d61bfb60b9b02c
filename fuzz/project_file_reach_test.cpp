// The project-file fuzz target's seeds reach the readers of the terrain
// areas: loaded as the target loads them, under the target's own start-up,
// each area seed gives an object of its area kind, not a section kept as it
// stands because no kind claimed it.
#include "areas/exclude.h"
#include "areas/flatten.h"
#include "areas/lwm_surface.h"
#include "areas/surface_type.h"
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/scenery_defaults.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "fuzz_support.h"
#include "map/window_class.h"

#include <QFile>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

struct AreaSeed {
    const char* file;
    const std::type_info* kind;
    const char* otype;
};

class ProjectFileSeedTest : public ::testing::TestWithParam<AreaSeed> {};

TEST_P(ProjectFileSeedTest, AreaSeedIsReadByItsKind) {
    const AreaSeed& seed = GetParam();
    vmk::fuzz::prepare();
    QFile file(QStringLiteral(VMK_PROJECT_FILE_CORPUS "/") + QLatin1String(seed.file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << seed.file;
    const QString path = vmk::fuzz::writeInputFile(QStringLiteral("input.vmk"), file.readAll());

    vmk::SceneryModelClass scenery;
    vmk::WindowClass window;
    vmk::setProjectFilePaths(scenery, path);
    vmk::ResetSceneryModel(scenery);
    ASSERT_TRUE(vmk::LoadVellumarkFile(scenery, window));
    EXPECT_EQ(scenery.PartialLoadFlag, 0);
    ASSERT_EQ(scenery.objects.Count(), 1);
    EXPECT_EQ(scenery.objects.CountOfKind(*seed.kind), 1)
        << "the section was not read by its kind's reader";
    for (const vmk::SceneryObject& object : scenery.objects)
        EXPECT_EQ(object.otype(), QLatin1String(seed.otype));
}

const AreaSeed kAreaSeeds[] = {
    {"exclusion_area.vmk", &typeid(vmk::ExcludeClass), "Exclude"},
    {"flatten_area.vmk", &typeid(vmk::FlattenClass), "Flatten"},
    {"surface_area.vmk", &typeid(vmk::SurfaceTypeClass), "SurfaceType"},
    {"land_water_mask_area.vmk", &typeid(vmk::LWMSurfaceClass), "Coastliner"},
};

INSTANTIATE_TEST_SUITE_P(Areas, ProjectFileSeedTest, ::testing::ValuesIn(kAreaSeeds),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
