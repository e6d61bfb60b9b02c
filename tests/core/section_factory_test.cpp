#include "core/section_factory.h"
#include "support/fake_object.h"

#include <gtest/gtest.h>

namespace vmk {

namespace {

std::unique_ptr<SceneryObject> makeGroundMesh() {
    return std::make_unique<test::FakeObject>(QStringLiteral("GroundMesh"));
}

bool isFake(const std::unique_ptr<SceneryObject>& object) {
    return dynamic_cast<test::FakeObject*>(object.get()) != nullptr;
}

} // namespace

// A kind joins by registering its class: every section word of the kind then
// makes it, and the create commands find it by class name; taken away, the
// words are kept sections again and no command makes it.
TEST(SectionFactoryTest, ARegisteredClassIsMadeForEachOfItsWords) {
    EXPECT_TRUE(isKeptSection(newSectionObject(QStringLiteral("GROUNDMESH")).get()));
    EXPECT_EQ(newObjectOfClass(QStringLiteral("GroundMeshClass")), nullptr);

    registerObjectClass(QStringLiteral("GroundMeshClass"), makeGroundMesh);
    for (const char* word : {"GROUNDMESH"})
        EXPECT_TRUE(isFake(newSectionObject(QString::fromLatin1(word)))) << word;
    EXPECT_TRUE(isFake(newObjectOfClass(QStringLiteral("GroundMeshClass"))));

    registerObjectClass(QStringLiteral("GroundMeshClass"), nullptr);
    EXPECT_TRUE(isKeptSection(newSectionObject(QStringLiteral("GROUNDMESH")).get()));
    EXPECT_EQ(newObjectOfClass(QStringLiteral("GroundMeshClass")), nullptr);
}

TEST(SectionFactoryTest, WordsOfNoKindMakeNothing) {
    for (const char* word : {"GENERAL", "SCENE", "FIN", "NOSUCHWORD"})
        EXPECT_EQ(newSectionObject(QString::fromLatin1(word)), nullptr) << word;
}

} // namespace vmk
