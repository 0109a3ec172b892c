// Every kind of the story and tutorial actors that the actor factory builds: made on a board, saved,
// read back to the same text as the same class, with its own death behaviour, its attack's owner and
// the clip it showed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "behaviors/deathbehaviors/DeathBehavior.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "plat/Display.h"
#include "plat/Serial.h"
#include "skills/Skill.h"
#include "support/Scenario.h"

using namespace kelto;
using namespace kelto::test;

TEST(StoryActorsSave, EachKindReadsBackToTheSameTextWithItsOwnDeath) {
    using A = ActorType;
    for (A kind : {A::Argo, A::Cover, A::Chaunko, A::ChaseChaunko, A::King, A::Jester, A::QuillshActor, A::SleepyRat,
                   A::NotAsSleepyRat}) {
        SCOPED_TRACE(name(kind));
        Scenario s(". .K");
        auto actor = std::dynamic_pointer_cast<Monster>(ActorFactory::newActor(kind, s.tile(0, 0)));
        ASSERT_TRUE(actor);
        actor->facing = Direction::SE;
        std::string error;
        const std::string text = plat::SerialWriter::serialize(*actor, &error);
        ASSERT_TRUE(error.empty()) << error;
        auto back = std::dynamic_pointer_cast<Monster>(plat::SerialReader::unserialize(text, &error));
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(typeid(*back), typeid(*actor));
        EXPECT_EQ(plat::SerialWriter::serialize(*back), text);
        EXPECT_EQ(back->actorType, kind);
        ASSERT_TRUE(back->deathBehavior);
        EXPECT_EQ(typeid(*back->deathBehavior), typeid(*actor->deathBehavior));
        EXPECT_EQ(back->deathBehavior->actor, back.get());
        ASSERT_TRUE(back->skill);
        EXPECT_EQ(back->skill->getOwner(), back);
        EXPECT_EQ(back->currentClip, actor->currentClip);
        // Its looks are built again, each clip it had under the same key.
        ASSERT_TRUE(back->movieClips);
        for (const auto& [key, clip] : *actor->movieClips) {
            ASSERT_TRUE(back->movieClips->count(key)) << key;
            EXPECT_EQ(back->movieClips->at(key)->numFrames(), clip->numFrames()) << key;
            EXPECT_DOUBLE_EQ(back->movieClips->at(key)->totalTime(), clip->totalTime()) << key;
        }
        EXPECT_EQ(back->movieClips->size(), actor->movieClips->size());
    }
}
